// The pass between two states that the battle machines share (BRIDGE): it
// waits a set time, on the scaled frame time or, when asked, on the unscaled
// one, then asks its scene every frame for the change to the set state; a
// bridge of no time asks at once, from its enter. Leaving it forgets the time
// and the next state. It acts only when its owner is a Scene, which changes
// state with change_state(type, required current type); a next state of -1
// (none set) is a change every machine refuses.
//
//   class state_bridge final : public state_bridge_base<state_owner, scene_control_abstract> {};
#pragma once

#include "game/core/game_mgr.h"
#include "game/core/state/state.h"

template <class Owner, class Scene = Owner, class Type = int>
class state_bridge_base : public state<Owner> {
 public:
  void enter(Owner* in_owner) override {
    auto* s = dynamic_cast<Scene*>(in_owner);
    if (!s) return;
    total_time_ = 0.0f;
    if (time_ <= 0.0f) s->change_state(next_state_, NONE);
  }
  void execute(Owner* in_owner, float in_time_elapsed) override {
    auto* s = dynamic_cast<Scene*>(in_owner);
    if (!s) return;
    total_time_ += use_origin_time_ ? game_mgr::instance().time_elapsed_origin() : in_time_elapsed;
    if (total_time_ >= time_) s->change_state(next_state_, NONE);
  }
  void exit(Owner*) override {
    time_ = 0.0f;
    next_state_ = NONE;
  }

  float time() const { return time_; }
  void set_time(float v) { time_ = v; }
  float total_time() const { return total_time_; }
  Type next_state() const { return next_state_; }
  void set_next_state(Type v) { next_state_ = v; }
  bool use_origin_time() const { return use_origin_time_; }
  void set_use_origin_time(bool v) { use_origin_time_ = v; }

 private:
  static constexpr Type NONE = static_cast<Type>(-1);
  float time_ = 0.0f;
  float total_time_ = 0.0f;
  Type next_state_ = NONE;
  bool use_origin_time_ = false;
};
