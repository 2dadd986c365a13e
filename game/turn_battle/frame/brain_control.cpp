#include "game/turn_battle/frame/brain_control.h"

#include "game/core/log_mgr.h"
#include "game/turn_battle/frame/states_setup.h"
#include "game/turn_battle/states/appear.h"
#include "game/turn_battle/states/capture.h"
#include "game/turn_battle/states/clash.h"
#include "game/turn_battle/states/escape_change.h"
#include "game/turn_battle/states/talk.h"
#include "game/turn_battle/states/turn_result.h"
#include "game/turn_battle/states/turn_start.h"

namespace ns_scene_control {

brain_control::~brain_control() {
  if (helper_) helper_->dispose();
}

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

std::unique_ptr<state<brain_control::owner_type>> brain_control::make_state(state_type in_type) {
  switch (in_type) {
    case state_type::IDLE: return std::make_unique<state_idle>();
    case state_type::BRIDGE: return std::make_unique<state_bridge>();
    case state_type::SETTING: return std::make_unique<state_setting>();
    case state_type::MAKE_MY_TEAM: return std::make_unique<state_make_my_team>();
    case state_type::MAKE_ENEMY_TEAM: return std::make_unique<state_make_enemy_team>();
    case state_type::MAKE_ETC: return std::make_unique<state_make_etc>();
    case state_type::UNIT_HOME_MY: return std::make_unique<state_unit_home_my>();
    case state_type::APPEAR_ENEMY: return std::make_unique<state_appear_enemy>();
    case state_type::APPEAR_BOSS: return std::make_unique<state_appear_boss>();
    case state_type::APPEAR_TRAINER_MY: return std::make_unique<state_appear_trainer_my>();
    case state_type::APPEAR_TRAINER_ENEMY: return std::make_unique<state_appear_trainer_enemy>();
    case state_type::DISAPPEAR_TRAINER_BOTH: return std::make_unique<state_disappear_trainer_both>();
    case state_type::APPEAR_UNIT_BOTH: return std::make_unique<state_appear_unit_both>();
    case state_type::READY: return std::make_unique<state_ready>();
    case state_type::BATTLE: return std::make_unique<state_battle>();
    case state_type::BATTLE_ANI_ATK: return std::make_unique<state_battle_ani_atk>();
    case state_type::BATTLE_ANI_DEF: return std::make_unique<state_battle_ani_def>();
    case state_type::TURN_MY: return std::make_unique<state_turn_my>();
    case state_type::TURN_ENEMY_READY: return std::make_unique<state_turn_enemy_ready>();
    case state_type::TURN_ENEMY: return std::make_unique<state_turn_enemy>();
    case state_type::TURN_RESULT_WIN_ATK: return std::make_unique<state_turn_result_win_atk>();
    case state_type::TURN_RESULT_WIN_DEF: return std::make_unique<state_turn_result_win_def>();
    case state_type::TURN_RESULT_DRAW: return std::make_unique<state_turn_result_draw>();
    case state_type::TURN_RESULT_DAMAGE: return std::make_unique<state_turn_result_damage>();
    case state_type::TURN_RESULT_DAMAGE_BOTH: return std::make_unique<state_turn_result_damage_both>();
    case state_type::CLEAR: return std::make_unique<state_clear>();
    case state_type::FAIL: return std::make_unique<state_fail>();
    case state_type::NEXT_STAGE: return std::make_unique<state_next_stage>();
    case state_type::CAPTURE_START: return std::make_unique<state_capture_start>();
    case state_type::CAPTURE_ING: return std::make_unique<state_capture_ing>();
    case state_type::CAPTURE_SUCC: return std::make_unique<state_capture_succ>();
    case state_type::CAPTURE_FAIL: return std::make_unique<state_capture_fail>();
    case state_type::PET_CHANGE_MY: return std::make_unique<state_pet_change_my>();
    case state_type::PET_CHANGE_ANI: return std::make_unique<state_pet_change_action>();
    case state_type::ESCAPE: return std::make_unique<state_escape>();
    case state_type::TALK: return std::make_unique<state_talk>();
    default: return nullptr;
  }
}

void brain_control::add_states() {
  for (int t = to_int(state_type::IDLE); t < to_int(state_type::END); ++t) {
    const auto type = static_cast<state_type>(t);
    if (auto s = make_state(type)) add_state(type, std::move(s));
  }
}

bool brain_control::add_state(state_type in_type, std::unique_ptr<state<owner_type>> in_state) {
  return helper_ && helper_->add_state(to_int(in_type), std::move(in_state));
}

bool brain_control::update_state(float in_time_elapsed) { return helper_ && helper_->update(in_time_elapsed); }

bool brain_control::change_state(int in_type, int in_check_current_type) {
  if (!helper_) return false;
  if (in_type >= 0 && !helper_->get_state(in_type))
    log_mgr::instance().log_error(TAG(), std::string("no state for ") + enums_control::state_name(in_type));
  return helper_->change_state(in_type, in_check_current_type);
}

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
