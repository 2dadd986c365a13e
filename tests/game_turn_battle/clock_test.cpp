// Each state waits on the clock it counts: the launch and the enemy's pause
// on scaled time (faster at game speed 2), the entrance and the turn results
// on unscaled time (the same at any speed); nothing moves while the game is
// paused, and the wait goes on where it stopped.
#include "game/core/game_info_mgr.h"
#include "tests/game_turn_battle/battle_fixture.h"

namespace turn_battle_test {

namespace {

// The frames from entering the first state to entering the next state after it.
long long frames_in(const trace_capture& in_trace, const std::string& in_state, std::size_t in_from = 0) {
  const auto events = in_trace.events("state");
  for (std::size_t i = in_from; i + 1 < events.size(); ++i)
    if (events[i].value("name", std::string()) == in_state)
      return events[i + 1].value("frame", 0LL) - events[i].value("frame", 0LL);
  return -1;
}

}  // namespace

TEST_F(battle_fixture, at_game_speed_two_scaled_waits_halve_and_unscaled_holds_stay) {
  start(9, {.stage = 21, .pet_index = -1, .player_lv = 20, .player_skill_lv = 3});
  ASSERT_TRUE(play_until(state_type::READY));
  EXPECT_EQ(frames_in(trace, "APPEAR_ENEMY"), 32);  // 1.0 s of real time at speed 1
  play_frame();
  // The battle started at speed 1; from here it runs at 2.
  game_info_mgr::instance().set_game_speed(2.0f);
  trace.clear();
  ASSERT_TRUE(play_until_trace("TURN_RESULT_", 32 * 30));
  ASSERT_NE(play_to_end(), -1);
  // The enemy's pause: 1.5 s of scaled time, 0.75 s of real time.
  EXPECT_EQ(frames_in(trace, "TURN_ENEMY_READY"), 24);
  // The attacker's launch: made one frame after its entry, then 1.0 s scaled.
  const long long launch = frames_in(trace, "BATTLE_ANI_ATK");
  EXPECT_GE(launch, 16);
  EXPECT_LE(launch, 18);
  // The damage's wait stays 1.5 s of real time.
  const long long damage = frames_in(trace, "TURN_RESULT_DAMAGE");
  const long long both = frames_in(trace, "TURN_RESULT_DAMAGE_BOTH");
  EXPECT_TRUE(damage == 48 || both == 48) << damage << " " << both;
}

TEST_F(battle_fixture, a_pause_in_the_middle_of_a_turn_holds_every_wait) {
  start(9, {.stage = 21, .pet_index = -1, .player_lv = 20, .player_skill_lv = 3});
  ASSERT_TRUE(play_until(state_type::TURN_ENEMY_READY, 32 * 60));
  auto& info = game_info_mgr::instance();
  steps(8);
  info.set_is_pause(true);
  const int paused_in = state();
  const std::size_t lines = trace.lines.size();
  for (int i = 0; i < 96; ++i) play_frame();  // 3 s paused
  EXPECT_EQ(state(), paused_in);
  EXPECT_EQ(trace.lines.size(), lines);
  info.set_is_pause(false);
  // The rest of the 1.5 s: 40 of its 48 frames.
  int frames = 0;
  while (in_state(state_type::TURN_ENEMY_READY) && frames < 100) {
    play_frame();
    ++frames;
  }
  EXPECT_EQ(frames, 40);
  // A pause during a result's unscaled wait holds it too.
  ASSERT_TRUE(play_until_trace("\"name\":\"TURN_RESULT_", 32 * 30));
  info.set_is_pause(true);
  const int result_state = state();
  for (int i = 0; i < 96; ++i) play_frame();
  EXPECT_EQ(state(), result_state);
  info.set_is_pause(false);
  EXPECT_NE(play_to_end(), -1);
}

}  // namespace turn_battle_test
