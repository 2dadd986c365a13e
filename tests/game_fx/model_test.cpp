// The skeletal model wrappers: playing with and without mixing, speeds,
// flips, the first completion of a loop, events of the current entry, the
// run-once world base and the interface pace under game speed.
#include "tests/game_fx/fx_fixture.h"

#include "engine/motion/skeleton_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/core/scene_helpers/anim_helpers.h"
#include "game/core/scene_helpers/resource_loader.h"
#include "game/fx/model/model_skeleton.h"
#include "tests/engine_motion/test_rig.h"

namespace {

using ns_model::model_skeleton;

// Turns off the effect lists through make_lists, so lists stays null here and the tests run
// without them. SetUp makes that virtual call on the finished object, which is why an override is
// enough.
struct model_fixture : fx_fixture {
  bool make_lists() const override { return false; }
  engine::game_object* make_model(const char* name = "model") {
    engine::game_object* o = rt->create_object(name);
    o->add_component<engine::skeleton_renderer>()->set_data(motion_test::make_rig());
    return o;
  }
};

// Counts how often the base calls refresh. The pre-increment makes the result true from the first
// call on, so the base is told of success each time.
struct probe_mono : ns_model::model_skeleton_mono {
  int refreshes = 0;
  bool refresh() override { return ++refreshes > 0; }
};

TEST_F(model_fixture, play_mixes_only_when_asked_and_not_into_the_same_animation) {
  model_skeleton m;
  ASSERT_TRUE(m.init(make_model()));
  ASSERT_TRUE(m.play("spin", true, true, true));
  EXPECT_FLOAT_EQ(m.track_entry()->mix_duration, model_skeleton::MIX_DURATION);  // differs from "" before
  ASSERT_TRUE(m.play("spin", true, true, true));
  EXPECT_FLOAT_EQ(m.track_entry()->mix_duration, 0.0f);
  // Going from spin to wave is a real change, so the same last two arguments that just gave 0 give
  // the mix duration again.
  ASSERT_TRUE(m.play("wave", false, true, true));
  EXPECT_FLOAT_EQ(m.track_entry()->mix_duration, 0.1f);
  ASSERT_TRUE(m.play("hold", false, false, false));
  EXPECT_FLOAT_EQ(m.track_entry()->mix_duration, 0.0f);
  // A failed play must leave no trace, so the entry is kept here and compared by address after the
  // unknown name is refused.
  engine::track_entry* before = m.track_entry();
  EXPECT_FALSE(m.play("missing", false, true, true));
  EXPECT_EQ(m.last_ani_name(), "hold");
  EXPECT_EQ(m.track_entry(), before);
}

TEST_F(model_fixture, speed_is_clamped_and_resume_restores_it) {
  model_skeleton m;
  ASSERT_TRUE(m.init(make_model()));
  // A negative speed is refused outright and leaves 1, while 7 is accepted and cut to 5.
  EXPECT_FALSE(m.set_speed(-1.0f));
  EXPECT_FLOAT_EQ(m.time_scale(), 1.0f);
  EXPECT_TRUE(m.set_speed(7.0f));
  EXPECT_FLOAT_EQ(m.time_scale(), 5.0f);
  // The second argument asks for the unscaled length: wave lasts 1 second, so at speed 5 it takes
  // 1 / 5 = 0.2 with false and 1 with true.
  EXPECT_FLOAT_EQ(m.get_time("wave", false), 0.2f);
  EXPECT_FLOAT_EQ(m.get_time("wave", true), 1.0f);
  // Stopping zeroes the scale of the animation state, but the chosen speed survives it, so resume
  // gets back to 5 and not to 1.
  m.stop();
  EXPECT_FLOAT_EQ(m.ani_state()->time_scale, 0.0f);
  m.resume();
  EXPECT_FLOAT_EQ(m.ani_state()->time_scale, 5.0f);
  EXPECT_TRUE(m.set_speed(0.0f));
  // Speed 0 is accepted, and the scaled length then answers 0, where dividing by the speed would
  // have no finite result.
  EXPECT_FLOAT_EQ(m.get_time("wave", false), 0.0f);
}

TEST_F(model_fixture, a_loop_reports_its_first_completion_only_and_events_of_the_current_entry) {
  model_skeleton m;
  ASSERT_TRUE(m.init(make_model()));
  std::vector<std::pair<std::string, bool>> done;
  std::vector<std::pair<std::string, int>> events;
  m.event_complete.add(&done, [&](const std::string& n, bool loop) { done.emplace_back(n, loop); });
  m.event_event.add(&events, [&](const std::string& n, int v) { events.emplace_back(n, v); });
  ASSERT_TRUE(m.play("spin", true, false, false));
  EXPECT_EQ(m.current_ani_name(), "spin");
  // 2.5 seconds make 80 frames of 1/32, enough to complete spin; done must still hold a single
  // entry.
  seconds(2.5);
  ASSERT_EQ(done.size(), 1u);
  EXPECT_EQ(done[0], std::make_pair(std::string("spin"), true));
  // The first completion also clears the current name, even though spin was started as a loop.
  EXPECT_EQ(m.current_ani_name(), "");
  // Events came only while the entry was current: one pass.
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[1], std::make_pair(std::string("shout"), 7));
}

