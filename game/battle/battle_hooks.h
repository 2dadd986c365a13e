// What the battle asks of the subsystems above it (the party stores, the
// trainer and the skill objects), installed by them at start-up. Unset,
// each question has its "none" answer.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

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

  // The pet in that slot of the side's current party preset of the current
  // battle scene type; null for an empty slot.
  std::function<std::shared_ptr<ns_unit::pet::pet_info>(team_type, int)> party_pet_info;
  // The party refresh one frame later (keyed, a repeated request restarts
  // the wait); -1, -1, -1 when whole parties changed. False when nobody
  // listens.
  std::function<bool(team_type, int in_preset, int in_slot)> party_dispatch_refresh;
  // Puts a list index into a party slot (-1 empties it); false when refused.
  std::function<bool(team_type, int in_preset, int in_slot, int in_list_index, bool in_need_notice,
                     bool in_need_dispatch)>
      party_equip_set;
  // The side's current party preset for a battle scene type; -1 without.
  std::function<int(team_type, scene_type)> current_party_preset;
  // The trainer level reached with a total experience.
  std::function<int(std::int64_t in_exp)> trainer_lv;
  // Clears the battle's skill objects; false when nobody listens.
  std::function<bool()> reset_skill_battle;

  std::shared_ptr<ns_unit::pet::pet_info> get_party_pet_info(team_type in_team, int in_slot) const {
    return party_pet_info ? party_pet_info(in_team, in_slot) : nullptr;
  }
  bool dispatch_party_refresh(team_type in_team, int in_preset, int in_slot) const {
    return party_dispatch_refresh ? party_dispatch_refresh(in_team, in_preset, in_slot) : false;
  }
  bool equip_set(team_type in_team, int in_preset, int in_slot, int in_list_index, bool in_need_notice,
                 bool in_need_dispatch) const {
    return party_equip_set ? party_equip_set(in_team, in_preset, in_slot, in_list_index, in_need_notice,
                                             in_need_dispatch)
                           : false;
  }
  int get_current_preset(team_type in_team, scene_type in_scene) const {
    return current_party_preset ? current_party_preset(in_team, in_scene) : -1;
  }
  int get_trainer_lv(std::int64_t in_exp) const { return trainer_lv ? trainer_lv(in_exp) : 0; }
  bool dispatch_reset_skill_battle() const { return reset_skill_battle ? reset_skill_battle() : false; }

  // Back to unset (tests).
  void reset() { *this = battle_hooks(); }

 private:
  battle_hooks() = default;
};

}  // namespace ns_battle
