// The scene table and the scene manager: look-ups by index and by type for
// both platform variants, refused changes, the real-time transition, the
// pass through the loading scene, the minimum loading time and the resets
// of a change (the pause and the game speed, the battle bookkeeping, the
// back key's stack).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "game/core/game_info_mgr.h"
#include "game/core/lang/lang_mgr.h"
#include "game/scenes/core/pass_through_scenes.h"
#include "game/scenes/core/scene_mgr.h"
#include "game/scenes/core/util_scene_info.h"
#include "game/scenes/input/esc_input_checker.h"
#include "game/ui/loading/loading.h"
#include "tests/game_core/core_fixture.h"

namespace {

using ns_scene::scene_enum;
using I = scene_enum::index;
using T = scene_enum::type;
using P = scene_enum::platform_type;

class scene_mgr_fixture : public core_fixture {
 protected:
  void SetUp() override {
    core_fixture::SetUp();
    for (const char* name : {"login_m", "login_p", "loading", "init", "game_m", "dungeon_maze_m", "dungeon_maze_p"})
      rt_->register_scene(name, [this, name](engine::runtime&) { loaded_.push_back(name); });
    scenes().set_platform_type(P::MOBILE);
    scenes().reset_scene(I::NONE);
  }
  void TearDown() override {
    game_info_mgr::instance().set_is_error(false);
    core_fixture::TearDown();
  }
  static ns_scene::scene_mgr& scenes() { return *ns_scene::scene_mgr::instance(); }
  std::vector<std::string> loaded_;
};

TEST_F(scene_mgr_fixture, rows_are_found_by_type_for_the_platform_and_by_index) {
  struct row {
    P platform;
    T type;
    I expected;
  };
  for (const row& r : std::vector<row>{{P::PC, T::DUNGEON_MAZE, I::DUNGEON_MAZE_P},
                                       {P::MOBILE, T::DUNGEON_MAZE, I::DUNGEON_MAZE_M},
                                       {P::PC, T::INIT, I::INIT},  // the common row on both
                                       {P::MOBILE, T::INIT, I::INIT},
                                       {P::MOBILE, T::ETC, I::LOADING_M},  // the first ETC row
                                       {P::PC, T::ETC, I::LOADING_P},
                                       {P::PC, T::NONE, I::NONE}}) {
    scenes().set_platform_type(r.platform);
    EXPECT_EQ(scenes().get_scene_index(r.type), r.expected) << static_cast<int>(r.type);
  }
  auto& s = scenes();
  EXPECT_TRUE(s.is_battle_scene(I::GAME_P));
  EXPECT_TRUE(s.is_scene_control(I::DUNGEON_MAZE_M));
  EXPECT_FALSE(s.is_scene_control(I::GAME_M));
  EXPECT_TRUE(s.is_normal_control_scene(I::GAME_CONTROL_P));
  EXPECT_FALSE(s.is_battle_scene(I::LOADING_M));
  EXPECT_EQ(s.get_scene_type(I::NONE), T::NONE);
  EXPECT_EQ(s.get_scene_type(static_cast<I>(5)), T::NONE);  // no row
  const std::vector<T> battle{T::GAME, T::GAME_CONTROL, T::DUNGEON_MAZE};
  EXPECT_EQ(s.battle_scene_type_list(), battle);
  // The login scene is no battle scene: the battle scene type falls back to GAME.
  s.reset_scene(I::LOGIN_M);
  EXPECT_TRUE(s.is_current_scene_login());
  EXPECT_EQ(s.current_battle_scene_type(), T::GAME);
  s.reset_scene(I::DUNGEON_MAZE_P);
  EXPECT_EQ(s.current_battle_scene_type(), T::DUNGEON_MAZE);
  EXPECT_TRUE(s.is_current_scene_control() && s.is_current_scene_dungeon_maze() && s.is_current_scene_battle());
  EXPECT_EQ(s.str_name(I::GAME_P), lang_mgr::instance().get_text("STORY_DUNGEON"));
  EXPECT_EQ(s.str_name(I::SETTING_M), "");
}

TEST_F(scene_mgr_fixture, the_booted_table_holds_every_screen_with_its_builder) {
  struct row {
    I index;
    P platform;
    T type;
    const char* name;
  };
  const std::vector<row> rows{
      {I::LOGIN_M, P::MOBILE, T::LOGIN, "login_m"},
      {I::LOGIN_P, P::PC, T::LOGIN, "login_p"},
      {I::LOADING_M, P::MOBILE, T::ETC, "loading"},
      {I::LOADING_P, P::PC, T::ETC, "loading"},
      {I::INIT, P::COMMON, T::INIT, "init"},
      {I::DATA_LOAD, P::COMMON, T::ETC, "data_load"},
      {I::ABUSING_DELAY, P::COMMON, T::ETC, "abusing_delay"},
      {I::BATTLE_DELAY, P::COMMON, T::ETC, "battle_delay"},
      {I::SETTING_M, P::MOBILE, T::SETTING, "setting_m"},
      {I::SETTING_P, P::PC, T::SETTING, "setting_p"},
      {I::STORY_M, P::MOBILE, T::STORY, "story_m"},
      {I::STORY_P, P::PC, T::STORY, "story_p"},
      {I::STORY_INTRO_M, P::MOBILE, T::STORY_INTRO, "intro_m"},
      {I::STORY_INTRO_P, P::PC, T::STORY_INTRO, "intro_p"},
      {I::GAME_M, P::MOBILE, T::GAME, "game_m"},
      {I::GAME_P, P::PC, T::GAME, "game_p"},
      {I::GAME_CONTROL_M, P::MOBILE, T::GAME_CONTROL, "game_control_m"},
      {I::GAME_CONTROL_P, P::PC, T::GAME_CONTROL, "game_control_p"},
      {I::DUNGEON_MAZE_M, P::MOBILE, T::DUNGEON_MAZE, "dungeon_maze_m"},
      {I::DUNGEON_MAZE_P, P::PC, T::DUNGEON_MAZE, "dungeon_maze_p"},
  };
  for (const row& r : rows) {
    auto info = scenes().get_scene_info(r.index);
    ASSERT_NE(info, nullptr) << r.name;
    EXPECT_EQ(info->platform_type(), r.platform) << r.name;
    EXPECT_EQ(info->type(), r.type) << r.name;
    EXPECT_EQ(info->filename(), r.name);
    EXPECT_FLOAT_EQ(info->transition_time(), scene_enum::TRANSITION_TIME_DEFAULT) << r.name;
    EXPECT_TRUE(rt_->has_scene(r.name)) << r.name;
  }
}

TEST_F(scene_mgr_fixture, one_registration_gives_the_row_and_the_builder) {
  const auto nothing = [](engine::runtime&) {};
  // A row without an index, a type or a name is refused, and its name never
  // reaches the runtime.
  EXPECT_FALSE(ns_scene::register_scene(*rt_, {I::NONE, P::COMMON, T::ETC, "probe_a", 0.5f}, nothing));
  EXPECT_FALSE(ns_scene::register_scene(*rt_, {I::INIT, P::COMMON, T::NONE, "probe_b", 0.5f}, nothing));
  EXPECT_FALSE(ns_scene::register_scene(*rt_, {I::INIT, P::COMMON, T::INIT, "", 0.5f}, nothing));
  EXPECT_FALSE(rt_->has_scene("probe_a"));
  EXPECT_FALSE(rt_->has_scene("probe_b"));
  EXPECT_FLOAT_EQ(ns_scene::util_scene_info().get_item(I::INIT)->transition_time(),
                  scene_enum::TRANSITION_TIME_DEFAULT);
  // An index registered again has its new row in the next table and its new
  // builder in the runtime.
  bool built = false;
  ASSERT_TRUE(ns_scene::register_scene(*rt_, {I::INIT, P::COMMON, T::INIT, "init", 0.2f},
                                       [&built](engine::runtime&) { built = true; }));
  const ns_scene::util_scene_info table;
  ASSERT_NE(table.get_item(I::INIT), nullptr);
  EXPECT_FLOAT_EQ(table.get_item(I::INIT)->transition_time(), 0.2f);
  EXPECT_EQ(table.get_item(T::INIT, P::PC)->index(), I::INIT);
  ASSERT_TRUE(rt_->load_scene_now("init"));
  EXPECT_TRUE(built);
  ns_scene::register_pass_through_scenes(*rt_);  // the game's own row again
  EXPECT_FLOAT_EQ(ns_scene::util_scene_info().get_item(I::INIT)->transition_time(),
                  scene_enum::TRANSITION_TIME_DEFAULT);
}

TEST_F(scene_mgr_fixture, refused_changes_touch_nothing) {
  auto& info = game_info_mgr::instance();
  scenes().reset_scene(I::GAME_M);
  info.set_is_pause(true);
  info.set_game_speed(2.0f);
  EXPECT_FALSE(scenes().change_scene(I::GAME_M, false, true, true, true));  // the current scene
  EXPECT_FALSE(scenes().change_scene(static_cast<I>(5), false, false, true, false));  // no such row
  EXPECT_TRUE(info.is_pause());
  EXPECT_FLOAT_EQ(info.game_speed(), 2.0f);
  EXPECT_FALSE(scenes().is_changing());
  info.set_is_error(true);
  EXPECT_FALSE(scenes().change_scene(I::LOGIN_M, false, false, true, false));
  info.set_is_error(false);
  steps(2);
  EXPECT_TRUE(loaded_.empty());
}

TEST_F(scene_mgr_fixture, a_transition_waits_real_time_with_the_loading_screen_up) {
  engine::game_object* loading = rt_->instantiate(ns_loading::CONTROLLER_PATH);
  ASSERT_NE(loading, nullptr);
  rt_->dont_destroy_on_load(loading);
  step();
  auto& info = game_info_mgr::instance();
  info.battle_start();
  scenes().reset_scene(I::LOGIN_M);
  auto* keys = ns_input_checker::esc_input_checker::instance();
  ASSERT_NE(keys, nullptr);
  keys->add_item(ns_input_checker::esc_input_enum::type::POPUP, 3);
  // A paused, sped-up game starts the change unpaused at normal speed.
  info.set_is_pause(true);
  info.set_game_speed(2.0f);
  ASSERT_TRUE(scenes().change_scene(T::DUNGEON_MAZE, false, true, true, false));
  EXPECT_FALSE(info.is_pause());
  EXPECT_FLOAT_EQ(info.game_speed(), 1.0f);
  EXPECT_TRUE(scenes().is_changing());
  EXPECT_TRUE(loading_helper::instance().is_loading_visible(static_cast<int>(I::DUNGEON_MAZE_M)));
  // Neither a pause nor the game speed stretches the transition.
  info.set_is_pause(true);
  steps(15);  // 0.47 s
  EXPECT_TRUE(loaded_.empty());
  steps(2);
  ASSERT_EQ(loaded_, std::vector<std::string>{"dungeon_maze_m"});
  EXPECT_EQ(scenes().current_scene_index(), I::DUNGEON_MAZE_M);
  EXPECT_EQ(scenes().prev_scene_index(), I::LOGIN_M);
  EXPECT_FALSE(scenes().is_changing());
  EXPECT_FALSE(info.is_battle_ing());  // the battle bookkeeping ended with the change
  EXPECT_TRUE(keys->items().empty());   // and the back key's stack with it
}

TEST_F(scene_mgr_fixture, the_loading_scene_holds_the_old_scene_until_it_asks_for_the_next) {
  scenes().reset_scene(I::LOGIN_M);
  ASSERT_TRUE(scenes().change_scene(I::GAME_M, true, false, true, false));
  step();
  EXPECT_EQ(loaded_, std::vector<std::string>{"loading"});
  EXPECT_EQ(scenes().current_scene_index(), I::LOGIN_M);
  EXPECT_TRUE(scenes().is_changing());
  EXPECT_EQ(scenes().scene_index_reserved_after_loading_scene(), I::GAME_M);
  ASSERT_TRUE(scenes().change_scene_from_loading());
  step();
  EXPECT_EQ(loaded_.back(), "game_m");
  EXPECT_EQ(scenes().current_scene_index(), I::GAME_M);
  EXPECT_EQ(scenes().prev_scene_index(), I::LOGIN_M);
  EXPECT_EQ(scenes().scene_index_reserved_after_loading_scene(), I::NONE);
  EXPECT_FALSE(scenes().is_changing());
}

TEST_F(scene_mgr_fixture, the_minimum_loading_time_is_consumed_by_its_reading) {
  steps(8);  // 0.25 s of real time
  const double start = rt_->time().realtime_since_startup;
  ASSERT_TRUE(scenes().change_scene(I::INIT, false, false, true, false));
  steps(16);  // 0.5 s later
  EXPECT_NEAR(scenes().wait_delay(), 1.0f, 1e-4f);
  // The start was consumed: 1.5 s minus the whole real time since start-up.
  EXPECT_NEAR(scenes().wait_delay(), static_cast<float>(1.5 - rt_->time().realtime_since_startup), 1e-4f);
  EXPECT_GT(start, 0.0);
}

}  // namespace
