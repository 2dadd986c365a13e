// Area records, interpolation end rules and the collision tests.
#include <gtest/gtest.h>

#include <cmath>

#include "game/core/geometry/lib_area.h"
#include "game/core/geometry/util_collision.h"
#include "game/core/numbers/util_math.h"

using engine::vec2;
using engine::vec3;

// Both rectangles cover the same area, but the second is given with each pair of edges swapped.
// Sizes must come out positive and centres unchanged whichever edge comes first: (0 + 10) / 2 = 5
// and (5 - 5) / 2 = 0.
TEST(area, rectangles_report_positive_sizes_and_halves) {
  lib_area::rect a(0, 10, 5, -5), b(10, 0, -5, 5);
  for (const auto& r : {a, b}) {
    EXPECT_EQ(r.width(), 10.0f);
    EXPECT_EQ(r.height(), 10.0f);
    EXPECT_EQ(r.center_x(), 5.0f);
    EXPECT_EQ(r.center_y(), 0.0f);
  }
  // The cast gives the null a type, so the pointer constructor is the one called; a null source
  // must be accepted.
  lib_area::rect copy(static_cast<const lib_area::rect*>(nullptr));
  EXPECT_EQ(copy.left() + copy.right() + copy.top() + copy.bottom(), 0.0f);

  // Built from centre and full size, with y pointing up: width 4 gives edges at -2 and 2, height 2
  // gives top 1 and bottom -1.
  lib_area::rect_center c(0, 0, 4, 2);
  EXPECT_EQ(c.left(), -2.0f);
  EXPECT_EQ(c.right(), 2.0f);
  EXPECT_EQ(c.top(), 1.0f);
  EXPECT_EQ(c.bottom(), -1.0f);
  // A new width moves the edges at once, with no refresh call: half of 6 is 3, so left becomes -3.
  c.set_width(6);
  EXPECT_EQ(c.width_half(), 3.0f);
  EXPECT_EQ(c.left(), -3.0f);
  EXPECT_EQ(c.to_string(), "left -3 / right 3 / top 1 / btm -1");
  EXPECT_EQ(lib_area::rect_row_col().row(), -1);
  EXPECT_EQ(lib_area::rect_row_col().col(), -1);
}

TEST(area, sector_edges_follow_refresh_only) {
  const float half_pi = 1.5707964f;
  // Centre, two angles in radians, then radius. Each edge vector is radius * (cos, sin), so angle
  // 0 gives (2, 0) and a quarter turn gives (0, 2).
  lib_area::circular_sector s(vec3(), 0.0f, half_pi, 2.0f);
  EXPECT_NEAR(s.v1().x, 2.0f, 1e-6f);
  EXPECT_NEAR(s.v1().y, 0.0f, 1e-6f);
  EXPECT_NEAR(s.v2().x, 0.0f, 1e-6f);
  EXPECT_NEAR(s.v2().y, 2.0f, 1e-6f);
  // The setter leaves the stored edge vector alone: v2 still reads (0, 2) until refresh()
  // recomputes it as 2 * (cos pi, sin pi) = (-2, 0). Code that changes an angle has to refresh
  // before it uses the edges.
  s.set_angle_2(3.1415927f);
  EXPECT_NEAR(s.v2().y, 2.0f, 1e-6f);
  s.refresh();
  EXPECT_NEAR(s.v2().x, -2.0f, 1e-6f);
  // Validity needs a radius above zero; 0 and -1 both fail, while 0.001 is enough.
  EXPECT_FALSE(lib_area::circle(vec3(), 0.0f).is_valid());
  EXPECT_TRUE(lib_area::circle(vec3(), 0.001f).is_valid());
  EXPECT_FALSE(lib_area::circular_sector(vec3(), 0, 1, -1).is_valid());
}

