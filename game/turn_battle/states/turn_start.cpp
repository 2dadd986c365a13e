/*
 * Opens the fight and takes each side through its command step. READY compares agility, records
 * the first attacker and hands over to the controller once no boss warning is showing. The
 * player's turn state and the enemy's ready state both call start_command_step on entry, so the
 * enemy has its MP and aged buffs before TURN_ENEMY chooses. Chosen commands leave as events on
 * the battle event bus. Fighters are looked up by team whenever they are needed, not kept between
 * calls.
 */
#include "game/turn_battle/states/turn_start.h"

#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "game/battle/battle_event_mgr.h"
#include "game/battle/battle_info_mgr.h"
#include "game/battle/battle_mgr.h"
#include "game/battle/buff/buff_mgr.h"
#include "game/battle/team/team.h"
#include "game/battle/team/util_make.h"
#include "game/core/delay_timer/delay_timer.h"
#include "game/core/event/game_event_mgr.h"
#include "game/core/game_info_mgr.h"
#include "game/core/game_mgr.h"
#include "game/core/lang/lang_mgr.h"
#include "game/core/scene/scene_questions.h"
#include "game/core/seam/seam.h"
#include "game/fx/camera/camera_split.h"
#include "game/turn_battle/ui/hud.h"
#include "game/ui/notice/notice.h"
#include "game/units/pet/pet_mgr.h"
#include "game/units/skill/skill_info.h"
#include "game/units/skill/skill_mgr.h"
#include "game/units/stat/unit_stat.h"
#include "game/units/unit/unit.h"
#include "game/units/unit/unit_mgr.h"
#include "game/units/unit/unit_play_view.h"

