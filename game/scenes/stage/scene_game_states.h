// The twelve states of the GAME scene's stage loop: prepare the team-wide
// buffs, build the enemy side and (on the first stage, or when asked) the
// player's side, reset the player's units, start the battle, let the units
// fight, and after a clear hand over to the scene's next stage.
#pragma once

#include "game/core/state/state_bridge.h"
#include "game/scenes/stage/scene_game.h"
#include "game/turn_battle/frame/state_base.h"

namespace ns_unit {
class unit;
}

namespace ns_scene_game {

// Acts only when the owner is a GAME scene.
inline scene_game* as_game(state_owner* in_scene) { return dynamic_cast<scene_game*>(in_scene); }

// A state with nothing of its own to do on some of its steps, as the turn
// battle's (both machines run on a battle scene).
using state_game_base = ns_scene_control::state_control_base;

class state_idle final : public state_game_base {
 public:
  static constexpr const char* TAG = "ns_scene_game.state_idle";
};

// Waits a set time (scaled, or unscaled when asked), then asks every frame
// for the change to a set state.
class state_bridge final : public state_bridge_base<state_owner, scene_game> {
 public:
  static constexpr const char* TAG = "ns_scene_game.state_bridge";
};

class state_setting final : public state_game_base {
 public:
  static constexpr const char* TAG = "ns_scene_game.state_setting";
  void enter(state_owner* in_scene) override;
};

// Builds one side's queued creatures, as many a frame as fit in half a
// second of summed frame time.
class state_make_team_base : public state_game_base {
 public:
  static constexpr float MAKE_TIME_BUDGET = 0.5f;
  int made_last_frame() const { return made_last_frame_; }

 protected:
  // True once an attempt made nothing: the queue is empty.
  bool make_queued(ns_team::team_enum::team_type in_team, bool in_need_reset_detail, float in_frame_time);
  int made_last_frame_ = 0;
  bool did_fail_ = false;
};

class state_make_enemy_team final : public state_make_team_base {
 public:
  static constexpr const char* TAG = "ns_scene_game.state_make_enemy_team";
  // Reloads in a row of a GAME scene that found no living enemy; the second
  // one goes back to the login scene instead of reloading again.
  static int reload_without_enemy_count();
  static void reset_reload_without_enemy_count();
  void enter(state_owner* in_scene) override;
  void execute(state_owner* in_scene, float in_time_elapsed) override;
  void exit(state_owner* in_scene) override;
};

class state_make_my_team final : public state_make_team_base {
 public:
  static constexpr const char* TAG = "ns_scene_game.state_make_my_team";
  void enter(state_owner* in_scene) override;
  void execute(state_owner* in_scene, float in_time_elapsed) override;
};

// Resets the player's units in list order, within 0.03 s of real time a frame.
class state_reset_units_base : public state_game_base {
 public:
  static constexpr float RESET_TIME_BUDGET = 0.03f;
  void enter(state_owner* in_scene) override;
  void execute(state_owner* in_scene, float in_time_elapsed) override;
  int unit_index_current() const { return unit_index_current_; }

 protected:
  virtual void reset_unit(ns_unit::unit& in_unit) = 0;
  virtual state_type own_type() const = 0;
  int unit_index_current_ = -1;
};

class state_reset_my_team final : public state_reset_units_base {
 public:
  static constexpr const char* TAG = "ns_scene_game.state_reset_my_team";

 protected:
  void reset_unit(ns_unit::unit& in_unit) override;
  state_type own_type() const override { return state_type::RESET_MY_TEAM; }
};

class state_reset_stat_my_team final : public state_reset_units_base {
 public:
  static constexpr const char* TAG = "ns_scene_game.state_reset_stat_my_team";

 protected:
  void reset_unit(ns_unit::unit& in_unit) override;
  state_type own_type() const override { return state_type::RESET_STAT_MY_TEAM; }
};

class state_make_etc final : public state_game_base {
 public:
  static constexpr const char* TAG = "ns_scene_game.state_make_etc";
  void enter(state_owner* in_scene) override;
};

class state_ready final : public state_game_base {
 public:
  static constexpr const char* TAG = "ns_scene_game.state_ready";
  static constexpr float TIME_TOTAL = 0.0f;
  void enter(state_owner* in_scene) override;
  void execute(state_owner* in_scene, float in_time_elapsed) override;
  void exit(state_owner* in_scene) override;

 private:
  float time_ = 0.0f;
  bool did_next_state_ = false;
};

class state_battle final : public state_game_base {
 public:
  static constexpr const char* TAG = "ns_scene_game.state_battle";
  static constexpr const char* REASON_ACCOUNT_RESET = "exception_reset_user";
  void enter(state_owner* in_scene) override;
  void execute(state_owner* in_scene, float in_time_elapsed) override;
  void exit(state_owner* in_scene) override;

 private:
  // True when the account was reset elsewhere and rubies remain: the saved
  // data are reset and the session ends.
  bool check_account_reset();
  ns_scene_ingame::util_game_end_checker util_game_end_checker_;
};

class state_clear final : public state_game_base {
 public:
  static constexpr const char* TAG = "ns_scene_game.state_clear";
  static constexpr float MAX_TIME = 0.5f;
  static constexpr const char* REASON_CLEAR_REWARD = "stage clear reward.";
  void enter(state_owner* in_scene) override;
  void execute(state_owner* in_scene, float in_time_elapsed) override;

 private:
  float time_ = 0.0f;
  bool did_next_state_ = false;
  bool is_boss_ = false;
};

class state_stage_change final : public state_game_base {
 public:
  static constexpr const char* TAG = "ns_scene_game.state_stage_change";
  static constexpr float MAX_TIME = 1.5f;
  void enter(state_owner* in_scene) override;
  void execute(state_owner* in_scene, float in_time_elapsed) override;

 private:
  float time_ = 0.0f;
  bool did_next_state_ = false;
};

}  // namespace ns_scene_game
