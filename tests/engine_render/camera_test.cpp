// Camera space conversions.
#include <gtest/gtest.h>

#include <random>

#include "tests/engine_render/fixture.h"

using namespace rtest;

// Converts points through every camera space and back for four setups. The rotated strip matters
// most, since rotation, an offset viewport and a changed aspect ratio all act at once there.
TEST(Camera, WorldScreenViewportRoundTrips) {
  struct cam_case {
    const char* name;
    vec2 pos;
    float rotation;
    float size;
    rect viewport;
  };
  const std::vector<cam_case> cases = {
      {"default", {0, 0}, 0, 5, {0, 0, 1, 1}},
      {"moved and zoomed", {12.5f, -3}, 0, 2.25f, {0, 0, 1, 1}},
      {"split right half", {-4, 7}, 0, 3.6f, {0.5f, 0, 0.5f, 1}},
      {"rotated, bottom strip", {1, 2}, 30, 4, {0.1f, 0.0f, 0.8f, 0.3f}},
  };
  // The fixed seed gives the same points on every run, so a failure can be repeated.
  std::mt19937 rng(1234);
  std::uniform_real_distribution<float> u(-20.0f, 20.0f);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    scene s(1280, 720);
    s.cam->transform().set_position({c.pos, -10});
    s.cam->transform().set_rotation(c.rotation);
    s.cam->orthographic_size = c.size;
    s.cam->viewport = c.viewport;
    // The camera's position is the centre of its viewport.
    const vec3 centre = s.cam->world_to_viewport_point({c.pos, 0});
    EXPECT_NEAR(centre.x, 0.5f, 1e-5f);
    EXPECT_NEAR(centre.y, 0.5f, 1e-5f);
    // Half the viewport's height is orthographic_size world units.
    const vec3 top = s.cam->viewport_to_world_point({0.5f, 1.0f, 0});
    // Measured as a distance because a rotated camera's top edge is not straight above its centre.
    EXPECT_NEAR(vec2::distance(top.xy(), c.pos), c.size, 1e-4f);
    for (int i = 0; i < 20; ++i) {
      const vec3 w{u(rng), u(rng), u(rng)};
      const vec3 back = s.cam->screen_to_world_point(s.cam->world_to_screen_point(w));
      EXPECT_NEAR(back.x, w.x, 1e-3f);
      EXPECT_NEAR(back.y, w.y, 1e-3f);
      // Compared exactly: z must be carried through both conversions, not computed.
      EXPECT_EQ(back.z, w.z);
      const vec3 v = s.cam->world_to_viewport_point(w);
      const vec3 sp = s.cam->world_to_screen_point(w);
      const vec3 sv = s.cam->viewport_to_screen_point(v);
      EXPECT_NEAR(sv.x, sp.x, 1e-2f);
      EXPECT_NEAR(sv.y, sp.y, 1e-2f);
      // The drawing matrix agrees with the screen conversion (y flipped).
      const vec2 pix = s.cam->world_to_pixel_matrix().apply(w.xy());
      EXPECT_NEAR(pix.x, sp.x, 1e-2f);
      EXPECT_NEAR(pix.y, 720.0f - sp.y, 1e-2f);
    }
  }
}

// With 720 pixels showing 2 * 3.6 = 7.2 units, the scale is 100 pixels per unit. The point lies 1
// right and 0.5 below the camera, so it lands at (740, 310) with y up.
TEST(Camera, ScreenPointOfAKnownPixel) {
  scene s(1280, 720);
  s.cam->orthographic_size = 3.6f;  // 100 pixels per unit
  s.cam->transform().set_position({1, 1, 0});
  const vec3 p = s.cam->world_to_screen_point({2, 0.5f, 0});
  EXPECT_NEAR(p.x, 640.0f + 100.0f, 1e-3f);
  EXPECT_NEAR(p.y, 360.0f - 50.0f, 1e-3f);
  EXPECT_NEAR(s.cam->units_per_pixel(), 0.01f, 1e-7f);
  EXPECT_EQ(camera::main(*s.rt), s.cam);
  const rect b = s.cam->world_view_bounds();
  // The rect's x is its left edge. Half the width is 3.6 * 1280 / 720 = 6.4 units, which puts it
  // at -5.4.
  EXPECT_NEAR(b.x, 1.0f - 6.4f, 1e-4f);
  EXPECT_NEAR(b.h, 7.2f, 1e-4f);
}
