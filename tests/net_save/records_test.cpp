// The wallet, the settings record and the play record.
#include "net_save_fixture.h"

#include "game/core/event/game_event_mgr.h"
#include "game/core/goods/goods_questions.h"
#include "game/core/seam/seam.h"

namespace {

using namespace ns_user;

// Adds nothing to the shared fixture but a suite name; googletest builds a fresh fixture object
// for each test.
class records : public net_save_fixture {};

// What the wallet tells the goods front: refused spendings and RUBY reports.
struct front_calls final : ns_goods::goods_questions {
  // Both pointers are borrowed from the test. The object itself is handed over in a unique_ptr, so
  // the counters must be declared before the scoped answer in order to outlive it.
  int* shortage;
  std::vector<int>* reported;
  front_calls(int* s, std::vector<int>* r) : shortage(s), reported(r) {}
  // Counts the call and answers true, as the count starts at 0 and is raised before it is
  // compared.
  bool show_shortage_popup(ns_reward::reward_enum::type, int, std::int64_t) override { return ++*shortage > 0; }
  bool goods_sub(int t, int, const std::string&) override {
    reported->push_back(t);
    return false;
  }
};

TEST_F(records, wallet_has_every_goods_type_but_cash) {
  auto& user = user_info_mgr::instance();
  EXPECT_EQ(user.goods()->items().count(), 13);
  // A type the wallet does not hold reads as 0, and adding to it is refused.
  EXPECT_EQ(user.get_goods(goods_type::CASH), 0);
  EXPECT_FALSE(user.add_goods(goods_type::CASH, 5, true, "t"));
  EXPECT_TRUE(user.add_goods(goods_type::PVP_COIN, 5, false, "t"));
  // GOLD is held, but an amount of 0 is refused.
  EXPECT_FALSE(user.add_goods(goods_type::GOLD, 0, false, "t"));
}

TEST_F(records, wallet_spending_shortage_force_set_and_has) {
  auto& user = user_info_mgr::instance();
  int shortage = 0;
  std::vector<int> reported;
  ns_seam::scoped_answer<ns_goods::goods_questions> front(std::make_unique<front_calls>(&shortage, &reported));
  user.add_goods(goods_type::GOLD, 7, false, "t");
  // Spending 10 out of 7 is refused: the balance stays at 7 and the front hears of one shortage.
  EXPECT_FALSE(user.sub_goods(goods_type::GOLD, 10, true, true, "t", false));
  EXPECT_EQ(user.gold(), 7);
  EXPECT_EQ(shortage, 1);
  // With the flags on either side of the text swapped, the same spending goes through and leaves a
  // debt: 7 - 10 = -3.
  EXPECT_TRUE(user.sub_goods(goods_type::GOLD, 10, true, false, "t", true));
  EXPECT_EQ(user.gold(), -3);
  EXPECT_TRUE(user.set_goods(goods_type::GOLD, 7, "t"));
  // The result tells whether the value changed: -3 to 7 did, 7 to 7 does not.
  EXPECT_FALSE(user.set_goods(goods_type::GOLD, 7, "t"));
  // Asking for 0 is answered with false even though 7 are held.
  EXPECT_FALSE(user.has_goods(goods_type::GOLD, 0));
  EXPECT_TRUE(user.has_goods(goods_type::GOLD, 7));
  // The error state blocks additions too. The flag sits in a shared instance, so it is cleared
  // again below.
  game_info_mgr::instance().set_is_error(true);
  EXPECT_FALSE(user.add_goods(goods_type::GOLD, 1, false, "t"));
  game_info_mgr::instance().set_is_error(false);
}

TEST_F(records, wallet_reports_spent_ruby_but_not_gold) {
  auto& user = user_info_mgr::instance();
  int shortage = 0;
  std::vector<int> reported;
  ns_seam::scoped_answer<ns_goods::goods_questions> front(std::make_unique<front_calls>(&shortage, &reported));
  user.add_goods(goods_type::GOLD, 5, false, "t");
  user.add_goods(goods_type::RUBY, 5, false, "t");
  user.sub_goods(goods_type::GOLD, 1, false, false, "t", false);
  user.sub_goods(goods_type::RUBY, 1, false, false, "t", false);
  // The braces make a list of one element, the RUBY type itself, not a size. Neither the two
  // additions nor the GOLD spending may leave an entry.
  EXPECT_EQ(reported, std::vector<int>{goods_type::RUBY});
}

TEST_F(records, wallet_survives_a_restart) {
  auto& user = user_info_mgr::instance();
  user.add_goods(goods_type::GOLD, 120, true, "reward");
  user.add_goods(goods_type::KEY_DUNGEON_DAY, 3, true, "reward");
  steps(8);  // the delayed write
  // Emptying the memory first proves that the 120 and the 3 below come from the file.
  user.init();  // a new run starts with an empty wallet ...
  EXPECT_EQ(user.gold(), 0);
  EXPECT_TRUE(mgr()->load(type::USER));  // ... and reads the saved one
  EXPECT_EQ(user.gold(), 120);
  EXPECT_EQ(user.get_goods(goods_type::KEY_DUNGEON_DAY), 3);
  // The server copy form round-trips too.
  const std::string json = user.save_to_str();
  user.init();
  EXPECT_TRUE(user.load_from_str(json, true));
  EXPECT_EQ(user.gold(), 120);
  EXPECT_FALSE(user.load_from_str("{\"goods\":{\"2\":5}}", true)) << "CASH is not held";
  // Key 0 is GOLD, but its amount is quoted text and not a number, so the load is refused. Both
  // refused texts leave the balances alone, or the sums below would not come out.
  EXPECT_FALSE(user.load_from_str("{\"goods\":{\"0\":\"5\"}}", true));
  // What is spent stays spent.
  ASSERT_TRUE(user.sub_goods(goods_type::GOLD, 45, true, false, "shop", false));
  ASSERT_TRUE(user.sub_goods(goods_type::KEY_DUNGEON_DAY, 1, true, false, "entry", false));
  steps(8);
  user.init();
  EXPECT_TRUE(mgr()->load(type::USER));
  // 120 - 45 = 75 gold and 3 - 1 = 2 keys.
  EXPECT_EQ(user.gold(), 75);
  EXPECT_EQ(user.get_goods(goods_type::KEY_DUNGEON_DAY), 2);
}

TEST_F(records, setting_reads_landscape_on_desktop_and_saves_only_changes) {
  auto& s = ns_setting::setting_info_mgr::instance();
  ASSERT_FALSE(game_mgr::instance().is_mobile());
  EXPECT_TRUE(s.is_mode_horizontal());
  const std::size_t before = writes();
  s.set_is_mode_horizontal(true);  // what it reads already
  // Gives a delayed write time to happen; without these steps the equal count would prove nothing
  // about one.
  steps(6);
  EXPECT_EQ(writes(), before);
  EXPECT_TRUE(s.make_save_data().is_mode_horizontal);
  // Read alone at start-up and never rewritten on a failed read.
  EXPECT_FALSE(mgr()->load(type::SETTING));
  EXPECT_FALSE(std::filesystem::exists(file("save_data_setting.dat")));
}

TEST_F(records, play_time_saves_every_thirtieth_second_and_always_refreshes) {
  auto& r = ns_record::record_info_mgr::instance();
  int refreshes = 0;
  // Only the address of this variable matters: it identifies the listener for add and remove.
  int key = 0;
  game_event_mgr::instance().event_play_time_refresh.add(&key, [&] { ++refreshes; });
  const std::size_t before_saves = writes();
  // The values lie on both sides of 30. Each raises a refresh, yet none writes a file, not even 30
  // itself.
  for (int t : {29, 30, 31}) {
    r.set_play_time(t);
    steps(2);  // the refresh is raised on the next frame
  }
  EXPECT_EQ(writes(), before_saves);
  // The listener holds a reference to a local counter, so it has to go before the test returns.
  game_event_mgr::instance().event_play_time_refresh.remove(&key);
  EXPECT_EQ(refreshes, 3);
  // The play record is not registered: no file, and a new run starts at 0.
  steps(6);
  EXPECT_FALSE(std::filesystem::exists(file("save_data_record.dat")));
  r.init();
  EXPECT_EQ(r.play_time(), 0);
  const std::size_t before = writes();
  r.set_did_buy_iap(false);
  EXPECT_EQ(writes(), before);
}

}  // namespace
