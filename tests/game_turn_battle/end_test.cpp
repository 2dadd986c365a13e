// Battles played to their end: a strong player clears, a weak one fails;
// the same seed plays the same battle and another seed another one.
#include "tests/game_turn_battle/battle_fixture.h"

#include "game/core/seam/seam.h"
#include "game/scenes/maze/dungeon_maze_info_mgr.h"
#include "game/units/stat/maze_run_questions.h"

namespace turn_battle_test {

namespace {

// The battle's states with their frames counted from its first state.
std::vector<std::string> state_lines(const trace_capture& in_trace) {
  std::vector<std::string> out;
  long long first = -1;
  for (const auto& e : in_trace.events("state")) {
    const long long frame = e.value("frame", 0LL);
    if (first < 0) first = frame;
    out.push_back(std::to_string(frame - first) + " " + e.value("name", std::string()));
  }
  return out;
}

}  // namespace

TEST_F(battle_fixture, a_strong_player_clears_the_stage) {
  start(9, {.stage = 21, .pet_index = -1, .player_lv = 40, .player_skill_lv = 4});
  ASSERT_EQ(play_to_end(), static_cast<int>(state_type::CLEAR)) << states().size();
  EXPECT_TRUE(unit_of(team_type::ENEMY_TEAM) == nullptr || unit_of(team_type::ENEMY_TEAM)->is_dead());
  // In result mode the back key asks nothing.
  game_event_mgr::instance().dispatch_touch_back_btn();
  steps(2);
  EXPECT_FALSE(ns_popup::popup_mgr::instance().is_show(ns_popup::popup_enum::index::EXIT_CONFIRM));
  // The next stage brings a new enemy into the same scene, the player's creature stays.
  ns_unit::unit* mine = unit_of(team_type::MY_TEAM);
  engine::game_object* bg = scene()->game_obj_bg();
  game_event_mgr::instance().dispatch_reward_select_succ();
  ASSERT_TRUE(play_until(state_type::READY));
  EXPECT_EQ(unit_of(team_type::MY_TEAM), mine);
  // The next stage is of the same chapter: its background was kept.
  EXPECT_EQ(scene()->game_obj_bg(), bg);
  ASSERT_NE(unit_of(team_type::ENEMY_TEAM), nullptr);
  EXPECT_FALSE(unit_of(team_type::ENEMY_TEAM)->is_dead());
  const auto s = states();
  const std::vector<std::string> tail{"CLEAR", "NEXT_STAGE", "MAKE_ENEMY_TEAM", "MAKE_ETC", "APPEAR_ENEMY", "READY"};
  ASSERT_GE(s.size(), tail.size());
  EXPECT_EQ(std::vector<std::string>(s.end() - tail.size(), s.end()), tail);
}

TEST_F(battle_fixture, a_weak_player_fails) {
  start(9, {.stage = 29, .pet_index = -1, .player_lv = 1, .player_skill_lv = 1});
  ASSERT_EQ(play_to_end(), static_cast<int>(state_type::FAIL));
  EXPECT_TRUE(unit_of(team_type::MY_TEAM) == nullptr || unit_of(team_type::MY_TEAM)->is_dead());
}

TEST_F(battle_fixture, the_same_seed_plays_the_same_battle_and_another_seed_another) {
  const auto play = [this](std::uint64_t in_seed) {
    trace.clear();
    start(in_seed, {.stage = 21, .pet_index = 7, .player_lv = 12, .player_skill_lv = 3});
    EXPECT_NE(play_to_end(), -1);
    auto lines = state_lines(trace);
    rt_->load_scene_now("ui_popup_sample");  // the battle scene goes
    step();
    return lines;
  };
  const auto first = play(21);
  const auto again = play(21);
  const auto other = play(22);
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first, again);
  EXPECT_NE(first, other);
}

TEST_F(battle_fixture, the_sample_plays_the_players_maze_run_and_puts_it_back) {
  auto& run = ns_dungeon_maze::dungeon_maze_info_mgr::instance();
  run.set_current_stage(7);
  const int best = run.last_stage();
  start(9, {.stage = 23, .pet_index = -1, .player_lv = 40, .player_skill_lv = 4});
  steps(2);
  // The battle asks the maze run for its stage, as in the maze.
  EXPECT_EQ(run.current_stage(), 23);
  EXPECT_EQ(ns_seam::ask<ns_unit::maze_run_questions>().current_stage(), 23);
  EXPECT_EQ(ns_scene_sample::turn_battle_sample_stage(), 23);
  rt_->load_scene_now("ui_popup_sample");  // the battle scene goes
  step();
  EXPECT_EQ(run.current_stage(), 7);
  EXPECT_EQ(run.last_stage(), best);
}

}  // namespace turn_battle_test
