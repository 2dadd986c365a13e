/*
 * Drives a turn battle by turning events into state changes. The controller listens to battle,
 * capsule, pet, talk and camera events and asks its scene for the next state, while turn data such
 * as the attacking team and the chosen skills is shared through battle_info_mgr. A command leads
 * to an animation state or to a util_control_ action; a turn end event waits out its delay, judges
 * both teams, then starts the next turn, asks for a pet change or ends the battle. init must run
 * before commands arrive, since it creates the helpers they use.
 */
#include "game/turn_battle/frame/scene_control.h"

#include "game/battle/battle_event_mgr.h"
#include "game/battle/battle_info_mgr.h"
#include "game/battle/battle_mgr.h"
#include "game/battle/capsule/capsule_mgr.h"
#include "game/battle/team/util_team.h"
#include "game/core/delay_timer/delay_timer.h"
#include "game/core/event/game_event_mgr.h"
#include "game/core/game_info_mgr.h"
#include "game/core/game_mgr.h"
#include "game/core/log_mgr.h"
#include "game/core/util_mgr.h"
#include "game/fx/camera/camera_split.h"
#include "game/turn_battle/frame/battle_mode_questions.h"
#include "game/turn_battle/frame/battle_trace.h"
#include "game/turn_battle/frame/util_control.h"
#include "game/turn_battle/frame/util_pos.h"
#include "game/turn_battle/states/talk.h"
#include "game/units/pet/pet_info.h"
#include "game/units/pet/pet_mgr.h"
#include "game/units/skill/skill_info.h"
#include "game/units/unit/unit.h"
#include "game/units/unit/unit_mgr.h"

