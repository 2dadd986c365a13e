// A whole turn of the turn battle, headless with a fixed seed: the set-up,
// the entrance, READY, the attack, the answer, the clash, the damage and the
// hand-over, on both sides; the same seed plays the same battle.
#include <algorithm>

#include "tests/game_turn_battle/battle_fixture.h"

namespace turn_battle_test {

namespace {

std::vector<std::string> from(const std::vector<std::string>& in_states, const std::string& in_first) {
  auto it = std::find(in_states.begin(), in_states.end(), in_first);
  return {it, in_states.end()};
}

}  // namespace

TEST_F(battle_fixture, the_set_up_walks_to_the_first_turn_in_order) {
  start(5);
  ASSERT_TRUE(play_until_trace("\"name\":\"READY\""));
  const std::vector<std::string> setup{"SETTING", "MAKE_MY_TEAM", "MAKE_ENEMY_TEAM", "MAKE_ETC", "APPEAR_ENEMY",
                                       "READY"};
  EXPECT_EQ(states(), setup);
  // The loading screen's 1.5 s of real time from the start-up passed first
  // (48 frames), then the two frames of the start-up routine.
  const auto first = trace.events("state").front().value("frame", 0LL);
  EXPECT_GE(first, 48 + 2);
  EXPECT_LE(first, 48 + 4);
  // The chapter's background stands under its parent.
  ASSERT_NE(scene()->game_obj_bg(), nullptr);
  EXPECT_FALSE(scene()->is_bg_loading());
  ASSERT_NE(unit_of(team_type::MY_TEAM), nullptr);
  ASSERT_NE(unit_of(team_type::ENEMY_TEAM), nullptr);
}

TEST_F(battle_fixture, a_whole_turn_runs_from_the_attack_to_the_hand_over_on_both_sides) {
  start(5);
  ASSERT_TRUE(play_until(state_type::READY));
  auto& info = ns_battle::battle_info_mgr::instance();
  play_frame();
  const team_type first = info.current_turn_team_type_start;
  ASSERT_NE(first, team_type::NONE);
  const int hp_my = unit_of(team_type::MY_TEAM)->hp();
  const int hp_enemy = unit_of(team_type::ENEMY_TEAM)->hp();
  // The turn passes to the side that did not open it.
  ASSERT_TRUE(play_until_trace(first == team_type::MY_TEAM ? "TURN_ENEMY_READY\"}" : "TURN_MY\"}", 32 * 30) ||
              info.turn_count_total >= 2);
  while (info.turn_count_total < 2 && !in_state(state_type::CLEAR) && !in_state(state_type::FAIL)) play_frame();
  const auto turn = from(states(), "READY");
  // Someone attacked with a skill, the other answered, the clash decided and a result was shown.
  EXPECT_NE(std::find(turn.begin(), turn.end(), "BATTLE_ANI_ATK"), turn.end());
  EXPECT_NE(std::find(turn.begin(), turn.end(), "BATTLE"), turn.end());
  const bool any_result = std::any_of(turn.begin(), turn.end(), [](const std::string& s) {
    return s.rfind("TURN_RESULT_", 0) == 0;
  });
  EXPECT_TRUE(any_result);
  EXPECT_TRUE(unit_of(team_type::MY_TEAM)->hp() < hp_my || unit_of(team_type::ENEMY_TEAM)->hp() < hp_enemy ||
              std::find(turn.begin(), turn.end(), "TURN_RESULT_DRAW") != turn.end());
  EXPECT_EQ(info.current_turn_team_type_start, first == team_type::MY_TEAM ? team_type::ENEMY_TEAM
                                                                           : team_type::MY_TEAM);
}

}  // namespace turn_battle_test
