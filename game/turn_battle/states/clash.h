// The skill launch and the clash: BATTLE_ANI_ATK shows the attacker's skill
// object and hands the answer to the other side, BATTLE_ANI_DEF shows the
// answer and starts the clash, and BATTLE computes the clash result and
// plays both skill objects meeting, pushing and the winner driving the
// loser back, before the turn's result state.
#pragma once

#include <memory>

#include "engine/core/handle.h"
#include "engine/motion/tween.h"
#include "game/core/custom_callback/custom_callback.h"
#include "game/turn_battle/frame/state_base.h"

namespace ns_scene_control {

class state_battle_ani_abstract : public ns_custom::callback::CustomCallback, public state_control {
 public:
  static constexpr float TIME_TOTAL = 1.0f;
  // A skill object that never reports being made moves the battle on after this (scaled seconds).
  static constexpr float MAKE_TIMEOUT = 3.0f;

  void init() override {}
  bool add_event() override;
  bool remove_event() override;
  void dispose() override;
  virtual void next_state(controller_control_abstract* in_controller) = 0;
  virtual const char* TAG() const = 0;
  // The side whose skill object flies.
  virtual ns_team::team_enum::team_type team() const = 0;

  void enter(state_owner* in_scene) override;
  void execute(state_owner* in_scene, float in_time_elapsed) override;
  void exit(state_owner* in_scene) override;

  float time() const { return time_; }
  bool did_next_state() const { return did_next_state_; }
  bool did_skill_make() const { return did_skill_make_; }

 protected:
  state_battle_ani_abstract() : CustomCallback(true) { complete_construction(); }
  void onMakeComplete();
  bool did_next_state_ = false;

 private:
  float time_ = 0.0f;
  float wait_make_ = 0.0f;
  bool did_skill_make_ = false;
};

class state_battle_ani_atk final : public state_battle_ani_abstract {
 public:
  void next_state(controller_control_abstract* in_controller) override;
  const char* TAG() const override { return "ns_scene_control.state_battle_ani_atk"; }
  ns_team::team_enum::team_type team() const override;
};

class state_battle_ani_def final : public state_battle_ani_abstract {
 public:
  void next_state(controller_control_abstract* in_controller) override;
  const char* TAG() const override { return "ns_scene_control.state_battle_ani_def"; }
  ns_team::team_enum::team_type team() const override;
  void exit(state_owner* in_scene) override;
  void dispose() override;
};

class state_battle final : public engine::object_base, public state_control {
 public:
  static constexpr const char* TAG = "ns_scene_control.state_battle";
  static constexpr const char* DELAY_KEY_SOUND_HIT = "sound_hit";
  static constexpr float SOUND_HIT_INTERVAL = 0.07f;
  static constexpr float DRAW_DAMAGE_PROB = 0.9f;
  // A clash that never reports its end moves the battle on after this (scaled seconds).
  static constexpr float CLASH_TIMEOUT = 5.0f;

  void enter(state_owner* in_scene) override;
  void execute(state_owner* in_scene, float in_time_elapsed) override;
  void exit(state_owner* in_scene) override;

  bool did_next_state() const { return did_next_state_; }
  bool did_ani_end() const { return did_ani_end_; }
  bool need_sound() const { return need_sound_; }
  // Whether the last clash was played (false: the result came at once).
  bool did_play_clash() const { return did_play_clash_; }

 private:
  void play_clash(bool in_is_portrait);
  void tick_sound(int in_team);
  bool did_next_state_ = false;
  bool did_ani_end_ = false;
  bool need_sound_ = false;
  bool did_play_clash_ = false;
  float wait_ = 0.0f;
  engine::sequence_ptr sequence_;
};

}  // namespace ns_scene_control
