// Overlap and containment tests between the area records. Every test answers
// false when a record is missing; 2D tests use x and y only.
#pragma once

#include "engine/core/math.h"
#include "game/core/geometry/lib_area.h"

class util_collision {
 public:
  static constexpr const char* TAG = "util_collision";
  static util_collision& instance();

  // Positive-area overlap; touching edges do not count.
  bool is_collision(const lib_area::rect* a, const lib_area::rect* b) const;
  bool is_collision(const lib_area::rect_center* a, const lib_area::rect_center* b) const;
  // Edges inclusive.
  bool is_inside(engine::vec3 point, const lib_area::rect* r) const;
  bool is_collision_horizontal(float left1, float right1, float left2, float right2) const;
  bool is_collision(engine::vec2 point, const lib_area::circle* c) const;
  bool is_collision(const lib_area::circle* a, const lib_area::circle* b) const;
  // Bounding box of the circle against the rectangle, inclusive edges.
  bool is_collision_for_attack(const lib_area::rect_center* r, const lib_area::circle* c, bool is_check_x) const;
  bool is_collision(const lib_area::rect_center* r, const lib_area::circle* c) const;
  bool is_collision(const lib_area::rect* r, const lib_area::circle* c) const;
  bool is_collision(float left, float right, float top, float bottom, const lib_area::circle* c) const;
  bool is_collision(const lib_area::circle* c, const lib_area::circular_sector* s) const;

 private:
  util_collision() = default;
};
