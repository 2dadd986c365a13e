/*
 * Carries out one command for one side of the turn battle. Each command looks up the living units
 * it needs and returns false before it changes MP or dispatches anything if one is missing. It
 * then applies the MP change, sets effects, and reports to the battle's managers. A wait or stun
 * of the attacking side passes the turn, while the defending side's wait, stun, dodge or defence
 * is sent on as the answer to the attack. No method keeps state here between calls.
 */
#include "game/turn_battle/frame/util_control.h"

#include <memory>

#include "game/battle/battle_event_mgr.h"
#include "game/battle/battle_info_mgr.h"
#include "game/battle/battle_mgr.h"
#include "game/battle/buff/buff_mgr.h"
#include "game/battle/skill_obj/skill_obj_mgr.h"
#include "game/battle/team/team.h"
#include "game/ui/notice/notice.h"
#include "game/units/skill/skill_info.h"
#include "game/units/skill/skill_mgr.h"
#include "game/units/unit/unit.h"
#include "game/units/unit/unit_mgr.h"

namespace ns_scene_control {

namespace {

using team_type = ns_team::team_enum::team_type;

// The unit is asked for anew by every command and may be null, so callers test it before use.
ns_unit::unit* alive_unit(team_type in_team) {
  return ns_unit::unit_mgr::instance().get_alive_unit(static_cast<int>(in_team));
}

team_type opponent(team_type in_team) { return ns_battle::battle_mgr::get_opponent_team_type(in_team); }

}  // namespace

// A cost equal to the MP is payable: 30 MP covers a cost of 30, since 30 - 30 is 0, but not 31. A
// cost of 0 passes for a living unit, and a negative one is refused because paying it would add
// MP.
bool util_control::can_pay_mp(const ns_unit::unit* in_unit, int in_mp) {
  return in_unit && !in_unit->is_dead() && in_mp >= 0 && in_unit->hp() > 0 && in_unit->mp() - in_mp >= 0;
}

// The order matters: find both units, check the cost, make the buff, and only then take the MP and
// mark the skill as used. A new reason to refuse belongs above the sub_mp call.
bool util_control::do_skill_internal(team_type in_team, ns_skill::skill_info* in_skill,
                                     E::command_turn in_command_turn) const {
  if (in_team == team_type::NONE || !in_skill) return false;
  ns_unit::unit* user = alive_unit(in_team);
  if (!user) return false;
  // A buff works on the user's own side; every other skill on the opponent.
  const bool is_buff = in_skill->buff_type() == 0;
  // With buff_type() 0 the target is looked up on the user's own side. With any other value, such
  // as the 1 of a debuff, it is looked up on the opposing side.
  const team_type target_team = is_buff ? in_team : opponent(in_team);
  ns_unit::unit* target = alive_unit(target_team);
  if (!target) return false;
  const std::vector<ns_unit::unit*> targets{target};

  // Nothing is spent on a command that is refused: the cost is checked
  // first, and a buff is made before its MP is taken.
  if (!can_pay_mp(user, in_skill->mp())) {
    ns_notice::notice_mgr::instance().show_error_notice("MP_SHORTAGE_WARNING");
    return false;
  }
  // This is a separate test from is_buff: that one picked the side, this one decides whether a
  // buff must be made at all.
  if (in_skill->is_type_buff()) {
    std::vector<ns_unit::unit_play_data*> play_targets;
    auto* side = ns_battle::battle_mgr::instance().get_team(target_team);
    // Without a team object the list stays empty, and make_buff alone decides whether the command
    // goes on.
    if (side) play_targets.push_back(side->get_unit_play_data(target->unit_list_index()));
    // The buff gets its own copy, taken before use_skill() runs on the original.
    auto copy = std::make_shared<ns_skill::skill_info>(*in_skill);
    if (!ns_buff::buff_mgr::instance().make_buff(copy, play_targets)) {
      ns_notice::notice_mgr::instance().show_error_notice("");
      return false;
    }
  }
  user->sub_mp(in_skill->mp());
  in_skill->use_skill();
  ns_skill::skill_mgr::instance().dispatch_skill_use_after(in_team);

  auto& info = ns_battle::battle_info_mgr::instance();
  // This copy is taken after use_skill(), so it carries the skill as it stands after the use. The
  // battle info and the skill object below are given the same copy.
  auto in_play = std::make_shared<ns_skill::skill_info>(*in_skill);
  // Any value other than DEFENSE is handled as an attack, for the stored skill and for the cut
  // text.
  const bool is_defense = in_command_turn == E::command_turn::DEFENSE;
  if (is_defense) {
    info.set_skill_info_defense(in_play);
  } else {
    info.set_skill_info_attack(in_play);
  }
  ns_battle::battle_event_mgr::instance().dispatch_cut_show(in_team, is_defense ? CUT_TEXT_DEFENSE : CUT_TEXT_ATTACK);
  // A debuff's object starts from its target.
  ns_unit::unit* from = in_skill->buff_type() == 1 ? target : user;
  // The result is only that of making the skill object. The MP, the use and the stored skill info
  // stay as set above whatever it returns.
  return ns_skill_obj::skill_obj_mgr::instance().make_skill(from, targets, in_play, -1);
}

// Passing the same team twice means that the attacker waits, and in_skill_attack may then be null.
// With two different teams the defender waits, and both a living attacker and the attack's skill
// are required.
bool util_control::do_wait(team_type in_team_attack, team_type in_team_wait,
                           const ns_skill::skill_info* in_skill_attack) const {
  ns_unit::unit* waiting = alive_unit(in_team_wait);
  if (!waiting) return false;
  if (in_team_attack == in_team_wait) {
    do_wait_internal(waiting);
    return ns_battle::battle_info_mgr::instance().do_turn_next(team_type::NONE, TURN_PASS_DELAY);
  }
  ns_unit::unit* attacker = alive_unit(in_team_attack);
  if (!attacker || !in_skill_attack) return false;
  // The damage is calculated before do_wait_internal, so a failure here leaves the waiting unit
  // without the MP gain.
  if (!ns_battle::battle_mgr::instance().calc_damage(attacker->stat(), waiting->stat(), in_skill_attack,
                                                     waiting->property(), true))
    return false;
  do_wait_internal(waiting);
  return ns_battle::battle_event_mgr::instance().dispatch_command_selected_defense_etc(E::command_type::WAIT,
                                                                                      DEFENSE_ETC_DELAY);
}

bool util_control::do_wait_internal(ns_unit::unit* in_unit) const {
  if (!in_unit) return false;
  // Waiting pays MP back, with one amount for AI units and another for the rest.
  in_unit->add_mp(in_unit->is_ai() ? E::MP_ADD_WAIT_AI : E::MP_ADD_WAIT);
  in_unit->set_effect_heal_visible(true);
  in_unit->set_effect_charge_visible(false);
  auto& events = ns_battle::battle_event_mgr::instance();
  events.dispatch_state_refresh(E::state::WAIT, static_cast<team_type>(in_unit->team()));
  events.dispatch_command_visible(false);
  return true;
}

// A stun neither costs nor adds MP, and it needs no attack skill.
bool util_control::do_stun(team_type in_team_attack, team_type in_team_stun) const {
  ns_unit::unit* stunned = alive_unit(in_team_stun);
  if (!stunned) return false;
  stunned->set_effect_charge_visible(false);
  auto& events = ns_battle::battle_event_mgr::instance();
  events.dispatch_state_refresh(E::state::STUN, in_team_stun);
  events.dispatch_command_visible(false);
  // A stunned attacker has no attack to answer, so the turn passes; a stunned defender still has
  // to be reported as the answer.
  if (in_team_attack == in_team_stun)
    return ns_battle::battle_info_mgr::instance().do_turn_next(team_type::NONE, TURN_PASS_DELAY);
  return events.dispatch_command_selected_defense_etc(E::command_type::STUN, DEFENSE_ETC_DELAY);
}

bool util_control::do_dodge(team_type in_team_attack, team_type in_team_defense,
                            const ns_skill::skill_info* in_skill_attack) const {
  ns_unit::unit* attacker = alive_unit(in_team_attack);
  ns_unit::unit* defender = alive_unit(in_team_defense);
  if (!in_skill_attack || !attacker || !defender) return false;
  // sub_mp both tests and takes the cost, so it comes after the unit checks and before the
  // dispatches: a refused dodge announces nothing.
  if (!defender->sub_mp(E::MP_NEED_DODGE)) return false;
  auto& events = ns_battle::battle_event_mgr::instance();
  events.dispatch_state_refresh(E::state::DODGE, in_team_defense);
  events.dispatch_command_visible(false);
  return events.dispatch_command_selected_defense_etc(E::command_type::DODGE, DEFENSE_ETC_DELAY);
}

bool util_control::do_defense(team_type in_team_attack, team_type in_team_defense,
                              const ns_skill::skill_info* in_skill_attack) const {
  ns_unit::unit* attacker = alive_unit(in_team_attack);
  ns_unit::unit* defender = alive_unit(in_team_defense);
  if (!in_skill_attack || !attacker || !defender) return false;
  // The comparison runs first, so sub_mp is not called on a unit that is short. Exactly
  // MP_NEED_DEFENSE is enough.
  if (defender->mp() < E::MP_NEED_DEFENSE || !defender->sub_mp(E::MP_NEED_DEFENSE)) return false;
  defender->set_effect_defense_visible(true);
  defender->set_effect_charge_visible(false);
  auto& events = ns_battle::battle_event_mgr::instance();
  events.dispatch_state_refresh(E::state::DEFENSE, in_team_defense);
  events.dispatch_command_visible(false);
  return events.dispatch_command_selected_defense_etc(E::command_type::DEFENSE, DEFENSE_ETC_DELAY);
}

}  // namespace ns_scene_control