namespace ns_scene_control {

using team_type = ns_team::team_enum::team_type;
using E = ns_battle::battle_enum;

// --- the control scene -----------------------------------------------------------------------------------

bool scene_control_abstract::init_internal() {
  // A missing target is only logged and start-up still succeeds; set_split_view_target_visible
  // then returns false and changes nothing.
  if (!game_obj_split_view_target_) log_mgr::instance().log(TAG(), "game_obj_split_view_target is not set");
  set_split_view_target_visible(false);
  return true;
}

bool scene_control_abstract::set_split_view_target_visible(bool in_is_visible) {
  if (!game_obj_split_view_target_) return false;
  game_obj_split_view_target_->set_active(in_is_visible);
  return true;
}

void scene_control_abstract::dispose() {
  // The enemy index is kept in the shared manager, not in the scene, so it would outlast the scene
  // without this reset.
  ns_battle::battle_info_mgr::instance().reset_enemy_index();
  ns_scene_ingame::scene_ingame_abstract::dispose();
}

bool scene_control_abstract::set_state_after_reset(bool) {
  // Without a background to wait for the battle starts at once.
  if (!refresh_bg()) {
    ns_scene_ingame::trace_wait_timeout(TAG(), "no background to load");
    return start_first_state();
  }
  // With a background on its way the first state has to wait; set_bg_load_succ or onBgLoadTimeout
  // starts it later.
  return true;
}

bool scene_control_abstract::set_bg_load_succ() {
  ns_scene_ingame::scene_ingame_abstract::set_bg_load_succ();
  return start_first_state();
}

void scene_control_abstract::onBgLoadTimeout(int in_bg_index) {
  ns_scene_ingame::scene_ingame_abstract::onBgLoadTimeout(in_bg_index);
  start_first_state();
}

// Starts the battle at most once, whichever of the three paths arrives first: no background,
// background loaded, or load timed out. It acts only while the state is still -1. If a timeout has
// already moved the scene to SETTING (2), a background that finishes late gets false here and the
// battle does not begin again.
bool scene_control_abstract::start_first_state() {
  if (current_state_type() != -1) return false;
  return change_state(state_type::SETTING);
}

// --- the turn-battle controller -------------------------------------------------------------------------------

controller_control_abstract::controller_control_abstract(scene_control_abstract* in_scene)
    : ns_scene_ingame::controller_abstract(in_scene) {}

// Defined here because destroying the helpers needs the full types of util_pos and util_control,
// which this file includes.
controller_control_abstract::~controller_control_abstract() = default;

// Gives null when there is no scene or it is of another kind. The event handlers use that as their
// sign to do nothing.
scene_control_abstract* controller_control_abstract::scene_concrete() const {
  return dynamic_cast<scene_control_abstract*>(scene());
}

void controller_control_abstract::init() {
  ns_scene_ingame::controller_abstract::init();
  // Until both helpers exist the position methods return false, selected commands are dropped and
  // calc_end_result answers ERROR.
  util_pos_ = std::make_unique<util_pos>();
  util_control_ = std::make_unique<util_control>();
}

bool controller_control_abstract::add_event() {
  // When the base refuses, nothing below is registered either, so the two sets of handlers stay in
  // step. Each handler added here needs its matching removal in remove_event.
  if (!ns_scene_ingame::controller_abstract::add_event()) return false;
  auto& game = game_event_mgr::instance();
  game.event_stage_reset.add(this, &controller_control_abstract::onStageReset);
  game.event_reward_select_succ.add(this, &controller_control_abstract::onRewardSelectSucc);
  auto& battle = ns_battle::battle_event_mgr::instance();
  battle.event_command_select.add(this, &controller_control_abstract::onBattleCommandSelect);
  battle.event_command_selected_defense_etc.add(this, &controller_control_abstract::onBattleCommandSelectedDefenseEtc);
  battle.event_turn_end.add(this, &controller_control_abstract::onBattleTurnEnd);
  battle.event_escape_state_refresh.add(this, &controller_control_abstract::onEscapeStateRefresh);
  battle.event_capture_state_refresh.add(this, &controller_control_abstract::onCaptureStateRefresh);
  battle.event_capture_succ.add(this, &controller_control_abstract::onBattleCaptureSucc);
  battle.event_pet_change_succ.add(this, &controller_control_abstract::onPetChangeSucc);
  battle.event_pet_change_fail.add(this, &controller_control_abstract::onPetChangeFail);
  talk_events::instance().event_talk_end.add(this, &controller_control_abstract::onTutoEnd);
  battle.event_command_normal_show.add(this, &controller_control_abstract::onCommandNormalShow);
  battle.event_command_skill_show.add(this, &controller_control_abstract::onCommandSkillShow);
  ns_camera::camera_split_mgr::instance().event_view_target_visible.add(
      this, &controller_control_abstract::onCameraSplitViewTargetVisible);
  auto& capsules = ns_capsule::capsule_mgr::instance();
  capsules.event_capsule_closed.add(this, &controller_control_abstract::onCapsuleClosed);
  capsules.event_ani_end_capture.add(this, &controller_control_abstract::onCapsuleAniEndCapture);
  // This event takes a function and hands back a key instead of matching object and method, so the
  // key has to be kept for remove_event. The function holds a ref and tests it on each call,
  // because the controller may be gone by then.
  engine::ref<controller_control_abstract> self(this);
  pet_change_start_key_ = ns_unit::pet::pet_mgr::instance().event_change_state_start.join(
      [self](const std::shared_ptr<ns_unit::pet::pet_info>& in_pet) {
        if (self) self->onPetChangeStateStart(in_pet);
      });
  return true;
}

bool controller_control_abstract::remove_event() {
  if (!ns_scene_ingame::controller_abstract::remove_event()) return false;
  auto& game = game_event_mgr::instance();
  game.event_stage_reset.remove(this, &controller_control_abstract::onStageReset);
  game.event_reward_select_succ.remove(this, &controller_control_abstract::onRewardSelectSucc);
  auto& battle = ns_battle::battle_event_mgr::instance();
  battle.event_command_select.remove(this, &controller_control_abstract::onBattleCommandSelect);
  battle.event_command_selected_defense_etc.remove(this,
                                                   &controller_control_abstract::onBattleCommandSelectedDefenseEtc);
  battle.event_turn_end.remove(this, &controller_control_abstract::onBattleTurnEnd);
  battle.event_escape_state_refresh.remove(this, &controller_control_abstract::onEscapeStateRefresh);
  battle.event_capture_state_refresh.remove(this, &controller_control_abstract::onCaptureStateRefresh);
  battle.event_capture_succ.remove(this, &controller_control_abstract::onBattleCaptureSucc);
  battle.event_pet_change_succ.remove(this, &controller_control_abstract::onPetChangeSucc);
  battle.event_pet_change_fail.remove(this, &controller_control_abstract::onPetChangeFail);
  talk_events::instance().event_talk_end.remove(this, &controller_control_abstract::onTutoEnd);
  battle.event_command_normal_show.remove(this, &controller_control_abstract::onCommandNormalShow);
  battle.event_command_skill_show.remove(this, &controller_control_abstract::onCommandSkillShow);
  ns_camera::camera_split_mgr::instance().event_view_target_visible.remove(
      this, &controller_control_abstract::onCameraSplitViewTargetVisible);
  auto& capsules = ns_capsule::capsule_mgr::instance();
  capsules.event_capsule_closed.remove(this, &controller_control_abstract::onCapsuleClosed);
  capsules.event_ani_end_capture.remove(this, &controller_control_abstract::onCapsuleAniEndCapture);
  ns_unit::pet::pet_mgr::instance().event_change_state_start.leave(pet_change_start_key_);
  // Back to -1, so that the key of a subscription already left is not kept.
  pet_change_start_key_ = -1;
  return true;
}

// The second argument goes on to the scene unchanged. Handlers that belong to one step of the
// battle pass the state they expect to leave, so that an event arriving late does not pull the
// battle out of another state.
bool controller_control_abstract::change_state(int in_type, int in_check_current_type) {
  auto* s = scene_concrete();
  return s && s->change_state(in_type, in_check_current_type);
}

int controller_control_abstract::current_state_type() const {
  auto* s = scene_concrete();
  // Without a scene the answer is -1, the value of NONE, which equals no real state.
  return s ? s->current_state_type() : -1;
}

bool controller_control_abstract::is_result_mode() const {
  return is_state(state_type::CLEAR) || is_state(state_type::FAIL);
}

bool controller_control_abstract::set_clear() { return change_state(state_type::CLEAR); }
bool controller_control_abstract::set_fail() { return change_state(state_type::FAIL); }

void controller_control_abstract::onGameStart() {
  log_mgr::instance().log(TAG(), "game start");
  game_info_mgr::instance().set_is_pause(false);
}

// Giving up takes the same way out as a defeat, without counting the living units first.
void controller_control_abstract::onGiveup() { set_fail(); }

bool controller_control_abstract::take_dead_reward(const ns_unit::unit_dead_data* in_dead_data) {
  // Only reports whether a reward helper and the data of the dead unit are both there; nothing is
  // handed out at this level.
  return util_reward() != nullptr && in_dead_data != nullptr;
}

void controller_control_abstract::onTouchBackBtn() {
  // While the skill list is open, back returns to the normal commands and stops there. The base's
  // own handling of the button runs only outside that list.
  if (ns_battle::battle_info_mgr::instance().current_command_ui_type == E::command_ui_type::SKILL) {
    ns_battle::battle_event_mgr::instance().dispatch_command_normal_show();
    return;
  }
  ns_scene_ingame::controller_abstract::onTouchBackBtn();
}

bool controller_control_abstract::set_pos_info_default() { return util_pos_ && util_pos_->set_pos_info_default(); }

bool controller_control_abstract::set_pos_unit_default(team_type in_team) {
  return util_pos_ && util_pos_->set_pos_unit_default(in_team);
}

// Works out how the attacking skill fares against the defence and leaves the answer in
// current_turn_battle_result. A side without a living unit passes an empty property rather than 0,
// so the calculation can tell a missing unit from a property of 0. A skill that is not set goes in
// as a null pointer.
bool controller_control_abstract::do_turn_result_skill() {
  auto& info = ns_battle::battle_info_mgr::instance();
  auto& units = ns_unit::unit_mgr::instance();
  const team_type attack = info.current_turn_team_type_attack;
  ns_unit::unit* unit_attack = units.get_alive_unit(static_cast<int>(attack));
  ns_unit::unit* unit_defense = units.get_alive_unit(static_cast<int>(info.current_turn_team_type_defense()));
  std::optional<int> property_attack, property_defense;
  if (unit_attack) property_attack = unit_attack->property();
  if (unit_defense) property_defense = unit_defense->property();
  info.current_turn_battle_result = ns_battle::battle_mgr::instance().calc_skill_result(
      info.skill_info_attack().get(), info.skill_info_defense().get(), property_attack, property_defense);
  return true;
}

// --- commands ----------------------------------------------------------------------------------------------------

void controller_control_abstract::onBattleCommandSelect(team_type in_team, E::command_type in_command_type,
                                                        ns_skill::skill_info* in_skill) {
  if (in_team == team_type::NONE || in_command_type == E::command_type::NONE || !util_control_ || !scene_concrete())
    return;
  auto& info = ns_battle::battle_info_mgr::instance();
  // A command from the side that is not being asked is dropped. The two methods below check the
  // team once more against the attacker's or the defender's role.
  if (in_team != info.current_turn_command_team_type()) return;
  if (info.current_turn_command == E::command_turn::DEFENSE) {
    do_command_defense(in_team, in_command_type, in_skill);
  } else {
    do_command_attack(in_team, in_command_type, in_skill);
  }
}

// Carries out the attacker's choice. A skill or an escape changes the state here, while WAIT and
// STUN are left to util_control_. CHANGE only opens the pet choice; the change itself begins when
// the pet manager raises its start event, which onPetChangeStateStart handles. DEFENSE and DODGE
// mean nothing for an attacker and give false.
bool controller_control_abstract::do_command_attack(team_type in_team, E::command_type in_command_type,
                                                    ns_skill::skill_info* in_skill) {
  auto& info = ns_battle::battle_info_mgr::instance();
  if (in_team != info.current_turn_team_type_attack) return false;
  switch (in_command_type) {
    case E::command_type::SKILL:
      if (!in_skill || !ns_battle::battle_mgr::instance().get_team(in_team)) return false;
      // The animation state is entered only after the attack was accepted; a refusal keeps the
      // current state.
      if (!util_control_->do_skill_attack(in_team, in_skill)) return false;
      return change_state(state_type::BATTLE_ANI_ATK);
    // The first team is the attacker and the second the one that acts. Here they are the same, and
    // there is no opposing skill to pass; do_command_defense passes two different teams.
    case E::command_type::WAIT: return util_control_->do_wait(in_team, in_team, nullptr);
    case E::command_type::CHANGE: return ns_unit::pet::pet_mgr::instance().show_change(false);
    case E::command_type::ESCAPE:
      if (is_escape_enable()) return change_state(state_type::ESCAPE);
      return game_mgr::instance().show_not_enable_popup("");
    case E::command_type::STUN: return util_control_->do_stun(in_team, in_team);
    default: return false;
  }
}

bool controller_control_abstract::do_command_defense(team_type in_team, E::command_type in_command_type,
                                                     ns_skill::skill_info* in_skill) {
  auto& info = ns_battle::battle_info_mgr::instance();
  if (in_team != info.current_turn_team_type_defense()) return false;
  const team_type attack = info.current_turn_team_type_attack;
  const ns_skill::skill_info* skill_attack = info.skill_info_attack().get();
  switch (in_command_type) {
    case E::command_type::SKILL:
      // Only an answer by skill insists on an attacking skill. DEFENSE, DODGE and WAIT hand
      // skill_attack on even when it is null.
      if (!skill_attack || !in_skill) return false;
      if (!util_control_->do_skill_defense(in_team, in_skill)) return false;
      return change_state(state_type::BATTLE_ANI_DEF);
    case E::command_type::DEFENSE: return util_control_->do_defense(attack, in_team, skill_attack);
    case E::command_type::DODGE: return util_control_->do_dodge(attack, in_team, skill_attack);
    case E::command_type::WAIT: return util_control_->do_wait(attack, in_team, skill_attack);
    case E::command_type::STUN: return util_control_->do_stun(attack, in_team);
    default: return false;
  }
}

// Finishes a defence whose command type is reported directly. The command is stored and the result
// calculated before BATTLE is entered, because change_state carries only a state number and the
// rest has to be ready in battle_info_mgr.
void controller_control_abstract::onBattleCommandSelectedDefenseEtc(E::command_type in_command_type) {
  if (in_command_type == E::command_type::NONE || !scene_concrete()) return;
  ns_battle::battle_info_mgr::instance().command_type_defense = in_command_type;
  do_turn_result_skill();
  change_state(state_type::BATTLE);
}

// --- turn end ---------------------------------------------------------------------------------------------------

void controller_control_abstract::onBattleTurnEnd(float in_delay) {
  if (scene_concrete()) do_turn_end(in_delay);
}

// Puts off the judging of the turn by in_delay seconds under its own timer key. The ref is tested
// when the time is up, so nothing runs if the controller has gone in the meantime.
bool controller_control_abstract::do_turn_end(float in_delay) {
  engine::ref<controller_control_abstract> self(this);
  return ns_delay_timer::delay_timer_helper::instance().start_using_sec(
      DELAY_KEY_TURN_END, in_delay, false,
      [self](const obj_list&) {
        if (self) self->onDoTurnEnd();
      },
      nullptr, true);
}

// Decides what follows a turn. The player's team is judged first and the enemy only if that gave
// ING, so when both teams have nobody left the result is GAME_END_LOSE, not a win. If the player's
// fighter is down with one more alive and the enemy has none, PET_CHANGE_MY comes first; the
// enemy's defeat is found when onPetChangeSucc calls this method again.
void controller_control_abstract::onDoTurnEnd() {
  auto& events = ns_battle::battle_event_mgr::instance();
  events.dispatch_command_visible(false);
  events.dispatch_state_refresh(E::state::IDLE, team_type::NONE);
  E::end_result result = calc_end_result(team_type::MY_TEAM);
  if (result == E::end_result::ING) result = calc_end_result(team_type::ENEMY_TEAM);
  switch (result) {
    case E::end_result::ING: refresh_turn(); break;
    case E::end_result::PET_CHANGE_MY: change_state(state_type::PET_CHANGE_MY); break;
    case E::end_result::PET_CHANGE_ENEMY:
      // The enemy makers field one creature a battle, so a second one never
      // waits on the bench: with its fighter down the enemy side has lost.
      log_mgr::instance().log_warning(TAG(), "the enemy's fighter is down and no change is made: the battle is won");
      set_clear();
      break;
    case E::end_result::GAME_END_WIN: set_clear(); break;
    case E::end_result::GAME_END_LOSE: set_fail(); break;
    // The state stays as it is when a helper needed for judging was missing.
    case E::end_result::ERROR: break;
  }
}

// Judges one team. A living current unit settles it as ING, and a null unit counts as fallen.
// After that the number of living units decides: with 0 left the player's team gives GAME_END_LOSE
// and the enemy's GAME_END_WIN, while with 2 left the team has to change its fighter.
E::end_result controller_control_abstract::calc_end_result(team_type in_team) const {
  if (!util_control_) return E::end_result::ERROR;
  if (in_team == team_type::NONE) return E::end_result::ING;
  ns_unit::unit* current = ns_unit::unit_mgr::instance().get_alive_unit(static_cast<int>(in_team));
  if (current && !current->is_dead()) return E::end_result::ING;
  auto* util = ns_battle::battle_mgr::instance().get_util_team(in_team);
  if (!util) return E::end_result::ERROR;
  const bool is_my = in_team == team_type::MY_TEAM;
  if (util->alive_unit_count() <= 0) return is_my ? E::end_result::GAME_END_LOSE : E::end_result::GAME_END_WIN;
  return is_my ? E::end_result::PET_CHANGE_MY : E::end_result::PET_CHANGE_ENEMY;
}

// Prepares a fresh attack: the turn data is renewed, both teams' units move to their base places
// and the split view is reset. Hiding the view target is sent as an event, which
// onCameraSplitViewTargetVisible passes to the scene.
bool controller_control_abstract::do_turn_start() {
  ns_battle::battle_info_mgr::instance().do_turn_start();
  auto& units = ns_unit::unit_mgr::instance();
  for (team_type t : {team_type::MY_TEAM, team_type::ENEMY_TEAM})
    units.move_unit_base(static_cast<int>(t), E::UNIT_MOVE_TIME_BASE, 0.0f, 0.0f);
  auto& split = ns_camera::camera_split_mgr::instance();
  split.dispatch_reset();
  split.dispatch_view_target_visible(false);
  return true;
}

// Opens the next command phase. For a defence the attack is already chosen, so units and camera
// are left alone; otherwise do_turn_start sets up a new attack. Whoever has to command then picks
// the state: the enemy goes to TURN_ENEMY_READY, any other value to TURN_MY.
bool controller_control_abstract::refresh_turn() {
  if (!scene_concrete()) return false;
  auto& info = ns_battle::battle_info_mgr::instance();
  if (info.current_turn_command == E::command_turn::DEFENSE) {
    // Without an attacking skill there is nothing to answer. Leaving here keeps the stored defence
    // command and the turn count untouched.
    if (!info.skill_info_attack()) return false;
    // The defence of an earlier turn must not pass for an answer to this attack.
    info.command_type_defense = E::command_type::NONE;
    ++info.turn_count_current;
  } else {
    do_turn_start();
  }
  return change_state(info.current_turn_command_team_type() == team_type::ENEMY_TEAM ? state_type::TURN_ENEMY_READY
                                                                                      : state_type::TURN_MY);
}

// Has its own timer key, apart from the one for the turn end, so the two waits are told apart.
bool controller_control_abstract::set_state_battle_after_delay(float in_delay) {
  engine::ref<controller_control_abstract> self(this);
  return ns_delay_timer::delay_timer_helper::instance().start_using_sec(
      DELAY_KEY_SET_STATE_BATTLE, in_delay, false,
      [self](const obj_list&) {
        if (self) self->set_state_battle();
      },
      nullptr, true);
}

bool controller_control_abstract::set_end(E::end_result in_end_result) {
  if (in_end_result == E::end_result::GAME_END_WIN) return set_clear();
  if (in_end_result == E::end_result::GAME_END_LOSE) return set_fail();
  // ING, ERROR and the pet changes do not end a battle, so they leave the state alone.
  return false;
}

// --- capture, escape, change, camera ----------------------------------------------------------------------------------

void controller_control_abstract::onEscapeStateRefresh(E::escape_state in_state) {
  // A failed escape costs the turn, which passes on with no team named and no delay. A successful
  // one goes to MAKE_ENEMY_TEAM instead of SETTING, so the battle carries on from the making of an
  // enemy without repeating MAKE_MY_TEAM.
  if (in_state == E::escape_state::FAIL) {
    ns_battle::battle_info_mgr::instance().do_turn_next(team_type::NONE, 0.0f);
  } else if (in_state == E::escape_state::SUCC) {
    change_state(state_type::MAKE_ENEMY_TEAM, state_type::ESCAPE);
  }
}

// Walks a capture through TURN_MY, CAPTURE_START, CAPTURE_ING and then CAPTURE_SUCC or
// CAPTURE_FAIL. Each step names the state it must come from: a second START sent during
// CAPTURE_START does not match TURN_MY and has no effect.
void controller_control_abstract::onCaptureStateRefresh(E::capture_state in_state) {
  switch (in_state) {
    case E::capture_state::START: change_state(state_type::CAPTURE_START, state_type::TURN_MY); break;
    case E::capture_state::ING: change_state(state_type::CAPTURE_ING, state_type::CAPTURE_START); break;
    case E::capture_state::SUCC: change_state(state_type::CAPTURE_SUCC, state_type::CAPTURE_ING); break;
    case E::capture_state::FAIL:
      // A scene without a capture controller fails the throw already at its start.
      if (!change_state(state_type::CAPTURE_FAIL, state_type::CAPTURE_ING))
        change_state(state_type::CAPTURE_FAIL, state_type::CAPTURE_START);
      break;
    default: break;
  }
}

// Raised by the closing entry of the popup queue, so the check for a cleared battle waits until
// the capture popups before it are done.
void controller_control_abstract::onBattleCaptureSucc() {
  if (scene_concrete()) check_clear();
}

void controller_control_abstract::onCameraSplitViewTargetVisible(bool in_is_visible) {
  if (auto* s = scene_concrete()) s->set_split_view_target_visible(in_is_visible);
}

void controller_control_abstract::onPetChangeStateStart(const std::shared_ptr<ns_unit::pet::pet_info>& in_pet) {
  if (!in_pet) return;
  // The pet is stored before the state changes, since the new state receives no argument. No
  // current state is required, so a change can begin from TURN_MY by choice or from PET_CHANGE_MY
  // after a fall.
  ns_battle::battle_info_mgr::instance().pet_change_target = in_pet;
  change_state(state_type::PET_CHANGE_ANI);
}

// Places the new unit, then continues according to why it came in. Replacing a fallen one resumes
// the interrupted judging in onDoTurnEnd, where the enemy may still turn out to be beaten. A
// change by choice uses up the turn, and the next one follows with a delay of 1.0.
void controller_control_abstract::onPetChangeSucc(team_type in_team, bool in_is_dead_unit_current) {
  if (!is_state(state_type::PET_CHANGE_ANI)) return;
  set_pos_unit_default(in_team);
  if (in_is_dead_unit_current) {
    onDoTurnEnd();
  } else {
    ns_battle::battle_info_mgr::instance().do_turn_next(team_type::NONE, 1.0f);
  }
}

// Talks of other kinds raise the same event, so the index is tested as well as the TALK state.
void controller_control_abstract::onTutoEnd(int in_tutorial_index, bool) {
  // The trainers leave once their talk is over.
  if (talk_index::is_battle_talk(in_tutorial_index))
    change_state(state_type::DISAPPEAR_TRAINER_BOTH, state_type::TALK);
}

// Unlike a successful change this does not call do_turn_next, so the attempt does not cost the
// player a turn.
void controller_control_abstract::onPetChangeFail() {
  if (!is_state(state_type::PET_CHANGE_ANI)) return;
  // The field is as it was: a living creature takes its turn again, a
  // fainted one is still to be replaced.
  if (ns_unit::unit_mgr::instance().get_alive_unit(static_cast<int>(team_type::MY_TEAM))) {
    change_state(state_type::TURN_MY, state_type::PET_CHANGE_ANI);
  } else {
    change_state(state_type::PET_CHANGE_MY, state_type::PET_CHANGE_ANI);
  }
}

// The charge effect follows the command list on show: the skill list turns it on, and returning to
// the normal commands, also by the back button, turns it off. Outside TURN_MY both events are
// ignored.
void controller_control_abstract::onCommandNormalShow() {
  if (!is_state(state_type::TURN_MY)) return;
  if (auto* u = ns_unit::unit_mgr::instance().get_alive_unit(static_cast<int>(team_type::MY_TEAM)))
    u->set_effect_charge_visible(false);
}

void controller_control_abstract::onCommandSkillShow() {
  if (!is_state(state_type::TURN_MY)) return;
  if (auto* u = ns_unit::unit_mgr::instance().get_alive_unit(static_cast<int>(team_type::MY_TEAM)))
    u->set_effect_charge_visible(true);
}

// Sends the next capture step as an event instead of changing the state directly, so other
// listeners hear of it too; it comes back through onCaptureStateRefresh. The state test ignores
// capsules that close at other times.
void controller_control_abstract::onCapsuleClosed() {
  if (is_state(state_type::CAPTURE_START))
    ns_battle::battle_event_mgr::instance().dispatch_capture_state_refresh(E::capture_state::ING);
}

// The last animation decides the throw: true leads to CAPTURE_SUCC, false to CAPTURE_FAIL, and
// outside CAPTURE_ING neither has an effect.
void controller_control_abstract::onCapsuleAniEndCapture(bool in_is_succ) {
  if (is_state(state_type::CAPTURE_ING))
    ns_battle::battle_event_mgr::instance().dispatch_capture_state_refresh(in_is_succ ? E::capture_state::SUCC
                                                                                      : E::capture_state::FAIL);
}

void controller_control_abstract::onRewardSelectSucc() {
  // Rewards chosen during a running battle do not move the stage on; only CLEAR and FAIL lead to
  // NEXT_STAGE.
  if (scene_concrete() && is_result_mode()) change_state(state_type::NEXT_STAGE);
}

}  // namespace ns_scene_control
