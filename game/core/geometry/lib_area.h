// Area records passed around by units, hit areas, effects, the camera and the
// tutorial: rectangles in three descriptions, a grid cell, a circle and a
// circular sector. Plain mutable values; y grows upwards (top > bottom).
#pragma once

#include <string>

#include "engine/core/math.h"

namespace lib_area {

// Axis-aligned bounds given by centre and size (z carried through).
struct bounds {
  engine::vec3 center;
  // Full extents, not halves: rect_center::bounds() passes its whole width and height here, with z
  // 0.
  engine::vec3 size;
};

// Four independent edges; nothing enforces their order. The sizes and centres come out the same
// with swapped edges, but util_collision compares the edges directly, so is_inside() finds no
// point in a rectangle whose left exceeds its right.
class rect {
 public:
  static constexpr const char* TAG = "lib_area.rect";

  rect() = default;
  rect(float in_left, float in_right, float in_top, float in_bottom)
      : left_(in_left), right_(in_right), top_(in_top), bottom_(in_bottom) {}
  // Copy from a possibly missing source; all 0 when absent.
  explicit rect(const rect* in_src) {
    // The member initializers have already zeroed the edges when this body runs, so a null source
    // leaves them at 0.
    if (in_src) *this = *in_src;
  }

  float left() const { return left_; }
  float right() const { return right_; }
  float top() const { return top_; }
  float bottom() const { return bottom_; }
  void set_left(float v) { left_ = v; }
  void set_right(float v) { right_ = v; }
  void set_top(float v) { top_ = v; }
  void set_bottom(float v) { bottom_ = v; }

  float width() const;
  float height() const;
  float center_x() const { return (right_ + left_) * 0.5f; }
  float center_y() const { return (top_ + bottom_) * 0.5f; }

 private:
  float left_ = 0.0f;
  float right_ = 0.0f;
  float top_ = 0.0f;
  float bottom_ = 0.0f;
};

// A width and height with their halves kept beside them (the rectangles
// below place it by a centre or a corner).
class sized_area {
 public:
  sized_area() = default;
  sized_area(float in_width, float in_height)
      : width_(in_width), height_(in_height), width_half_(in_width * 0.5f), height_half_(in_height * 0.5f) {}

  float width() const { return width_; }
  float height() const { return height_; }
  // The half must change together with the width: rect_center places its left and right edges from
  // the half alone, so a stale half would make the edges disagree with width().
  void set_width(float v) {
    width_ = v;
    width_half_ = v * 0.5f;
  }
  void set_height(float v) {
    height_ = v;
    height_half_ = v * 0.5f;
  }
  float width_half() const { return width_half_; }
  float height_half() const { return height_half_; }

 protected:
  // Derived classes can write these fields directly; any such write has to keep each half at 0.5
  // times its full size.
  float width_ = 0.0f;
  float height_ = 0.0f;
  float width_half_ = 0.0f;
  float height_half_ = 0.0f;
};

// Stores only the centre and size and works out the edges on each call, so moving or resizing
// needs no refresh. Centre (10, 4) with size 6 by 2 gives left 7, right 13, top 5 and bottom 3. A
// negative width would put left beyond right.
class rect_center : public sized_area {
 public:
  static constexpr const char* TAG = "lib_area.rect_center";

  rect_center() = default;
  rect_center(float in_center_x, float in_center_y, float in_width, float in_height)
      : sized_area(in_width, in_height), center_x_(in_center_x), center_y_(in_center_y) {}

  float center_x() const { return center_x_; }
  float center_y() const { return center_y_; }
  void set_center_x(float v) { center_x_ = v; }
  void set_center_y(float v) { center_y_ = v; }

  float left() const { return center_x_ - width_half_; }
  float right() const { return center_x_ + width_half_; }
  float top() const { return center_y_ + height_half_; }
  float bottom() const { return center_y_ - height_half_; }

  // Returns a snapshot that later setters do not reach. The type is written with its namespace
  // because, inside this class, the plain name means this method.
  lib_area::rect rect() const { return lib_area::rect(left(), right(), top(), bottom()); }
  lib_area::bounds bounds() const {
    return {engine::vec3(center_x_, center_y_, 0.0f), engine::vec3(width_, height_, 0.0f)};
  }
  // "left {0} / right {1} / top {2} / btm {3}", for logs.
  std::string to_string() const;

 private:
  float center_x_ = 0.0f;
  float center_y_ = 0.0f;
};

// Computes no edges from x and y, so which corner they mark is for the caller to settle.
class rect_xy : public sized_area {
 public:
  static constexpr const char* TAG = "lib_area.rect_xy";

