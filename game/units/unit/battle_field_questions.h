// Where the battle field places things: the object a side's models hang
// under, the side's base position, the object effects and numbers are made
// under, and the point a side faces. Asked by the units and the effects; the
// battle answers them in ns_battle::install_answers; unanswered, there is no
// field (no parent, no position).
#pragma once

#include <optional>

#include "engine/core/math.h"

namespace engine {
class game_object;
}

namespace ns_unit {

class battle_field_questions {
 public:
  virtual ~battle_field_questions() = default;
  // The parent object of a side's units on the field, or null.
  virtual engine::game_object* get_transform_parent(int /*in_team*/) const { return nullptr; }
  // The base position of a side on the field; none without the side.
  virtual std::optional<engine::vec3> get_pos_base(int /*in_team*/) const { return std::nullopt; }
  // The object effects, damage numbers, capsules and free particles are made
  // under, or null (then the scene root).
  virtual engine::game_object* transform_contents() const { return nullptr; }
  // The world point of the other side as a side sees it (a hurt unit is
  // knocked back away from it); none when the side has no positions.
  virtual std::optional<engine::vec2> pos_other_side(int /*in_team*/) const { return std::nullopt; }
};

}  // namespace ns_unit
