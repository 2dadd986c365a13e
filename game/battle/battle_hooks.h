// What the battle asks of the subsystems above it (the party stores, the
// trainer and the skill objects), installed by them at start-up. Unset,
// each question has its "none" answer. What the creature manager already
// asks of the party (a slot's change, the party refresh) the battle asks
// through the same hooks (ns_unit::pet::pet_hooks), not here.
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

  // The pet in that slot of the side's current party preset of the current
  // battle scene type; null for an empty slot.
  std::function<std::shared_ptr<ns_unit::pet::pet_info>(team_type, int)> party_pet_info;
  // Clears the battle's skill objects; false when nobody listens.
  std::function<bool()> reset_skill_battle;

  // --- the maze and stage runs ---
  // The maze run's current 1-based stage; 0 without a run.
  std::function<int()> dungeon_maze_current_stage;
  // The stage battle's current stage, and whether the current region has a
  // stage record.
  std::function<int()> stage_current_stage;
  std::function<bool()> stage_current_region_exists;

  // --- party and trainer (collection) ---
  // The (slot, pet list index) pairs of the side's current party of the
  // current battle scene type, in slot order; none without a party.
  std::function<std::optional<std::vector<std::pair<int, int>>>(team_type)> current_party_slots;
  // Empties every party record of the side.
  std::function<bool(team_type)> reset_party;
  // Writes a slot of the side's current party (no check, save or notice).
  std::function<bool(team_type, int in_slot, int in_list_index)> party_slot_set;
  // The trainer index of the side's trainer record; -1 without.
  std::function<int(team_type)> trainer_index;
  // A trainer row: its figure's file name and the facing it is drawn with.
  struct trainer_row {
    std::string file_name;
    int dir = -1;
  };
  std::function<std::optional<trainer_row>(int in_trainer_index)> get_trainer_row;

  std::shared_ptr<ns_unit::pet::pet_info> get_party_pet_info(team_type in_team, int in_slot) const {
    return party_pet_info ? party_pet_info(in_team, in_slot) : nullptr;
  }
  bool dispatch_reset_skill_battle() const { return reset_skill_battle ? reset_skill_battle() : false; }
  // The hook when set, else the maze run's answer.
  int call_dungeon_maze_current_stage() const;
  int call_trainer_index(team_type in_team) const { return trainer_index ? trainer_index(in_team) : -1; }
  std::optional<trainer_row> call_get_trainer_row(int in_index) const {
    return get_trainer_row && in_index >= 0 ? get_trainer_row(in_index) : std::nullopt;
  }

  // Back to unset (tests).
  void reset() { *this = battle_hooks(); }

 private:
  battle_hooks() = default;
};

}  // namespace ns_battle
