// The four offer timers: one countdown per offer type 0 to 3, each on its
// own timer type and unscaled time. An EVENT product is on sale while its
// offer's timer runs; when one runs out the purchase info is asked again
// after a short random wait (several offers ending together ask once).
#pragma once

#include "game/battle/cooltime/countdown.h"

namespace ns_iap {

class iap_event_cooltime_abstract : public ns_cooltime::cooltime_abstract {
 public:
  // The random wait before the purchase info is asked again, in seconds.
  static constexpr float REFRESH_DELAY_MIN = 1.0f;
  static constexpr float REFRESH_DELAY_MAX = 10.0f;

  void onComplete(timer_type in_type) override;
  void onUpdate(timer_type /*in_type*/, float /*in_remain_sec*/) override {}
  void onUpdateSec(timer_type /*in_type*/) override {}

 protected:
  explicit iap_event_cooltime_abstract(timer_type in_type) : cooltime_abstract(in_type, true) { bind(); }
};

class iap_event_type_0_cooltime_mgr final : public iap_event_cooltime_abstract {
 public:
  static constexpr const char* TAG = "ns_iap.iap_event_type_0_cooltime_mgr";
  static iap_event_type_0_cooltime_mgr& instance();

 private:
  iap_event_type_0_cooltime_mgr() : iap_event_cooltime_abstract(timer_type::SHOP_EVENT_TYPE_0_COOLTIME) {}
};

class iap_event_type_1_cooltime_mgr final : public iap_event_cooltime_abstract {
 public:
  static constexpr const char* TAG = "ns_iap.iap_event_type_1_cooltime_mgr";
  static iap_event_type_1_cooltime_mgr& instance();

 private:
  iap_event_type_1_cooltime_mgr() : iap_event_cooltime_abstract(timer_type::SHOP_EVENT_TYPE_1_COOLTIME) {}
};

class iap_event_type_2_cooltime_mgr final : public iap_event_cooltime_abstract {
 public:
  static constexpr const char* TAG = "ns_iap.iap_event_type_2_cooltime_mgr";
  static iap_event_type_2_cooltime_mgr& instance();

 private:
  iap_event_type_2_cooltime_mgr() : iap_event_cooltime_abstract(timer_type::SHOP_EVENT_TYPE_2_COOLTIME) {}
};

// In a store-review build this offer always counts as open.
class iap_event_type_3_cooltime_mgr final : public iap_event_cooltime_abstract {
 public:
  static constexpr const char* TAG = "ns_iap.iap_event_type_3_cooltime_mgr";
  static iap_event_type_3_cooltime_mgr& instance();
  bool is_playing() const override;

 private:
  iap_event_type_3_cooltime_mgr() : iap_event_cooltime_abstract(timer_type::SHOP_EVENT_TYPE_3_COOLTIME) {}
};

// The offer timer of a type 0 to 3; none for any other.
ns_cooltime::cooltime_abstract* get_event_cooltime(int in_event_type);

}  // namespace ns_iap
