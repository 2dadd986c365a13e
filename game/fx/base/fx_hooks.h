// The battle's answers the visual effects ask for: the transform battle
// objects are made under and where a side's opponent stands. The battle
// installs them at start-up; until then effects are made at the scene root.
// Whether a popup is open the effects ask the interface's popup manager
// directly.
#pragma once

#include <functional>
#include <optional>

#include "engine/core/object.h"

namespace ns_fx {

class fx_hooks {
 public:
  static fx_hooks& instance();

  // The battle contents transform, or null (then the scene root).
  std::function<engine::game_object*()> transform_contents;
  // The world point of the other side as a side sees it (where its
  // opponent stands), or none when the side has no positions. Not
  // installed: the opponent's base position of the unit hooks.
  std::function<std::optional<engine::vec2>(int in_team)> pos_other_side;

  engine::game_object* contents() const;
  std::optional<engine::vec2> other_side(int in_team) const;

  // Back to the defaults (tests).
  void reset();

 private:
  fx_hooks() = default;
};

}  // namespace ns_fx
