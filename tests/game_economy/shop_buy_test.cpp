// The shop's buy flow: refused buys and their toasts, the confirmation
// popup, delivery by mail or at once with the purchase counted and a risen
// shop level announced, a delivery without a product, and the shortage toast.
#include <gtest/gtest.h>

#include "game/core/lang/lang_mgr.h"
#include "game/core/seam/seam.h"
#include "game/economy/mailbox_questions.h"
#include "game/economy/shop/shop_mgr.h"
#include "game/ui/dialog/dialogs.h"
#include "shop_fixture.h"

namespace {

using ns_shop::shop_enum;
using ns_shop::shop_info_mgr;
using ns_shop::shop_mgr;
using I = ns_popup::popup_enum::index;

// Stands in for the mailbox and notes each message in a list owned by the test, so that list must
// outlive it. It reports success every time.
struct mail_count final : ns_economy::mailbox_questions {
  std::vector<std::pair<mail_type, std::int64_t>>* sent;
  explicit mail_count(std::vector<std::pair<mail_type, std::int64_t>>* in_sent) : sent(in_sent) {}
  bool message_add(mail_type in_type, const std::shared_ptr<ns_reward::reward_data_list>& in_list, int) override {
    // Just the first reward's value is noted, and the list must not be empty; gold() puts exactly
    // one reward in it.
    sent->emplace_back(in_type, in_list->get_item(0)->value());
    return true;
  }
};

// sent_ is declared before mail_ because members are destroyed in reverse order, and the mailbox
// held through mail_ writes into sent_.
struct shop_buy : shop_fixture {
  std::vector<std::pair<ns_economy::mailbox_questions::mail_type, std::int64_t>> sent_;
  std::unique_ptr<ns_seam::scoped_answer<ns_economy::mailbox_questions>> mail_;

  void SetUp() override {
    shop_fixture::SetUp();
    mail_ = std::make_unique<ns_seam::scoped_answer<ns_economy::mailbox_questions>>(std::make_unique<mail_count>(&sent_));
    // 0 capsule shop (limit 1), 1 ruby shop level 1, 2 ruby shop level 2, 3 arena shop
    std::string rows = R"({"i": 0, "ct": 0, "g_t": 1, "c": 50, "r_t": 0, "r_i": 0, "v": 5000, "b_c": 1},
      {"i": 1, "ct": 9, "g_t": 1, "c": 100, "r_t": 0, "r_i": 0, "v": 20000, "b_c": 1, "lv": 1},
      {"i": 2, "ct": 9, "g_t": 1, "c": 300, "r_t": 0, "r_i": 0, "v": 80000, "b_c": 1, "lv": 2},
      {"i": 3, "ct": 1, "g_t": 13, "c": 30, "r_t": 0, "r_i": 0, "v": 3000, "b_c": 5})";
    // Keys 4 to 140 are filled with 137 nulls so that product 141 stands at position 141 of the
    // array, just as products 0 to 3 stand at theirs.
    for (int k = 4; k < 141; ++k) rows += ",null";
    rows += R"(,{"i": 141, "ct": 1, "g_t": 13, "c": 10, "r_t": 0, "r_i": 1, "v": 2, "b_c": 0})";
    ASSERT_TRUE(load_shop(rows));
  }
  void TearDown() override {
    mail_.reset();
    shop_fixture::TearDown();
  }
  static shop_mgr& shop() { return shop_mgr::instance(); }
  static std::shared_ptr<ns_reward::reward_data_list> gold(int in_value) {
    auto l = std::make_shared<ns_reward::reward_data_list>();
    l->add_item(reward_type::GOODS, 0, in_value, true);
    return l;
  }
  // Goes to take_reward() directly, without passing through buy(). out_is_msg_box comes back true
  // when the goods went by mail.
  bool deliver(int in_key, int in_gold, int in_count, bool& out_is_msg_box) {
    return shop().take_reward(shop().get_data(key(in_key)), gold(in_gold), in_count, "shop", out_is_msg_box);
  }
};

