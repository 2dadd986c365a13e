// The states that prepare a turn battle and end it: IDLE, BRIDGE, SETTING,
// the team building over frames, MAKE_ETC, NEXT_STAGE, CLEAR and FAIL.
#pragma once

#include "game/core/state/state_bridge.h"
#include "game/turn_battle/frame/state_base.h"

namespace ns_scene_control {

class state_idle final : public state_control_base {
 public:
  static constexpr const char* TAG = "ns_scene_control.state_idle";
};

// Waits a set time, then changes to a set state.
class state_bridge final : public state_bridge_base<state_owner, scene_control_abstract> {
 public:
  static constexpr const char* TAG = "ns_scene_control.state_bridge";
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
