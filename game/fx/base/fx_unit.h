// What the visual effects need of a creature on the field, and the battle
// sides they tell apart. The unit class implements fx_unit; effects hold
// nothing else of it, so they work with any object that can answer these.
#pragma once

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/core/geometry/lib_area.h"

namespace ns_fx {

// The sides of a battle, as the battle's team type numbers them.
struct team_enum {
  static constexpr int NONE = -1;
  static constexpr int MY_TEAM = 0;
  static constexpr int ENEMY_TEAM = 1;
  static constexpr int END = 2;
};

// ENEMY_TEAM for MY_TEAM, MY_TEAM for every other value.
constexpr int opponent_team(int in_team) {
  return in_team == team_enum::MY_TEAM ? team_enum::ENEMY_TEAM : team_enum::MY_TEAM;
}

class fx_unit {
 public:
  virtual ~fx_unit() = default;

  // The unit's id on the field (-1 without unit data).
  virtual int fx_id() const = 0;
  // Its side (team_enum).
  virtual int fx_team() const = 0;
  virtual bool fx_is_boss() const { return false; }
  // World position of the unit (its feet).
  virtual engine::vec3 fx_position() const = 0;
  // The collider rectangle, relative to the position.
  virtual lib_area::rect_center fx_rect() const = 0;
  // The scene object under which things attached to the unit are placed.
  virtual engine::game_object* fx_transform() const = 0;
  // Offset of its damage numbers from its position; (0, 0): none set.
  virtual engine::vec2 fx_damage_string_pos() const { return {}; }

  // Derived values the effects read.
  float fx_height() const { return fx_rect().height(); }
  float fx_height_half() const { return fx_rect().height_half(); }
  float fx_width_half() const { return fx_rect().width_half(); }
  float fx_center_x() const { return fx_position().x; }
  float fx_center_y() const { return fx_position().y + fx_height_half(); }
};

}  // namespace ns_fx