TEST_F(shop_buy, refused_buys_show_their_toast_and_nothing_is_paid_or_counted) {
  // The balance of 1,000 makes a wrongly taken payment visible in the check at the end.
  wallet().add_goods(1, 1000, false, "test");
  EXPECT_FALSE(shop().buy(shop_enum::index::NONE, false, true));
  EXPECT_EQ(toast_text(), "Something went wrong. Please try again.");
  EXPECT_FALSE(shop().buy(key(0), false, true));  // no product tells what it gives
  EXPECT_EQ(toast_text(), "Something went wrong. Please try again.");
  // This fills product 0's limit of 1. The same call that gave the general error now gives the
  // sold-out toast, so the limit is looked at before the missing product.
  shop_info_mgr::instance().add_buy_count(key(0), 1);
  EXPECT_FALSE(shop().buy(key(0), false, true));
  EXPECT_EQ(toast_text(), "You have bought all there is of this.");
  // The second argument asks for the confirmation popup; the frames that follow give it time to
  // appear if it were wrongly opened.
  EXPECT_FALSE(shop().buy(key(0), true, true));  // at the limit the confirmation stays shut
  step(4);
  EXPECT_FALSE(pm().is_show(I::COMMON_CONFIRM_POPUP));
  EXPECT_EQ(wallet().get_goods(1), 1000);
  // The 1 is the purchase recorded by hand above; the refused buys added none.
  EXPECT_EQ(shop_info_mgr::instance().get_buy_count(key(0)), 1);
}

TEST_F(shop_buy, the_confirmation_names_the_amount_and_its_confirm_ends_in_the_error_toast) {
  // True here means that the confirmation was asked for, not that anything was bought.
  ASSERT_TRUE(shop().buy(key(3), true, true));
  step(20);
  auto* popup = dynamic_cast<common_confirm_popup*>(pm().get_popup(I::COMMON_CONFIRM_POPUP));
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->txt_title->get_text(), "Shop");
  // The amount is the row's value of 3000, written with a thousands separator.
  EXPECT_EQ(popup->txt_desc->get_text(), "Buy x3,000?");
  EXPECT_EQ(popup->txt_btn_confirm->get_text(), "Buy");
  // Confirming runs the purchase itself, which fails as the unconfirmed one did above and leaves
  // the count at 0.
  popup->onConfirmClick();
  EXPECT_EQ(toast_text(), "Something went wrong. Please try again.");
  EXPECT_EQ(shop_info_mgr::instance().get_buy_count(key(3)), 0);
}

TEST_F(shop_buy, mailed_products_go_to_the_mail_box_the_rest_to_the_wallet_and_each_is_counted) {
  struct kase {
    const char* what;
    int key;
    int count;
    bool by_mail;
  };
  const kase cases[] = {{"ruby shop", 1, 1, true},
                        {"the arena potion comes by mail", 141, 2, true},
                        {"another arena product is granted", 3, 1, false},
                        {"a count of 0 delivers and counts nothing", 3, 0, false}};
  std::int64_t granted = 0;
  for (const auto& k : cases) {
    sent_.clear();
    const int before = shop_info_mgr::instance().get_buy_count(key(k.key));
    // Starts at the opposite of the expected answer, so the check fails if take_reward() leaves
    // the flag untouched.
    bool is_msg_box = !k.by_mail;
    ASSERT_TRUE(deliver(k.key, 7, k.count, is_msg_box)) << k.what;
    EXPECT_EQ(is_msg_box, k.by_mail) << k.what;
    EXPECT_EQ(sent_.size(), k.by_mail ? 1u : 0u) << k.what;
    if (k.by_mail) {
      EXPECT_EQ(sent_[0].first, ns_economy::mailbox_questions::mail_type::SHOP_BUY_PRODUCT) << k.what;
    }
    // A count of 0 still hands over its 7 gold and merely leaves the record alone, so the wallet
    // reads 0, 0, 7 and 14 over the four cases.
    if (!k.by_mail) granted += 7;
    EXPECT_EQ(wallet().get_goods(0), granted) << k.what;
    // The count is compared with its value before the call because product 3 comes up twice: it
    // goes from 0 to 1, then stays at 1.
    EXPECT_EQ(shop_info_mgr::instance().get_buy_count(key(k.key)), before + k.count) << k.what;
  }
}

// Outside the shops that mail everything, only the four potion keys come by
// mail: the edges of their run and either side of it.
TEST_F(shop_buy, the_potion_keys_come_by_mail_from_any_shop_and_their_neighbours_do_not) {
  using C = shop_enum::category;
  const std::pair<int, bool> keys[] = {{139, false}, {140, true}, {143, true}, {144, false}};
  // The answer rests on the category and the key alone: 139 is a null row here and 144 lies past
  // the end of the table.
  for (const auto& [k, mailed] : keys) EXPECT_EQ(shop().is_reward_msg_box(C::PVP_SHOP, key(k)), mailed) << k;
  // The key refused in the arena shop is mailed here, because the ruby shop mails whatever it
  // sells.
  EXPECT_TRUE(shop().is_reward_msg_box(C::RUBY_SHOP, key(144)));
}

