/*
 * Raises the battle's events, either at once or through a keyed delay timer. An immediate dispatch
 * checks its arguments and calls the event directly. A deferred one packs its values as ints into
 * an object list and hands the timer a callback, which unpacks them later and raises the event.
 * Its return value therefore tells whether the delay was started, not whether a listener was
 * reached. Listeners are checked both when the delay starts and when it ends, since they can come
 * and go in between.
 */
#include "game/battle/battle_event_mgr.h"

#include "game/core/delay_timer/delay_timer.h"
#include "game/core/trace/event_trace.h"
#include "game/core/util_mgr.h"
#include "game/units/skill/skill_info.h"

namespace ns_battle {

namespace {
// A null list counts as empty, so the callbacks need a single length test before they read.
int list_size(const obj_list& in_list) { return in_list ? static_cast<int>(in_list->size()) : 0; }
int read_int(const obj_list& in_list, int in_index, int in_default) {
  return util_mgr::instance().convert_to_type<int>(in_list, in_index, in_default);
}
}  // namespace

battle_event_mgr& battle_event_mgr::instance() {
  static battle_event_mgr inst;
  return inst;
}

bool battle_event_mgr::dispatch_command_visible(bool in_is_visible) {
  // Traced before the event is raised, so the request is on record even when nobody listens.
  ns_trace::emit("command_visible", [&] { return engine::json::ordered{{"visible", in_is_visible}}; });
  return event_command_visible.raise(in_is_visible);
}

bool battle_event_mgr::dispatch_command_select(team_type in_team, E::command_type in_type,
                                               ns_skill::skill_info* in_skill) {
  // A command without a side or a type is refused before the trace, so the trace holds only
  // commands that were passed on to the event.
  if (in_team == team_type::NONE || in_type == E::command_type::NONE) return false;
  ns_trace::emit("command", [&] {
    // The enums are written as their integer values, and a command without a skill is written as
    // skill -1.
    return engine::json::ordered{
        {"team", static_cast<int>(in_team)}, {"type", static_cast<int>(in_type)}, {"skill", in_skill ? in_skill->index() : -1}};
  });
  return event_command_select.raise(in_team, in_type, in_skill);
}

bool battle_event_mgr::dispatch_unit_dead(int in_unit_type, int in_unit_index, team_type in_team, engine::vec2 in_pos,
                                          engine::vec2 in_center_pos, engine::vec2 in_pos_world,
                                          engine::vec2 in_center_pos_world, int in_unit_id, bool in_is_boss) {
  // Without a listener the record is not built at all.
  if (!event_unit_dead.has_listener()) return false;
  // The fields are filled by position, and several neighbours share a type, so this order must
  // follow the declaration of unit_dead_data. The record lives on this stack frame and is gone
  // once raise returns.
  const ns_unit::unit_dead_data d{in_unit_type, in_unit_index,   static_cast<int>(in_team),
                                  in_pos,       in_center_pos,   in_pos_world,
                                  in_center_pos_world, in_unit_id, in_is_boss};
  return event_unit_dead.raise(d);
}

bool battle_event_mgr::dispatch_capture_succ() {
  if (!event_capture_succ.has_listener()) return false;
  return ns_delay_timer::delay_timer_helper::instance().start_using_frame(
      KEY_CAPTURE_SUCC, 1, [this](const obj_list& l) { onDispatchCaptureSucc(l); },
      util_mgr::instance().make_obj_list({}), true);
}

void battle_event_mgr::onDispatchCaptureSucc(const obj_list& /*in_list*/) {
  // The listener seen when the delay began may have left by now.
  if (!event_capture_succ.has_listener()) return;
  event_capture_succ.raise();
}

bool battle_event_mgr::dispatch_command_selected_defense_etc(E::command_type in_type, float in_sec) {
  // NONE is turned away here, so the callback can cast the stored number back without testing for
  // it.
  if (in_type == E::command_type::NONE || !event_command_selected_defense_etc.has_listener()) return false;
  return ns_delay_timer::delay_timer_helper::instance().start_using_sec(
      KEY_COMMAND_SELECT_DEFENSE_ETC, in_sec, true, [this](const obj_list& l) { onDispatchCommandSelectDefenseEtc(l); },
      util_mgr::instance().make_obj_list({static_cast<int>(in_type)}), true);
}

void battle_event_mgr::onDispatchCommandSelectDefenseEtc(const obj_list& in_list) {
  // A list without the command type is dropped rather than raised with a made-up command.
  if (!event_command_selected_defense_etc.has_listener() || list_size(in_list) < 1) return;
  // SKILL is the fallback handed to the conversion; the dispatch stores the type as an int at
  // index 0, which is what is read here.
  event_command_selected_defense_etc.raise(
      static_cast<E::command_type>(read_int(in_list, 0, static_cast<int>(E::command_type::SKILL))));
}

bool battle_event_mgr::dispatch_unit_skill_data_set(E::command_turn in_turn) {
  if (!event_unit_skill_data_set.has_listener()) return false;
  return ns_delay_timer::delay_timer_helper::instance().start_using_frame(
      KEY_UNIT_SKILL_DATA_SET, 1, [this](const obj_list& l) { onDispatchUnitSkillDataSet(l); },
      util_mgr::instance().make_obj_list({static_cast<int>(in_turn)}), true);
}

void battle_event_mgr::onDispatchUnitSkillDataSet(const obj_list& in_list) {
  if (!event_unit_skill_data_set.has_listener() || list_size(in_list) < 1) return;
  event_unit_skill_data_set.raise(
      static_cast<E::command_turn>(read_int(in_list, 0, static_cast<int>(E::command_turn::ATTACK))));
}

bool battle_event_mgr::dispatch_pet_select_succ(team_type in_team, int in_pet_index) {
  // Pet index 0 is valid; only negative indices are refused.
  if (in_pet_index < 0 || in_team == team_type::NONE || !event_pet_select_succ.has_listener()) return false;
  return ns_delay_timer::delay_timer_helper::instance().start_using_frame(
      KEY_PET_SELECT_SUCC, 1, [this](const obj_list& l) { onDispatchPetSelectSucc(l); },
      util_mgr::instance().make_obj_list({static_cast<int>(in_team), in_pet_index}), true);
}

void battle_event_mgr::onDispatchPetSelectSucc(const obj_list& in_list) {
  // Both values are required: the side at index 0 and the pet index at index 1, in the order the
  // dispatch packed them.
  if (!event_pet_select_succ.has_listener() || list_size(in_list) < 2) return;
  event_pet_select_succ.raise(static_cast<team_type>(read_int(in_list, 0, static_cast<int>(team_type::MY_TEAM))),
                              read_int(in_list, 1, 0));
}

}  // namespace ns_battle
