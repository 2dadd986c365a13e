// The goods front over the wallet: which requests reach it, what a change
// raises, the shortage toast, and the texts and pictures of goods.
#include "economy_fixture.h"

#include <functional>

#include "game/core/goods/goods_questions.h"
#include "game/core/scene_helpers/atlas_material.h"
#include "game/core/seam/seam.h"

namespace {

using ns_reward::reward_data;

// The base fixture empties the wallet before it starts listening, so a test begins with no goods
// and with refreshes holding only what the test itself causes.
struct goods_front : economy_fixture {};

TEST_F(goods_front, additions_reach_the_wallet_only_for_held_goods) {
  struct kase {
    const char* what;
    reward_type type;
    int index;
    std::int64_t value;
    bool ok;
  };
  // Both ends of the index range are tried: 13 is the last type taken, 14 and -1 fall just outside
  // it. Cash (2) lies inside the range and is refused all the same.
  const kase cases[] = {
      {"gold", reward_type::GOODS, 0, 25, true},
      {"an unnamed goods type", reward_type::GOODS, 7, 3, true},
      {"the last goods type", reward_type::GOODS, 13, 1, true},
      {"nothing to add (the wallet refuses)", reward_type::GOODS, 0, 0, false},
      {"a negative amount", reward_type::GOODS, 0, -5, false},
      {"past the last goods type", reward_type::GOODS, 14, 5, false},
      {"no goods type", reward_type::GOODS, -1, 5, false},
      {"cash is never held", reward_type::GOODS, 2, 5, false},
      {"not a currency", reward_type::SKIN, 0, 5, false},
  };
  for (const auto& k : cases) {
    // Cleared per row, so that the size checked below counts this row's events alone.
    refreshes.clear();
    // Read afresh for each row because the wallet is not emptied between them: the 25 gold of the
    // first row is still there when the refused gold rows run.
    const std::int64_t before = wallet().get_goods(k.index);
    EXPECT_EQ(goods().add_goods(k.type, k.index, k.value, true, "test"), k.ok) << k.what;
    EXPECT_EQ(wallet().get_goods(k.index), before + (k.ok ? k.value : 0)) << k.what;
    // The wallet raises the refresh through the front after each change.
    EXPECT_EQ(refreshes.size(), k.ok ? 1u : 0u) << k.what;
    // Indexing an empty vector is undefined, and EXPECT_EQ on the size does not stop the test, so
    // refused rows must not reach this.
    if (k.ok) {
      EXPECT_EQ(refreshes[0], std::make_pair(k.index, refresh_type::ADD));
    }
  }
  // Cash reads as an amount of 0, while an index of -1 reads as -1, the mark of something that has
  // no amount.
  EXPECT_EQ(goods().get_value(reward_type::GOODS, g(goods_type::CASH)), 0);
  EXPECT_FALSE(goods().is_save_enable_goods(g(goods_type::CASH)));
  EXPECT_TRUE(goods().is_save_enable_goods(g(goods_type::PVP_COIN)));
}

// Every road that changes an amount refuses an amount of zero or less: the
// front, the wallet (forced spending included) and the wallet's entry itself,
// which the others reach last.
TEST_F(goods_front, no_road_adds_or_spends_an_amount_of_zero_or_less) {
  // There must be gold to take: with an empty wallet, a refused spending could be put down to the
  // shortage instead of to the amount.
  ASSERT_TRUE(goods().add_goods(reward_type::GOODS, g(goods_type::GOLD), 50, true, "test"));
  // The addition above comes first so that there is an entry to fetch. Two of the cases keep this
  // raw pointer, so nothing may reset the wallet while they run.
  ns_user::goods_item* gold = wallet().goods()->get_item(g(goods_type::GOLD));
  ASSERT_NE(gold, nullptr);
  struct kase {
    const char* what;
    // Taking only the amount hides the differing signatures of front, wallet and entry, so one
    // loop can drive all five.
    std::function<bool(std::int64_t)> change;
  };
  const kase cases[] = {
      {"the front's addition", [](std::int64_t v) { return goods().add_goods(reward_type::GOODS, 0, v, true, "test"); }},
      {"the wallet's addition", [](std::int64_t v) { return wallet().gold_add(v, true, "test"); }},
      {"the wallet's forced spending", [](std::int64_t v) { return wallet().gold_sub(v, true, "test", true); }},
      {"the entry's addition", [gold](std::int64_t v) { return gold->add(v, "test"); }},
      {"the entry's forced spending", [gold](std::int64_t v) { return gold->sub(v, "test", true); }},
  };
  // Five roads with two amounts make ten runs over one balance. It is never restored, so a single
  // accepted amount would also fail the runs after it.
  for (const auto& k : cases)
    for (const std::int64_t amount : {std::int64_t{-5}, std::int64_t{0}}) {
      refreshes.clear();
      EXPECT_FALSE(k.change(amount)) << k.what << " of " << amount;
      EXPECT_EQ(wallet().gold(), 50) << k.what << " of " << amount;
      EXPECT_TRUE(refreshes.empty()) << k.what << " of " << amount;
    }
}

TEST_F(goods_front, a_spending_never_goes_below_zero_and_a_shortage_is_announced) {
  ASSERT_TRUE(goods().add_goods(reward_type::GOODS, g(goods_type::RUBY), 3, true, "test"));
  // Drops the event of the addition above; the shortages that follow must leave the list empty.
  refreshes.clear();
  reward_data ten(reward_type::GOODS, g(goods_type::RUBY), 10);
  EXPECT_FALSE(goods().sub_goods(&ten, true, false, "test"));
  EXPECT_EQ(wallet().ruby(), 3);
  EXPECT_FALSE(pm().is_show(ns_popup::popup_enum::index::NOTICE));

  // With the notice asked for, the wallet calls the front back for it.
  EXPECT_FALSE(goods().sub_goods(&ten, true, true, "test"));
  // toast_text steps a few frames before it reads, since the popup request is not served at once.
  const std::string toast = toast_text();
  EXPECT_NE(toast.find(goods().str_goods(g(goods_type::RUBY))), std::string::npos) << toast;
  // The toast holds both numbers: the 3 held, in red, and the 10 needed.
  EXPECT_NE(toast.find("<color=#FF0000>3</color>"), std::string::npos) << toast;
  EXPECT_NE(toast.find("10"), std::string::npos) << toast;
  EXPECT_TRUE(refreshes.empty());

  reward_data two(reward_type::GOODS, g(goods_type::RUBY), 2);
  EXPECT_TRUE(goods().sub_goods(&two, true, true, "test"));
  EXPECT_EQ(wallet().ruby(), 1);
  ASSERT_EQ(refreshes.size(), 1u);
  EXPECT_EQ(refreshes[0].second, refresh_type::SUB);

  // All that is held can be spent, down to exactly zero.
  EXPECT_FALSE(goods().has_goods(&two, false));  // 1 held
  // The boundary case: 1 held against 1 needed counts as enough, and the spending leaves 0.
  reward_data one(reward_type::GOODS, g(goods_type::RUBY), 1);
  EXPECT_TRUE(goods().has_goods(&one, false));
  EXPECT_TRUE(goods().sub_goods(&one, true, true, "test"));
  EXPECT_EQ(wallet().ruby(), 0);
  EXPECT_FALSE(goods().has_goods(&one, false));

  // A reward of value 0 is refused as invalid before any comparison; otherwise 0 held would cover
  // 0 needed and has_goods would be true.
  reward_data zero(reward_type::GOODS, g(goods_type::RUBY), 0);
  EXPECT_FALSE(goods().sub_goods(&zero, true, true, "test"));
  EXPECT_FALSE(goods().sub_goods(nullptr, true, true, "test"));
  EXPECT_FALSE(goods().has_goods(&zero, false));  // an invalid reward, whatever is held
}

TEST_F(goods_front, settings_refuse_the_present_amount_and_take_negative_ones) {
  // The emptied wallet already holds 0 gold, so this changes nothing, returns false and raises no
  // event.
  EXPECT_FALSE(goods().set_goods(reward_type::GOODS, 0, 0, "test"));
  EXPECT_TRUE(refreshes.empty());
  // Setting is the one way shown here to a negative balance; additions and spendings refuse
  // negative amounts.
  EXPECT_TRUE(goods().set_goods(reward_type::GOODS, 0, -40, "test"));
  EXPECT_EQ(wallet().gold(), -40);
  ASSERT_EQ(refreshes.size(), 1u);
  EXPECT_EQ(refreshes[0], std::make_pair(0, refresh_type::SET));
  EXPECT_FALSE(goods().set_goods(reward_type::EQUIPMENT, 0, 5, "test"));
  EXPECT_FALSE(goods().set_goods(reward_type::GOODS, 14, 5, "test"));
}

TEST_F(goods_front, amounts_of_other_kinds_and_what_a_key_count_can_take) {
  // Kinds that have no amount answer -1, and str_value writes that number out as it is. Skins do
  // have one: 1 when owned, 0 when not.
  EXPECT_EQ(goods().get_value(reward_type::EQUIPMENT, 3), -1);
  EXPECT_EQ(goods().str_value(reward_type::EQUIPMENT, 3), "-1");
  EXPECT_EQ(goods().get_value(reward_type::NONE, 0), -1);
  EXPECT_EQ(goods().get_value(reward_type::GOODS, -1), -1);
  EXPECT_EQ(goods().get_value(reward_type::SKIN, 0), 1);    // the starting skin is owned
  EXPECT_EQ(goods().get_value(reward_type::SKIN, 999), 0);
  EXPECT_EQ(goods().str_value(g(goods_type::NONE)), "");

  struct kase {
    std::int64_t have, add, max, want;
  };
  // The result is the smaller of add and max - have: 3 held, 5 added and a maximum of 5 leave 2. A
  // count already over its maximum gives a negative result (5 - 7 = -2), and adding 0 gives -1
  // although there is room for 5.
  const kase cases[] = {{3, 5, 5, 2}, {7, 1, 5, -2}, {4, 0, 9, -1}, {0, 3, 9, 3}};
  for (const auto& k : cases)
    EXPECT_EQ(ns_goods::goods_mgr::calc_key_add(k.have, k.add, k.max), k.want) << k.have << "+" << k.add;
}

TEST_F(goods_front, texts_show_the_held_amount_red_below_the_need) {
  ASSERT_TRUE(goods().add_goods(reward_type::GOODS, 0, 1200, true, "test"));
  // The name is taken from the game's own text, so the expectations below do not depend on its
  // wording. It must not be empty, or they would also pass for a missing name.
  const std::string gold = goods().str_goods(0);
  ASSERT_FALSE(gold.empty());
  EXPECT_EQ(goods().str_value(0), "1,200");
  // First the need, then held and need in brackets. 1,200 is below 1,500 and turns red; against
  // the 1,000 of the next check it stays plain.
  EXPECT_EQ(goods().str_goods(reward_type::GOODS, 0, 1500), gold + " x1,500 (<color=#FF0000>1,200</color>/1,500)");
  EXPECT_EQ(goods().str_cost(reward_type::GOODS, 0, 1000, true), gold + " x1,000\n(1,200/1,000)");
  EXPECT_EQ(goods().str_cost(reward_type::NONE, 0, 1000, false), "");
  EXPECT_EQ(goods().str_cost(reward_type::GOODS, 0, -1, false), "");
  EXPECT_EQ(goods().str_goods(reward_type::EQUIPMENT, 1, 1), "");  // no amount of that kind
  EXPECT_FALSE(goods().str_desc(g(goods_type::RUBY)).empty());
  EXPECT_EQ(goods().str_desc(3), "");
}

TEST_F(goods_front, pictures_come_from_the_common_atlas) {
  ns_atlas::atlas_mgr::instance().load(ns_atlas::atlas_enum::type::COMMON);
  auto& atlas = ns_atlas::atlas_mgr::instance();
  using A = ns_atlas::atlas_enum::type;
  EXPECT_EQ(goods().get_goods_pic(0), atlas.get_sprite(A::COMMON, "gold"));
  // Without this, the comparison above would also pass if both lookups returned null, as they
  // would with a missing sprite.
  ASSERT_NE(goods().get_goods_pic(0), nullptr);
  // Gold has a picture of its own for use in the game; ruby answers with its ordinary one.
  EXPECT_EQ(goods().get_goods_reward_ingame_pic(0), atlas.get_sprite(A::COMMON, "gold_ingame"));
  EXPECT_EQ(goods().get_goods_reward_ingame_pic(1), atlas.get_sprite(A::COMMON, "ruby"));
  for (int t : {1, 6, 13}) EXPECT_NE(goods().get_goods_pic(t), nullptr) << t;
  EXPECT_EQ(goods().get_goods_pic(3), nullptr);

  // The buttons below ask the same through the goods questions.
  auto& q = ns_seam::ask<ns_goods::goods_questions>();
  EXPECT_EQ(q.get_goods_pic(13), goods().get_goods_pic(13));
  // Four are held, so asking for 4 and then for 5 tests both sides of the limit.
  ASSERT_TRUE(goods().add_goods(reward_type::GOODS, 13, 4, true, "test"));
  EXPECT_TRUE(q.has_goods(reward_type::GOODS, 13, 4));
  EXPECT_FALSE(q.has_goods(reward_type::GOODS, 13, 5));
}

TEST_F(goods_front, a_ruby_answer_sets_the_wallet_and_other_answers_do_nothing) {
  auto& c = ns_goods::goods_connect_mgr::instance();
  // The third field picks the goods, 1 for ruby, and the last is the new balance.
  c.onGoodsGetAns({"", "1", "1", "77"});
  EXPECT_EQ(wallet().ruby(), 77);
  c.onGoodsAddAns({"", "0", "1", "5"});
  c.onGoodsSubAns({"", "1", "0", "5"});
  c.onGoodsGetAns({"", "1"});
  // The add answer carries 0 in its second field, the subtraction names gold, and the last answer
  // is too short to hold an amount. Ruby still at 77 and gold at 0 show that none of them was
  // applied.
  EXPECT_EQ(wallet().ruby(), 77);
  EXPECT_EQ(wallet().gold(), 0);
}

}  // namespace
