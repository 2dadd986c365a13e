// What the units, the creature manager and the capture screens ask of the
// battle sides above them: a side's units and the battle state of its party
// members, party members joining and leaving a side, and the team-wide buffs.
// The battle answers them in ns_battle::install_answers; unanswered, there is
// no side, no unit and nothing is done. The party itself is asked through
// the party seam (game/units/pet/party_questions.h).
#pragma once

#include <vector>

namespace ns_ability {
class ability_container;
}

namespace ns_unit {

class unit;
class unit_play_view;

class battle_side_questions {
 public:
  virtual ~battle_side_questions() = default;

  // --- a side's units and play data ---
  // Whether the battle has that side.
  virtual bool has_battle_side(int /*in_team*/) const { return false; }
  // The battle state of a side's party member (by list index), or null.
  virtual unit_play_view* find_play_data(int /*in_team*/, int /*in_list_index*/) const { return nullptr; }
  // The side's living fighting unit, or null.
  virtual unit* get_alive_unit(int /*in_team*/) const { return nullptr; }
  // The side's unit with that instance id, or null.
  virtual unit* get_unit_using_id(int /*in_team*/, int /*in_id*/) const { return nullptr; }
  // A unit list made a unit (the battle's event of a new unit).
  virtual void dispatch_unit_add(unit* /*in_unit*/) {}
  // One of the side's units died: the buff marks of its skill objects go.
  virtual void reset_skill_obj_buff(int /*in_team*/) {}

  // --- party members joining and leaving ---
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
  // The team-wide buffs of a source side's store applied to a unit (its
  // team, type, index and abilities) in a scene; false when nothing applies.
  virtual bool refresh_global_buff_unit(int /*in_source_team*/, int /*in_scene_index*/, int /*in_team*/,
                                        int /*in_unit_type*/, int /*in_unit_index*/,
                                        ns_ability::ability_container* /*in_container*/,
                                        const std::vector<unit*>* /*in_target_unit_list*/) {
    return false;
  }

  // The battle state of a party member; null for a side or list index below 0.
  unit_play_view* play_data(int in_team, int in_list_index) const {
    if (in_team < 0 || in_list_index < 0) return nullptr;
    return find_play_data(in_team, in_list_index);
  }
};

}  // namespace ns_unit
