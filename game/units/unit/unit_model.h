// The animated model of a unit as the unit sees it: it plays the unit's
// animations, says whether an animation could start, and reports the end
// of every animation it started. A missing animation cannot start (the call
// answers false) so a state that waits for an end never waits forever.
//
// unit_model_clip is the model of the units' own templates: named clips
// with a length in seconds, stepped by the frame's scaled time. A skeletal
// model of the effects layer can take its place by deriving from
// unit_model_controller_abstract.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/object.h"

namespace ns_unit {

class unit;

class unit_model_controller_abstract : public engine::component {
 public:
  // The animation names the unit plays.
  static constexpr const char* ANI_IDLE = "idle";
  static constexpr const char* ANI_ATTACK = "attack";
  static constexpr const char* ANI_SKILL = "skill";
  static constexpr const char* ANI_HURT = "hit";
  static constexpr const char* ANI_DEAD = "die";
  static constexpr const char* ANI_APPEAR = "appear";

  // The ends the unit listens to; set by the unit's subscription.
  struct events {
    std::function<void()> attack_ani_end;
    std::function<void()> skill_ani_end;
    std::function<void()> hurt_ani_end;
    std::function<void()> dead_ani_end;
    std::function<void()> appear_ani_end;
    std::function<void(const std::string&)> ani_end;
  };

  // Binds the controller to its unit; marks it initialised.
  virtual bool init(unit* in_unit) {
    unit_ = in_unit;
    did_init_ = true;
    return true;
  }
  bool did_init() const { return did_init_; }
  void set_events(events in_events) { events_ = std::move(in_events); }
  void clear_events() { events_ = {}; }

  // Speed 1 and the neutral colour.
  virtual bool reset() {
    speed_ = 1.0f;
    return true;
  }
  float speed() const { return speed_; }
  void set_speed(float v) { speed_ = v; }

  // Each answers whether the animation started.
  virtual bool ani_idle(bool in_is_force, bool in_use_blending) = 0;
  virtual bool ani_attack(bool in_is_critical) = 0;
  virtual bool ani_skill() = 0;
  virtual bool ani_hurt() = 0;
  virtual bool ani_dead() = 0;
  virtual bool ani_appear() = 0;
  virtual bool is_playing(const std::string& in_name) const = 0;
  virtual bool stop() = 0;
  // Restarts the animation after stop.
  virtual bool resume() = 0;

 protected:
  // Tells the unit that an animation reached its end.
  void notify_end(const std::string& in_name);

  unit* unit_ = nullptr;
  bool did_init_ = false;
  float speed_ = 1.0f;
  events events_;
};

class unit_model_clip final : public unit_model_controller_abstract {
 public:
  // A clip of the given length; looping clips (idle) never end.
  void add_clip(const std::string& in_name, float in_length, bool in_is_loop = false) {
    clips_[in_name] = clip{in_length, in_is_loop};
  }
  void remove_clip(const std::string& in_name) { clips_.erase(in_name); }
  bool has_clip(const std::string& in_name) const { return clips_.count(in_name) > 0; }
  const std::string& current() const { return current_; }

  bool ani_idle(bool in_is_force, bool in_use_blending) override;
  bool ani_attack(bool) override { return play(ANI_ATTACK); }
  bool ani_skill() override { return play(ANI_SKILL); }
  bool ani_hurt() override { return play(ANI_HURT); }
  bool ani_dead() override { return play(ANI_DEAD); }
  bool ani_appear() override { return play(ANI_APPEAR); }
  bool is_playing(const std::string& in_name) const override { return !stopped_ && current_ == in_name; }
  bool stop() override {
    stopped_ = true;
    return true;
  }
  bool resume() override {
    stopped_ = false;
    return true;
  }

  void update() override;

 private:
  struct clip {
    float length = 0.0f;
    bool is_loop = false;
  };
  bool play(const std::string& in_name);

  std::map<std::string, clip> clips_;
  std::string current_;
  float time_ = 0.0f;
  bool stopped_ = false;
};

}  // namespace ns_unit
