// Scroll views: clamping, elastic pull and return, inertia, positions.
#include <gtest/gtest.h>

#include "tests/engine_ui/ui_fixture.h"

namespace {

using namespace engine;
using namespace engine::ui;
using ui_test::ui_fixture;

// A 300x200 view at the lower-left corner with 1000 units of content.
class scroll_test : public ui_fixture {
 protected:
  void SetUp() override {
    ui_fixture::SetUp();
    canvas* cv = pixel_canvas();
    sr = factory::make_scroll_list(cv->owner(), "list", {anchor_preset::bottom_left, {0, 0}, {300, 200}, true}, 0, 0);
    rect_transform* item = factory::make_rect(sr->content()->owner(), "item", {});
    item->owner().add_component<layout_element>()->preferred_height = 1000;
    sr->inertia = false;
    frame();
  }
  float content_y() { return sr->content()->anchored_position().y; }
  // Drags over several frames, as a finger does.
  void drag_by(float dy, int steps = 10) {
    es->pointer_down({150, 100});
    for (int i = 1; i <= steps; ++i) {
      es->pointer_move({150, 100 + dy * i / steps});
      frame();
    }
  }
  scroll_rect* sr = nullptr;
};

TEST_F(scroll_test, clamped_content_never_leaves_its_bounds) {
  sr->movement = scroll_rect::movement_type::clamped;
  EXPECT_NEAR(sr->vertical_normalized_position(), 1.0f, 1e-4f);  // starts at the top
  drag_by(-150);  // pulling down at the top: nothing to show
  EXPECT_NEAR(content_y(), 0.0f, 1e-3f);
  es->pointer_up({150, -50});
  drag_by(500);
  EXPECT_NEAR(content_y(), 500.0f, 1e-3f);
  drag_by(900);  // past the end: held at 800 (1000 - 200)
  EXPECT_NEAR(content_y(), 800.0f, 1e-3f);
  EXPECT_NEAR(sr->vertical_normalized_position(), 0.0f, 1e-4f);
  es->pointer_up({150, 1000});
}

TEST_F(scroll_test, elastic_pull_resists_and_springs_back) {
  sr->movement = scroll_rect::movement_type::elastic;
  sr->elasticity = 0.1f;
  drag_by(-100);
  const float pulled = content_y();
  EXPECT_LT(pulled, -10.0f);   // it moved past the edge...
  EXPECT_GT(pulled, -100.0f);  // ...by less than the finger did
  std::vector<float> ys;
  es->pointer_up({150, 0});
  for (int i = 0; i < 60; ++i) {
    frame();
    ys.push_back(content_y());
  }
  EXPECT_TRUE(sr->is_moving() == false);
  EXPECT_NEAR(ys.back(), 0.0f, 0.5f);
  // The return is monotonic (critically damped, no overshoot past the edge).
  for (std::size_t i = 1; i < ys.size(); ++i) EXPECT_GE(ys[i], ys[i - 1] - 1e-4f);
  EXPECT_LE(ys.back(), 1e-3f);
  // After 0.1 s it has covered most of the way.
  EXPECT_GT(ys[6], pulled * 0.5f);
}

TEST_F(scroll_test, inertia_glides_and_decelerates_then_stops) {
  sr->inertia = true;
  sr->deceleration_rate = 0.135f;
  drag_by(300, 5);
  const float released = content_y();
  es->pointer_up({150, 400});
  frame();
  const float v0 = sr->velocity().y;
  EXPECT_GT(v0, 100.0f);
  for (int i = 0; i < 30; ++i) frame();
  EXPECT_GT(content_y(), released);
  EXPECT_LT(sr->velocity().y, v0 * 0.5f);  // 0.135^0.5 s ~ 0.37
  for (int i = 0; i < 600; ++i) frame();
  EXPECT_EQ(sr->velocity().y, 0.0f);
  EXPECT_LE(content_y(), 800.0f + 0.5f);
}

TEST_F(scroll_test, normalized_position_and_wheel) {
  int changes = 0;
  sr->on_value_changed.add_listener([&](vec2) { ++changes; });
  sr->set_vertical_normalized_position(0.25f);
  EXPECT_NEAR(content_y(), 600.0f, 1e-2f);  // a quarter up from the bottom
  EXPECT_NEAR(sr->vertical_normalized_position(), 0.25f, 1e-4f);
  frame();
  EXPECT_EQ(changes, 1);
  sr->movement = scroll_rect::movement_type::clamped;
  sr->scroll_sensitivity = 20.0f;
  es->scroll({150, 100}, {0, -3});  // wheel towards the user: further down
  EXPECT_NEAR(content_y(), 660.0f, 1e-2f);
  EXPECT_TRUE(es->is_scrolling());
  es->scroll({150, 100}, {0, -100});
  EXPECT_NEAR(content_y(), 800.0f, 1e-2f);
  es->scroll({500, 500}, {0, 5});  // not over the list
  EXPECT_NEAR(content_y(), 800.0f, 1e-2f);
}

}  // namespace
