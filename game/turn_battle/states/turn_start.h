// The states that open the fight and hand each side its command: READY
// picks the first attacker, TURN_MY gives the player the menu (or the stun),
// TURN_ENEMY_READY pauses before the enemy acts and TURN_ENEMY chooses its
// command. Commands are raised on the battle's event bus and executed by
// the turn-battle controller.
#pragma once

#include <string>

#include "game/core/obj_list.h"
#include "game/turn_battle/frame/state_base.h"

namespace ns_skill {
class skill_info;
}

namespace ns_scene_control {

class state_ready final : public state_hold {
 public:
  static constexpr const char* TAG = "ns_scene_control.state_ready";
  static constexpr float TIME_TOTAL = 0.0f;
  void enter(state_owner* in_scene) override;
  // Unscaled time; held while the boss warning stands over the field.
  void execute(state_owner* in_scene, float in_time_elapsed) override;
  // The side that attacks first: the enemy on equal agility.
  static ns_team::team_enum::team_type find_first_attacker();
};

class state_turn_my final : public state_control_base {
 public:
  static constexpr const char* TAG = "ns_scene_control.state_turn_my";
  static constexpr int TEAM_TYPE = 0;
  static constexpr const char* DELAY_KEY_STUN = "stun_after_delay";
  static constexpr float STUN_DELAY = 1.0f;
  void enter(state_owner* in_scene) override;
  void exit(state_owner* in_scene) override;
  // The stun delay's end: the stunned player's command.
  void onStun(const obj_list& in_list);
  // The delay may end after the scene is gone: it holds on to no state.
  static void raise_stun(const obj_list& in_list);
  // The advice text for this command step; empty for none. Sets the advice's flag.
  static std::string find_advice();
};

class state_turn_enemy_ready final : public state_hold {
 public:
  static constexpr const char* TAG = "ns_scene_control.state_turn_enemy_ready";
  static constexpr int TEAM_TYPE = 1;
  static constexpr float TOTAL_TIME = 1.5f;
  void enter(state_owner* in_scene) override;
  // Scaled time.
  void execute(state_owner* in_scene, float in_time_elapsed) override;
  void exit(state_owner* in_scene) override;
  bool did_scene_change() const { return did_next_state(); }
};

class state_turn_enemy final : public state_control_base {
 public:
  static constexpr const char* TAG = "ns_scene_control.state_turn_enemy";
  static constexpr int TEAM_TYPE = 1;
  void enter(state_owner* in_scene) override;
};

// A side's first command of the turn ages its fighter's buffs; every
// command step gives its living party members 2 MP.
bool start_command_step(ns_team::team_enum::team_type in_team);

}  // namespace ns_scene_control
