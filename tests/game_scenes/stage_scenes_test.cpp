// The stage mode's two battle scenes. The stage battle: its 36 states, its
// start once the background is there, and its next stage. The GAME scene:
// its memory clean-up and reload counts, and a scene without a living enemy,
// which is loaded again once and then leaves for the login scene instead of
// reloading for ever.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/factory.h"
#include "game/core/boot.h"
#include "game/core/game_info_mgr.h"
#include "game/scenes/core/scene_mgr.h"
#include "game/scenes/stage/scene_game.h"
#include "game/scenes/stage/scene_game_control.h"
#include "game/scenes/stage/scene_game_states.h"
#include "game/scenes/stage/stage_mgr.h"
#include "game/ui/popup/popup_mgr.h"
#include "game/ui/sample/sample_screen.h"
#include "tests/game_core/core_fixture.h"
#include "tests/support/trace_capture.h"

namespace {

using ns_scene::scene_enum;

class stage_scenes_test : public core_fixture {
 protected:
  void SetUp() override {
    core_fixture::SetUp();
    ns_core::load_local_tables(*rt_);
    ns_stage::stage_info_mgr::instance().init();
    ns_scene_game::state_make_enemy_team::reset_reload_without_enemy_count();
  }
  // The files of the scenes loaded so far, in order.
  std::vector<std::string> scene_files() const {
    std::vector<std::string> out;
    for (const auto& e : trace.events("scene")) out.push_back(e.value("file", std::string()));
    return out;
  }
  trace_capture trace;
};

TEST_F(stage_scenes_test, the_stage_battle_holds_one_state_a_type_and_starts_once_its_background_is_there) {
  using ns_scene_game_control::brain;
  EXPECT_EQ(brain::make_state(36), nullptr);
  EXPECT_EQ(brain::make_state(-1), nullptr);
  ASSERT_TRUE(rt_->load_scene_now(ns_scene_game_control::SCENE_NAME_P));
  auto* scene = rt_->find_component<ns_scene_game_control::scene_game_control>();
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(scene->current_state_type(), -1);
  seconds(2.0);  // the minimum loading time, then the start-up
  auto* b = scene->brain_concrete();
  ASSERT_NE(b, nullptr);
  for (int t = 0; t < 36; ++t) EXPECT_NE(b->get_state(t), nullptr) << t;
  EXPECT_EQ(b->get_state(36), nullptr);
  const auto states = trace.states(ns_scene_control::brain_control::TRACE_MACHINE);
  ASSERT_FALSE(states.empty());
  EXPECT_EQ(states.front(), "SETTING");
  // A second arrival of the background changes nothing.
  const int now = scene->current_state_type();
  EXPECT_TRUE(scene->set_bg_load_succ());
  EXPECT_EQ(scene->current_state_type(), now);
  auto* c = dynamic_cast<ns_scene_game_control::controller*>(scene->controller_concrete());
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->state_type_appear(), ns_scene_control::state_type::APPEAR_ENEMY);
  EXPECT_TRUE(c->is_escape_enable());
}

TEST_F(stage_scenes_test, the_game_scene_frees_memory_every_hundred_stages_and_reloads_only_an_idle_scene) {
  auto* canvas = engine::ui::factory::make_canvas(*rt_, "hud", {1280, 720}, 0.5f);
  ns_ui::sample::make_popup_layers(canvas->owner());
  // The counts alone: the scene object stays asleep, so no stage runs.
  engine::game_object* o = rt_->create_object("scene");
  o->set_active(false);
  auto* s = o->add_component<ns_scene_game::scene_game>();
  for (int i = 1; i < 100; ++i) ASSERT_FALSE(s->gc_collect_check()) << i;
  EXPECT_TRUE(s->gc_collect_check());
  EXPECT_EQ(s->gc_collect_check_count(), 0);
  // The 500th stage with a popup open does not reload, and the count goes on.
  s->set_scene_reload_check_count(499);
  ASSERT_TRUE(ns_popup::popup_mgr::instance().show_common_popup("t", "d"));
  step();
  seconds(31.0);
  EXPECT_FALSE(s->check_scene_reload());
  EXPECT_EQ(s->scene_reload_check_count(), 500);
  ns_popup::popup_mgr::instance().hide_all(false, false, ns_popup::popup_enum::index::NONE);
  seconds(1.0);
  ASSERT_FALSE(ns_popup::popup_mgr::instance().is_show_anything());
  game_info_mgr::instance().set_input_time_last(static_cast<float>(rt_->time().realtime_since_startup) - 10.0f);
  EXPECT_FALSE(s->check_scene_reload()) << "the player touched the screen 10 s ago";
  game_info_mgr::instance().set_input_time_last(static_cast<float>(rt_->time().realtime_since_startup) - 31.0f);
  EXPECT_TRUE(s->check_scene_reload());
  EXPECT_EQ(s->scene_reload_check_count(), 0);
}

TEST_F(stage_scenes_test, a_game_scene_without_a_living_enemy_reloads_once_then_leaves_for_the_login_scene) {
  ns_stage::stage_info_mgr::instance().add_item(0);  // a region whose creatures this scene never fields
  auto* scenes = ns_scene::scene_mgr::instance();
  ASSERT_NE(scenes, nullptr);
  scenes->set_platform_type(scene_enum::platform_type::PC);
  ASSERT_TRUE(scenes->change_scene(scene_enum::type::GAME, false, false, true, false));
  const std::vector<std::string> expected{"game_p", "abusing_delay", "game_p", "loading", "login_p"};
  for (int i = 0; i < 32 * 30 && scene_files().size() < expected.size(); ++i) step();
  seconds(3.0);
  const auto files = scene_files();
  std::string seen;
  for (const auto& f : files) seen += f + " ";
  ASSERT_GE(files.size(), expected.size()) << seen;
  EXPECT_EQ(std::vector<std::string>(files.begin(), files.begin() + 5), expected) << seen;
  for (std::size_t i = 5; i < files.size(); ++i) EXPECT_NE(files[i], "abusing_delay") << seen;
}

}  // namespace
