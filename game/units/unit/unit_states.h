// The thirteen states of a unit. Entry and exit run on every change; the
// per-frame step (and with it the unit's cooldowns) runs only where the
// scene steps the brain. Every state that
// waits for an animation moves on at once when the animation cannot start.
#pragma once

#include "game/core/state/state.h"

namespace ns_unit {

class unit;

// Rest without cooldowns: the step only holds the target scale.
struct state_idle final : state<unit> {
  void enter(unit* o) override;
  void execute(unit* o, float) override;
  void exit(unit*) override {}
};
// Enters with the same idle animation as state_idle, but its step lets the cooldowns run.
struct state_idle_cooltime final : state<unit> {
  void enter(unit* o) override;
  void execute(unit* o, float in_time_elapsed) override;
  void exit(unit*) override {}
};
// Lasts a single step when the brain is stepped, and the move back to the base happens on exit.
struct state_attack final : state<unit> {
  void enter(unit*) override {}
  static constexpr float TIME_MOVE_BASE = 0.5f;
  void execute(unit* o, float in_time_elapsed) override;
  void exit(unit* o) override;
};
// Entry does all the work; the empty step means that nothing here brings the unit back by itself.
struct state_dead final : state<unit> {
  void enter(unit* o) override;
  void execute(unit*, float) override {}
  void exit(unit*) override {}
};
// The time and the flag live in the state object, so one instance can time only one unit at once.
struct state_dead_ani final : state<unit> {
  static constexpr float MAX_DURATION = 2.0f;
  float total_time = 0.0f;
  bool is_time_up = false;
  void enter(unit* o) override;
  void execute(unit* o, float in_time_elapsed) override;
  void exit(unit*) override {}
};
// Waits with the cooldowns running; its idle call differs from state_idle_cooltime in the first
// argument.
struct state_ready final : state<unit> {
  void enter(unit* o) override;
  void execute(unit* o, float in_time_elapsed) override;
  void exit(unit*) override {}
};
struct state_skill final : state<unit> {
  void enter(unit* o) override;
  void execute(unit* o, float) override;
  void exit(unit*) override {}
};
// The forced-end cooldown belongs to this state alone: added on entry, removed on exit, so it
// cannot fire in a later state.
struct state_use_skill final : state<unit> {
  static constexpr float SKILL_ANI_END_FORCE_TIME = 2.0f;
  void enter(unit* o) override;
  void execute(unit* o, float in_time_elapsed) override;
  void exit(unit* o) override;
};
// Leaves at once if the hurt animation cannot start; its step only advances cooldowns.
struct state_hurt final : state<unit> {
  void enter(unit* o) override;
  void execute(unit* o, float in_time_elapsed) override;
  void exit(unit*) override {}
};
// Entry and exit form a pair that stops and resumes the animation, so leaving has to go through
// exit.
struct state_stun final : state<unit> {
  void enter(unit* o) override;
  void execute(unit* o, float in_time_elapsed) override;
  void exit(unit* o) override;
};
// Holds the unit for MAX_TIME before its basic state: with steps of 0.1 s it leaves on the second.
struct state_appear final : state<unit> {
  static constexpr float MAX_TIME = 0.2f;
  bool did_next_state = false;
  float time = 0.0f;
  void enter(unit* o) override;
  void execute(unit* o, float in_time_elapsed) override;
  void exit(unit* o) override;
};
// Only shows idle and holds the scale; the next state has to be set from elsewhere.
struct state_disappear final : state<unit> {
  void enter(unit* o) override;
  void execute(unit* o, float) override;
  void exit(unit*) override {}
};
// Draws a new distance and duration on each entry, and the tween then moves the unit without help
// from the step.
struct state_wandering final : state<unit> {
  static constexpr float MOVE_DISTANCE_MIN = 0.5f;
  static constexpr float MOVE_DISTANCE_MAX = 1.5f;
  static constexpr float MOVE_DURATION_MIN = 3.0f;
  static constexpr float MOVE_DURATION_MAX = 5.0f;
  void enter(unit* o) override;
  void execute(unit* o, float in_time_elapsed) override;
  void exit(unit* o) override;
};

}  // namespace ns_unit
