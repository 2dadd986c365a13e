/*
 * Ties each row's state_type to its trace name and state class in one table, and runs the battle's
 * state machine from it. init makes the game data, then the helper, then fills the helper with the
 * table's states; update_state and change_state pass their calls on to that helper. Until init has
 * run there is no helper, so both return false and current_type is -1. The name lookup of
 * enums_control is defined here too, because the table it reads is local to this source.
 */
#include "game/turn_battle/frame/brain_control.h"

#include "game/core/log_mgr.h"
#include "game/core/state/state_table.h"
#include "game/turn_battle/frame/states_setup.h"
#include "game/turn_battle/states/appear.h"
#include "game/turn_battle/states/capture.h"
#include "game/turn_battle/states/clash.h"
#include "game/turn_battle/states/escape_change.h"
#include "game/turn_battle/states/talk.h"
#include "game/turn_battle/states/turn_result.h"
#include "game/turn_battle/states/turn_start.h"

namespace ns_scene_control {

namespace {

// Every state of the turn battle: its type, its name in the event trace and
// the class the brain makes for it.
constexpr auto battle_states = make_state_table<brain_control::owner_type, state_type>({
    {state_type::IDLE, "IDLE", make_state_of<state_idle>},
    {state_type::BRIDGE, "BRIDGE", make_state_of<state_bridge>},
    {state_type::SETTING, "SETTING", make_state_of<state_setting>},
    {state_type::MAKE_MY_TEAM, "MAKE_MY_TEAM", make_state_of<state_make_my_team>},
    {state_type::MAKE_ENEMY_TEAM, "MAKE_ENEMY_TEAM", make_state_of<state_make_enemy_team>},
    {state_type::MAKE_ETC, "MAKE_ETC", make_state_of<state_make_etc>},
    {state_type::UNIT_HOME_MY, "UNIT_HOME_MY", make_state_of<state_unit_home_my>},
    {state_type::APPEAR_ENEMY, "APPEAR_ENEMY", make_state_of<state_appear_enemy>},
    {state_type::APPEAR_BOSS, "APPEAR_BOSS", make_state_of<state_appear_boss>},
    {state_type::APPEAR_TRAINER_MY, "APPEAR_TRAINER_MY", make_state_of<state_appear_trainer_my>},
    {state_type::APPEAR_TRAINER_ENEMY, "APPEAR_TRAINER_ENEMY", make_state_of<state_appear_trainer_enemy>},
    {state_type::TALK, "TALK", make_state_of<state_talk>},
    {state_type::DISAPPEAR_TRAINER_BOTH, "DISAPPEAR_TRAINER_BOTH", make_state_of<state_disappear_trainer_both>},
    {state_type::APPEAR_UNIT_BOTH, "APPEAR_UNIT_BOTH", make_state_of<state_appear_unit_both>},
    {state_type::READY, "READY", make_state_of<state_ready>},
    {state_type::BATTLE, "BATTLE", make_state_of<state_battle>},
    {state_type::BATTLE_ANI_ATK, "BATTLE_ANI_ATK", make_state_of<state_battle_ani_atk>},
    {state_type::BATTLE_ANI_DEF, "BATTLE_ANI_DEF", make_state_of<state_battle_ani_def>},
    {state_type::TURN_MY, "TURN_MY", make_state_of<state_turn_my>},
    {state_type::TURN_ENEMY_READY, "TURN_ENEMY_READY", make_state_of<state_turn_enemy_ready>},
    {state_type::TURN_ENEMY, "TURN_ENEMY", make_state_of<state_turn_enemy>},
    {state_type::TURN_RESULT_WIN_ATK, "TURN_RESULT_WIN_ATK", make_state_of<state_turn_result_win_atk>},
    {state_type::TURN_RESULT_WIN_DEF, "TURN_RESULT_WIN_DEF", make_state_of<state_turn_result_win_def>},
    {state_type::TURN_RESULT_DRAW, "TURN_RESULT_DRAW", make_state_of<state_turn_result_draw>},
    {state_type::TURN_RESULT_DAMAGE, "TURN_RESULT_DAMAGE", make_state_of<state_turn_result_damage>},
    {state_type::TURN_RESULT_DAMAGE_BOTH, "TURN_RESULT_DAMAGE_BOTH", make_state_of<state_turn_result_damage_both>},
    {state_type::CLEAR, "CLEAR", make_state_of<state_clear>},
    {state_type::FAIL, "FAIL", make_state_of<state_fail>},
    {state_type::NEXT_STAGE, "NEXT_STAGE", make_state_of<state_next_stage>},
    {state_type::CAPTURE_START, "CAPTURE_START", make_state_of<state_capture_start>},
    {state_type::CAPTURE_ING, "CAPTURE_ING", make_state_of<state_capture_ing>},
    {state_type::CAPTURE_SUCC, "CAPTURE_SUCC", make_state_of<state_capture_succ>},
    {state_type::CAPTURE_FAIL, "CAPTURE_FAIL", make_state_of<state_capture_fail>},
    {state_type::PET_CHANGE_MY, "PET_CHANGE_MY", make_state_of<state_pet_change_my>},
    {state_type::PET_CHANGE_ANI, "PET_CHANGE_ANI", make_state_of<state_pet_change_action>},
    {state_type::ESCAPE, "ESCAPE", make_state_of<state_escape>},
});
// The table is asked by to_int of a state_type, so the order of the rows matters. Adding or moving
// a value in the enumeration without doing the same to its row stops the build here instead of
// pairing a type with the wrong name or class.
static_assert(battle_states.follows_enum(), "one row for each state_type, in the enumeration's order");

}  // namespace

const char* enums_control::name(state_type in_type) { return battle_states.name(to_int(in_type)); }

std::unique_ptr<state<brain_control::owner_type>> brain_control::make_state(state_type in_type) {
  return battle_states.make(to_int(in_type));
}

// The helper is disposed in the destructor's body, while the brain's members and the game data in
// its base still exist; the unique_ptr frees the helper itself only afterwards.
brain_control::~brain_control() {
  if (helper_) helper_->dispose();
}

// An existing helper marks the brain as initialised, so a second call returns before it could
// replace the game data or the states. The helper has to exist before add_states, which does
// nothing without one. make_game_data may return null in a derived class; the machine is then
// still built, just without data.
bool brain_control::init(owner_type* in_scene) {
  if (helper_) return false;
  game_data_ = make_game_data();
  if (game_data_) game_data_->init();
  helper_ = std::make_unique<helper_type>(in_scene);
  helper_->set_trace(TRACE_MACHINE, &enums_control::state_name);
  add_states();
  return true;
}

std::unique_ptr<ns_scene_ingame::game_data_abstract> brain_control::make_game_data() {
  return std::make_unique<ns_scene_ingame::game_data_abstract>();
}

// An override that wants to keep the turn battle's states has to call this version as well, since
// the table's rows are added to the helper nowhere else.
void brain_control::add_states() {
  if (helper_) battle_states.add_to(*helper_);
}

// The brain takes the state over in either case: without a helper the call returns false and the
// state is destroyed with the parameter.
bool brain_control::add_state(state_type in_type, std::unique_ptr<state<owner_type>> in_state) {
  return helper_ && helper_->add_state(to_int(in_type), std::move(in_state));
}

bool brain_control::update_state(float in_time_elapsed) { return helper_ && helper_->update(in_time_elapsed); }

bool brain_control::change_state(int in_type, int in_check_current_type) {
  if (!helper_) return false;
  // A type without a state is logged but still handed to the helper, whose answer is returned.
  // Negative types skip the check and are passed on without an error.
  if (in_type >= 0 && !helper_->get_state(in_type))
    log_mgr::instance().log_error(TAG(), std::string("no state for ") + enums_control::state_name(in_type));
  return helper_->change_state(in_type, in_check_current_type);
}

// The controller's check_clear depends on this list: a state left out of it cannot end the battle
// as a clear through that check. For example, an enemy death handled during TURN_RESULT_DAMAGE is
// counted, but check_clear returns false. Before init the current type is -1, which falls to the
// default.
bool brain_control::is_battle_mode() const {
  switch (static_cast<state_type>(current_type())) {
    case state_type::BATTLE:
    case state_type::BATTLE_ANI_ATK:
    case state_type::BATTLE_ANI_DEF:
    case state_type::CAPTURE_START:
    case state_type::CAPTURE_ING:
    case state_type::CAPTURE_SUCC:
    case state_type::CAPTURE_FAIL: return true;
    default: return false;
  }
}

}  // namespace ns_scene_control
