// Where the battle field places a side's units: the object their models hang
// under and the side's base position. The battle answers them in
// ns_battle::install_hooks; unanswered, there is no field (no parent, no
// base position).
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
};

}  // namespace ns_unit
