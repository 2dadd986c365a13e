// The turn result states: the attack won (and its damage), the defence won
// (its skill becomes a counter the first attacker must answer in the same
// turn), a draw, and a draw in which both sides are hit. Each waits 1.5 s of
// real time, then passes the turn or asks for the answer to the counter.
#pragma once

#include "engine/core/handle.h"
#include "game/core/enums/battle_enum.h"
#include "game/turn_battle/frame/state_base.h"

namespace ns_skill_obj {
class skill_obj_controller;
}

namespace ns_scene_control {

// The hit of one side's skill object on its target: flies there (0.3 s, 0.15 s
// in portrait), then hurts, shakes and sounds.
class util_impact {
 public:
  using E = ns_battle::battle_enum;
  // The skill-object form of the hurt: FAIL without controller, target or
  // damage, while paused or held by a tutorial, and outside a battle.
  static E::hurt_result hurt(ns_skill_obj::skill_obj_controller* in_skill_obj, E::command_type in_command_defense,
                             bool in_need_critical, bool in_is_dodge_succ);
  // Flies the side's object onto its target and hits on arrival; in_after
  // runs after the hit with its result.
  static bool impact(ns_team::team_enum::team_type in_team, E::command_type in_command_defense, bool in_need_critical,
                     bool in_is_dodge_succ, bool in_is_draw_damage, std::function<void(E::hurt_result)> in_after);
  // The hit itself, without the flight.
  static E::hurt_result hit(ns_team::team_enum::team_type in_team, E::command_type in_command_defense,
                            bool in_need_critical, bool in_is_dodge_succ, bool in_is_draw_damage);
  // The explosion on the side's skill object, when both sides hold one.
  static bool show_explosion(ns_team::team_enum::team_type in_team);
};

class state_turn_result_abstract : public engine::object_base, public state_hold {
 public:
  void execute(state_owner* in_scene, float in_time_elapsed) override;

 protected:
  virtual float time_total() const = 0;
  virtual void on_done(scene_control_abstract* in_scene) = 0;
};

class state_turn_result_win_atk final : public state_turn_result_abstract {
 public:
  static constexpr const char* TAG = "ns_scene_control.state_turn_result_win_atk";
  static constexpr float TIME_TOTAL = 0.0f;
  void enter(state_owner* in_scene) override;

 protected:
  float time_total() const override { return TIME_TOTAL; }
  void on_done(scene_control_abstract* in_scene) override;
};

class state_turn_result_win_def final : public state_turn_result_abstract {
 public:
  static constexpr const char* TAG = "ns_scene_control.state_turn_result_win_def";
  static constexpr float TIME_TOTAL = 1.5f;
  void enter(state_owner* in_scene) override;
  void exit(state_owner* in_scene) override;
  // The ratio of the counter's push along the line from the winner to the loser.
  static float push_ratio(int in_style, bool in_is_landscape);

 protected:
  float time_total() const override { return TIME_TOTAL; }
  void on_done(scene_control_abstract* in_scene) override;
};

class state_turn_result_draw final : public state_turn_result_abstract {
 public:
  static constexpr const char* TAG = "ns_scene_control.state_turn_result_draw";
  static constexpr float TIME_TOTAL = 1.5f;
  void enter(state_owner* in_scene) override;

 protected:
  float time_total() const override { return TIME_TOTAL; }
  void on_done(scene_control_abstract* in_scene) override;
};

class state_turn_result_damage final : public state_turn_result_abstract {
 public:
  static constexpr const char* TAG = "ns_scene_control.state_turn_result_damage";
  static constexpr float TIME_TOTAL = 1.5f;
  static constexpr float DODGE_ANI_DELAY = 0.15f;
  static constexpr float KNOCK_BACK = 0.5f;
  void enter(state_owner* in_scene) override;
  bool is_dodge_succ() const { return is_dodge_succ_; }

 protected:
  float time_total() const override { return TIME_TOTAL; }
  void on_done(scene_control_abstract* in_scene) override;

 private:
  bool is_dodge_succ_ = false;
};

class state_turn_result_damage_both final : public state_turn_result_abstract {
 public:
  static constexpr const char* TAG = "ns_scene_control.state_turn_result_damage_both";
  static constexpr float TIME_TOTAL = 1.5f;
  void enter(state_owner* in_scene) override;
  void exit(state_owner* in_scene) override;

 protected:
  float time_total() const override { return TIME_TOTAL; }
  void on_done(scene_control_abstract* in_scene) override;
};

}  // namespace ns_scene_control
