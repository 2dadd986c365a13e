// The event bus of the battle: the battle states, controller, menus, HUD,
// sides and units talk through these events instead of calling each other.
// Each dispatch reports whether the event went out; four of them are
// deferred through a keyed delay, so a series of requests delivers only its
// last one.
#pragma once

#include <string>

#include "engine/core/math.h"
#include "game/core/enums/battle_enum.h"
#include "game/core/enums/team_enum.h"
#include "game/core/event/event.h"
#include "game/core/obj_list.h"
#include "game/units/unit/unit_dead_data.h"

namespace ns_unit {
class unit;
}
namespace ns_skill {
class skill_info;
}

namespace ns_battle {

// The events are public so that listeners can register on them directly. Senders should go through
// the dispatch methods, because the checks on sides, null units and empty texts live there and a
// direct raise skips them.
class battle_event_mgr {
 public:
  static constexpr const char* TAG = "ns_battle.battle_event_mgr";
  // Each deferred event has its own key, so a request for one does not replace a pending request
  // for another. The keys must stay distinct.
  static constexpr const char* KEY_CAPTURE_SUCC = "dispatch_capture_succ";
  static constexpr const char* KEY_COMMAND_SELECT_DEFENSE_ETC = "dispatch_command_select_defense_etc";
  // The key does not include the turn half. An ATTACK request followed by a DEFENSE request before
  // the frame has passed delivers only DEFENSE.
  static constexpr const char* KEY_UNIT_SKILL_DATA_SET = "dispatch_unit_skill_data_set";
  static constexpr const char* KEY_PET_SELECT_SUCC = "dispatch_pet_select_succ";
  using team_type = ns_team::team_enum::team_type;
  using E = battle_enum;

  static battle_event_mgr& instance();

  ns_event::event<ns_unit::unit*> event_unit_add;
  // The record is a local of the dispatch method, so a listener that needs it later must copy it,
  // not keep the reference.
  ns_event::event<const ns_unit::unit_dead_data&> event_unit_dead;
  ns_event::event<ns_unit::unit*> event_boss_gauge_hp_refresh;
  ns_event::event<ns_unit::unit*> event_monster_gauge_hp_refresh;
  // Carries no unit, unlike the boss and monster events, so a listener has to find the hero's
  // values itself.
  ns_event::event<> event_hero_gauge_hp_refresh;
  ns_event::event<> event_battle_restart;
  ns_event::event<bool> event_command_visible;
  ns_event::event<const std::string&, bool> event_desc_set;
  // The skill is a plain pointer that may be null, and the bus does not keep it alive; a listener
  // must test it before use.
  ns_event::event<team_type, E::command_type, ns_skill::skill_info*> event_command_select;
  ns_event::event<float> event_turn_end;
  ns_event::event<team_type, const std::string&> event_cut_show;
  ns_event::event<E::capture_state> event_capture_state_refresh;
  ns_event::event<> event_capture_succ;
  ns_event::event<> event_command_normal_show;
  ns_event::event<> event_command_skill_show;
  ns_event::event<> event_battle_ani_start;
  ns_event::event<> event_battle_ani_end;
  ns_event::event<E::state, team_type> event_state_refresh;
  ns_event::event<E::command_type> event_command_selected_defense_etc;
  // Tells which half got a skill, not the skill itself. It arrives a frame later, so a listener
  // that reads the skill from battle_info_mgr must expect null if the skills were reset in
  // between.
  ns_event::event<E::command_turn> event_unit_skill_data_set;
  ns_event::event<team_type, int> event_pet_select_succ;
  ns_event::event<team_type, bool> event_pet_change_succ;
  ns_event::event<> event_pet_change_fail;
  ns_event::event<team_type, int, bool> event_pet_change_state_desc;
  ns_event::event<const std::string&> event_talk_advice_show;
  ns_event::event<team_type, E::capture_state, bool> event_capture_action_do;
  ns_event::event<> event_battle_desc_reset;
  ns_event::event<> event_escape_action_do;
  ns_event::event<E::escape_state> event_escape_state_refresh;

