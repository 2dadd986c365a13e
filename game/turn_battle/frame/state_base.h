// What every state of the turn-battle machine shares: it runs on a battle
// scene and acts only when that scene is a turn-battle (control) scene.
#pragma once

#include "game/core/state/state.h"
#include "game/turn_battle/frame/scene_control.h"

namespace ns_scene_control {

using state_owner = ns_scene_ingame::scene_ingame_abstract;
using state_control = state<state_owner>;

// The control scene of a state's owner; null for any other scene.
inline scene_control_abstract* as_control(state_owner* in_scene) {
  return dynamic_cast<scene_control_abstract*>(in_scene);
}
// Its turn-battle controller; null without one.
inline controller_control_abstract* controller_of(state_owner* in_scene) {
  auto* s = as_control(in_scene);
  return s ? s->controller_concrete() : nullptr;
}

// A state with nothing of its own to do on some of its steps.
class state_control_base : public state_control {
 public:
  void enter(state_owner*) override {}
  void execute(state_owner*, float) override {}
  void exit(state_owner*) override {}
};

// A state that holds for a while counted on a chosen clock and then asks
// for its successor once.
class state_hold : public state_control_base {
 public:
  float time() const { return time_; }
  void set_time(float v) { time_ = v; }
  bool did_next_state() const { return did_next_state_; }
  void set_did_next_state(bool v) { did_next_state_ = v; }

 protected:
  void reset_hold() {
    time_ = 0.0f;
    did_next_state_ = false;
  }
  // Adds the time; true once when the hold is reached.
  bool advance(float in_time, float in_hold) {
    if (did_next_state_) return false;
    time_ += in_time;
    if (time_ < in_hold) return false;
    did_next_state_ = true;
    return true;
  }

  float time_ = 0.0f;
  bool did_next_state_ = false;
};

}  // namespace ns_scene_control