TEST_F(model_fixture, flips_keep_the_world_magnitude_and_unbound_wrappers_answer_defaults) {
  model_skeleton m;
  EXPECT_EQ(m.sorting_order(), -1);
  EXPECT_EQ(m.color(), engine::color::white());
  EXPECT_FALSE(m.play("spin", true, true, true));
  // A refused null leaves the wrapper unbound but usable: init with a real object succeeds on the
  // same m below.
  EXPECT_FALSE(m.init(nullptr));
  engine::game_object* o = make_model();
  o->transform().set_local_scale({0.5f, 0.5f, 1.0f});
  ASSERT_TRUE(m.init(o));
  m.set_flip(true);
  EXPECT_FLOAT_EQ(o->transform().local_scale().x, -0.5f);
  m.set_flip(false);
  EXPECT_FLOAT_EQ(o->transform().local_scale().x, 0.5f);
  m.set_alpha(0.25f);
  EXPECT_FLOAT_EQ(m.color().a, 0.25f);
  EXPECT_EQ(m.find_bone("arm") >= 0, true);
  EXPECT_NE(m.find_event("shout"), nullptr);
}

TEST_F(model_fixture, the_world_base_initialises_once_and_adds_its_setting) {
  engine::game_object* holder = rt->create_object("figure");
  // Activation is what triggers init, so the holder stays inactive until game_obj_model_ has been
  // filled in.
  holder->set_active(false);
  auto* mono = holder->add_component<probe_mono>();
  mono->game_obj_model_ = engine::ref<engine::game_object>(make_model("figure_model"));
  holder->set_active(true);
  EXPECT_TRUE(mono->did_init());
  EXPECT_EQ(mono->refreshes, 1);
  ASSERT_NE(mono->model(), nullptr);
  ns_model::model_skeleton* first = mono->model();
  // A second init answers false and keeps the existing model, so pointers taken from model() stay
  // good.
  EXPECT_FALSE(mono->init());
  EXPECT_EQ(mono->model(), first);
  // The setting sits on the model's object, not on the holder, hence the lookup through
  // game_obj_model().
  auto* setting = mono->game_obj_model()->get_component<ns_model::model_skeleton_setting>();
  ASSERT_NE(setting, nullptr);
  // Proper once the loader is there and the renderer draws with its normal shader.
  EXPECT_FALSE(setting->is_proper_shader());
  rt->create_object("shaders")->add_component<ns_loader::shader_loader>();
  EXPECT_FALSE(setting->is_proper_shader());
  ASSERT_TRUE(util_skeleton::instance().set_default_shader(mono->game_obj_model()));
  EXPECT_TRUE(setting->is_proper_shader());
  mono->game_obj_model()->get_component<skeleton_shader_tag>()->shader = "skeleton_tint";
  EXPECT_FALSE(setting->is_proper_shader());
}

TEST_F(model_fixture, interface_models_keep_their_pace_and_flip_to_unit_scale) {
  engine::game_object* canvas = rt->create_object("canvas");
  engine::ui::ensure_rect_transform(*canvas);
  canvas->add_component<engine::ui::canvas>();
  engine::game_object* o = rt->create_object("arrow", canvas);
  engine::ui::ensure_rect_transform(*o);
  o->set_active(false);
  auto* g = o->add_component<engine::skeleton_graphic>();
  g->set_data(motion_test::make_rig());
  auto* mono = o->add_component<ns_model::model_skeleton_ui_mono>();
  mono->skeleton_graphic_ = engine::ref<engine::skeleton_graphic>(g);
  mono->use_speed_origin_ = true;
  game_info_mgr::instance().set_game_speed(2.0f);
  o->set_active(true);
  EXPECT_FALSE(mono->did_init());  // one frame later
  frames(2);
  ASSERT_TRUE(mono->did_init());
  // With use_speed_origin_ set, the model's speed is the inverse of the game speed: 1 / 2 = 0.5.
  // Clearing the flag and refreshing brings it back to 1.
  EXPECT_FLOAT_EQ(mono->speed(), 0.5f);
  mono->use_speed_origin_ = false;
  mono->refresh();
  EXPECT_FLOAT_EQ(mono->speed(), 1.0f);
  // The game speed lives in a singleton that outlasts this test's runtime, so it is put back by
  // hand.
  game_info_mgr::instance().set_game_speed(1.0f);

  o->transform().set_local_scale({0.5f, 0.5f, 1.0f});
  mono->model()->set_flip(true);
  // Unlike the world wrapper, which turns 0.5 into -0.5, the flip here drops the old magnitude and
  // sets x to -1.
  EXPECT_FLOAT_EQ(o->transform().local_scale().x, -1.0f);
}

}  // namespace
