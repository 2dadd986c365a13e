// What the creature manager asks of the layers above the units: the party
// presets and slots (collection), the battle sides and the fighter of the
// moment (battle), the team-wide buff manager. Start-up installs them
// (ns_unit::pet::pet_hooks::install); an answer not installed is the
// neutral one (no preset, no side, nothing done), so every party change is
// refused without them.
#pragma once

#include <functional>

namespace ns_unit::pet {

struct pet_hooks {
  // --- party (collection) ---
  // The current party preset of a side for a battle scene type; -1 without.
  std::function<int(int in_scene_type, int in_team)> party_preset;
  // Whether the side has a party store.
  std::function<bool(int in_team)> has_party;
  // The first empty slot of a preset; -1 when full.
  std::function<int(int in_team, int in_preset)> party_empty_slot;
  // The slot of a preset that holds a list index; -1 when none.
  std::function<int(int in_team, int in_preset, int in_list_index)> party_slot_of;
  // Puts a list index (or -1 to empty) into a slot.
  std::function<bool(int in_team, int in_preset, int in_slot, int in_list_index, bool in_is_notice,
                     bool in_need_refresh)>
      party_equip_set;
  // The party refresh of a side (keyed one-frame delay).
  std::function<void(int in_team, int in_preset, int in_slot)> party_dispatch_refresh;

  // --- battle sides ---
  // Whether the battle has that side.
  std::function<bool(int in_team)> has_battle_side;
  // The side makes (reset stat) or drops the play data of a list index.
  std::function<bool(int in_team, int in_list_index)> add_play_data;
  std::function<bool(int in_team, int in_list_index)> remove_play_data;
  // The list index of the side's fighter of the moment; -1 without.
  std::function<int(int in_team)> fighter_list_index;
  // The side's fighting unit disappears at once and leaves the side; the
  // side's current party slot becomes -1.
  std::function<void(int in_team)> remove_fighter;

  // --- team-wide buffs ---
  // Marks the team-wide buff manager for a refresh.
  std::function<void()> global_buff_need_refresh;

  static pet_hooks& get();
  static void install(pet_hooks in_hooks);
};

}  // namespace ns_unit::pet
