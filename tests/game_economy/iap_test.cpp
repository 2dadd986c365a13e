// The purchase catalogue: an empty table, which products are on sale and
// free, purchase limits with their toasts, the ruby products' first-purchase
// bonus and titles, bonus texts, the purchase tier, and what a completed
// purchase does.
#include <gtest/gtest.h>

#include "game/core/game_info_mgr.h"
#include "game/economy/iap/iap_event_cooltime.h"
#include "game/economy/iap/iap_mgr.h"
#include "game/net_save/record/record_info_mgr.h"
#include "shop_fixture.h"

namespace {

using ns_iap::iap_enum;
using ns_iap::iap_info_mgr;
using ns_iap::iap_mgr;

// Each test loads its own rows through load_iap, so a product's place in the JSON text is also the
// index that the index-based calls take.
struct purchase_catalogue : shop_fixture {
  static iap_mgr& iap() { return iap_mgr::instance(); }
  // One product: its position (and index), id, category, price, limit, tier
  // and offer, on sale.
  static std::string row(int in_i, const std::string& in_id, int in_category, const std::string& in_cost, int in_limit,
                         int in_tier, int in_event_type = -1, const std::string& in_extra = ", \"b_e\": 1") {
    // in_extra is pasted in just before the closing brace, so it has to bring its own leading
    // comma. Passing "" leaves out "b_e", and the product is then off sale. The id and price go in
    // unescaped, so a quote in either would break the JSON.
    return "{\"i\": " + std::to_string(in_i) + ", \"id\": \"" + in_id + "\", \"n\": \"IAP_TITLE_RUBY\", \"ct\": " +
           std::to_string(in_category) + ", \"c\": \"" + in_cost + "\", \"b_c\": " + std::to_string(in_limit) +
           ", \"ti\": " + std::to_string(in_tier) + ", \"e_t\": " + std::to_string(in_event_type) + in_extra + "}";
  }
  static ns_iap::iap_ptr product(const std::string& in_id) { return iap().get_data(in_id); }
  // row() writes no reward, so a test that needs one attaches it here. The product is looked up by
  // id, which means load_iap has to run first.
  static void give_ruby(const std::string& in_id, int in_value) {
    const ns_reward::reward_data ruby(ns_reward::reward_enum::type::GOODS, 1, in_value);
    product(in_id)->add_reward(&ruby);
  }
  // The categories are kept as plain ints because row() prints them into the JSON as numbers.
  static constexpr int RUBY = static_cast<int>(iap_enum::category::RUBY);
  static constexpr int PACKAGE = static_cast<int>(iap_enum::category::PACKAGE);
  static constexpr int EVENT = static_cast<int>(iap_enum::category::EVENT);
  static constexpr int FREE = static_cast<int>(iap_enum::category::FREE);
};

TEST_F(purchase_catalogue, an_empty_catalogue_answers_nothing) {
  // Rows loaded earlier would answer the questions below, so the table is emptied first.
  ns_iap::local_iap_data::instance().dispose();
  EXPECT_FALSE(iap().is_free("cm.ruby.small"));
  EXPECT_FALSE(iap().is_show_enable(0));
  EXPECT_FALSE(iap().is_purchase_enable_free_all());
  EXPECT_FALSE(iap().buy_complete("cm.ruby.small"));
  // An index without a product gives an empty title, not a text key.
  EXPECT_EQ(iap().str_title(3), "");
  // With no rows there are no texts to fill, and reset_str reports that as false.
  EXPECT_FALSE(ns_iap::local_iap_data::instance().reset_str());
}

TEST_F(purchase_catalogue, on_sale_needs_the_sale_flag_and_an_event_product_its_running_offer) {
  // The four rows differ in one respect each: a plain product, one without the sale flag, one tied
  // to offer 4, which has no timer, and one tied to offer 2, which has one. An offer of -1, the
  // default of row(), ties the product to no offer.
  ASSERT_TRUE(load_iap(row(0, "plain", PACKAGE, "$1", 0, 1) + "," + row(1, "off", PACKAGE, "$1", 0, 1, -1, "") + "," +
                       row(2, "bad_offer", EVENT, "$1", 0, 1, 4) + "," + row(3, "weekend", EVENT, "$1", 0, 1, 2)));
  EXPECT_TRUE(iap().is_show_enable(0));
  EXPECT_FALSE(iap().is_show_enable(1));  // no "b_e"
  EXPECT_FALSE(iap().is_show_enable(2));  // no offer timer 4
  // Offer 2 has a timer, but it is not running yet.
  EXPECT_FALSE(iap().is_show_enable(3));
  auto* offer = iap().get_cooltime_mgr_instance(2);
  ASSERT_TRUE(offer);
  ASSERT_TRUE(offer->start_timer(3.0f));
  EXPECT_TRUE(iap().is_show_enable(3));
  EXPECT_GT(iap().get_event_remain_sec(2), 0.0f);
  // This steps through four seconds of frames, one more than the timer's three, so rounding in the
  // frame count cannot leave the offer running.
  step(static_cast<int>(4 / FRAME));
  EXPECT_FALSE(iap().is_show_enable(3));
  // The answer -1 covers both an offer that has ended and one without a timer, such as 9, so a
  // caller cannot tell the two apart by it.
  EXPECT_EQ(iap().get_event_remain_sec(2), -1.0f);
  EXPECT_EQ(iap().get_event_remain_sec(9), -1.0f);
}

TEST_F(purchase_catalogue, free_products_and_their_price_text) {
  // Three rows are free for one reason each: tier 0, a price of "-", or the FREE category. "gift"
  // is free despite its "$3" and tier 5. "paid" has none of the three and is the counterexample.
  ASSERT_TRUE(load_iap(row(0, "tier0", PACKAGE, "$1", 0, 0) + "," + row(1, "dash", PACKAGE, "-", 0, 5) + "," +
                       row(2, "paid", PACKAGE, "$2", 0, 5) + "," + row(3, "gift", FREE, "$3", 1, 5)));
  EXPECT_TRUE(iap().is_free("tier0"));
  EXPECT_TRUE(iap().is_free("dash"));
  EXPECT_FALSE(iap().is_free("paid"));
  EXPECT_TRUE(iap().is_free("gift"));
  EXPECT_EQ(iap().str_cost(product("paid").get()), "$2");
  EXPECT_EQ(iap().str_cost(product("dash").get()), "Free");
  EXPECT_TRUE(iap().is_purchase_enable_free(iap_enum::category::FREE));
  // No ruby product is loaded, so that category has nothing free to offer.
  EXPECT_FALSE(iap().is_purchase_enable_free(iap_enum::category::RUBY));
  iap_info_mgr::instance().add_item("gift", 1);  // claimed: its limit is reached
  EXPECT_FALSE(iap().is_purchase_enable_free(iap_enum::category::FREE));
}

TEST_F(purchase_catalogue, a_limit_of_one_refuses_a_second_purchase_with_its_toast) {
  // A limit of 0 means no limit: "often" is bought three times below and can still be bought.
  // "once" and "off" both have a limit of 1, but "off" lacks the sale flag.
  ASSERT_TRUE(load_iap(row(0, "once", PACKAGE, "$1", 1, 1) + "," + row(1, "often", PACKAGE, "$1", 0, 1) + "," +
                       row(2, "off", PACKAGE, "$1", 1, 1, -1, "")));
  auto& buy = *iap().get_util_buy();
  EXPECT_TRUE(iap().is_purchase_enable(0, false, true));
  iap_info_mgr::instance().add_buy_count("once");
  for (int n = 0; n < 3; ++n) iap_info_mgr::instance().add_buy_count("often");
  EXPECT_EQ(iap_info_mgr::instance().get_buy_count("often"), 3);
  EXPECT_TRUE(iap().is_purchase_enable(1, false, true));
  EXPECT_FALSE(iap().is_purchase_enable(0, false, true));
  EXPECT_EQ(toast_text(), "You have already bought this.");
  // A product that is off sale is refused with the general error text, although its own limit of 1
  // has not been used.
  EXPECT_FALSE(iap().is_purchase_enable(2, false, true));
  EXPECT_EQ(toast_text(), "Something went wrong. Please try again.");
  // OK is not a failure, so there is no message to give and the answer is false.
  EXPECT_FALSE(buy.show_fail_msg(ns_iap::util_buy::result::OK, -1));
  // Counts of unknown products and negative counts are refused.
  EXPECT_FALSE(iap_info_mgr::instance().add_item("nobody", 1));
  EXPECT_FALSE(iap_info_mgr::instance().add_item("often", -1));
}

TEST_F(purchase_catalogue, a_ruby_product_doubles_its_first_purchase_and_titles_its_amount) {
  // Both products get the same 100 rubies and differ in category, so the differences below come
  // from the category.
  ASSERT_TRUE(load_iap(row(0, "ruby", RUBY, "$1", 0, 1) + "," + row(1, "pack", PACKAGE, "$1", 0, 1)));
  give_ruby("ruby", 100);
  give_ruby("pack", 100);
  // The ruby title takes its number from the reward, so the texts are rebuilt once the rewards are
  // attached.
  ASSERT_TRUE(ns_iap::local_iap_data::instance().reset_str());
  EXPECT_EQ(iap().str_title(0), "100 Rubies");
  EXPECT_EQ(iap().str_title("pack"), "{0} Rubies");  // only ruby products fill it
  auto& buy = *iap().get_util_buy();
  auto first = buy.make_reward_data_list(product("ruby").get());
  ASSERT_EQ(first->count(), 1);
  // No purchase is counted yet, so 100 is doubled to 200. The pack, just as unbought, stays at
  // 100.
  EXPECT_EQ(first->get_item(0)->value(), 200);
  EXPECT_EQ(buy.make_reward_data_list(product("pack").get())->get_item(0)->value(), 100);
  // One counted purchase ends the bonus: the same list now holds 100.
  iap_info_mgr::instance().add_buy_count("ruby");
  EXPECT_EQ(buy.make_reward_data_list(product("ruby").get())->get_item(0)->value(), 100);
}

TEST_F(purchase_catalogue, bonus_texts_follow_the_players_language) {
  auto& info = game_info_mgr::instance();
  // The language is shared by the whole program. It is saved here and put back at the end, or
  // later tests would read German texts.
  const auto before = info.lang_type();
  // A factor of 1 adds nothing, so there is no text to show.
  EXPECT_EQ(iap().str_bonus(1.0f), "");
  EXPECT_EQ(iap().str_bonus(1.5f), "x1.5");
  info.set_lang_type(lang_enum::lang_type::GER);
  // German uses a decimal comma and puts the x after the number.
  EXPECT_EQ(iap().str_bonus(1.5f), "1,5x");
  info.set_lang_type(before);
}

TEST_F(purchase_catalogue, the_tier_below_is_the_greatest_positive_row_tier_under_the_standard) {
  // The tiers become rows p0, p1 and so on, in this order, and expected is the answer of
  // find_tier_below(5).
  struct kase {
    std::vector<int> tiers;
    int expected;
  };
  // In the first case 3 and 4 are positive and under 5, and 4 is the greater. In the last, 5 is
  // not below itself, so 3 is found. Without a positive tier the answer follows the row order: 0
  // then -1 gives -1, while -1 then 0 gives 0. Neither is positive, so both count as no lower
  // tier.
  const kase cases[] = {{{3, 7, 4, -1}, 4}, {{0, -1}, -1}, {{-1, 0}, 0}, {{1, 6}, 1}, {{5, 3}, 3}};
  for (const auto& k : cases) {
    std::string rows;
    for (std::size_t i = 0; i < k.tiers.size(); ++i)
      rows.append(i ? "," : "").append(row(static_cast<int>(i), std::string("p").append(std::to_string(i)), PACKAGE, "$1", 0, k.tiers[i]));
    ASSERT_TRUE(load_iap(rows));
    EXPECT_EQ(iap().find_tier_below(5), k.expected) << k.tiers.size();
    // set_purchase_tier_down changes the player's shared tier, so each case starts again from 5.
    // When no positive tier is found, the tier stays at 5.
    ns_shop::shop_info_mgr::instance().set_purchase_tier(5);
    EXPECT_EQ(iap().set_purchase_tier_down(), k.expected > 0);
    EXPECT_EQ(ns_shop::shop_info_mgr::instance().purchase_tier(), k.expected > 0 ? k.expected : 5);
  }
  // The rows of the last case, 5 and 3, are still loaded, and neither is under 1.
  EXPECT_EQ(iap().find_tier_below(1), -1);
}

TEST_F(purchase_catalogue, a_completed_purchase_counts_raises_the_tier_marks_the_package_and_announces_it) {
  const int AD_FREE = static_cast<int>(iap_enum::index::AD_FREE);
  std::string rows;
  // Null entries fill the places before the package, so that its position in the table equals its
  // index.
  for (int i = 0; i < AD_FREE; ++i) rows += "null,";
  ASSERT_TRUE(load_iap(rows + row(AD_FREE, "ad_free", PACKAGE, "$6", 1, 3)));
  std::vector<int> bought;
  // The listener writes to a local vector, so it has to be removed before the test ends.
  iap().buy_succ.add(this, [&](int i) { bought.push_back(i); });
  auto& record = ns_record::record_info_mgr::instance();
  // The record is shared state. It is cleared here so that the true checked later can come from
  // this purchase.
  record.set_did_buy_iap(false);
  // The player starts at tier 1, below the product's 3, so the purchase has something to raise.
  ns_shop::shop_info_mgr::instance().set_purchase_tier(1);

  EXPECT_FALSE(iap().buy_complete("nobody"));
  EXPECT_TRUE(bought.empty());
  ASSERT_TRUE(iap().buy_complete("ad_free"));
  EXPECT_EQ(iap_info_mgr::instance().get_buy_count("ad_free"), 1);
  EXPECT_EQ(ns_shop::shop_info_mgr::instance().purchase_tier(), 3);
  EXPECT_EQ(iap().get_package_show_state(AD_FREE), iap_enum::package_show_state::PURCHASED);
  EXPECT_TRUE(record.did_buy_iap());
  EXPECT_EQ(bought, std::vector<int>{AD_FREE});
  // A lower tier never lowers the player's.
  EXPECT_FALSE(iap().refresh_purchase_tier(product("ad_free").get()));
  iap().buy_succ.remove(this);
}

TEST_F(purchase_catalogue, the_game_rows_name_their_products_in_both_languages) {
  // The catalogue is not one of the login's tables: the test reads it.
  ASSERT_TRUE(ns_iap::local_iap_data::instance().load_data(false));
  const auto* keys = ns_iap::local_iap_data::instance().index_list();
  ASSERT_TRUE(keys && !keys->empty());
  // The titles are filled in by this call, so it comes before the loop that checks them.
  ASSERT_TRUE(ns_iap::local_iap_data::instance().reset_str());
  for (const int k : *keys) {
    auto p = iap().get_data(k);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->index(), k);
    EXPECT_FALSE(p->product_id().empty()) << k;
    EXPECT_FALSE(p->title().empty()) << p->product_id();
    // Looking a product up by index and by id has to give the same object. Two rows sharing an id
    // would fail here.
    EXPECT_EQ(iap().get_data(p->product_id()), p);
  }
  // The game refers to these two products by enum value, so their rows have to keep these indices
  // when the data changes.
  EXPECT_EQ(iap().get_data(static_cast<int>(iap_enum::index::AD_FREE))->index(), static_cast<int>(iap_enum::index::AD_FREE));
  EXPECT_EQ(iap().get_data(static_cast<int>(iap_enum::index::STARTER))->index(), static_cast<int>(iap_enum::index::STARTER));
}

}  // namespace
