// The shop's catalogue and purchase records: the game's own rows, purchase
// limits (an owned skin counts as bought), the shop levels, the category
// resets, the refresh event and the package show states.
#include <gtest/gtest.h>

#include "game/collection/skin/skin_info_mgr.h"
#include "game/core/network/game_connect_mgr.h"
#include "game/economy/iap/iap_mgr.h"
#include "game/economy/shop/shop_mgr.h"
#include "shop_fixture.h"

namespace {

using ns_shop::shop_enum;
using ns_shop::shop_info_mgr;
using ns_shop::shop_mgr;

// Builds small catalogues from row(), whose cost and value are the same throughout, so that a test
// varies just the key, category, limit, level and reward. Purchases go into records() and are
// judged through shop().
struct shop_catalogue : shop_fixture {
  static shop_mgr& shop() { return shop_mgr::instance(); }
  static shop_info_mgr& records() { return shop_info_mgr::instance(); }
  // A limit of 0 means no limit, and a level of -1 stands for a product outside the levels.
  static std::string row(int in_key, int in_category, int in_limit, int in_lv = -1, int in_reward_type = 0,
                         int in_reward_index = 0) {
    return "{\"i\": " + std::to_string(in_key) + ", \"ct\": " + std::to_string(in_category) +
           ", \"g_t\": 0, \"c\": 10, \"r_t\": " + std::to_string(in_reward_type) +
           ", \"r_i\": " + std::to_string(in_reward_index) + ", \"v\": 5, \"b_c\": " + std::to_string(in_limit) +
           ", \"lv\": " + std::to_string(in_lv) + "}";
  }
};

TEST_F(shop_catalogue, the_game_rows_list_each_product_at_the_position_of_its_key) {
  // The shop is not one of the login's tables: the test reads it.
  ASSERT_TRUE(ns_shop::local_data::instance().load_data(false));
  const auto* keys = ns_shop::local_data::instance().index_list();
  ASSERT_TRUE(keys);
  ASSERT_FALSE(keys->empty());
  for (const int k : *keys) {
    auto r = shop().get_data(key(k));
    ASSERT_TRUE(r) << k;
    // The lookup by key must return the row that carries this key, which catches a table whose
    // rows have slipped by a position.
    EXPECT_EQ(static_cast<int>(r->index()), k);
    EXPECT_NE(r->category(), shop_enum::category::NONE) << k;
    EXPECT_GT(r->cost(), 0) << k;
    EXPECT_GT(r->value(), 0) << k;
  }
  EXPECT_FALSE(shop().get_data(shop_enum::index::NONE));
  // A key the table does not list gives null, just like NONE.
  EXPECT_FALSE(shop().get_data(key(400)));
}

TEST_F(shop_catalogue, a_product_is_at_its_limit_once_bought_that_often_and_an_owned_skin_counts_once) {
  constexpr int SKIN = static_cast<int>(ns_reward::reward_enum::type::SKIN);
  // Product 0 has a limit of 3 and product 1 has none. Products 2 and 3 give the same skin, with
  // limits of 1 and 2.
  ASSERT_TRUE(load_shop(row(0, 0, 3) + "," + row(1, 0, 0) + "," + row(2, 0, 1, -1, SKIN, 1) + "," +
                        row(3, 0, 2, -1, SKIN, 1)));
  for (int n = 0; n < 3; ++n) {
    // The limit is asked before each purchase: with 0, 1 or 2 bought the product is still open,
    // and after the third it is shut.
    EXPECT_FALSE(shop().is_buy_count_limit(key(0))) << n;
    EXPECT_TRUE(records().add_buy_count(shop().get_data(key(0)).get(), 1));
    EXPECT_TRUE(records().add_buy_count(key(1), 1));
  }
  EXPECT_TRUE(shop().is_buy_count_limit(key(0)));
  EXPECT_FALSE(shop().is_buy_count_limit(key(1)));  // no limit
  // The total runs over the products: three rounds of two purchases make 6.
  EXPECT_EQ(records().record_buy_count(), 6);
  // A count of 0 and the key NONE are refused.
  EXPECT_FALSE(records().add_buy_count(key(1), 0));
  EXPECT_FALSE(records().add_buy_count(shop_enum::index::NONE, 1));

  auto& skins = ns_skin::skin_info_mgr_my::instance();
  EXPECT_FALSE(shop().is_buy_count_limit(key(2)));
  ASSERT_TRUE(skins.add_item(ns_skin::skin_enum::index::SLIME, false));
  // No purchase of product 2 was recorded; the 1 comes from owning the skin, and it is enough to
  // reach the limit of 1.
  EXPECT_EQ(records().get_buy_count(key(2)), 1);
  EXPECT_TRUE(shop().is_buy_count_limit(key(2)));
  // Owned counts as one purchase, whatever the record holds.
  records().add_buy_count(key(3), 5);
  // Five purchases are recorded but 1 is reported, which is below this product's limit of 2, so it
  // stays open.
  EXPECT_EQ(records().get_buy_count(key(3)), 1);
  EXPECT_FALSE(shop().is_buy_count_limit(key(3)));
  // The skin store is shared between tests, so the skin added here is cleared out again.
  skins.init();
}

TEST_F(shop_catalogue, the_shop_level_is_the_first_level_not_bought_out) {
  constexpr int TOKEN = static_cast<int>(shop_enum::category::TOKEN_SHOP);
  struct kase {
    const char* what;
    int levels;         // levels 1..n with one product each, limit 1
    int bought;         // the first this many levels bought out
    bool no_limit_top;  // the top level's product has no limit
    int expected;
  };
  const kase cases[] = {
      {"levels 1 and 2 bought out, no level 3", 2, 2, false, 2},
      {"level 1 bought out, level 2 left", 2, 1, false, 2},
      {"nothing bought", 3, 0, false, 1},
      {"a product without limit is never bought out", 2, 1, true, 2},
      {"25 bought-out levels stop at 20", 25, 25, false, 20},
      {"no level-1 products", 0, 0, false, 0},
  };
  for (const auto& k : cases) {
    // This product must not affect the token shop. It also gives the last case a table that has
    // rows but none for that shop.
    std::string rows = row(0, 0, 1, 1);  // another category's level-1 product
    // Key and level are the same number, so buying key(lv) below buys out level lv. The top level
    // gets limit 0 when the case asks for a product that cannot be bought out.
    for (int lv = 1; lv <= k.levels; ++lv)
      rows.append(",").append(row(lv, TOKEN, k.no_limit_top && lv == k.levels ? 0 : 1, lv));
    ASSERT_TRUE(load_shop(rows)) << k.what;
    // Purchases survive the loading of a new table, so those of the case before are cleared first.
    records().init();
    for (int lv = 1; lv <= k.bought; ++lv) records().add_buy_count(key(lv), 1);
    // With two levels, buying out the first gives 2, and buying out both still gives 2 because
    // there is no third. The climb ends at 20 even when 25 levels are bought out.
    EXPECT_EQ(shop().calc_shop_lv(shop_enum::category::TOKEN_SHOP), k.expected) << k.what;
    // The highest level is not held to 20: with 25 levels it is 25. A shop without levels has -1
    // here, while its current level is 0.
    EXPECT_EQ(shop().calc_shop_lv_max(shop_enum::category::TOKEN_SHOP), k.levels > 0 ? k.levels : -1) << k.what;
  }
  EXPECT_EQ(shop().calc_shop_lv(shop_enum::category::NONE), -1);
}

TEST_F(shop_catalogue, a_category_reset_clears_only_that_category_and_the_daily_reset_asks_it) {
  // Products 0 and 2 belong to the category that is reset, and product 1 between them to another,
  // so a reset that clears by position would be noticed.
  ASSERT_TRUE(load_shop(row(0, 1, 5) + "," + row(1, 0, 5) + "," + row(2, 1, 5)));
  for (int k : {0, 1, 2}) {
    records().add_buy_count(key(k), 2);
    // add_item() on a key that already has a record hands back that record: the purchases counted
    // a line earlier are still there afterwards.
    records().add_item(key(k))->set_sub_index(4);
  }
  ASSERT_TRUE(records().reset_items(shop_enum::category::PVP_SHOP));
  EXPECT_EQ(records().get_buy_count(key(0)), 0);
  // A cleared sub-index is -1, not 0.
  EXPECT_EQ(records().get_sub_index(key(0)), -1);
  EXPECT_EQ(records().get_buy_count(key(2)), 0);
  EXPECT_EQ(records().get_buy_count(key(1)), 2);
  EXPECT_EQ(records().get_sub_index(key(1)), 4);
  // The reset empties the records but does not remove them, so there are still three.
  EXPECT_EQ(records().count(), 3);

  // The weekly reset of the core clears the capsule shop through the economy's answers.
  ASSERT_TRUE(game_connect_mgr::instance().do_process_reset_weekly_refresh(0, 3600));
  EXPECT_EQ(records().get_buy_count(key(1)), 0);
}

TEST_F(shop_catalogue, refresh_requests_of_one_frame_raise_once_with_the_later_key) {
  std::vector<int> raised;
  shop().refresh.add(this, [&](int k) { raised.push_back(k); });
  EXPECT_TRUE(shop().dispatch_refresh(3));
  EXPECT_TRUE(shop().dispatch_refresh(7));
  // dispatch_refresh() only notes the request; the event comes with a later frame and carries 7,
  // the newer of the two keys.
  EXPECT_TRUE(raised.empty());
  step(2);
  EXPECT_EQ(raised, std::vector<int>{7});
  shop().refresh.remove(this);
  EXPECT_FALSE(shop().dispatch_refresh(1));  // nobody listens
}

TEST_F(shop_catalogue, a_package_state_change_saves_and_refreshes_once_an_equal_value_does_nothing) {
  using state = ns_iap::iap_enum::package_show_state;
  auto& iap = ns_iap::iap_mgr::instance();
  int raised = 0;
  iap.package_show_state_refresh.add(this, [&] { ++raised; });
  // This is the state already held after the reset, so nothing changes and no event may follow;
  // the two frames would bring a pending one in.
  records().set_package_state_ad(state::CONDITION_FAIL);
  step(2);
  EXPECT_EQ(raised, 0);
  records().set_package_state_ad(state::NEED_SHOW);
  records().set_package_state_newbie(state::PURCHASED);
  step(2);
  EXPECT_EQ(raised, 1);  // both changes of the frame, once
  // The states written through the purchase records are read back through the purchase manager, so
  // both work on the same values.
  EXPECT_EQ(iap.get_package_show_state(static_cast<int>(ns_iap::iap_enum::index::AD_FREE)), state::NEED_SHOW);
  EXPECT_EQ(iap.get_package_show_state(static_cast<int>(ns_iap::iap_enum::index::STARTER)), state::PURCHASED);
  // A package without a state of its own reads as CONDITION_FAIL and cannot be given another.
  EXPECT_EQ(iap.get_package_show_state(7), state::CONDITION_FAIL);
  EXPECT_FALSE(iap.set_package_show_state(7, state::NEED_SHOW));
  iap.package_show_state_refresh.remove(this);
}

}  // namespace
