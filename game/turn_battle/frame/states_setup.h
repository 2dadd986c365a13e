// The states that prepare a turn battle and end it: IDLE, BRIDGE, SETTING,
// the team building over frames, MAKE_ETC, NEXT_STAGE, CLEAR and FAIL.
#pragma once

#include "game/turn_battle/frame/state_base.h"

namespace ns_scene_control {

class state_idle final : public state_control_base {
 public:
  static constexpr const char* TAG = "ns_scene_control.state_idle";
};

// Waits a set time, then changes to a set state.
class state_bridge final : public state_control {
 public:
  static constexpr const char* TAG = "ns_scene_control.state_bridge";
  void enter(state_owner* in_scene) override;
  void execute(state_owner* in_scene, float in_time_elapsed) override;
  void exit(state_owner* in_scene) override;

  float time() const { return time_; }
  void set_time(float v) { time_ = v; }
  float total_time() const { return total_time_; }
  int next_state() const { return next_state_; }
  void set_next_state(int v) { next_state_ = v; }
  bool use_origin_time() const { return use_origin_time_; }
  void set_use_origin_time(bool v) { use_origin_time_ = v; }

 private:
  float time_ = 0.0f;
  float total_time_ = 0.0f;
  int next_state_ = -1;
  bool use_origin_time_ = false;
};

class state_setting final : public state_control_base {
 public:
  static constexpr const char* TAG = "ns_scene_control.state_setting";
  void enter(state_owner* in_scene) override;
};

// Builds one side's queued units, as many a frame as fit in half a second
// of frame time.
class state_make_team_abstract : public state_control_base {
 public:
  static constexpr float MAKE_TIME_BUDGET = 0.5f;
  // The units one frame built (for the budget's tests).
  int made_last_frame() const { return made_last_frame_; }

 protected:
  // Builds until the queue is empty or the budget is spent; true when empty.
  bool build(ns_team::team_enum::team_type in_team, bool in_need_reset_detail, float in_frame_time);
  int made_last_frame_ = 0;
};

class state_make_my_team final : public state_make_team_abstract {
 public:
  static constexpr const char* TAG = "ns_scene_control.state_make_my_team";
  void enter(state_owner* in_scene) override;
  void execute(state_owner* in_scene, float in_time_elapsed) override;
  void exit(state_owner* in_scene) override;
};

class state_make_enemy_team final : public state_make_team_abstract {
 public:
  static constexpr const char* TAG = "ns_scene_control.state_make_enemy_team";
  void enter(state_owner* in_scene) override;
  void execute(state_owner* in_scene, float in_time_elapsed) override;
  void exit(state_owner* in_scene) override;
};

class state_make_etc final : public state_control_base {
 public:
  static constexpr const char* TAG = "ns_scene_control.state_make_etc";
  void enter(state_owner* in_scene) override;
};

class state_next_stage final : public state_control_base {
 public:
  static constexpr const char* TAG = "ns_scene_control.state_next_stage";
  void enter(state_owner* in_scene) override;
};

// The battle is won: the game mode takes the outcome.
class state_clear final : public state_control_base {
 public:
  static constexpr const char* TAG = "ns_scene_control.state_clear";
  void enter(state_owner* in_scene) override;
};

// The battle is lost: the game mode takes the outcome, then the defeat talk.
class state_fail final : public state_control_base {
 public:
  static constexpr const char* TAG = "ns_scene_control.state_fail";
  void enter(state_owner* in_scene) override;
};

// A battle the game mode refused to end: an error toast, and the player
// goes back to the login scene with the saved run as it stands.
bool leave_battle_on_error(const char* in_tag, const char* in_reason);

}  // namespace ns_scene_control
