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

void brain_control::add_states() {
  add_state(state_type::IDLE, std::make_unique<state_idle>());
  add_state(state_type::BRIDGE, std::make_unique<state_bridge>());
  add_state(state_type::SETTING, std::make_unique<state_setting>());
  add_state(state_type::MAKE_MY_TEAM, std::make_unique<state_make_my_team>());
  add_state(state_type::MAKE_ENEMY_TEAM, std::make_unique<state_make_enemy_team>());
  add_state(state_type::MAKE_ETC, std::make_unique<state_make_etc>());
  add_state(state_type::UNIT_HOME_MY, std::make_unique<state_unit_home_my>());
  add_state(state_type::APPEAR_ENEMY, std::make_unique<state_appear_enemy>());
  add_state(state_type::APPEAR_BOSS, std::make_unique<state_appear_boss>());
  add_state(state_type::APPEAR_TRAINER_MY, std::make_unique<state_appear_trainer_my>());
  add_state(state_type::APPEAR_TRAINER_ENEMY, std::make_unique<state_appear_trainer_enemy>());
  add_state(state_type::DISAPPEAR_TRAINER_BOTH, std::make_unique<state_disappear_trainer_both>());
  add_state(state_type::APPEAR_UNIT_BOTH, std::make_unique<state_appear_unit_both>());
  add_state(state_type::READY, std::make_unique<state_ready>());
  add_state(state_type::BATTLE, std::make_unique<state_battle>());
  add_state(state_type::BATTLE_ANI_ATK, std::make_unique<state_battle_ani_atk>());
  add_state(state_type::BATTLE_ANI_DEF, std::make_unique<state_battle_ani_def>());
  add_state(state_type::TURN_MY, std::make_unique<state_turn_my>());
  add_state(state_type::TURN_ENEMY_READY, std::make_unique<state_turn_enemy_ready>());
  add_state(state_type::TURN_ENEMY, std::make_unique<state_turn_enemy>());
  add_state(state_type::TURN_RESULT_WIN_ATK, std::make_unique<state_turn_result_win_atk>());
  add_state(state_type::TURN_RESULT_WIN_DEF, std::make_unique<state_turn_result_win_def>());
  add_state(state_type::TURN_RESULT_DRAW, std::make_unique<state_turn_result_draw>());
  add_state(state_type::TURN_RESULT_DAMAGE, std::make_unique<state_turn_result_damage>());
  add_state(state_type::TURN_RESULT_DAMAGE_BOTH, std::make_unique<state_turn_result_damage_both>());
  add_state(state_type::CLEAR, std::make_unique<state_clear>());
  add_state(state_type::FAIL, std::make_unique<state_fail>());
  add_state(state_type::NEXT_STAGE, std::make_unique<state_next_stage>());
  add_state(state_type::CAPTURE_START, std::make_unique<state_capture_start>());
  add_state(state_type::CAPTURE_ING, std::make_unique<state_capture_ing>());
  add_state(state_type::CAPTURE_SUCC, std::make_unique<state_capture_succ>());
  add_state(state_type::CAPTURE_FAIL, std::make_unique<state_capture_fail>());
  add_state(state_type::PET_CHANGE_MY, std::make_unique<state_pet_change_my>());
  add_state(state_type::PET_CHANGE_ANI, std::make_unique<state_pet_change_action>());
  add_state(state_type::ESCAPE, std::make_unique<state_escape>());
  add_state(state_type::TALK, std::make_unique<state_talk>());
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
