// The interface hit tests: a marked element blocks the game, an unmarked one
// does not, and a hit on one object of a canvas passes over its own children
// but not over a blocking element drawn on a canvas above.
#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/factory.h"
#include "engine/ui/image.h"
#include "game/scenes/raycast/ui_raycast_mgr.h"
#include "tests/game_core/core_fixture.h"

namespace {

namespace factory = engine::ui::factory;
using engine::ui::anchor_preset;

class raycast_fixture : public core_fixture {
 protected:
  void SetUp() override {
    core_fixture::SetUp();
    engine::ui::event_system::install(*rt_);
  }
  engine::ui::canvas* canvas(const char* in_name, const char* in_layer) {
    engine::ui::canvas* c = factory::make_canvas(*rt_, in_name, {1280, 720}, 0.5f);
    c->set_sorting_layer(in_layer);
    return c;
  }
  static engine::game_object* full_image(engine::game_object& in_parent, const char* in_name) {
    engine::ui::image* i = factory::make_image(in_parent, in_name, {anchor_preset::stretch_all, {0, 0}, {0, 0}, true});
    i->raycast_target = true;
    return &i->owner();
  }
  ns_raycast::ui_raycast_mgr& mgr() { return ns_raycast::ui_raycast_mgr::instance(); }
  const engine::vec2 point{20.0f, 20.0f};
};

TEST_F(raycast_fixture, only_marked_elements_block_the_game) {
  engine::ui::canvas* field = canvas("field_ui", "ui_btm");
  engine::game_object* plain = full_image(field->owner(), "plain");
  steps(2);
  ASSERT_TRUE(mgr().reset());
  EXPECT_FALSE(mgr().is_collision(point));
  plain->add_component<ns_raycast::ui_raycast_obj>();
  EXPECT_TRUE(mgr().is_collision(point));
  // A canvas on a layer the game does not know is left out.
  engine::ui::canvas* odd = canvas("odd", "no_such_layer");
  full_image(odd->owner(), "marked")->add_component<ns_raycast::ui_raycast_obj>();
  rt_->destroy_immediate(plain);
  steps(2);
  ASSERT_TRUE(mgr().reset());
  EXPECT_FALSE(mgr().is_collision(point));
}

TEST_F(raycast_fixture, a_hit_on_an_object_passes_over_its_children_but_not_a_blocker_above) {
  engine::ui::canvas* list_canvas = canvas("list", "ui_btm");
  engine::game_object* area = full_image(list_canvas->owner(), "scroll_area");
  full_image(*area, "row");  // drawn over the area, inside it
  steps(2);
  ASSERT_TRUE(mgr().reset());
  engine::vec2 at{};
  EXPECT_TRUE(mgr().compute_raycast_at(area, list_canvas, point, at));
  EXPECT_FLOAT_EQ(at.x, point.x);
  // Another object on the same canvas over the area ends the walk.
  engine::game_object* cover = full_image(list_canvas->owner(), "cover");
  steps(1);
  EXPECT_FALSE(mgr().compute_raycast_at(area, list_canvas, point, at));
  rt_->destroy_immediate(cover);
  steps(1);
  EXPECT_TRUE(mgr().compute_raycast_at(area, list_canvas, point, at));
  // A marked element on a canvas above blocks it.
  engine::ui::canvas* top = canvas("popups", "popup");
  full_image(top->owner(), "dialog")->add_component<ns_raycast::ui_raycast_obj>();
  steps(2);
  ASSERT_TRUE(mgr().reset());
  EXPECT_FALSE(mgr().compute_raycast_at(area, list_canvas, point, at));
  EXPECT_FALSE(mgr().compute_raycast_at(nullptr, list_canvas, point, at));
}

}  // namespace
