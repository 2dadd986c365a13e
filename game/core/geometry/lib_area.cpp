/*
 * Computes rectangle extents, the log texts and the two edge vectors of a circular sector. The
 * sector's constructor runs refresh(), which calls make_v() once per angle, so the vectors match
 * the angles and radius from the start.
 */
#include "game/core/geometry/lib_area.h"

#include <cmath>

#include "game/core/text/text_form.h"

namespace lib_area {

// The absolute difference keeps the size non-negative even with swapped edges: left 5 and right 2
// give 3.
float rect::width() const { return std::fabs(right_ - left_); }
float rect::height() const { return std::fabs(top_ - bottom_); }

std::string rect_center::to_string() const {
  return core_text::format("left {0} / right {1} / top {2} / btm {3}",
                           {core_text::float_text(left()), core_text::float_text(right()),
                            core_text::float_text(top()), core_text::float_text(bottom())});
}

std::string circle::to_string() const {
  return core_text::format("({0},{1}), r {2}", {core_text::float_text(pos_.x), core_text::float_text(pos_.y),
                                                 core_text::float_text(radius_)});
}

circular_sector::circular_sector(engine::vec3 in_pos, float in_angle_1, float in_angle_2, float in_radius)
    : pos_(in_pos), angle_1_(in_angle_1), angle_2_(in_angle_2), radius_(in_radius) {
  refresh();
}

bool circular_sector::refresh() {
  v1_ = make_v(angle_1_);
  v2_ = make_v(angle_2_);
  return true;
}

// The result is an offset from the apex, so the position plays no part.
engine::vec3 circular_sector::make_v(float in_angle) const {
  return {std::cos(in_angle) * radius_, std::sin(in_angle) * radius_, 0.0f};
}

}  // namespace lib_area
