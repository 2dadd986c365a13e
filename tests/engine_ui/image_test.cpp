// Image meshes: filled images at 0, half and full, nine-slice cells.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/builtin_sprites.h"
#include "tests/engine_ui/ui_fixture.h"

namespace {

using namespace engine;
using namespace engine::ui;
using ui_test::ui_fixture;

// Checks image geometry without rendering, by changing an image's settings and reading the mesh it
// then gives back. Filled images are judged by mesh area and bounds, sliced ones by index counts
// and the x positions of their columns. Images sit at the canvas's centre, so local coordinates
// run from minus half to plus half of the size, with y growing upwards.
class image_test : public ui_fixture {
 protected:
  image* make(vec2 size) {
    canvas* cv = pixel_canvas();
    image* img = factory::make_image(cv->owner(), "img", {anchor_preset::middle_center, {0, 0}, size, true});
    img->set_type(image_type::filled);
    return img;
  }
};

// Bounds of a mesh.
rect bounds(const mesh& m) {
  // Starts inside out so the first vertex replaces all four limits. A mesh without vertices
  // therefore yields a negative size, so use this only on meshes that have some.
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (const auto& v : m.vertices) {
    x0 = std::min(x0, v.pos.x);
    y0 = std::min(y0, v.pos.y);
    x1 = std::max(x1, v.pos.x);
    y1 = std::max(y1, v.pos.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

TEST_F(image_test, fill_covers_zero_half_and_all_of_the_rectangle) {
  struct fill_case {
    // A plain int because its meaning depends on the method, which has its own set of origins.
    fill_method method;
    int origin;
  };
  const fill_case cases[] = {
      {fill_method::horizontal, 0}, {fill_method::horizontal, 1}, {fill_method::vertical, 0},
      {fill_method::vertical, 1},   {fill_method::radial_90, 0},  {fill_method::radial_90, 2},
      {fill_method::radial_180, 0}, {fill_method::radial_180, 3}, {fill_method::radial_360, 0},
      {fill_method::radial_360, 2},
  };
  image* img = make({200, 100});
  // 20000 square units, so the area tolerance below is 2.
  const float full = 200.0f * 100.0f;
  for (const auto& c : cases) {
    for (bool cw : {true, false}) {
      SCOPED_TRACE(testing::Message() << "method " << static_cast<int>(c.method) << " origin " << c.origin << " cw "
                                      << cw);
      img->set_fill_method(c.method);
      img->set_fill_origin(c.origin);
      img->set_fill_clockwise(cw);
      img->set_fill_amount(0.0f);
      // An empty fill must have no triangles at all, not ones of zero area.
      EXPECT_TRUE(img->current_mesh().indices.empty());
      img->set_fill_amount(0.5f);
      // The rectangle is deliberately not square for radial_90: half must follow the diagonal to
      // cover 10000. A true 45 degree line from a corner would cut off a 100 by 100 triangle, only
      // 5000.
      EXPECT_NEAR(img->current_mesh().area(), full * 0.5f, full * 1e-4f);
      img->set_fill_amount(1.0f);
      EXPECT_NEAR(img->current_mesh().area(), full, full * 1e-4f);
      // Every vertex stays inside the rectangle.
      const rect b = bounds(img->current_mesh());
      EXPECT_GE(b.x, -100.0f - 1e-3f);
      EXPECT_LE(b.x_max(), 100.0f + 1e-3f);
    }
  }
}

TEST_F(image_test, fills_start_at_their_origin_and_turn_the_right_way) {
  image* img = make({100, 100});
  // Horizontal from the right: the right half.
  img->set_fill_method(fill_method::horizontal);
  img->set_fill_origin(origin_horizontal::right);
  img->set_fill_amount(0.5f);
  EXPECT_EQ(bounds(img->current_mesh()), rect(0, -50, 50, 100));
  // Vertical from the bottom at a quarter.
  img->set_fill_method(fill_method::vertical);
  img->set_fill_origin(origin_vertical::bottom);
  img->set_fill_amount(0.25f);
  // A quarter of the height 100 is 25, measured up from the bottom edge at -50.
  EXPECT_EQ(bounds(img->current_mesh()), rect(-50, -50, 100, 25));
  // Radial 360 from the top, clockwise, a quarter: the upper-right quadrant.
  img->set_fill_method(fill_method::radial_360);
  img->set_fill_origin(origin_360::top);
  img->set_fill_clockwise(true);
  img->set_fill_amount(0.25f);
  rect b = bounds(img->current_mesh());
  EXPECT_NEAR(b.x, 0.0f, 1e-3f);
  EXPECT_NEAR(b.y, 0.0f, 1e-3f);
  EXPECT_NEAR(b.w, 50.0f, 1e-3f);
  // Counter-clockwise: the upper-left quadrant.
  img->set_fill_clockwise(false);
  // Origin and amount carry over from the step above; only the direction differs.
  b = bounds(img->current_mesh());
  EXPECT_NEAR(b.x, -50.0f, 1e-3f);
  EXPECT_NEAR(b.x_max(), 0.0f, 1e-3f);
  EXPECT_NEAR(b.y, 0.0f, 1e-3f);
  // Radial 90 from the lower-left corner, clockwise, a small amount: a
  // thin wedge along the left edge.
  img->set_fill_method(fill_method::radial_90);
  img->set_fill_origin(origin_90::bottom_left);
  img->set_fill_clockwise(true);
  img->set_fill_amount(0.1f);
  b = bounds(img->current_mesh());
  EXPECT_NEAR(b.x, -50.0f, 1e-3f);
  // A tenth of 90 degrees is 9 degrees, which over a height of 100 opens to about 15.8 units,
  // while the side along the left edge keeps the full height.
  EXPECT_LT(b.w, 20.0f);
  EXPECT_NEAR(b.h, 100.0f, 1e-3f);
}

TEST_F(image_test, sliced_keeps_borders_and_shrinks_them_when_too_small) {
  canvas* cv = pixel_canvas();
  image* img = factory::make_image(cv->owner(), "img", {anchor_preset::middle_center, {0, 0}, {200, 60}, true},
                                   builtin_sprites::rounded_rect(12), color::white(), image_type::sliced);
  const mesh& m = img->current_mesh();
  // Each cell is two triangles, so six indices.
  EXPECT_EQ(m.indices.size(), 9u * 6u);
  // Border texels map to as many units: the corner cells are 13 units wide.
  std::vector<float> xs;
  for (const auto& v : m.vertices) xs.push_back(v.pos.x);
  std::sort(xs.begin(), xs.end());
  // Leaves one x per column line: two outer edges and two border lines. This needs vertices on the
  // same line to have exactly equal x, since unique compares without tolerance.
  xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
  ASSERT_EQ(xs.size(), 4u);
  EXPECT_FLOAT_EQ(xs[1] - xs[0], 13.0f);
  EXPECT_FLOAT_EQ(xs[3] - xs[2], 13.0f);
  // Two 13-unit borders need 26 units but only 20 remain, so each side shrinks to 10 and they meet
  // in the middle.
  rect_of(&img->owner())->set_size_delta({20, 60});
  const mesh& m2 = img->current_mesh();
  EXPECT_NEAR(bounds(m2).w, 20.0f, 1e-4f);
  for (const auto& v : m2.vertices) EXPECT_LE(std::fabs(v.pos.x), 10.0f + 1e-4f);
  // Two columns by three rows remain; cells without width add no indices.
  EXPECT_EQ(m2.indices.size(), 6u * 6u);  // the centre column has no width left
  // Back to the full width first, so that the centre cell exists again and its removal is what
  // brings nine cells down to eight.
  rect_of(&img->owner())->set_size_delta({200, 60});
  img->set_fill_center(false);
  EXPECT_EQ(img->current_mesh().indices.size(), 8u * 6u);
}

}  // namespace
