// The stage-battle scene: one turn battle of the stage mode on the 36-state
// machine. It opens with the plain enemy entrance on every stage, lets the
// player escape, plays the boss music, stands on the current region's
// background, and hands a won or lost battle to the stage rules. The retry
// popup after a lost stage battle is the way in.
#pragma once

#include <memory>
#include <string>

#include "game/turn_battle/frame/brain_control.h"
#include "game/turn_battle/frame/scene_control.h"
#include "game/turn_battle/frame/state_base.h"

namespace engine {
class runtime;
}

namespace ns_scene_game_control {

using ns_scene_control::state_type;

class game_data : public ns_scene_ingame::game_data_abstract {
 public:
  static constexpr const char* TAG = "ns_scene_game_control.game_data";
  game_data() { init(); }
};

class brain : public ns_scene_control::brain_control {
 public:
  const char* TAG() const override { return "ns_scene_game_control.brain"; }
  // Nothing unless the scene is a stage-battle scene.
  bool init(owner_type* in_scene) override;
  // One state of each type 0 to 35, in order.
  bool init_state();
  // A new state of that type; none outside 0 to 35.
  static std::unique_ptr<ns_scene_control::state_control> make_state(int in_type);
  bool change_state(int in_type, int in_check_current_type) { return brain_control::change_state(in_type, in_check_current_type); }
  ns_scene_control::state_control* get_state(int in_type) const;
  ns_scene_control::state_control* current_state() const;
  int current_state_type() const { return current_type(); }
  int prev_state_type() const { return prev_type(); }
  bool is_capture_mode() const;
  bool is_result_mode() const;
  ns_scene_game_control::game_data* game_data_concrete() const {
    return dynamic_cast<ns_scene_game_control::game_data*>(game_data());
  }

 protected:
  std::unique_ptr<ns_scene_ingame::game_data_abstract> make_game_data() override;
  void add_states() override { init_state(); }
};

class scene_game_control : public ns_scene_control::scene_control_abstract {
 public:
  const char* TAG() const override { return "ns_scene_game_control.scene_game_control"; }

  bool init_internal() override;
  // Starts the saved data's auto-save timer.
  bool refresh();
  bool reset(bool in_use_reset_time) override;
  // Whatever the flags: the enemy side is made again and a stage begins.
  bool next_stage(bool in_is_change_scene, bool in_is_reset_enemy) override;
  bool refresh_sound() override;
  bool set_bg_load_succ() override;
  // The background of the current region.
  bool refresh_bg() override;
  bool change_state(int in_type, int in_check_current_type) override;
  using scene_control_abstract::change_state;
  ns_scene_control::controller_control_abstract* controller_concrete() const override;
  int current_state_type() const override;
  ns_scene_control::state_control* get_state(int in_type) const;
  bool set_bridge_state(int in_next_type, float in_time, bool in_use_origin_time);

  ns_scene_game_control::brain* brain_concrete() const {
    return dynamic_cast<ns_scene_game_control::brain*>(brain());
  }

 protected:
  bool set_state_after_reset(bool in_use_reset_time) override;
};

class controller : public ns_scene_control::controller_control_abstract {
 public:
  explicit controller(scene_game_control* in_scene);
  ~controller() override = default;
  const char* TAG() const override { return "ns_scene_game_control.controller"; }

  bool set_clear() override;
  bool set_fail() override;
  bool is_result_mode() const override;
  void onStageReset() override;
  bool change_state(int in_type, int in_check_current_type) override;
  using controller_control_abstract::change_state;
  bool set_clear_real() override;
  bool set_fail_real() override;
  int current_state_type() const override;
  // Every stage battle opens with the plain enemy entrance.
  state_type state_type_appear() const override { return state_type::APPEAR_ENEMY; }
  state_type state_type_after_appear_trainer_my() const override { return state_type::TALK; }
  bool is_escape_enable() const override { return true; }
  ns_scene_game_control::game_data* game_data_concrete() const;
  scene_game_control* scene_concrete_myself() const;
};

// The scene names of the two layouts.
inline constexpr const char* SCENE_NAME_M = "game_control_m";
inline constexpr const char* SCENE_NAME_P = "game_control_p";

void register_scenes(engine::runtime& rt);

}  // namespace ns_scene_game_control
