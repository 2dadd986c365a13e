/*
 * Keeps the state of the current turn and answers which side attacks, defends, commands, wins or
 * loses. Only the starting side, the attacking side, the turn half and the clash result are
 * stored; the other roles are derived from them on each call, so they cannot drift apart. A turn
 * moves from do_turn_start through an optional do_turn_change_def_to_atk to do_turn_next. Skills
 * are shared pointers, and setting one announces it through the event manager. Pets are not stored
 * per side but looked up by party slot through the party seam.
 */
#include "game/battle/battle_info_mgr.h"

#include "game/battle/battle_event_mgr.h"
#include "game/battle/battle_mgr.h"
#include "game/battle/skill_obj/skill_obj_mgr.h"
#include "game/battle/team/util_team.h"
#include "game/core/event/game_event_mgr.h"
#include "game/core/seam/seam.h"
#include "game/fx/effect/effect_mgr.h"
#include "game/fx/particle/particle_mgr.h"
#include "game/units/pet/party_questions.h"
#include "game/units/pet/pet_info.h"
#include "game/units/skill/skill_info.h"

namespace ns_battle {

battle_info_mgr& battle_info_mgr::instance() {
  static battle_info_mgr inst;
  return inst;
}

// Leaves the turn fields, the skills and the party slots alone; those have their own resets.
bool battle_info_mgr::reset() {
  current_command_ui_type = E::command_ui_type::NONE;
  pet_change_target.reset();
  return true;
}

bool battle_info_mgr::do_turn_start() {
  did_action_this_turn_team_my = false;
  did_action_this_turn_team_enemy = false;
  ++turn_count_total;
  // The total keeps growing over the turns, while the current count starts again at 1.
  turn_count_current = 1;
  reset_skill();
  return true;
}

bool battle_info_mgr::do_turn_next(team_type in_force_team, float in_delay) {
  team_type next = in_force_team;
  // Without a forced side the starter alternates: MY_TEAM is followed by ENEMY_TEAM, and
  // ENEMY_TEAM by MY_TEAM. When no side has started yet, the value NONE also leads to MY_TEAM.
  if (next == team_type::NONE)
    next = current_turn_team_type_start != team_type::MY_TEAM ? team_type::MY_TEAM : team_type::ENEMY_TEAM;
  reset_skill();
  current_turn_team_type_start = next;
  current_turn_team_type_attack = next;
  command_type_defense = E::command_type::NONE;
  current_turn_command = E::command_turn::ATTACK;
  current_turn_battle_result = E::turn_result::DRAW;
  // Raised last, so a listener that reads this object finds the next turn already set up. A
  // negative delay moves the turn on silently.
  if (in_delay >= 0.0f) battle_event_mgr::instance().dispatch_turn_end(in_delay);
  return true;
}

bool battle_info_mgr::do_turn_change_def_to_atk() {
  // The defence skill must be handed over before it is cleared on the next line. The parameter is
  // taken by value, so the skill stays alive through its new owner.
  set_skill_info_attack(skill_info_defense_);
  skill_info_defense_.reset();
  // The defender is derived from the attacker, so the right side is worked out before the
  // assignment. If MY_TEAM attacked, ENEMY_TEAM becomes the attacker. The starting side is
  // untouched, so do_turn_next still alternates from the side that opened the turn.
  current_turn_team_type_attack = current_turn_team_type_defense();
  command_type_defense = E::command_type::NONE;
  current_turn_command = E::command_turn::DEFENSE;
  current_turn_battle_result = E::turn_result::DRAW;
  return true;
}

// Sets both the starter and the attacker, which also decides who starts the turn after this one.
// The skills stay in play.
bool battle_info_mgr::reset_turn_info_start(team_type in_start_team) {
  current_turn_team_type_start = in_start_team;
  current_turn_team_type_attack = in_start_team;
  command_type_defense = E::command_type::NONE;
  current_turn_command = E::command_turn::ATTACK;
  current_turn_battle_result = E::turn_result::DRAW;
  return true;
}

// Unlike reset_turn_info_start, this keeps the starting side, so the order of later turns does not
// change.
bool battle_info_mgr::reset_turn_info(team_type in_attack_team, E::command_turn in_command_turn) {
  current_turn_team_type_attack = in_attack_team;
  current_turn_command = in_command_turn;
  command_type_defense = E::command_type::NONE;
  current_turn_battle_result = E::turn_result::DRAW;
  return true;
}

bool battle_info_mgr::reset_skill() {
  // Cleared directly and not through the setters. An announcement that is already pending is not
  // withdrawn here, so it may arrive when the skill is null.
  skill_info_attack_.reset();
  skill_info_defense_.reset();
  ns_skill_obj::skill_obj_mgr::instance().dispatch_reset_skill_battle();
  return true;
}

bool battle_info_mgr::reset_enemy_index() {
  // With -1 there is no enemy trainer, which makes is_capture_enable true.
  trainer_index_enemy = -1;
  // With -1 the enemy's pet lookups return null or -1 without asking the party.
  current_party_slot_enemy = -1;
  return true;
}

// Changes nothing stored here; it only tells the display, effect and particle managers to clear
// up.
bool battle_info_mgr::reset_stage() {
  auto& ev = game_event_mgr::instance();
  ev.dispatch_part_menu_hide();
  ev.dispatch_stage_reset();
  auto& fx = ns_effect::effect_mgr::instance();
  fx.dispatch_reset_gold_string();
  fx.dispatch_reset_damage_string();
  ns_particle::particle_mgr::instance().dispatch_reset(-1);
  return true;
}

int battle_info_mgr::get_skill_index_for_log(const ns_skill::skill_info* in_skill) {
  return in_skill ? in_skill->index() : -1;
}

void battle_info_mgr::set_skill_info_attack(skill_ptr in_skill) {
  skill_info_attack_ = std::move(in_skill);
  // The skill is stored before the event is requested, and null simply clears it without an event.
  if (skill_info_attack_) battle_event_mgr::instance().dispatch_unit_skill_data_set(E::command_turn::ATTACK);
}

void battle_info_mgr::set_skill_info_defense(skill_ptr in_skill) {
  skill_info_defense_ = std::move(in_skill);
  if (skill_info_defense_) battle_event_mgr::instance().dispatch_unit_skill_data_set(E::command_turn::DEFENSE);
}

// The pointer is borrowed: it is valid only while the skill stays set or another owner holds it,
// so do not keep it across reset_skill.
ns_skill::skill_info* battle_info_mgr::get_skill_info(E::command_turn in_turn) const {
  switch (in_turn) {
    case E::command_turn::DEFENSE: return skill_info_defense_.get();
    case E::command_turn::ATTACK: return skill_info_attack_.get();
  }
  return nullptr;
}

bool battle_info_mgr::is_skill_type_buff(E::command_turn in_turn) const {
  const ns_skill::skill_info* s = get_skill_info(in_turn);
  // An empty half counts as no buff.
  return s && s->is_type_buff();
}

battle_info_mgr::team_type battle_info_mgr::current_turn_team_type_defense() const {
  return battle_mgr::get_opponent_team_type(current_turn_team_type_attack);
}

// With MY_TEAM attacking, ATTACK gives MY_TEAM and DEFENSE gives its opponent.
battle_info_mgr::team_type battle_info_mgr::current_turn_command_team_type() const {
  switch (current_turn_command) {
    case E::command_turn::ATTACK: return current_turn_team_type_attack;
    case E::command_turn::DEFENSE: return current_turn_team_type_defense();
  }
  return team_type::NONE;
}

battle_info_mgr::team_type battle_info_mgr::current_turn_command_team_type_opponent() const {
  return battle_mgr::get_opponent_team_type(current_turn_command_team_type());
}

battle_info_mgr::team_type battle_info_mgr::current_turn_battle_result_team_type_win() const {
  switch (current_turn_battle_result) {
    case E::turn_result::WIN_ATK: return current_turn_team_type_attack;
    case E::turn_result::WIN_DEF: return current_turn_team_type_defense();
    // A draw or an undecided clash has no winner, so callers must be ready for NONE; the loser
    // below follows the same rule.
    default: return team_type::NONE;
  }
}

battle_info_mgr::team_type battle_info_mgr::current_turn_battle_result_team_type_lose() const {
  switch (current_turn_battle_result) {
    case E::turn_result::WIN_ATK: return current_turn_team_type_defense();
    case E::turn_result::WIN_DEF: return current_turn_team_type_attack;
    default: return team_type::NONE;
  }
}

bool battle_info_mgr::reset_units_state() {
  auto& mgr = battle_mgr::instance();
  // A side without a team object is skipped, and the result is true even if both are missing.
  if (auto* u = mgr.get_util_team(team_type::MY_TEAM)) u->set_state_idle(true);
  if (auto* u = mgr.get_util_team(team_type::ENEMY_TEAM)) u->set_state_idle(true);
  return true;
}

// The slot is stored unchecked, and -1 marks no active pet. False means in_team was neither side.
bool battle_info_mgr::set_current_party_slot(team_type in_team, int in_slot) {
  if (in_team == team_type::MY_TEAM) {
    current_party_slot_my = in_slot;
    return true;
  }
  if (in_team == team_type::ENEMY_TEAM) {
    current_party_slot_enemy = in_slot;
    return true;
  }
  return false;
}

int battle_info_mgr::get_current_party_slot(team_type in_team) const {
  switch (in_team) {
    case team_type::MY_TEAM: return current_party_slot_my;
    case team_type::ENEMY_TEAM: return current_party_slot_enemy;
    default: return -1;
  }
}

std::shared_ptr<ns_unit::pet::pet_info> battle_info_mgr::get_pet_info(team_type in_team) const {
  if (in_team != team_type::MY_TEAM && in_team != team_type::ENEMY_TEAM) return nullptr;
  const int slot = get_current_party_slot(in_team);
  // A negative slot is never passed to the party. The answer can still be null, which is why the
  // index getters below test it.
  return slot >= 0 ? ns_seam::ask<ns_unit::pet::party_questions>().party_pet_info(in_team, slot) : nullptr;
}

// The position in the side's pet list, not to be mixed up with get_pet_index, which gives the
// table index of the same pet.
int battle_info_mgr::get_pet_list_index(team_type in_team) const {
  const auto pet = get_pet_info(in_team);
  return pet ? pet->list_index() : -1;
}

int battle_info_mgr::get_pet_index(team_type in_team) const {
  const auto pet = get_pet_info(in_team);
  return pet ? pet->pet_index() : -1;
}

}  // namespace ns_battle
