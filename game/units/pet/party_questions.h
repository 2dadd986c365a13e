// What the creature manager, the battle and the units' results ask of the
// party stores and the trainer record above them: the collection answers in
// its install. Unanswered there is no party, no preset and no trainer, so
// every party change is refused and a side has no trainer figure.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/core/enums/team_enum.h"

namespace ns_unit::pet {

class pet_info;

class party_questions {
 public:
  using team_type = ns_team::team_enum::team_type;
  virtual ~party_questions() = default;

  // --- a preset of a side's party ---
  // The current party preset of a side for a battle scene type; -1 without.
  virtual int party_preset(int /*in_scene_type*/, int /*in_team*/) const { return -1; }
  // Whether the side has a party store.
  virtual bool has_party(int /*in_team*/) const { return false; }
  // The first empty slot of a preset; -1 when full.
  virtual int party_empty_slot(int /*in_team*/, int /*in_preset*/) const { return -1; }
  // The slot of a preset that holds a list index; -1 when none.
  virtual int party_slot_of(int /*in_team*/, int /*in_preset*/, int /*in_list_index*/) const { return -1; }
  // Puts a list index (or -1 to empty) into a slot of a preset.
  virtual bool party_equip_set(int /*in_team*/, int /*in_preset*/, int /*in_slot*/, int /*in_list_index*/,
                               bool /*in_is_notice*/, bool /*in_need_refresh*/) {
    return false;
  }
  // The party refresh of a side (keyed one-frame delay; NONE: every side).
  virtual void party_dispatch_refresh(int /*in_team*/, int /*in_preset*/, int /*in_slot*/) {}

  // --- the side's current party (of the current battle scene type) ---
  // The pet in a slot; null for an empty slot.
  virtual std::shared_ptr<pet_info> party_pet_info(team_type, int /*in_slot*/) const { return nullptr; }
  // The (slot, pet list index) pairs in slot order; none without a party.
  virtual std::optional<std::vector<std::pair<int, int>>> current_party_slots(team_type) const {
    return std::nullopt;
  }
  // Empties every party record of the side.
  virtual bool reset_party(team_type) { return false; }
  // Writes a slot of the current party (no check, save or notice).
  virtual bool party_slot_set(team_type, int /*in_slot*/, int /*in_list_index*/) { return false; }

  // --- the trainer ---
  // The trainer index of the side's trainer record; -1 without.
  virtual int trainer_index(team_type) const { return -1; }
  // A trainer row: its figure's file name and the facing it is drawn with.
  struct trainer_row {
    std::string file_name;
    int dir = -1;
  };
  virtual std::optional<trainer_row> get_trainer_row(int /*in_trainer_index*/) const { return std::nullopt; }
  // The trainer level reached with a total experience; 0 without the table.
  virtual int trainer_lv(long long /*in_exp*/) const { return 0; }
};

}  // namespace ns_unit::pet