TEST(util_math, interpolation_ends_differ_by_form) {
  auto& m = util_math::instance();
  // Arguments are the two values, the two ends of the range, then the position. Position 2 lies
  // past the end 1, so the end value 20 is returned.
  EXPECT_EQ(m.interpolate(10.0f, 20.0f, 0.0f, 1.0f, 2.0f), 20.0f);
  // A range of no length gives 0, which is neither of the two values; the 64-bit form below does
  // the same.
  EXPECT_EQ(m.interpolate(10.0f, 20.0f, 1.0f, 1.0f, 2.0f), 0.0f);
  // The integer form drops the fraction: 10 * 1 / 3 is 3.33, returned as 3.
  EXPECT_EQ(m.interpolate(0, 10, 0, 3, 1), 3);
  EXPECT_EQ(m.interpolate(std::int64_t{5}, std::int64_t{9}, std::int64_t{2}, std::int64_t{2}, std::int64_t{7}), 0);
  EXPECT_EQ(m.interpolate(std::int64_t{5}, std::int64_t{9}, std::int64_t{0}, std::int64_t{10}, std::int64_t{-3}), 5);
  EXPECT_EQ(m.interpolate(std::int64_t{5}, std::int64_t{9}, std::int64_t{0}, std::int64_t{10}, std::int64_t{12}), 9);
  // The three-argument scalar forms take a bare factor and do not clamp it: 1.5 runs past 10 to
  // 15.
  EXPECT_EQ(m.interpolate(0.0f, 10.0f, 1.5f), 15.0f);
  EXPECT_EQ(m.interpolate(0, 10, 1.5f), 15);
  // Far outside the int range the result saturates instead of wrapping.
  EXPECT_EQ(m.interpolate(0, 2000000000, 3.0f), 2147483647);
  // Unlike the scalar forms, the vector form stops at the end value when the factor exceeds 1.
  const vec3 v = m.interpolate(vec3(0, 0, 0), vec3(10, 20, 30), 2.0f);
  EXPECT_EQ(v, vec3(10, 20, 30));
}

TEST(util_math, angles_directions_and_travel_times) {
  auto& m = util_math::instance();
  EXPECT_EQ(m.calc_angle(vec2(0, 0), vec2(1, 0), true), 0.0f);
  EXPECT_EQ(m.calc_angle(vec2(0, 0), vec2(1, 0), false), 180.0f);
  // Straight down is 270 rather than -90.
  EXPECT_NEAR(m.calc_angle(vec2(0, 0), vec2(0, -1), true), 270.0f, 1e-4f);
  // The points differ in z alone, which is ignored, so the direction has no length and must come
  // back as the zero vector.
  EXPECT_EQ(m.calc_dir(vec3(1, 1, 0), vec3(1, 1, 5), true), vec3());
  // With the flag false the difference keeps its length of 5, and z is dropped.
  EXPECT_EQ(m.calc_dir(vec3(0, 0, 0), vec3(3, 4, 9), false), vec3(3, 4, 0));
  // Identical points still take 0.1, not zero.
  EXPECT_FLOAT_EQ(m.calc_time(vec2(1, 1), vec2(1, 1), 1.0f, -1.0f, -1.0f), 0.1f);
  // Speed 0 cannot give a time by division, so the fourth argument is the answer; a negative one
  // yields 0 instead.
  EXPECT_EQ(m.calc_time(vec2(), vec2(5, 0), 0.0f, 0.5f, -1.0f), 0.5f);
  EXPECT_EQ(m.calc_time(vec2(), vec2(5, 0), 0.0f, -2.0f, -1.0f), 0.0f);
  // Distance 10 at speed 1 would take 10, but the last argument caps it at 4.
  EXPECT_EQ(m.calc_time(vec2(), vec2(10, 0), 1.0f, 0.5f, 4.0f), 4.0f);
  // Zero time gives speed 0 instead of a division by zero; otherwise it is distance over time, 5 /
  // 2 = 2.5.
  EXPECT_EQ(m.calc_vel(vec2(), vec2(3, 4), 0.0f), 0.0f);
  EXPECT_EQ(m.calc_vel(vec2(), vec2(3, 4), 2.0f), 2.5f);
  EXPECT_TRUE(m.approximately(1e-11));
  EXPECT_FALSE(m.approximately(1e-10));
  EXPECT_NEAR(m.make_rotation_z(90.0f).z_degrees(), 90.0f, 1e-4f);
}