  rect_xy() = default;
  rect_xy(float in_x, float in_y, float in_width, float in_height)
      : sized_area(in_width, in_height), x_(in_x), y_(in_y) {}

  float x() const { return x_; }
  float y() const { return y_; }
  void set_x(float v) { x_ = v; }
  void set_y(float v) { y_ = v; }

 private:
  float x_ = 0.0f;
  float y_ = 0.0f;
};

class rect_row_col {
 public:
  static constexpr const char* TAG = "lib_area.rect_row_col";

  rect_row_col() = default;
  rect_row_col(int in_row, int in_col) : row_(in_row), col_(in_col) {}
  int row() const { return row_; }
  int col() const { return col_; }
  void set_row(int v) { row_ = v; }
  void set_col(int v) { col_ = v; }

 private:
  // With -1 in both fields a default-built cell differs from row 0, column 0. The setters check no
  // range.
  int row_ = -1;
  int col_ = -1;
};

class circle {
 public:
  static constexpr const char* TAG = "lib_area.circle";

  circle(engine::vec3 in_pos, float in_radius) : pos_(in_pos), radius_(in_radius) {}
  // The other constructor leaves the minimum radius at 0. Neither is_valid() nor to_string() looks
  // at it, and nothing keeps it below the radius.
  circle(engine::vec3 in_pos, float in_radius, float in_radius_min)
      : pos_(in_pos), radius_(in_radius), radius_min_(in_radius_min) {}

  engine::vec3 pos() const { return pos_; }
  void set_pos(engine::vec3 v) { pos_ = v; }
  float radius() const { return radius_; }
  void set_radius(float v) { radius_ = v; }
  float radius_min() const { return radius_min_; }
  void set_radius_min(float v) { radius_min_ = v; }
  float x() const { return pos_.x; }
  float y() const { return pos_.y; }
  float z() const { return pos_.z; }
  void set_x(float v) { pos_.x = v; }
  void set_y(float v) { pos_.y = v; }
  void set_z(float v) { pos_.z = v; }

  // Zero and negative radii both fail. The circle tests in util_collision ask this first and
  // answer false for an invalid circle, which also keeps a negative radius from passing once it is
  // squared.
  bool is_valid() const { return radius_ > 0.0f; }
  // "({0},{1}), r {2}", for logs.
  std::string to_string() const;

 private:
  engine::vec3 pos_;
  float radius_ = 0.0f;
  float radius_min_ = 0.0f;
};

// A wedge with its apex at the position, bounded by two edge vectors kept ready for the collision
// test. The vectors are offsets from the apex, so moving the sector needs no refresh, while a new
// angle or radius does.
class circular_sector {
 public:
  static constexpr const char* TAG = "lib_area.circular_sector";

  // Angles in radians, counter-clockwise from +x.
  circular_sector(engine::vec3 in_pos, float in_angle_1, float in_angle_2, float in_radius);

  // Recomputes both edge vectors from the current angles and radius.
  bool refresh();

  engine::vec3 pos() const { return pos_; }
  void set_pos(engine::vec3 v) { pos_ = v; }
  float angle_1() const { return angle_1_; }
  float angle_2() const { return angle_2_; }
  float radius() const { return radius_; }
  // Writing these leaves the edge vectors until refresh().
  void set_angle_1(float v) { angle_1_ = v; }
  void set_angle_2(float v) { angle_2_ = v; }
  // The sector test reads the radius together with the edge vectors, so call refresh() after the
  // last of these writes and before the next test; otherwise the arc and the edges have different
  // lengths.
  void set_radius(float v) { radius_ = v; }
  float x() const { return pos_.x; }
  float y() const { return pos_.y; }
  float z() const { return pos_.z; }
  void set_x(float v) { pos_.x = v; }
  void set_y(float v) { pos_.y = v; }
  void set_z(float v) { pos_.z = v; }
  engine::vec3 v1() const { return v1_; }
  engine::vec3 v2() const { return v2_; }

  bool is_valid() const { return radius_ > 0.0f; }
  std::string to_string() const { return {}; }

 private:
  engine::vec3 make_v(float in_angle) const;

  engine::vec3 pos_;
  engine::vec3 v1_;
  engine::vec3 v2_;
  float angle_1_ = 0.0f;
  float angle_2_ = 0.0f;
  float radius_ = 0.0f;
};

}  // namespace lib_area