TEST_F(shop_buy, buying_out_a_level_announces_the_next_one) {
  bool is_msg_box = false;
  EXPECT_EQ(shop().calc_shop_lv(shop_enum::category::RUBY_SHOP), 1);
  // Product 1 is the one level-1 product and has a limit of 1, so a single delivery buys the level
  // out and raises it from 1 to 2.
  ASSERT_TRUE(deliver(1, 1, 1, is_msg_box));
  step(20);
  EXPECT_EQ(shop().calc_shop_lv(shop_enum::category::RUBY_SHOP), 2);
  auto* popup = dynamic_cast<common_popup*>(pm().get_popup(I::COMMON_POPUP));
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->txt_desc->get_text(), "The shop has grown!\nNew goods are on the shelves.");
  // The first announcement is cleared away, so that a popup found after the second delivery could
  // not be a leftover.
  pm().hide_all(false, false, I::NONE);
  step(20);
  // The last level bought out: the level stays, nothing is announced.
  ASSERT_TRUE(deliver(2, 1, 1, is_msg_box));
  step(20);
  EXPECT_FALSE(pm().is_show(I::COMMON_POPUP));
}

TEST_F(shop_buy, a_delivery_without_its_product_delivers_and_counts_nothing) {
  bool is_msg_box = false;
  const auto before = shop_info_mgr::instance().record_buy_count();
  EXPECT_FALSE(shop().take_reward(nullptr, gold(50), 1, "shop", is_msg_box));
  // The typed empty pointer selects the form that takes a list; the product is valid, so the
  // missing list alone causes the refusal.
  EXPECT_FALSE(shop().take_reward(shop().get_data(key(3)), std::shared_ptr<ns_reward::reward_data_list>(), 1, "shop",
                                  is_msg_box));
  const ns_reward::reward_data one(reward_type::GOODS, 0, 5);
  EXPECT_FALSE(shop().take_reward(nullptr, &one, 1, "shop", is_msg_box));
  // The form for a single reward refuses a count of 0, whereas the form for a list hands its goods
  // over with that count.
  EXPECT_FALSE(shop().take_reward(shop().get_data(key(3)), &one, 0, "shop", is_msg_box));
  EXPECT_EQ(wallet().get_goods(0), 0);
  EXPECT_TRUE(sent_.empty());
  // The total over the products is compared, so a purchase booked under some other key would show
  // too.
  EXPECT_EQ(shop_info_mgr::instance().record_buy_count(), before);
}

TEST_F(shop_buy, the_shortage_toast_fills_every_placeholder) {
  wallet().add_goods(0, 40, false, "test");
  // Some goods have no shortage toast: the call returns false and the toast text stays empty.
  EXPECT_FALSE(shop().show_goods_shortage_popup(static_cast<int>(goods_type::KEY_DUNGEON_DAY), 10));
  EXPECT_EQ(toast_text(), "");
  // A text that uses the second placeholder, as some languages' texts do.
  const std::string text_before = lang_mgr::instance().get_text("NOT_ENOUGH_GOODS2");
  lang_mgr::instance().add_item("NOT_ENOUGH_GOODS2", "{0}{1}: {2}/{3}", false);
  ASSERT_TRUE(shop().show_goods_shortage_popup(static_cast<int>(goods_type::GOLD), 1500));
  const std::string shown = toast_text();
  // A brace left in the text would mean an unfilled placeholder. The checks below look for the
  // name, the 40 held and the 1,500 needed, but not for their order.
  EXPECT_EQ(shown.find('{'), std::string::npos) << shown;
  EXPECT_NE(shown.find("Gold"), std::string::npos) << shown;
  EXPECT_NE(shown.find("40"), std::string::npos) << shown;
  EXPECT_NE(shown.find("1,500"), std::string::npos) << shown;
  // The texts are shared by the whole process, so the game's own wording is put back for later
  // tests.
  lang_mgr::instance().add_item("NOT_ENOUGH_GOODS2", text_before, false);
}

}  // namespace
