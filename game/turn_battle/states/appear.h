// The entrance of a battle: the creatures (and in trainer battles the two
// trainers) walk or jump onto the field before the first turn. Each state
// starts its moves on entry and holds for a fixed time of real (unscaled)
// time, so the game speed does not change it; the moves run on their own.
#pragma once

#include "game/turn_battle/frame/state_base.h"

namespace ns_scene_control {

class state_appear_abstract : public state_hold {
 public:
  static constexpr float UNIT_MOVE_TIME = 0.7f;
  // 0.7 x 0.7 in single precision.
  static constexpr float TRAINER_MOVE_TIME = 0.7f * 0.7f;
  static constexpr float DELAY_ENEMY = 0.3f;

  void enter(state_owner* in_scene) override;
  void execute(state_owner* in_scene, float in_time_elapsed) override;

 protected:
  virtual void on_enter() = 0;
  virtual float hold() const = 0;
  virtual state_type successor() const = 0;
};

class state_unit_home_my final : public state_appear_abstract {
 public:
  static constexpr const char* TAG = "ns_scene_control.state_unit_home_my";

 protected:
  void on_enter() override;
  float hold() const override { return 1.0f; }
  state_type successor() const override { return state_type::APPEAR_TRAINER_MY; }
};

class state_appear_enemy : public state_appear_abstract {
 public:
  static constexpr const char* TAG = "ns_scene_control.state_appear_enemy";

 protected:
  void on_enter() override;
  float hold() const override { return 1.0f; }
  state_type successor() const override { return state_type::READY; }
};

// The same entrance as a wild enemy's; no scene chooses it.
class state_appear_boss final : public state_appear_enemy {
 public:
  static constexpr const char* TAG = "ns_scene_control.state_appear_boss";
};

class state_appear_trainer_my final : public state_appear_abstract {
 public:
  static constexpr const char* TAG = "ns_scene_control.state_appear_trainer_my";

 protected:
  void on_enter() override;
  float hold() const override { return 0.7f; }
  state_type successor() const override { return state_type::APPEAR_TRAINER_ENEMY; }
};

class state_appear_trainer_enemy final : public state_appear_abstract {
 public:
  static constexpr const char* TAG = "ns_scene_control.state_appear_trainer_enemy";

 protected:
  void on_enter() override;
  float hold() const override { return 0.7f; }
  state_type successor() const override { return state_type::TALK; }
};

class state_disappear_trainer_both final : public state_appear_abstract {
 public:
  static constexpr const char* TAG = "ns_scene_control.state_disappear_trainer_both";

 protected:
  void on_enter() override;
  float hold() const override { return 0.7f; }
  state_type successor() const override { return state_type::APPEAR_UNIT_BOTH; }
};

class state_appear_unit_both final : public state_appear_abstract {
 public:
  static constexpr const char* TAG = "ns_scene_control.state_appear_unit_both";

 protected:
  void on_enter() override;
  float hold() const override { return 1.0f; }
  state_type successor() const override { return state_type::READY; }
};

}  // namespace ns_scene_control
