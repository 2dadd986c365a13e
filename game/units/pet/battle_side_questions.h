// What the creature manager and the capture screens ask of the battle above
// the units: the battle sides, the fighter of the moment and the team-wide
// buff manager. The battle answers them in ns_battle::install_hooks;
// unanswered, there is no side and nothing is done. The party itself is
// asked through the party seam (party_questions.h).
#pragma once

namespace ns_unit::pet {

class battle_side_questions {
 public:
  virtual ~battle_side_questions() = default;

  // --- battle sides ---
  // Whether the battle has that side.
  virtual bool has_battle_side(int /*in_team*/) const { return false; }
  // The side makes (reset stat) or drops the play data of a list index.
  virtual bool add_play_data(int /*in_team*/, int /*in_list_index*/) { return false; }
  virtual bool remove_play_data(int /*in_team*/, int /*in_list_index*/) { return false; }
  // The list index of the side's fighter of the moment; -1 without.
  virtual int fighter_list_index(int /*in_team*/) const { return -1; }
  // The side's fighting unit disappears at once and leaves the side; the
  // side's current party slot becomes -1.
  virtual void remove_fighter(int /*in_team*/) {}

  // --- team-wide buffs ---
  // Marks the team-wide buff manager for a refresh.
  virtual void global_buff_need_refresh() {}
};

}  // namespace ns_unit::pet
