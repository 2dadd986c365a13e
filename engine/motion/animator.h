// Animator: named states, each playing a clip (sprite frame sequences and
// property curves on targets under the animator's object, plus events), with
// parameters and simple transitions between states.
//
//   auto clip = std::make_shared<engine::animation_clip>();
//   clip->name = "blink"; clip->length = 0.5f;
//   clip->sprites.push_back({"eye", {{0.0f, open}, {0.4f, shut}}});
//   clip->properties.push_back({"", "scale", engine::curve::line(0, 1, 0.5f, 1.2f)});
//   clip->events.push_back({0.25f, "on_blink", {}});   // send_message on the object
//   auto* a = obj->add_component<engine::animator>();
//   a->add_state("blink", clip);
//   a->add_transition({"blink", "idle", {{"tired", engine::animator_condition::op::if_true}}});
//
// Each update advances the current state's time by delta * speed * the
// state's speed, fires the clip events the play head passed (each once per
// loop pass, sent with game_object::send_message(function, arg)), takes the
// first transition whose conditions hold (consuming triggers), then samples
// the clip. A transition switches at once (no crossfade).
#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/motion/curve.h"
#include "engine/motion/property_binding.h"

namespace engine {

class sprite;

struct sprite_frame {
  float time = 0.0f;
  std::shared_ptr<const sprite> spr;
};

struct clip_sprite_track {
  std::string path;  // "" = the animator's object
  std::vector<sprite_frame> frames;  // by time; each shows until the next
};

struct clip_property_track {
  std::string path;
  std::string property;  // see property_binding.h
  curve values;
};

struct clip_event {
  float time = 0.0f;
  std::string function;  // message name
  std::any arg;
};

class animation_clip {
 public:
  std::string name;
  float length = 1.0f;  // seconds of one pass
  bool loop = true;
  std::vector<clip_sprite_track> sprites;
  std::vector<clip_property_track> properties;
  std::vector<clip_event> events;  // by time
};

enum class animator_param { boolean, integer, floating, trigger };

struct animator_condition {
  enum class op { if_true, if_false, greater, less, equals, not_equal };
  std::string param;
  op test = op::if_true;
  float threshold = 0.0f;
};

struct animator_transition {
  std::string from;  // a state name, or "*" for any state
  std::string to;
  std::vector<animator_condition> conditions;
  // Waits until the state's normalized time reaches exit_time.
  bool has_exit_time = false;
  float exit_time = 1.0f;
};

class animator : public component {
 public:
  float speed = 1.0f;
  bool unscaled_time = false;
  // The state played first (the first added when empty).
  std::string default_state;
  property_binder binder;

  void add_state(const std::string& name, std::shared_ptr<const animation_clip> clip, float state_speed = 1.0f);
  bool has_state(const std::string& name) const { return states_.count(name) != 0; }
  void add_parameter(const std::string& name, animator_param type, float default_value = 0.0f);
  void add_transition(animator_transition t) { transitions_.push_back(std::move(t)); }

  // Switches to a state now, at a normalized start time (0 = its start;
  // 1.5 = half way through its second pass). False for an unknown state.
  bool play(const std::string& state, float normalized_time = 0.0f);
  const std::string& current_state() const { return current_; }
  bool is_in_state(const std::string& name) const { return current_ == name; }
  // Time in the state over its clip length; keeps counting past 1 for loops
  // and clamps at 1 for clips that do not loop.
  float normalized_time() const;
  // Seconds one pass of the state takes at its speed (clip length / speed).
  float state_length() const;
  const animation_clip* current_clip() const;
  // Every clip the states play, each once, in the order their states were
  // first added (a clip shared by several states is listed once). Each clip
  // carries its name and length.
  std::vector<const animation_clip*> clips() const;
  // The first of clips() with this clip name (not state name); null if none.
  const animation_clip* find_clip(const std::string& clip_name) const;

  void set_bool(const std::string& name, bool v);
  void set_integer(const std::string& name, int v);
  void set_float(const std::string& name, float v);
  void set_trigger(const std::string& name);
  void reset_trigger(const std::string& name);
  bool get_bool(const std::string& name) const;
  int get_integer(const std::string& name) const;
  float get_float(const std::string& name) const;

  // Advances by dt seconds of this animator's clock (update() calls it).
  void step(float dt);
  // Shows the current state at its current time without advancing.
  void sample();

  void start() override;
  void update() override;

 private:
  struct state {
    std::shared_ptr<const animation_clip> clip;
    float speed = 1.0f;
  };
  struct param {
    animator_param type = animator_param::floating;
    float value = 0.0f;
  };
  struct bound_track {
    property_binder::float_setter set;
  };

  bool condition_holds(const animator_condition& c) const;
  bool try_transitions();
  void enter(const std::string& name, float normalized_time);
  void fire_events(double from, double to, bool fresh);
  void bind_clip();

  std::map<std::string, state> states_;
  std::vector<std::string> state_order_;
  std::map<std::string, param> params_;
  std::vector<animator_transition> transitions_;
  std::string current_;
  double time_ = 0.0;  // seconds into the state (clip time, all passes)
  bool fresh_ = true;
  std::vector<bound_track> bound_;
  std::vector<ref<game_object>> sprite_targets_;
};

// A timeline: keyed callbacks (signals), activation intervals and property
// curves on objects under the player's object, played on one clock.
struct timeline_asset {
  struct signal {
    float time = 0.0f;
    std::string message;  // sent to the player's object (when not empty)
    std::any arg;
    std::function<void()> fn;  // called (when set)
  };
  struct activation {
    std::string path;
    std::vector<std::pair<float, float>> intervals;  // active in [start, end)
  };
  enum class wrap { none, hold, loop };

  float duration = 1.0f;
  wrap wrap_mode = wrap::none;
  std::vector<signal> signals;
  std::vector<activation> activations;
  std::vector<clip_property_track> properties;
};

class timeline_player : public component {
 public:
  std::shared_ptr<const timeline_asset> asset;
  bool play_on_awake = false;
  bool unscaled_time = false;
  property_binder binder;
  std::function<void()> stopped;  // when it stops by itself or by stop()
  // Playback rate: step(dt) advances the timeline by dt * speed (2 plays
  // twice as fast). Zero or less holds the play head (no reverse play).
  float speed = 1.0f;

  void play();
  void pause();
  // Back to time 0 (evaluated) and stopped.
  void stop();
  bool is_playing() const { return playing_; }
  double time() const { return time_; }
  // Jumps without firing signals; evaluates.
  void set_time(double t);
  // Shows the timeline at its current time.
  void evaluate();
  // Advances by dt seconds times speed, firing the signals passed.
  void step(float dt);

  void start() override;
  void update() override;

 private:
  void bind();
  bool bound_ = false;
  bool playing_ = false;
  bool fresh_ = true;
  double time_ = 0.0;
  std::vector<property_binder::float_setter> property_setters_;
  std::vector<ref<game_object>> activation_targets_;
};

}  // namespace engine
