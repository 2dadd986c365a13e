// The main camera manager: shakes through the parent and comes back to rest,
// refuses while a popup is open, delayed shakes, view geometry and sizes,
// the move events; and the split cameras, target sprite and interface camera.
#include "tests/game_fx/fx_fixture.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "game/fx/camera/camera_mgr.h"
#include "game/fx/camera/camera_move.h"
#include "game/fx/camera/camera_split.h"
#include "game/ui/popup/popup_mgr.h"
#include "game/net_save/setting/setting_info_mgr.h"

namespace {

using ns_camera::camera_mgr;

// Checks the main camera manager and the camera components around it in a small scene of a tagged
// parent with the camera beneath it. A shake moves the parent and leaves the camera's own local
// position alone, so the tests read the shake from the parent's offset, which is zero at rest. The
// scene must be built and tagged before the manager is set up again, and the manager, which
// outlives the test, is reset before the base fixture is torn down. Move events run through
// listeners on the manager to a mover component, while the split cameras and the target sprite do
// their work on activation.
struct camera_fixture : fx_fixture {
  engine::game_object* parent = nullptr;
  engine::camera* cam = nullptr;
  // A real popup of the interface (the common message) on its layer.
  void set_popup(bool in_open) {
    auto& popups = ns_popup::popup_mgr::instance();
    if (in_open)
      popups.show_common_popup("Title", "Words");
    else
      popups.hide(ns_popup::popup_enum::index::COMMON_POPUP, false, false);
    // Opening and closing are given four frames to take effect before the state is checked.
    frames(4);
    ASSERT_EQ(popups.is_show(ns_popup::popup_enum::index::COMMON_POPUP), in_open);
  }

