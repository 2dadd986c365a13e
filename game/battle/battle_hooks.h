// What the battle asks of the subsystems above it (the stage mode),
// installed by them at start-up. Unset, each question has its
// "none" answer. The party and the trainer the battle asks through the
// party seam of the units (ns_unit::pet::party_questions), as the creature
// manager does.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/core/enums/scene_enum.h"
#include "game/core/enums/team_enum.h"

namespace ns_unit::pet {
class pet_info;
}

namespace ns_battle {

class battle_hooks {
 public:
  using team_type = ns_team::team_enum::team_type;
  using scene_type = ns_scene::scene_enum::type;
  static battle_hooks& instance();

  // --- the maze and stage runs ---
  // The stage battle's current stage, and whether the current region has a
  // stage record.
  std::function<int()> stage_current_stage;
  std::function<bool()> stage_current_region_exists;

  // Back to unset (tests).
  void reset() { *this = battle_hooks(); }

 private:
  battle_hooks() = default;
};

}  // namespace ns_battle
