// A canvas drawn by a camera: placed on the camera's view, hit through it,
// and below every overlay canvas.
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "tests/engine_ui/ui_fixture.h"

namespace {

using namespace engine;
using namespace engine::ui;
using ui_test::ui_fixture;

class camera_canvas_test : public ui_fixture {};

TEST_F(camera_canvas_test, covers_the_camera_view_and_hits_through_it) {
  game_object* cam_obj = rt->create_object("cam");
  auto* cam = cam_obj->add_component<camera>();
  cam->orthographic_size = 3.6f;  // 0.01 world units per pixel at 720 high
  cam_obj->transform().set_position({10, 5, 0});

  game_object* o = rt->create_object("world_ui");
  ensure_rect_transform(*o);
  auto* cv = o->add_component<canvas>();
  cv->set_mode(render_mode::screen_space_camera);
  cv->set_world_camera(cam);
  frame();
  EXPECT_EQ(cv->space(), draw_space::world);
  const rect wr = rect_of(o)->world_rect();
  EXPECT_NEAR(wr.x, 3.6f, 1e-4f);
  EXPECT_NEAR(wr.y, 1.4f, 1e-4f);
  EXPECT_NEAR(wr.w, 12.8f, 1e-4f);
  EXPECT_NEAR(rect_of(o)->size().x, 1280.0f, 1e-3f);  // canvas units stay pixels

  image* img = factory::make_image(*o, "img", {anchor_preset::bottom_left, {0, 0}, {100, 100}, true});
  const raycast_result hit = es->raycast({50, 50});
  EXPECT_EQ(hit.object, &img->owner());
  EXPECT_NEAR(hit.world_position.x, 4.1f, 1e-3f);
  EXPECT_NEAR(hit.world_position.y, 1.9f, 1e-3f);
  EXPECT_FALSE(es->raycast({150, 150}).valid());

  // Camera canvases draw before (under) overlay canvases whatever their order.
  cv->set_sort_order(100);
  canvas* overlay = pixel_canvas(-5, "overlay");
  image* over = factory::make_image(overlay->owner(), "over", {anchor_preset::bottom_left, {0, 0}, {60, 60}, true});
  EXPECT_EQ(es->raycast({50, 50}).object, &over->owner());
  EXPECT_EQ(es->raycast({80, 80}).object, &img->owner());

  // The canvas follows the camera.
  cam_obj->transform().set_position({0, 0, 0});
  frame();
  EXPECT_NEAR(rect_of(o)->world_rect().x, -6.4f, 1e-4f);
}

}  // namespace
