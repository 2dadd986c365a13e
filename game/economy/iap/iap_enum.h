// The purchase catalogue's enumerations.
#pragma once

namespace ns_iap {

struct iap_enum {
  // The products of the catalogue, 0 to 93; the rows name them. Three have
  // behaviour of their own: the ad-free and starter packages keep a show
  // state, and the free product is what the free-product ad grants.
  enum class index : int {
    NONE = -1,
    AD_FREE = 22,
    STARTER = 24,
    FREE = 61,
    END = 94,
  };
  enum class category : int { NONE = -1, RUBY = 0, CONDITION = 1, FREE = 2, PASS = 3, PACKAGE = 4, EVENT = 5, ETC = 6, END = 7 };
  // Which reset countdown a product's purchase limit follows.
  enum class reset_type : int { NONE = 0, DAILY = 1, WEEKLY = 2, MONTHLY = 3, SPECIAL = 4 };
  // Readiness of the platform's purchase service.
  enum class init_state : int { NONE = 0, ING = 1, SUCC = 2, NOT_SUPPORT = 3 };
  enum class product_type : int { CONSUMABLE = 0, NON_CONSUMABLE = 1, SUBSCRIPTION = 2 };
  enum class package_show_state : int { CONDITION_FAIL = 0, NEED_SHOW = 1, PURCHASED = 2 };
  // The offer timers 0 to 3 that open the EVENT products.
  static constexpr int EVENT_TYPE_COUNT = 4;
};

}  // namespace ns_iap
