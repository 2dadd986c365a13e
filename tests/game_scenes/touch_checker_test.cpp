// The drag tracker: a press on its object that moves less than a tenth of a
// world unit raises nothing; a longer move raises the drag and the release
// its end; a press that starts on a button over the object is refused.
#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/ui/event_system.h"
#include "engine/ui/factory.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "game/scenes/raycast/touch_checker_ui.h"
#include "tests/game_core/core_fixture.h"

namespace {

namespace factory = engine::ui::factory;
using engine::ui::anchor_preset;
using ns_touch_checker::touch_checker_ui;

class touch_checker_fixture : public core_fixture {
 protected:
  void SetUp() override {
    core_fixture::SetUp();
    engine::ui::event_system::install(*rt_);
    engine::game_object* cam = rt_->create_object("Main Camera");
    cam->set_tag("MainCamera");
    cam->transform().set_local_position({0.0f, 0.0f, -10.0f});
    cam->add_component<engine::camera>()->orthographic_size = 5.0f;
    canvas_ = &factory::make_canvas(*rt_, "ui", {1280, 720}, 0.5f)->owner();
    area_ = &factory::make_image(*canvas_, "area", {anchor_preset::stretch_all, {0, 0}, {0, 0}, true})->owner();
    steps(2);
  }
  engine::game_object* canvas_ = nullptr;
  engine::game_object* area_ = nullptr;
};

TEST_F(touch_checker_fixture, a_long_enough_move_on_the_object_is_a_drag) {
  touch_checker_ui t(canvas_, area_, false);
  int drags = 0, ends = 0;
  t.event_drag.add(this, [&drags](engine::vec2) { ++drags; });
  t.event_drag_end.add(this, [&ends] { ++ends; });
  ASSERT_TRUE(t.update_with(true, 1, {40, 40}));
  EXPECT_EQ(t.current_state(), touch_checker_ui::state::PRESSED);
  t.update_with(true, 1, {40.5f, 40});  // far less than a tenth of a unit
  t.update_with(false, 0, {40.5f, 40});
  EXPECT_EQ(drags + ends, 0);
  t.update_with(true, 1, {40, 40});
  t.update_with(true, 1, {240, 40});
  EXPECT_EQ(drags, 1);
  t.update_with(false, 0, {240, 40});
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(t.current_state(), touch_checker_ui::state::IDLE);
}

TEST_F(touch_checker_fixture, a_press_on_a_button_over_the_object_is_refused_until_release) {
  engine::game_object* btn =
      &factory::make_image(*canvas_, "btn", {anchor_preset::stretch_all, {0, 0}, {0, 0}, true})->owner();
  btn->add_component<engine::ui::button>();
  steps(1);
  touch_checker_ui t(canvas_, area_, false);
  int drags = 0;
  t.event_drag.add(this, [&drags](engine::vec2) { ++drags; });
  t.update_with(true, 1, {40, 40});
  EXPECT_EQ(t.current_state(), touch_checker_ui::state::REFUSED);
  t.update_with(true, 1, {240, 40});
  EXPECT_EQ(drags, 0);
  touch_checker_ui allowed(canvas_, area_, true);
  allowed.update_with(true, 1, {40, 40});
  EXPECT_EQ(allowed.current_state(), touch_checker_ui::state::PRESSED);
}

}  // namespace
