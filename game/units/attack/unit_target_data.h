// Whom a real-time attack aims at: the target unit (a checked handle, none
// once the unit is destroyed), its hit rect placed on the field at the
// moment the record is made, and its hurt marker.
#pragma once

#include <optional>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "game/core/geometry/lib_area.h"

namespace ns_unit {

class unit;

class unit_target_data {
 public:
  explicit unit_target_data(ns_unit::unit* in_unit);

  bool is_valid() const { return unit_.get() != nullptr; }
  // The target, or null once it was destroyed.
  ns_unit::unit* unit() const { return unit_.get(); }
  const std::optional<lib_area::rect>& hit_rect() const { return hit_rect_; }
  engine::vec2 center() const {
    return hit_rect_ ? engine::vec2{hit_rect_->center_x(), hit_rect_->center_y()} : engine::vec2{};
  }
  float left() const { return hit_rect_ ? hit_rect_->left() : 0.0f; }
  float right() const { return hit_rect_ ? hit_rect_->right() : 0.0f; }
  float top() const { return hit_rect_ ? hit_rect_->top() : 0.0f; }
  float bottom() const { return hit_rect_ ? hit_rect_->bottom() : 0.0f; }
  float width() const { return hit_rect_ ? hit_rect_->width() : 0.0f; }
  float height() const { return hit_rect_ ? hit_rect_->height() : 0.0f; }
  engine::vec2 hurt_pos() const { return hurt_pos_; }

 private:
  engine::ref<ns_unit::unit> unit_;
  std::optional<lib_area::rect> hit_rect_;
  engine::vec2 hurt_pos_{};
};

}  // namespace ns_unit
