// What the skill objects ask of the battle sides and the units, where the
// answer belongs to code that sits beside them: the two positions of a side
// on the field, a unit's skill position for a skill style and the sorting
// layer of a unit's model. The battle sides install them at start-up; until
// then a side has no position record (the objects stay where they are), a
// unit's skill position is its centre and the layer goes to every drawing
// part of the unit.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/math.h"

namespace ns_unit {
class unit;
}

namespace ns_skill_obj {

// The position record of one side in a battle scene.
struct team_pos {
  // Where the side's fighting unit stands.
  engine::vec3 pos_unit_base{};
  // Where the side's skill objects start their clash.
  engine::vec3 pos_unit_base_skill{};
};

struct skill_obj_hooks {
  // The side's position record while a battle scene runs; none outside one.
  std::function<std::optional<team_pos>(int in_team)> team_position;
  // The unit's skill position for the style (skill_enum::style as int);
  // none: the unit's centre.
  std::function<std::optional<engine::vec3>(const ns_unit::unit* in_unit, int in_style)> skill_pos;
  // Sets the sorting layer of the unit's model; unset: every drawing part
  // under the unit's object takes it.
  std::function<void(ns_unit::unit* in_unit, const std::string& in_layer)> set_unit_sorting_layer;

  static skill_obj_hooks& get();
  // Back to the answers without battle sides (tests).
  void reset() { *this = skill_obj_hooks(); }

  std::optional<team_pos> get_team_position(int in_team) const;
};

// The point a skill object of the unit starts from: its centre (position
// raised by half its height) for a root-placed skill, else its skill
// position for the style; the zero vector without unit.
engine::vec3 find_skill_pos(const ns_unit::unit* in_unit, int in_style, bool in_is_pos_root);
// The unit's centre; the zero vector without unit.
engine::vec3 unit_center(const ns_unit::unit* in_unit);
// Sorting layer of the unit's model (see the hook); false without unit.
bool set_unit_sorting_layer(ns_unit::unit* in_unit, const std::string& in_layer);

}  // namespace ns_skill_obj
