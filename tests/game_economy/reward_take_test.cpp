// Granting rewards: currencies reach the wallet and the trace, other kinds are
// refused and said to be, and a list take tells what it granted.
#include "economy_fixture.h"

#include "game/core/scene/scene_questions.h"
#include "game/core/seam/seam.h"
#include "game/economy/reward/reward_mgr.h"
#include "game/economy/reward/reward_popups.h"
#include "tests/support/trace_capture.h"

namespace {

using namespace ns_reward;

// Gives the tests a short way to the reward manager. The wallet and the recorded refreshes come
// from the base fixture.
struct reward_take : economy_fixture {
  static reward_mgr& rewards() { return reward_mgr::instance(); }
};

// A scene change under way.
struct changing_scene final : ns_scene::scene_questions {
  // While this answer is installed, the game seems to be between scenes for whoever asks.
  bool is_changing() const override { return true; }
};

TEST_F(reward_take, a_currency_is_granted_and_traced_and_other_kinds_yield_nothing) {
  trace_capture trace;
  // Goods 0 is gold. The returned reward describes what was granted, and a null result means that
  // nothing was.
  auto full = rewards().take(reward_type::GOODS, 0, 100, -1, false, false, "x");
  ASSERT_NE(full, nullptr);
  EXPECT_EQ(full->type(), reward_type::GOODS);
  EXPECT_EQ(full->index(), 0);
  EXPECT_EQ(full->value(), 100);
  EXPECT_EQ(wallet().gold(), 100);
  // One grant must cause exactly one wallet refresh and one trace event.
  ASSERT_EQ(refreshes.size(), 1u);
  const auto grants = trace.events("reward_grant");
  ASSERT_EQ(grants.size(), 1u);
  EXPECT_EQ(grants[0].value("type", std::string()), "GOODS");
  EXPECT_EQ(grants[0].value("index", -1), 0);
  EXPECT_EQ(grants[0].value("amount", 0), 100);

  struct kase {
    const char* what;
    reward_type type;
    int index;
    std::int64_t value;
  };
  // The cases cover refused kinds as well as goods that fail by amount or by index. Cash is a
  // goods index too, so being GOODS is not enough to be granted.
  const kase refused[] = {{"equipment", reward_type::EQUIPMENT, 3, 1}, {"a trophy", reward_type::TROPHY, 1, 1},
                          {"no amount", reward_type::GOODS, 0, 0},     {"no index", reward_type::GOODS, -1, 5},
                          {"cash", reward_type::GOODS, 2, 5},          {"no kind", reward_type::NONE, 0, 5}};
  for (const auto& k : refused) EXPECT_EQ(rewards().take(k.type, k.index, k.value, -1, false, false, "x"), nullptr)
      << k.what;
  EXPECT_EQ(wallet().gold(), 100);
  // The trace is read again here, since the earlier copy could not show events added by the
  // refused cases.
  EXPECT_EQ(trace.events("reward_grant").size(), 1u);

  reward_data ruby(reward_type::GOODS, 1, 5);
  EXPECT_NE(rewards().take(&ruby, false, false, "x"), nullptr);
  // The cast picks the overload for a single reward, as a bare null would fit more than one
  // pointer type.
  EXPECT_EQ(rewards().take(static_cast<const reward_data*>(nullptr), false, false, "x"), nullptr);
  EXPECT_EQ(wallet().ruby(), 5);
}

TEST_F(reward_take, nothing_is_granted_while_a_scene_changes_or_the_game_is_in_error) {
  {
    // The stub lives in its own block so that it is gone before the error case. Otherwise the
    // scene change would go on refusing and hide what the error flag does.
    ns_seam::scoped_answer<ns_scene::scene_questions> changing(std::make_unique<changing_scene>());
    EXPECT_EQ(rewards().take(reward_type::GOODS, 0, 100, -1, false, false, "x"), nullptr);
  }
  game_info_mgr::instance().set_is_error(true);
  EXPECT_EQ(rewards().take(reward_type::GOODS, 0, 100, -1, false, false, "x"), nullptr);
  // The flag sits in a singleton and is cleared here, as it would block grants in the tests that
  // follow.
  game_info_mgr::instance().set_is_error(false);
  EXPECT_EQ(wallet().gold(), 0);
  EXPECT_TRUE(refreshes.empty());
}

// A report converts to true when at least one reward was granted, and is_all() tells whether none
// was refused. A mixed list is therefore true without being complete.
TEST_F(reward_take, a_list_take_reports_what_it_granted_and_what_it_refused) {
  reward_data_list mixed;
  mixed.add_item(reward_type::GOODS, 0, 50, true);
  mixed.add_item(reward_type::TROPHY, 4, 1, true);
  mixed.add_item(reward_type::GOODS, 1, 7, true);
  const take_report got = rewards().take(&mixed, "mail");
  EXPECT_TRUE(got);
  EXPECT_FALSE(got.is_all());
  // Each entry reads kind, index and amount, so the two currencies appear in their original order
  // with the trophy missing between them.
  EXPECT_EQ(got.granted.str_reward_debug(), "GOODS|0|50 / GOODS|1|7");
  EXPECT_EQ(got.refused.str_reward_debug(), "TROPHY|4|1");
  EXPECT_EQ(wallet().gold(), 50);
  EXPECT_EQ(wallet().ruby(), 7);

  // Nothing of the list could be granted: the take says so.
  reward_data_list trophies;
  trophies.add_item(reward_type::TROPHY, 4, 1, true);
  const take_report none = rewards().take(&trophies, "mail");
  EXPECT_FALSE(none);
  EXPECT_EQ(none.refused.count(), 1);

  // One invalid entry spoils the list: nothing of it is granted.
  reward_data_list spoiled;
  spoiled.add_item(reward_type::GOODS, 0, 50, true);
  // Pushed directly into the items with an amount of 0. The valid 50 gold before it is held back
  // too, so the list is checked before anything is paid.
  spoiled.items().push_back(std::make_shared<reward_data>(reward_type::GOODS, 1, 0));
  const take_report refused = rewards().take(&spoiled, "mail");
  EXPECT_FALSE(refused);
  // A list rejected as a whole reports no refused entries. An empty refused list therefore does
  // not mean that the take succeeded.
  EXPECT_EQ(refused.refused.count(), 0);
  EXPECT_FALSE(rewards().take(static_cast<const reward_data_list*>(nullptr), "mail"));
  EXPECT_EQ(wallet().gold(), 50);

  // A plain sequence is not tested as a whole: its valid currencies go in.
  std::vector<reward_ptr> seq{std::make_shared<reward_data>(reward_type::GOODS, 0, 5), nullptr,
                              std::make_shared<reward_data>(reward_type::GOODS, 0, 0)};
  const take_report partly = rewards().take(&seq, "mail");
  EXPECT_TRUE(partly);
  EXPECT_EQ(partly.refused.count(), 1);
  // The 50 gold from the first list plus 5 from the sequence. The spoiled list in between added
  // nothing.
  EXPECT_EQ(wallet().gold(), 55);
  std::vector<reward_ptr> empty;
  // An empty sequence grants nothing and so reports false, just like a refused one.
  EXPECT_FALSE(rewards().take(&empty, "mail"));
}

TEST_F(reward_take, names_descriptions_and_log_texts) {
  const std::string ruby = ns_goods::goods_mgr::instance().str_goods(1);
  ASSERT_FALSE(ruby.empty());
  EXPECT_EQ(rewards().str_reward(reward_type::GOODS, 1), ruby);
  // Giving an amount appends it with thousands separators. Without one the name stands alone.
  EXPECT_EQ(rewards().str_reward(reward_type::GOODS, 1, 1500), ruby + " x1,500");
  // A pick key has the same name for any index tried here, so an index of 3 changes nothing.
  EXPECT_EQ(rewards().str_reward(reward_type::PICK_KEY, 3), rewards().str_reward(reward_type::PICK_KEY));
  EXPECT_EQ(rewards().str_reward(reward_type::SOLDIER_COLLAB), "");
  // Every kind with a name or description has it in both languages.
  for (auto t : {reward_type::GOODS, reward_type::EQUIPMENT, reward_type::TROPHY, reward_type::PICK_KEY,
                 reward_type::SOLDIER_WEAPON_MASTERY, reward_type::SOLDIER_WEAPON_LEGENDARY,
                 reward_type::CARNIVAL_MILEAGE, reward_type::PROFILE_IMAGE, reward_type::SKIN, reward_type::TREASURE,
                 reward_type::FISHING_ROD, reward_type::SKILL_HERO_COLLAB})
    EXPECT_FALSE(rewards().str_reward(t).empty()) << static_cast<int>(t);
  for (auto t : {reward_type::SOLDIER_WEAPON_MASTERY, reward_type::SOLDIER_WEAPON_LEGENDARY,
                 reward_type::PROFILE_IMAGE, reward_type::SKIN, reward_type::TREASURE, reward_type::FISHING_ROD})
    EXPECT_FALSE(rewards().str_desc(t, 0).empty()) << static_cast<int>(t);
  EXPECT_EQ(rewards().str_desc(reward_type::GOODS, 0), ns_goods::goods_mgr::instance().str_desc(0));
  EXPECT_EQ(rewards().str_desc(reward_type::EQUIPMENT, 0), "");

  reward_data_list l;
  l.add_item(reward_type::GOODS, 1, 5, true);
  l.add_item(reward_type::GOODS, 2, 7, true);
  // Each reward adds its kind number, index and amount, joined by underscores: 0, 1, 5 for the
  // first and 0, 2, 7 for the second. A null list gives a dash, so the log field is never blank.
  EXPECT_EQ(rewards().str_log_reward(&l), "0_1_5_0_2_7");
  EXPECT_EQ(rewards().str_log_reward(nullptr), "-");
  EXPECT_EQ(rewards().str_value(""), "");
  EXPECT_EQ(rewards().str_value("3"), "x 3");
  // A probability of 0 yields no entry at all, while 0.5 yields one.
  EXPECT_EQ(rewards().make_reward_prob_data(reward_type::GOODS, 0, 1, 0.0f), nullptr);
  EXPECT_NE(rewards().make_reward_prob_data(reward_type::GOODS, 0, 1, 0.5f), nullptr);
}

// Both popups have their rows: the detail of a currency and what a take paid
// open through the popup manager, the detail above the result.
TEST_F(reward_take, the_detail_and_result_popups_open_through_the_popup_table) {
  using ns_popup::popup_enum;
  EXPECT_FALSE(rewards().show_overview(reward_type::SOLDIER_SKIN, 2));
  // An empty list and a reward with an amount of 0 are both turned down before a popup opens, so
  // the result found below belongs to the valid ruby.
  EXPECT_FALSE(rewards().show_take_result_popup(std::make_shared<reward_data_list>(), false, false));
  reward_data invalid(reward_type::GOODS, 1, 0);
  EXPECT_FALSE(rewards().show_take_result_popup(&invalid, false, false));
  reward_data ruby(reward_type::GOODS, 1, 5);
  // A single reward is shown as a list of one, which is why exactly one line is expected.
  ASSERT_TRUE(rewards().show_take_result_popup(&ruby, false, false));
  auto* result = open_popup<ns_reward::take_result::reward_take_result>(popup_enum::index::REWARD_TAKE_RESULT);
  ASSERT_NE(result, nullptr);
  ASSERT_EQ(result->list_->items()->size(), 1u);
  EXPECT_EQ((*result->list_->items())[0]->reward_item_->reward_index(), 1);
  EXPECT_FALSE(result->txt_help_->owner().active_self());
  // The detail of a tile in the result goes on top of it.
  EXPECT_EQ(rewards().find_overview_layer(), popup_enum::layer::POPUP_TOP);
  ASSERT_TRUE(rewards().show_overview(reward_type::GOODS, 1));
  auto* detail = open_popup<ns_reward::overview::reward_overview>(popup_enum::index::REWARD_OVERVIEW);
  ASSERT_NE(detail, nullptr);
  EXPECT_EQ(detail->txt_title_->get_text(), rewards().str_reward(reward_type::GOODS, 1));
  // Both on the top layer, the detail drawn after the result.
  auto* top = rt_->find_with_tag(popup_enum::layer_tag(popup_enum::layer::POPUP_TOP));
  ASSERT_NE(top, nullptr);
  // Sibling indexes can be compared only under the same parent, so both parents are checked first.
  // The higher index is drawn later and therefore on top.
  ASSERT_EQ(result->owner().parent(), top);
  ASSERT_EQ(detail->owner().parent(), top);
  EXPECT_GT(detail->owner().sibling_index(), result->owner().sibling_index());
}

}  // namespace
