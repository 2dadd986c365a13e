// The machine's state changes and the back key: a change asked with a
// required current state happens only from it, a change to the current
// state is refused, a change asked from inside an enter is judged against
// the new state; the back key closes the skill page, and mid-clash it asks
// whether to leave without stopping the clash.
#include "game/turn_battle/frame/states_setup.h"
#include "tests/game_turn_battle/battle_fixture.h"

namespace turn_battle_test {

namespace {
int as_int(state_type t) { return static_cast<int>(t); }
}  // namespace

TEST_F(battle_fixture, state_changes_follow_the_guards) {
  player = nullptr;
  start(5);
  ASSERT_TRUE(play_until(state_type::READY));
  auto* s = scene();
  ASSERT_NE(s, nullptr);
  ASSERT_TRUE(play_until(state_type::TURN_MY, 32 * 20) || in_state(state_type::TURN_ENEMY_READY));
  const int now = state();
  EXPECT_FALSE(s->change_state(now, -1));                                      // the current state
  EXPECT_FALSE(s->change_state(as_int(state_type::BATTLE), as_int(state_type::CAPTURE_START)));  // not from there
  EXPECT_FALSE(s->change_state(-1, -1));
  EXPECT_FALSE(s->change_state(as_int(state_type::END), -1));                 // no such state
  EXPECT_EQ(state(), now);

  // A bridge of no time goes on in the same call: the last state entered stays.
  auto* bridge = dynamic_cast<ns_scene_control::state_bridge*>(
      s->brain_concrete()->helper()->get_state(as_int(state_type::BRIDGE)));
  ASSERT_NE(bridge, nullptr);
  bridge->set_next_state(as_int(state_type::IDLE));
  bridge->set_time(0.0f);
  trace.clear();
  EXPECT_TRUE(s->change_state(as_int(state_type::BRIDGE), now));
  EXPECT_EQ(state(), as_int(state_type::IDLE));
  const std::vector<std::string> order{"BRIDGE", "IDLE"};
  EXPECT_EQ(states(), order);
  EXPECT_EQ(s->brain_concrete()->prev_type(), as_int(state_type::BRIDGE));
}

TEST_F(battle_fixture, the_back_key_closes_the_skill_page_and_asks_mid_clash) {
  player = nullptr;
  start(5, {.stage = 21, .pet_index = -1, .player_lv = 20, .player_skill_lv = 3});
  ASSERT_TRUE(play_until(state_type::TURN_MY, 32 * 30));
  auto& info = ns_battle::battle_info_mgr::instance();
  int normal_shown = 0;
  ns_battle::battle_event_mgr::instance().event_command_normal_show.add(this, [&normal_shown] { ++normal_shown; });
  // On the skill page the back key goes back to the main commands.
  info.current_command_ui_type = E::command_ui_type::SKILL;
  game_event_mgr::instance().dispatch_touch_back_btn();
  EXPECT_EQ(normal_shown, 1);
  EXPECT_FALSE(ns_popup::popup_mgr::instance().is_show(ns_popup::popup_enum::index::EXIT_CONFIRM));
  info.current_command_ui_type = E::command_ui_type::NORMAL;
  ns_battle::battle_event_mgr::instance().event_command_normal_show.remove(this);

  // Mid-clash the back key asks whether to leave; the second press closes the question.
  player = first_usable_skill;
  const command c = first_usable_skill();
  ns_battle::battle_event_mgr::instance().dispatch_command_select(team_type::MY_TEAM, c.type, c.skill);
  ASSERT_TRUE(play_until(state_type::BATTLE, 32 * 20));
  game_event_mgr::instance().dispatch_touch_back_btn();
  steps(2);
  EXPECT_TRUE(ns_popup::popup_mgr::instance().is_show(ns_popup::popup_enum::index::EXIT_CONFIRM));
  game_event_mgr::instance().dispatch_touch_back_btn();
  steps(12);
  EXPECT_FALSE(ns_popup::popup_mgr::instance().is_show(ns_popup::popup_enum::index::EXIT_CONFIRM));
  EXPECT_FALSE(game_info_mgr::instance().is_pause());
  // The clash goes on to its result.
  EXPECT_TRUE(play_until_trace("\"name\":\"TURN_RESULT_", 32 * 10));
}

}  // namespace turn_battle_test
