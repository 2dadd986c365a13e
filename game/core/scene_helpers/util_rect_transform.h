// Null-tolerant reads and writes of interface layout rectangles, and the
// position of an element in its root canvas's coordinates for a chosen pivot
// and anchors.
#pragma once

#include <array>
#include <optional>

#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"
#include "game/core/logic_enums.h"

class util_rect_transform {
 public:
  static constexpr const char* TAG = "util_rect_transform";
  using rect_transform = engine::ui::rect_transform;

  static util_rect_transform& instance();

  rect_transform* get_rect_transform(const engine::game_object* in_game_obj) const;
  rect_transform* get_rect_transform(const engine::node_transform* in_transform) const;

  engine::vec2 calc_pos_anchored(const rect_transform* in_rect_transform) const;
  // Divided by the scale per axis; zero when a scale component is 0 or less.
  engine::vec2 calc_pos_anchored(const rect_transform* in_rect_transform, engine::vec2 in_scale) const;
  // The rectangle's size times the local scale.
  engine::vec2 calc_size(const rect_transform* in_rect_transform) const;
  engine::vec2 calc_size(const engine::game_object* in_game_obj) const;
  float get_width(const rect_transform* in_rect_transform) const { return calc_size(in_rect_transform).x; }
  float get_width(const engine::game_object* in_game_obj) const { return calc_size(in_game_obj).x; }
  float get_height(const rect_transform* in_rect_transform) const { return calc_size(in_rect_transform).y; }
  float get_height(const engine::game_object* in_game_obj) const { return calc_size(in_game_obj).y; }

  bool set_pos_ui(engine::game_object* in_game_obj, engine::vec2 in_pos) const;
  bool set_pos_ui(rect_transform* in_rect_transform, engine::vec2 in_pos) const;
  // A value of 0 or less keeps the current width or height.
  bool set_size(engine::game_object* in_game_obj, float in_width, float in_height) const;
  bool set_size(rect_transform* in_rect_transform, float in_width, float in_height) const;

  // Left and bottom: distances of the lower-left corner from its anchors;
  // right and top: insets of the upper-right corner (positive moves inwards).
  bool set_left(rect_transform* in_rect_transform, float in_value) const;
  bool set_bottom(rect_transform* in_rect_transform, float in_value) const;
  bool set_right(rect_transform* in_rect_transform, float in_value) const;
  bool set_top(rect_transform* in_rect_transform, float in_value) const;
  float get_left(const rect_transform* in_rect_transform) const;
  float get_bottom(const rect_transform* in_rect_transform) const;
  float get_right(const rect_transform* in_rect_transform) const;
  float get_top(const rect_transform* in_rect_transform) const;

  // Bottom-left, top-left, top-right, bottom-right; none when missing.
  std::optional<std::array<engine::vec3, 4>> get_world_pos_corner(const rect_transform* in_rect_transform) const;
  engine::vec3 get_world_pos_left_btm(const rect_transform* in_rect_transform) const;
  engine::vec3 get_world_pos_left_top(const rect_transform* in_rect_transform) const;
  engine::vec3 get_world_pos_right_top(const rect_transform* in_rect_transform) const;
  engine::vec3 get_world_pos_right_btm(const rect_transform* in_rect_transform) const;
  engine::vec3 get_world_pos_center(const rect_transform* in_rect_transform) const;
  engine::vec3 get_world_pos_center(const engine::game_object* in_game_obj) const;
  // x and y of the bottom-left world corner, the size spanned to the top-right.
  engine::rect get_world_rect(const engine::game_object* in_game_obj) const;

  engine::vec2 calc_pos_using_root(rect_transform* in_rect_transform, engine::vec2 in_target_pivot,
                                   engine::vec2 in_target_anchor_min, engine::vec2 in_target_anchor_max) const;
  engine::vec2 calc_pos_using_root(rect_transform* in_rect_transform, engine::vec2 in_target_pivot,
                                   logic::enums::ANCHOR_PRESET in_target_anchor_preset) const;

 private:
  util_rect_transform() = default;
};
