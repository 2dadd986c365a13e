// The economy's headless game with catalogues of the test's own: a test
// lays rows over the shop or purchase table, and the tables and purchase
// records go back to the game's own after it.
#pragma once

#include <string>

#include "economy_fixture.h"
#include "engine/core/resources.h"
#include "game/economy/iap/iap_mgr.h"
#include "game/economy/shop/shop_data.h"
#include "game/economy/shop/shop_info_mgr.h"

struct shop_fixture : economy_fixture {
  void SetUp() override {
    economy_fixture::SetUp();
    ns_shop::shop_info_mgr::instance().init();
  }
  void TearDown() override {
    // The next start-up loads the game's own rows again.
    ns_shop::local_data::instance().dispose();
    ns_iap::local_iap_data::instance().dispose();
    ns_shop::shop_info_mgr::instance().init();
    ns_iap::iap_info_mgr::instance().reset();
    economy_fixture::TearDown();
  }
  static bool load_shop(const std::string& in_rows) {
    const engine::text_asset t("{\"infos\": [" + in_rows + "]}");
    return ns_shop::local_data::instance().load_data(&t);
  }
  static bool load_iap(const std::string& in_rows) {
    const engine::text_asset t("{\"infos\": [" + in_rows + "]}");
    return ns_iap::local_iap_data::instance().load_data(&t);
  }
  static ns_shop::shop_enum::index key(int in_key) { return static_cast<ns_shop::shop_enum::index>(in_key); }
};
