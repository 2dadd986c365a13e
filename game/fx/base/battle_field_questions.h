// What the visual effects ask of the battle above them: the transform that
// battle objects (effects, damage numbers, capsules, free particles) are made
// under, and where a side's opponent stands (a hurt unit is knocked back away
// from it). The battle answers in its install; unanswered, effects are made
// at the scene root and no unit is knocked back. Whether a popup is open the
// effects ask the interface's popup manager directly.
#pragma once

#include <optional>

#include "engine/core/object.h"

namespace ns_fx {

class battle_field_questions {
 public:
  virtual ~battle_field_questions() = default;
  // The battle contents transform, or null (then the scene root).
  virtual engine::game_object* transform_contents() const { return nullptr; }
  // The world point of the other side as a side sees it, or none when the
  // side has no positions.
  virtual std::optional<engine::vec2> pos_other_side(int /*in_team*/) const { return std::nullopt; }
};

}  // namespace ns_fx