  bool make_lists() const override { return false; }
  void SetUp() override {
    fx_fixture::SetUp();
    parent = rt->create_object("camera_parent");
    parent->set_tag(camera_mgr::TAG_CAMERA_PARENT);
    engine::game_object* c = rt->create_object("Main Camera", parent);
    c->set_tag("MainCamera");
    cam = c->add_component<engine::camera>();
    // This is half the height of the view, so the view is 4 units high; the geometry test builds
    // on that.
    cam->orthographic_size = 2.0f;
    rt->create_object("popup_common_layer")->set_tag("popup_common");
    // Comes last, when the parent and the camera are in the scene with their tags.
    camera_mgr::instance().re_init();
  }
  void TearDown() override {
    camera_mgr::instance().reset();
    ns_popup::popup_mgr::instance().hide_all(false, false, ns_popup::popup_enum::index::NONE);
    fx_fixture::TearDown();
    ns_popup::popup_mgr::instance().reset();
  }
  engine::vec3 offset() const { return parent->transform().local_position(); }
};

TEST_F(camera_fixture, a_shake_is_clamped_moves_the_parent_and_ends_where_it_began) {
  auto& m = camera_mgr::instance();
  cam->owner().transform().set_local_position({0.0f, 1.0f, -10.0f});
  ASSERT_TRUE(m.shake(3.0f, 0.5f, 5, 0.0f));
  EXPECT_TRUE(m.is_shake_ing());
  float largest = 0.0f;
  // Sampled frame by frame, because the offset swings and a single sample could fall close to
  // zero.
  for (int i = 0; i < 14; ++i) {
    frames(1);
    largest = std::max({largest, std::fabs(offset().x), std::fabs(offset().y)});
  }
  EXPECT_GT(largest, 0.05f);   // it shook
  EXPECT_LE(largest, 2.0f + 1e-4f);  // strength clamped to 2
  EXPECT_FLOAT_EQ(cam->owner().transform().local_position().y, 1.0f);  // the camera itself is untouched
  // The 14 frames have used part of the half second, so another full 0.5 is sure to reach the end.
  seconds(0.5);
  EXPECT_FALSE(m.is_shake_ing());
  EXPECT_EQ(offset(), engine::vec3(0.0f, 0.0f, 0.0f));
}

TEST_F(camera_fixture, shakes_are_refused_without_parent_bad_values_or_an_open_popup) {
  auto& m = camera_mgr::instance();
  EXPECT_FALSE(m.shake(0.0f, 0.5f, 10, 0.0f));
  EXPECT_FALSE(m.shake(1.0f, 0.0f, 10, 0.0f));
  ASSERT_TRUE(m.shake(1.0f, 1.0f, 10, 0.0f));
  frames(3);
  // Opening a popup stops the running shake; while it is open a shake is
  // refused, and after it closes one goes through again.
  set_popup(true);
  EXPECT_FALSE(m.is_shake_ing());
  EXPECT_FALSE(m.shake(1.0f, 0.5f, 10, 0.0f));
  set_popup(false);
  EXPECT_TRUE(m.shake(1.0f, 0.5f, 10, 0.0f));
  m.stop_shake();
  m.reset();
  // No shake is running and the popup is closed, so the refusal comes from the reset, which leaves
  // the manager without a camera parent.
  EXPECT_FALSE(m.shake(1.0f, 0.5f, 10, 0.0f));
}

TEST_F(camera_fixture, a_delayed_shake_checks_again_when_due_and_runs_in_real_time) {
  auto& m = camera_mgr::instance();
  game_info_mgr::instance().set_is_pause(true);  // the engine's time scale drops to 0
  ASSERT_TRUE(m.shake(1.0f, 0.5f, 20, 0.25f));
  // The delay ends at 0.25 and the shake at 0.75, so at 0.375 it must be running. If the delay
  // followed the stopped game time it would not have begun.
  seconds(0.375);
  EXPECT_TRUE(m.is_shake_ing());
  game_info_mgr::instance().set_is_pause(false);
  // The first shake still has time left; it is stopped so that the last check can see only the
  // second one.
  m.stop_shake();
  ASSERT_TRUE(m.shake(1.0f, 0.5f, 20, 0.25f));
  // The request was accepted while no popup was open. The popup opens within the delay, and the
  // second check at 0.25 then drops the shake.
  set_popup(true);
  seconds(0.375);
  EXPECT_FALSE(m.is_shake_ing());
}

TEST_F(camera_fixture, pausing_stops_a_running_shake_and_puts_the_camera_back) {
  auto& m = camera_mgr::instance();
  // The camera starts off centre to show that pausing brings x to 0 and not back to 0.7.
  cam->owner().transform().set_position({0.7f, 0.0f, 0.0f});
  ASSERT_TRUE(m.shake(1.0f, 2.0f, 20, 0.0f));
  frames(5);
  ASSERT_NE(offset(), engine::vec3(0.0f, 0.0f, 0.0f));
  game_info_mgr::instance().set_is_pause(true);
  EXPECT_FALSE(m.is_shake_ing());
  EXPECT_EQ(offset(), engine::vec3(0.0f, 0.0f, 0.0f));
  EXPECT_FLOAT_EQ(m.camera_x(), 0.0f);
  // False means that there was no shake left to stop.
  EXPECT_FALSE(m.stop_shake());
}

TEST_F(camera_fixture, view_geometry_sizes_and_layout_constants) {
  auto& m = camera_mgr::instance();
  cam->owner().transform().set_local_position({1.0f, 0.5f, 0.0f});
  // Half the width is half the height times the screen ratio: 2 * 1280 / 720 is about 3.556. With
  // the camera at x 1 the view runs from about -2.556 to 4.556, and with y at 0.5 from -1.5 to
  // 2.5.
  const float hw = 2.0f * 1280.0f / 720.0f;
  EXPECT_FLOAT_EQ(m.camera_left(), 1.0f - hw);
  EXPECT_FLOAT_EQ(m.camera_right(), 1.0f + hw);
  EXPECT_FLOAT_EQ(m.camera_top(), 2.5f);
  EXPECT_FLOAT_EQ(m.camera_bottom(), -1.5f);
  EXPECT_FLOAT_EQ(m.camera_center_x(), 1.0f);
  EXPECT_FLOAT_EQ(m.camera_height(), 4.0f);
  EXPECT_FLOAT_EQ(camera_mgr::calc_width(nullptr), 0.0f);
  EXPECT_FALSE(camera_mgr::make_rect(nullptr).has_value());
  EXPECT_FLOAT_EQ(m.calc_size(0.5f), 0.0f);
  cam->target_texture = std::make_shared<engine::render_texture>(1920, 1080);
  // A width of 16 on a 1920 by 1080 target is 9 high, and the size is half of that, 4.5.
  EXPECT_FLOAT_EQ(m.calc_size(16.0f), 4.5f);

  m.set_orthographic_size_default(5.0f);
  m.set_orthographic_size(10.0f);
  EXPECT_TRUE(m.did_set_orthographic_size());
  // The result is the current size over the default, 10 / 5 = 2. A default of 0 gives 0 instead of
  // a division by zero.
  EXPECT_FLOAT_EQ(m.orthographic_size_convert(), 2.0f);
  m.set_orthographic_size_default(0.0f);
  EXPECT_FLOAT_EQ(m.orthographic_size_convert(), 0.0f);

  auto& settings = ns_setting::setting_info_mgr::instance();
  // The setting lives in a singleton, so the old value is kept and put back at the end.
  const bool was = settings.is_mode_horizontal();
  settings.set_is_mode_horizontal(true);
  EXPECT_FLOAT_EQ(m.ortho_size_battle(), 2.0f);
  settings.set_is_mode_horizontal(false);
  if (!settings.is_mode_horizontal()) {  // off mobile platforms the layout stays horizontal
    EXPECT_FLOAT_EQ(m.ortho_size_battle(), 4.0f);
    EXPECT_FLOAT_EQ(m.ortho_size_normal(), 10.0f);
  }
  settings.set_is_mode_horizontal(was);
}

TEST_F(camera_fixture, move_events_need_a_distance_and_the_yoyo_ends_at_x_0) {
  auto& m = camera_mgr::instance();
  EXPECT_FALSE(m.dispatch_move(1.0f, 1.0f, 0.0f, engine::ease::linear, false));  // nobody listens
  engine::game_object* mover = rt->create_object("mover");
  auto* mv = mover->add_component<ns_camera::camera_move>();
  mv->camera_ = engine::ref<engine::camera>(cam);
  int raised = 0;
  m.event_move.add(&raised, [&](float, float, float, engine::ease, bool) { ++raised; });
  // The mover and the counter both listen by now, so a distance of 0 is refused by the manager
  // before anyone hears of it.
  EXPECT_FALSE(m.dispatch_move(0.0f, 1.0f, 0.0f, engine::ease::linear, false));
  EXPECT_EQ(raised, 0);
  ASSERT_TRUE(m.dispatch_move(1.5f, 0.5f, 0.0f, engine::ease::linear, false));
  EXPECT_EQ(raised, 1);
  m.event_move.remove(&raised);
  seconds(0.75);
  // The distance is relative to where the camera stands: it began at y 0 and moved up by 1.5.
  EXPECT_NEAR(m.camera_y(), 1.5f, 1e-4f);

  m.set_camera_x(3.0f);
  // A negative time is refused before anything moves.
  EXPECT_FALSE(mv->do_move_yoyo(1.0f, -0.1f, 0.0f, 0.2f));
  // From y 1.5 the camera is up at 3.5 after the first 0.25 seconds. The three times add up to
  // 0.75, so one second after the start it is back at 1.5, and x, set to 3 above, has ended at 0.
  ASSERT_TRUE(m.dispatch_move_yoyo(2.0f, 0.25f, 0.25f, 0.25f));
  seconds(0.25);
  EXPECT_NEAR(m.camera_y(), 3.5f, 1e-3f);
  seconds(0.75);
  EXPECT_FLOAT_EQ(m.camera_x(), 0.0f);
  EXPECT_NEAR(m.camera_y(), 1.5f, 1e-3f);
}

TEST_F(camera_fixture, split_cameras_take_their_half_and_the_target_sprite_covers_the_view) {
  struct row {
    game_enum::dir dir;
    engine::rect want;
  };
  for (const row& r : {row{game_enum::dir::RIGHT, {0.5f, 0.0f, 0.5f, 1.0f}},
                       row{game_enum::dir::UP, {0.0f, 0.5f, 1.0f, 0.5f}},
                       row{game_enum::dir::NONE, {0.1f, 0.1f, 0.3f, 0.3f}}}) {
    engine::game_object* o = rt->create_object("split");
    // The component reads its direction when it becomes active, so the object stays inactive until
    // dir_ is set. With NONE the viewport keeps the values given here.
    o->set_active(false);
    auto* c = o->add_component<engine::camera>();
    c->viewport = {0.1f, 0.1f, 0.3f, 0.3f};
    o->add_component<ns_camera::split_camera>()->dir_ = r.dir;
    o->set_active(true);
    EXPECT_EQ(c->viewport, r.want);
  }

  // The ratio comes from the main camera's target and the height from the target camera: 2 * 6 =
  // 12 high and 12 * 2400 / 1080, about 26.667, wide. The sprite of 400 by 300 pixels measures 4
  // by 3 units, so the scale is 26.667 / 4 = 6.667 across and 12 / 3 = 4 up.
  cam->target_texture = std::make_shared<engine::render_texture>(2400, 1080);
  engine::game_object* target = rt->create_object("target");
  auto* tc = target->add_component<engine::camera>();
  tc->orthographic_size = 6.0f;
  engine::game_object* s = rt->create_object("sprite");
  s->set_active(false);
  auto tex = std::make_shared<engine::texture>(400, 300, 0xffffffffu);
  s->add_component<engine::sprite_renderer>()->spr = std::make_shared<engine::sprite>(tex, engine::irect{0, 0, 400, 300});
  auto* ts = s->add_component<ns_camera::camera_split_target_sprite>();
  ts->target_camera_ = engine::ref<engine::camera>(tc);
  s->set_active(true);
  EXPECT_NEAR(s->transform().local_scale().x, 6.667f, 1e-3f);
  EXPECT_NEAR(s->transform().local_scale().y, 4.0f, 1e-5f);

  engine::game_object* ui = rt->create_object("ui_camera");
  auto* uc = ui->add_component<engine::camera>();
  ui->add_component<ns_camera::ui_camera>();
  // Clearing only the depth keeps the colours already drawn, so the interface goes on top of them.
  EXPECT_EQ(uc->clear, engine::clear_flags::depth_only);

  auto& hub = ns_camera::camera_split_mgr::instance();
  EXPECT_FALSE(hub.dispatch_mode_set(-1, 1, true));
  int seen = 0;
  // Packs the three arguments into one number, so a swapped or lost argument shows: 1 * 100 + 2 *
  // 10 + 1 = 121.
  hub.event_mode_set.add(&seen, [&](int team, int type, bool follow) { seen = team * 100 + type * 10 + (follow ? 1 : 0); });
  EXPECT_TRUE(hub.dispatch_mode_set(1, 2, true));
  EXPECT_EQ(seen, 121);
  hub.event_mode_set.remove(&seen);
}

}  // namespace
