// What the skill objects ask of the battle sides and the units' models: the
// two positions of a side on the field and the sorting layer of a unit's
// model. Start-up installs the side positions from the battle sides; unset,
// a side has no position record (the objects stay where they are).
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
  // Sets the sorting layer of the unit's model; unset, the unit kind moves
  // the unit's drawing parts itself and gives them back their own layers.
  std::function<void(ns_unit::unit* in_unit, const std::string& in_layer)> set_unit_sorting_layer;

  static skill_obj_hooks& get();
  // Back to the answers without battle sides (tests).
  void reset() { *this = skill_obj_hooks(); }

  std::optional<team_pos> get_team_position(int in_team) const;
};

// The point a skill object of the unit starts from (the units' rule: its
// centre for a root-placed skill, else its skill position for the style).
engine::vec3 find_skill_pos(const ns_unit::unit* in_unit, int in_style, bool in_is_pos_root);
// Sorting layer of the unit's model through the hook; false without unit or
// hook.
bool set_unit_sorting_layer(ns_unit::unit* in_unit, const std::string& in_layer);

}  // namespace ns_skill_obj
