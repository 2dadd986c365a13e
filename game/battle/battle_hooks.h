// What the battle asks of the subsystems above it (the party stores and the
// skill objects), installed by them at start-up. Unset, each question has
// its "none" answer.
#pragma once

#include <functional>
#include <memory>

#include "game/core/enums/team_enum.h"

namespace ns_unit::pet {
class pet_info;
}

namespace ns_battle {

class battle_hooks {
 public:
  using team_type = ns_team::team_enum::team_type;
  static battle_hooks& instance();

  // The pet in that slot of the side's current party preset of the current
  // battle scene type; null for an empty slot.
  std::function<std::shared_ptr<ns_unit::pet::pet_info>(team_type, int)> party_pet_info;
  // Clears the battle's skill objects; false when nobody listens.
  std::function<bool()> reset_skill_battle;

  std::shared_ptr<ns_unit::pet::pet_info> get_party_pet_info(team_type in_team, int in_slot) const {
    return party_pet_info ? party_pet_info(in_team, in_slot) : nullptr;
  }
  bool dispatch_reset_skill_battle() const { return reset_skill_battle ? reset_skill_battle() : false; }

  // Back to unset (tests).
  void reset() { *this = battle_hooks(); }

 private:
  battle_hooks() = default;
};

}  // namespace ns_battle