TEST(util_collision, edges_points_and_circles) {
  auto& c = util_collision::instance();
  lib_area::rect a(0, 10, 10, 0), b(10, 20, 10, 0), inner(5, 15, 10, 0);
  // The rectangles share only the line x = 10, and touching is not overlapping. A point on that
  // same edge does count as inside, as the is_inside check below shows.
  EXPECT_FALSE(c.is_collision(&a, &b));
  EXPECT_TRUE(c.is_collision(&a, &inner));
  EXPECT_FALSE(c.is_collision(&a, static_cast<const lib_area::rect*>(nullptr)));
  EXPECT_FALSE(c.is_collision_horizontal(0, 10, 10, 20));
  EXPECT_TRUE(c.is_inside(vec3(10, 5, 0), &a));

  lib_area::circle unit(vec3(0, 0, 0), 1.0f), other(vec3(2, 0, 0), 1.0f);
  // Circles are strict too: a point at distance 1 from a unit circle's centre misses, and so do
  // two unit circles whose centres are 2 apart.
  EXPECT_FALSE(c.is_collision(vec2(1, 0), &unit));
  EXPECT_FALSE(c.is_collision(&unit, &other));

  // The nearest point of the rectangle is its corner (10, 10). Squared distances are 4 + 4 = 8,
  // under 9, and 9 + 9 = 18, over it.
  lib_area::circle near_corner(vec3(12, 12, 0), 3.0f), far_corner(vec3(13, 13, 0), 3.0f);
  EXPECT_TRUE(c.is_collision(&a, &near_corner));
  EXPECT_FALSE(c.is_collision(&a, &far_corner));

  // The circle spans y 1 to 5 and so just touches the rectangle's top at 1, but it is far away in
  // x. The last flag decides whether x is compared at all.
  lib_area::rect_center rc(0, 0, 2, 2);
  lib_area::circle above(vec3(50, 3, 0), 2.0f);
  EXPECT_TRUE(c.is_collision_for_attack(&rc, &above, false));
  EXPECT_FALSE(c.is_collision_for_attack(&rc, &above, true));
}

TEST(util_collision, circle_against_sector) {
  auto& c = util_collision::instance();
  lib_area::circular_sector quarter(vec3(), 0.0f, 1.5707964f, 5.0f);
  // The second circle's centre lies outside the angle range but only 0.5 below the edge along the
  // x axis, so its radius of 1 reaches the sector.
  lib_area::circle inside(vec3(3, 3, 0), 1.0f), past_first_edge(vec3(2, -0.5f, 0), 1.0f),
      away(vec3(-3, -3, 0), 1.0f), apex(vec3(0.5f, 0, 0), 1.0f);
  EXPECT_TRUE(c.is_collision(&inside, &quarter));
  EXPECT_TRUE(c.is_collision(&past_first_edge, &quarter));
  EXPECT_FALSE(c.is_collision(&away, &quarter));
  // The order of the angles matters: going from 90 down to 0 degrees no longer covers the circle
  // at 45 degrees. The apex circle still hits, as the sector's centre is only 0.5 from its own.
  lib_area::circular_sector reversed(vec3(), 1.5707964f, 0.0f, 5.0f);
  EXPECT_FALSE(c.is_collision(&inside, &reversed));
  EXPECT_TRUE(c.is_collision(&apex, &reversed));
}

TEST(util_collision, circle_against_rectangle_by_region) {
  auto& c = util_collision::instance();
  const lib_area::rect box(0, 10, 10, 0);
  // The same square, 0 to 10 on both axes, in centre form: both overloads have to agree on every
  // case.
  const lib_area::rect_center same_box(5, 5, 10, 10);
  const struct {
    float x, y, r;
    bool hit;
  } cases[] = {
      {5, 12, 2.5f, true},    // above, within reach (centre inside the x band)
      {5, 12.5f, 2.5f, true}, // reach exactly to the edge
      {5, 13, 2.5f, false},   // beyond reach
      {-2, 5, 2.5f, true},    // left, inside the y band
      {-3, 5, 2.5f, false},
      {12, 12, 3, true},      // corner: distance^2 8 < 9
      {12, -2, 2.8f, false},  // corner: 8 >= 7.84
      {-2, -2, 2.9f, true},   // corner: 8 < 8.41
      {5, 5, 1, true},        // centre inside
      {5, 5, 0, false},       // not a valid circle
  };
  for (const auto& k : cases) {
    const lib_area::circle circ(vec3(k.x, k.y, 0), k.r);
    EXPECT_EQ(c.is_collision(&box, &circ), k.hit) << k.x << "," << k.y << " r " << k.r;
    EXPECT_EQ(c.is_collision(&same_box, &circ), k.hit) << k.x << "," << k.y << " r " << k.r;
  }
  // The attack test is a bounding box with inclusive edges: a corner miss counts.
  const lib_area::circle corner(vec3(12, 12, 0), 2.0f);
  // The corner is sqrt(8), about 2.83, away, beyond the radius of 2. The circle's bounding box
  // starts at 10 on both axes, though, and that meets the square's edges.
  EXPECT_FALSE(c.is_collision(&box, &corner));
  EXPECT_TRUE(c.is_collision_for_attack(&same_box, &corner, true));
  EXPECT_FALSE(c.is_collision_for_attack(&same_box, nullptr, true));
}