  // The pointer is passed on unchecked, null included.
  bool dispatch_unit_add(ns_unit::unit* in_unit) { return event_unit_add.raise(in_unit); }
  // The dead unit is described by plain values instead of a pointer, so listeners need not touch
  // the unit. Position and centre each come twice, the second time in world coordinates.
  bool dispatch_unit_dead(int in_unit_type, int in_unit_index, team_type in_team, engine::vec2 in_pos,
                          engine::vec2 in_center_pos, engine::vec2 in_pos_world, engine::vec2 in_center_pos_world,
                          int in_unit_id, bool in_is_boss);
  // A null unit ends the expression before the raise, so listeners of this event get a real unit
  // and the caller gets false.
  bool dispatch_boss_hp_gauge_refresh(ns_unit::unit* in_unit) {
    return in_unit && event_boss_gauge_hp_refresh.raise(in_unit);
  }
  bool dispatch_monster_hp_gauge_refresh(ns_unit::unit* in_unit) {
    return in_unit && event_monster_gauge_hp_refresh.raise(in_unit);
  }
  bool dispatch_hero_hp_gauge_refresh() { return event_hero_gauge_hp_refresh.raise(); }
  bool dispatch_battle_restart() { return event_battle_restart.raise(); }
  // Both go to the event trace ("command_visible", "command").
  bool dispatch_command_visible(bool in_is_visible);
  // An empty text goes through here, while the cut and advice texts below are refused when empty.
  bool dispatch_desc_set(const std::string& in_text, bool in_is_add) { return event_desc_set.raise(in_text, in_is_add); }
  bool dispatch_command_select(team_type in_team, E::command_type in_type, ns_skill::skill_info* in_skill);
  // The delay is only data for the listeners; the event itself is raised at once.
  bool dispatch_turn_end(float in_delay) { return event_turn_end.raise(in_delay); }
  bool dispatch_cut_show(team_type in_team, const std::string& in_text) {
    // Both a side and a text are needed; otherwise nothing is raised.
    if (in_team == team_type::NONE || in_text.empty()) return false;
    return event_cut_show.raise(in_team, in_text);
  }
  bool dispatch_capture_state_refresh(E::capture_state in_state) { return event_capture_state_refresh.raise(in_state); }
  // One frame later.
  bool dispatch_capture_succ();
  bool dispatch_command_normal_show() { return event_command_normal_show.raise(); }
  bool dispatch_command_skill_show() { return event_command_skill_show.raise(); }
  bool dispatch_battle_ani_start() { return event_battle_ani_start.raise(); }
  bool dispatch_battle_ani_end() { return event_battle_ani_end.raise(); }
  bool dispatch_state_refresh(E::state in_state, team_type in_team) { return event_state_refresh.raise(in_state, in_team); }
  // After the given seconds of unscaled time (at once for 0 or less).
  bool dispatch_command_selected_defense_etc(E::command_type in_type, float in_sec);
  // One frame later.
  bool dispatch_unit_skill_data_set(E::command_turn in_turn);
  // One frame later.
  bool dispatch_pet_select_succ(team_type in_team, int in_pet_index);
  // NONE is refused because the event is about one side's change; the flag is passed on as given.
  bool dispatch_pet_change_succ(team_type in_team, bool in_is_dead_unit_current) {
    if (in_team == team_type::NONE) return false;
    return event_pet_change_succ.raise(in_team, in_is_dead_unit_current);
  }
  bool dispatch_pet_change_fail() { return event_pet_change_fail.raise(); }
  bool dispatch_pet_change_state_desc(team_type in_team, int in_pet_index, bool in_is_new) {
    return event_pet_change_state_desc.raise(in_team, in_pet_index, in_is_new);
  }
  bool dispatch_talk_advice_show(const std::string& in_text) {
    if (in_text.empty()) return false;
    return event_talk_advice_show.raise(in_text);
  }
  // Needs both an acting side and a real capture state. A failed capture is still raised, with
  // in_is_succ false.
  bool dispatch_capture_action_do(team_type in_team_src, E::capture_state in_state, bool in_is_succ) {
    if (in_team_src == team_type::NONE || in_state == E::capture_state::NONE) return false;
    return event_capture_action_do.raise(in_team_src, in_state, in_is_succ);
  }
  bool dispatch_battle_desc_reset() { return event_battle_desc_reset.raise(); }
  bool dispatch_escape_action_do() { return event_escape_action_do.raise(); }
  bool dispatch_escape_state_refresh(E::escape_state in_state) { return event_escape_state_refresh.raise(in_state); }

 private:
  battle_event_mgr() = default;
  // The four callbacks below run when their delay ends. Each one checks for listeners again, and
  // those with values also check the list's length. The order of values in the list is an
  // agreement between a dispatch and its callback, so change both together.
  void onDispatchCaptureSucc(const obj_list& in_list);
  void onDispatchCommandSelectDefenseEtc(const obj_list& in_list);
  void onDispatchUnitSkillDataSet(const obj_list& in_list);
  void onDispatchPetSelectSucc(const obj_list& in_list);
};

}  // namespace ns_battle