namespace ns_scene_control {

using team_type = ns_team::team_enum::team_type;
using E = ns_battle::battle_enum;

namespace {

// Can return null, for instance when the side has no living fighter.
ns_unit::unit* alive_unit(team_type in_team) {
  return ns_unit::unit_mgr::instance().get_alive_unit(static_cast<int>(in_team));
}

// Travels through the split camera event as a plain int and is cast back to the side camera's
// target type there, so the two must keep the same numbering.
constexpr int UNIT_CAMERA_TARGET_UNIT = 0;

// A boss warning standing over the field.
bool is_boss_warning_shown() {
  const engine::runtime* rt = engine::runtime::current_or_null();
  // Without a running engine there is nothing to wait for, so READY is not held up.
  if (!rt) return false;
  for (const auto* list : rt->find_components<ns_scene_ingame::ui_effect_list>())
    if (list->game_obj_boss_appear()) return true;
  return false;
}

}  // namespace

// A side can come here more than once in a turn, first to attack and later to answer a counter.
// The flag lets only the first call age the buffs, while MP is added on each call: two steps in
// one turn mean one ageing and two MP gains. The flag is set here but not cleared here.
bool start_command_step(team_type in_team) {
  auto& info = ns_battle::battle_info_mgr::instance();
  // Must stay a reference, so that the write below lands in battle_info_mgr and not in a local
  // copy.
  bool& did_action =
      in_team == team_type::MY_TEAM ? info.did_action_this_turn_team_my : info.did_action_this_turn_team_enemy;
  if (!did_action) {
    did_action = true;
    ns_buff::buff_mgr::instance().update_buff_turn(static_cast<int>(in_team));
  }
  return ns_team::team_mgr::instance().mp_add(in_team, E::MP_ADD_TURN);
}

// --- READY ---------------------------------------------------------------------------------------------------

team_type state_ready::find_first_attacker() {
  // A missing fighter or missing stats count as agility 0.
  const auto agility = [](team_type t) {
    ns_unit::unit* u = alive_unit(t);
    return u && u->stat() ? u->stat()->agility() : 0;
  };
  // With 12 against 12 the enemy starts; the player needs at least 13 to go first.
  return agility(team_type::ENEMY_TEAM) >= agility(team_type::MY_TEAM) ? team_type::ENEMY_TEAM : team_type::MY_TEAM;
}

void state_ready::enter(state_owner* in_scene) {
  if (!as_control(in_scene)) return;
  reset_hold();
  auto& units = ns_unit::unit_mgr::instance();
  units.ani_idle(static_cast<int>(team_type::MY_TEAM));
  units.ani_idle(static_cast<int>(team_type::ENEMY_TEAM));
  ns_battle::battle_mgr::instance().set_battle_ready();
  // The maze's boss stage opens under the boss warning.
  if (ns_seam::ask<ns_scene::scene_questions>().is_current_scene_dungeon_maze() &&
      ns_team::util_make_reserved_dungeon_maze().is_boss_battle())
    game_event_mgr::instance().dispatch_effect_boss_appear_visible(true, false);
  // The attacker has to be settled here, before execute asks the controller to refresh the turn.
  ns_battle::battle_info_mgr::instance().do_turn_next(find_first_attacker(), -1.0f);
}

// The order of the tests matters: advance is not reached while the warning shows, so that time
// does not count towards the hold. With TIME_TOTAL at 0 the hold adds no wait of its own.
void state_ready::execute(state_owner* in_scene, float) {
  auto* s = as_control(in_scene);
  // The first command waits until the boss warning has gone, so that the
  // menu never comes up under it.
  if (!s || is_boss_warning_shown() || !advance(game_mgr::instance().time_elapsed_origin(), TIME_TOTAL)) return;
  ns_unit::unit* mine = alive_unit(team_type::MY_TEAM);
  // Without a living fighter the player must first bring in another pet, so no turn is started.
  if (!mine || mine->is_dead()) {
    s->change_state(state_type::PET_CHANGE_MY);
    return;
  }
  if (auto* c = s->controller_concrete()) c->refresh_turn();
}

// --- TURN_MY ---------------------------------------------------------------------------------------------------

void state_turn_my::enter(state_owner* in_scene) {
  if (!as_control(in_scene)) return;
  ns_unit::unit* mine = alive_unit(team_type::MY_TEAM);
  // Leaving here means no MP, no buff ageing and no menu for this step.
  if (!mine) return;
  start_command_step(team_type::MY_TEAM);
  mine->ani_idle(true, false);
  ns_unit::unit_mgr::instance().move_unit_base(mine, E::UNIT_MOVE_TIME_BASE, 0.0f, 0.0f);
  ns_unit::pet::pet_mgr::instance().dispatch_state_refresh(-1);
  ns_camera::camera_split_mgr::instance().dispatch_mode_set(TEAM_TYPE, UNIT_CAMERA_TARGET_UNIT, false);
  auto& events = ns_battle::battle_event_mgr::instance();
  events.dispatch_state_refresh(E::state::COMMAND_MY, team_type::NONE);
  // Tested after start_command_step, so it sees the fighter once this turn's buff ageing is done.
  if (mine->is_stun_ing()) {
    // A stunned player gets no menu: the stun is the command, after a second of real time.
    ns_delay_timer::delay_timer_helper::instance().start_using_sec(
        DELAY_KEY_STUN, STUN_DELAY, true, [](const obj_list& in_list) { raise_stun(in_list); }, nullptr, true);
    // Keeps the menu and the advice away while the stun delay runs.
    return;
  }
  events.dispatch_command_visible(true);
  // find_advice marks the advice as shown, so call it only when its text will be displayed.
  if (const std::string advice = find_advice(); !advice.empty()) events.dispatch_talk_advice_show(advice);
}

void state_turn_my::onStun(const obj_list& in_list) { raise_stun(in_list); }

void state_turn_my::raise_stun(const obj_list&) {
  ns_battle::battle_event_mgr::instance().dispatch_command_select(team_type::MY_TEAM, E::command_type::STUN, nullptr);
}

// Picks at most one advice per step, in the order capture, wait, defence. Each has its own flag in
// game_info_mgr and is given once; an advice passed over in this step keeps its flag unset and can
// still come in a later one.
std::string state_turn_my::find_advice() {
  auto& game = game_info_mgr::instance();
  auto& info = ns_battle::battle_info_mgr::instance();
  ns_unit::unit* mine = alive_unit(team_type::MY_TEAM);
  ns_unit::unit* theirs = alive_unit(team_type::ENEMY_TEAM);
  const char* key = nullptr;
  // Capture is advised only while the player is the attacker and the living enemy is at 30% HP or
  // less: 25 of 100 qualifies, 35 of 100 does not.
  const bool capture_proper = info.current_turn_team_type_attack == team_type::MY_TEAM && info.is_capture_enable() &&
                              theirs && !theirs->is_dead() && theirs->unit_play_data() &&
                              theirs->unit_play_data()->hp_ratio() <= 0.3f;
  if (!game.did_show_advice_capture() && capture_proper) {
    game.set_did_show_advice_capture(true);
    key = "TALK_ADVICE_CAPTURE";
  } else {
    // A null list, as when there is no fighter, counts as having no usable skill.
    const auto usable = mine ? mine->make_skill_enable_list(false) : nullptr;
    const bool has_usable = usable && !usable->empty();
    // The wait advice in the else branch needs both conditions to fail: not yet shown, and no
    // usable skill. Otherwise the defence advice gets its chance, provided this step answers an
    // attack.
    if (game.did_show_advice_wait() || has_usable) {
      if (!game.did_show_advice_turn_1() && info.current_turn_command == E::command_turn::DEFENSE) {
        game.set_did_show_advice_turn_1(true);
        key = "TALK_ADVICE_1";
      }
    } else {
      game.set_did_show_advice_wait(true);
      key = "TALK_ADVICE_WAIT";
    }
  }
  return key ? lang_mgr::instance().get_text(key) : std::string();
}

void state_turn_my::exit(state_owner* in_scene) {
  if (!as_control(in_scene)) return;
  if (ns_unit::unit* mine = alive_unit(team_type::MY_TEAM)) {
    mine->set_effect_charge_visible(false);
    // One levelled-up skill is announced at each exit.
    if (auto* play = mine->unit_play_data()) {
      // Only the first levelled-up slot is handled. If slots 1 and 3 both levelled up, slot 1 is
      // announced now and slot 3 keeps its mark until the next exit.
      for (int slot = 0; slot < 4; ++slot) {
        ns_skill::skill_info* skill = play->get_skill_info_using_order(slot);
        if (!skill || !skill->did_levelup()) continue;
        // Without this reset the same skill would be announced again at every exit.
        skill->reset_did_levelup();
        ns_notice::notice_mgr::instance().show_notice_skill_levelup(
            skill->index(), skill->name(), ns_skill::skill_mgr::instance().get_pic(skill->index()));
        break;
      }
    }
  }
  auto& events = ns_battle::battle_event_mgr::instance();
  // Sent after a stun as well, although the menu was not opened then.
  events.dispatch_command_visible(false);
  events.dispatch_state_refresh(E::state::IDLE, team_type::MY_TEAM);
}

// --- TURN_ENEMY_READY -----------------------------------------------------------------------------------------------

void state_turn_enemy_ready::enter(state_owner* in_scene) {
  if (!as_control(in_scene)) return;
  reset_hold();
  start_command_step(team_type::ENEMY_TEAM);
  if (ns_unit::unit* theirs = alive_unit(team_type::ENEMY_TEAM)) {
    theirs->ani_idle(true, false);
    // Stays on for the whole pause; exit switches it off.
    theirs->set_effect_charge_visible(true);
    ns_unit::unit_mgr::instance().move_unit_base(theirs, E::UNIT_MOVE_TIME_BASE, 0.0f, 0.0f);
  }
  ns_camera::camera_split_mgr::instance().dispatch_mode_set(TEAM_TYPE, UNIT_CAMERA_TARGET_UNIT, false);
  ns_battle::battle_event_mgr::instance().dispatch_state_refresh(E::state::COMMAND_ENEMY, team_type::NONE);
}

void state_turn_enemy_ready::execute(state_owner* in_scene, float in_time_elapsed) {
  auto* s = as_control(in_scene);
  if (s && advance(in_time_elapsed, TOTAL_TIME)) s->change_state(state_type::TURN_ENEMY);
}

void state_turn_enemy_ready::exit(state_owner* in_scene) {
  if (!as_control(in_scene)) return;
  // Looked up again because the fighter may have gone since enter.
  if (ns_unit::unit* theirs = alive_unit(team_type::ENEMY_TEAM)) theirs->set_effect_charge_visible(false);
  ns_battle::battle_event_mgr::instance().dispatch_state_refresh(E::state::IDLE, team_type::NONE);
}

// --- TURN_ENEMY ------------------------------------------------------------------------------------------------------

void state_turn_enemy::enter(state_owner* in_scene) {
  // Asks for the controller and not just the scene, since a command raised without one would have
  // nobody to execute it.
  if (!controller_of(in_scene)) return;
  ns_unit::unit* theirs = alive_unit(team_type::ENEMY_TEAM);
  if (!theirs) return;
  auto& events = ns_battle::battle_event_mgr::instance();
  // No extra delay as on the player's side: the ready state has already held the scene for its
  // pause.
  if (theirs->is_stun_ing()) {
    events.dispatch_command_select(team_type::ENEMY_TEAM, E::command_type::STUN, nullptr);
    return;
  }
  auto& info = ns_battle::battle_info_mgr::instance();
  // Null when the enemy opens the turn, set when it must answer an attack. The same test is passed
  // to find_skill as its last argument.
  const ns_skill::skill_info* attack = info.skill_info_attack().get();
  ns_skill::skill_info* skill = ns_unit::unit_mgr::instance().find_skill(
      theirs, alive_unit(team_type::MY_TEAM), attack, static_cast<int>(team_type::ENEMY_TEAM), attack != nullptr);
  // Falls back from skill to defence to wait. Answering an attack without a skill, the enemy
  // defends if its MP reaches MP_NEED_DEFENSE and waits if it is one short. When it opens the turn
  // without a skill it waits, however much MP it has.
  if (skill) {
    events.dispatch_command_select(team_type::ENEMY_TEAM, E::command_type::SKILL, skill);
  } else if (attack && theirs->mp() >= E::MP_NEED_DEFENSE) {
    events.dispatch_command_select(team_type::ENEMY_TEAM, E::command_type::DEFENSE, nullptr);
  } else {
    events.dispatch_command_select(team_type::ENEMY_TEAM, E::command_type::WAIT, nullptr);
  }
}

}  // namespace ns_scene_control
