// Where the skill objects fly and how their caster is drawn: the two
// positions of a side on the battle field, the point a skill object of a
// unit starts from, and the sorting layer of the caster's model while a
// unit-kind object moves it.
#pragma once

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

// The side's position record while a battle scene runs (the battle side's
// own positions); none outside one or for a side that is not 0 or 1.
std::optional<team_pos> team_position(int in_team);

// The point a skill object of the unit starts from (the units' rule: its
// centre for a root-placed skill, else its skill position for the style).
engine::vec3 find_skill_pos(const ns_unit::unit* in_unit, int in_style, bool in_is_pos_root);

// Sets the sorting layer of the unit's model; false without unit or model
// (then the caller moves the unit's drawing parts itself).
bool set_unit_sorting_layer(ns_unit::unit* in_unit, const std::string& in_layer);

}  // namespace ns_skill_obj
