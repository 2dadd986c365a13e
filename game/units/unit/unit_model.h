// The animated model of a unit as the unit sees it: it plays the unit's
// animations, colours, speeds and sorts its drawing, tells where bullets
// leave and hits land, says whether an animation could start, and reports
// animation moments through eight events. A missing animation cannot start
// (the call answers false) so a state that waits for an end never waits
// forever.
//
// The unit's own subscription (set_events) and the listener lists
// (event_attack ... event_ani_end) are both told of every moment.
//
// unit_model_clip is a model of named clips with a length in seconds,
// stepped by the frame's scaled time (tests and placeholder templates). The
// skeletal and frame-animation controllers of the effects layer derive from
// unit_model_controller_abstract as well.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/core/custom_callback/custom_callback.h"
#include "game/core/event/event.h"

namespace ns_unit {

class unit;

class unit_model_controller_abstract : public ns_custom::callback::SceneObjectCustomCallback {
 public:
  // The animation names of the clip model.
  static constexpr const char* ANI_IDLE = "idle";
  static constexpr const char* ANI_ATTACK = "attack";
  static constexpr const char* ANI_SKILL = "skill";
  static constexpr const char* ANI_HURT = "hit";
  static constexpr const char* ANI_DEAD = "die";
  static constexpr const char* ANI_APPEAR = "appear";

  // Frame-animated sub-models follow these kinds of body animation.
  enum class ani_type : int { IDLE = 0, ATTACK = 1, SKILL = 2, SIDE = 3 };

  using pos_list = std::optional<std::vector<engine::vec2>>;

  // (is critical, bullet positions or none)
  ns_event::event<bool, const pos_list&> event_attack;
  ns_event::event<> event_attack_ani_end;
  ns_event::event<int> event_skill;
  ns_event::event<> event_skill_ani_end;
  ns_event::event<> event_dead_ani_end;
  ns_event::event<> event_hurt_ani_end;
  ns_event::event<> event_appear_ani_end;
  ns_event::event<const std::string&> event_ani_end;

  // The ends the unit listens to; set by the unit's subscription.
  struct events {
    std::function<void()> attack_ani_end;
    std::function<void()> skill_ani_end;
    std::function<void()> hurt_ani_end;
    std::function<void()> dead_ani_end;
    std::function<void()> appear_ani_end;
    std::function<void(const std::string&)> ani_end;
  };
  void set_events(events in_events) { events_ = std::move(in_events); }
  void clear_events() { events_ = {}; }

  // Binds the controller to its unit once (false afterwards or without a
  // unit), keeps its subscriptions while disabled and subscribes.
  virtual bool init(unit* in_unit);
  // The same without a unit; true only the first time.
  virtual bool init();
  bool did_init() const { return did_init_; }

  virtual bool set_color(engine::color) { return false; }
  virtual bool set_alpha(float) { return false; }
  virtual bool set_flip(bool) { return false; }
  // Speed 1 and the neutral colour.
  virtual bool reset();
  virtual bool resume() = 0;
  virtual bool stop() = 0;
  virtual bool ani_start(const std::string&, bool /*is_loop*/, bool /*use_blending*/, bool /*not_blend_same_ani*/,
                         float /*speed*/) {
    return false;
  }
  // Each answers whether the animation started.
  virtual bool ani_idle(bool in_is_force, bool in_use_blending) = 0;
  virtual bool ani_dead() = 0;
  virtual bool ani_attack(bool in_is_critical) = 0;
  virtual bool ani_skill() = 0;
  virtual bool ani_hurt() = 0;
  virtual bool ani_hurt2() { return false; }
  virtual bool ani_appear() = 0;
  virtual bool ani_idle_ready_in() { return false; }
  virtual bool ani_ready_in() { return false; }
  virtual bool ani_ready_out() { return false; }
  virtual bool ani_side() { return false; }
  virtual bool ani_walk() { return false; }
  virtual bool ani_dodge() { return false; }
  virtual bool set_speed(float in_speed) {
    speed_ = in_speed;
    return true;
  }
  float speed() const { return speed_; }
  virtual pos_list get_bullet_pos_list() { return std::nullopt; }
  // The same into `out`, whose list storage a model that fills it in place
  // keeps (an attack asks every time).
  virtual void bullet_pos_list_into(pos_list& out) { out = get_bullet_pos_list(); }
  virtual pos_list get_skill_bullet_pos_list() { return std::nullopt; }
  virtual engine::vec2 get_hit_pos() { return {}; }
  virtual engine::vec2 get_skill_hit_pos() { return {}; }
  virtual bool has_ani(const std::string&) const { return false; }
  virtual bool hide_sub() { return false; }
  virtual const char* TAG() const { return "ns_unit.unit_model_controller_abstract"; }
  virtual std::string ani_name_current() const { return {}; }
  virtual void set_ani_name_current(const std::string&) {}
  virtual bool is_playing(const std::string& in_name) const = 0;
  virtual bool is_ani_ing_idle() const { return is_playing(ANI_IDLE); }
  virtual bool is_ani_ing_hurt() const { return is_playing(ANI_HURT); }
  virtual bool is_ani_ing_skill() const { return is_playing(ANI_SKILL); }
  virtual bool is_ani_ing_attack() const { return is_playing(ANI_ATTACK); }
  virtual void set_sorting_order(int) {}
  virtual void set_sorting_layer(const std::string&) {}

  // Raises the reserved attack (an animation moment may call it too).
  void onAttack();
  bool reset_attack_info() {
    do_attack_reserved_ = false;
    is_critical_ = false;
    return true;
  }
  bool dispatch_attack(bool in_is_critical, const pos_list& in_list);
  bool dispatch_ani_end(const std::string& in_name);
  bool dispatch_attack_ani_end();
  bool dispatch_skill(int in_value);
  bool dispatch_skill_ani_end();
  bool dispatch_dead_ani_end();
  bool dispatch_hurt_ani_end();
  bool dispatch_appear_ani_end();

  // The unit's kind and name (-1 and empty without unit).
  int unit_type() const;
  std::string unit_name() const;
  bool do_attack_reserved() const { return do_attack_reserved_; }
  void set_do_attack_reserved(bool v) { do_attack_reserved_ = v; }
  bool is_critical() const { return is_critical_; }
  void set_is_critical(bool v) { is_critical_ = v; }
  unit* owner_unit() const { return unit_; }

 protected:
  // Tells the listeners that a clip of the clip model reached its end.
  void notify_end(const std::string& in_name);
  // The world (x, y) of each anchor that exists, in order; none without any.
  static pos_list world_points(const std::vector<engine::ref<engine::game_object>>& in_anchors);
  // The same added to the end of `out`.
  static void append_world_points(const std::vector<engine::ref<engine::game_object>>& in_anchors,
                                  std::vector<engine::vec2>& out);

  unit* unit_ = nullptr;
  bool did_init_ = false;
  bool do_attack_reserved_ = false;
  bool is_critical_ = false;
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
  // Any clip by name; whether it loops is the clip's own.
  bool ani_start(const std::string& in_name, bool, bool, bool, float) override { return play(in_name); }
  bool has_ani(const std::string& in_name) const override { return has_clip(in_name); }
  std::string ani_name_current() const override { return current_; }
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
