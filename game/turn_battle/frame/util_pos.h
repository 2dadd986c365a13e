// Where both sides stand in a turn battle: every stage position between the
// two pets' base positions, and each side's unit markers.
#pragma once

#include "engine/core/math.h"
#include "game/core/enums/team_enum.h"

namespace ns_scene_control {

class util_pos {
 public:
  static constexpr const char* TAG = "ns_scene_control.util_pos";
  // Hidden places lie this far beyond the camera's edge.
  static constexpr float HIDE_OFFSET_X = 3.0f;
  static constexpr float HIDE_OFFSET_Y = 2.0f;
  static constexpr float TRAINER_HIDE_OFFSET_Y = 0.2f;

  // Both sides' positions from their pets' base positions; false without
  // either side's utility.
  bool set_pos_info_default() const;
  // The side's unit placed, then its base, skill and hurt markers; false
  // without the side's utility or living unit.
  bool set_pos_unit_default(ns_team::team_enum::team_type in_team) const;
  // The point at r from the player's base (0) to the enemy's (1); z is the
  // interpolated y.
  static engine::vec3 calc_pos(engine::vec2 in_my, engine::vec2 in_enemy, float in_ratio);
};

}  // namespace ns_scene_control
