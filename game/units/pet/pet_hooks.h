// What the creature manager asks of the battle above the units: the battle
// sides, the fighter of the moment and the team-wide buff manager. The
// battle installs them; an answer not installed is the neutral one (no
// side, nothing done). The party itself is asked through the party seam
// (party_questions.h).
#pragma once

#include <functional>

namespace ns_unit::pet {

struct pet_hooks {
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
