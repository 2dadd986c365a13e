// Animator: named states, each playing a clip (sprite frame sequences and
// property curves on targets under the animator's object, plus events), with
// parameters and transitions between states that switch at once or blend.
//
//   auto clip = std::make_shared<engine::animation_clip>();
//   clip->name = "blink"; clip->length = 0.5f;
//   clip->sprites.push_back({"eye", {{0.0f, open}, {0.4f, shut}}});
//   clip->properties.push_back({"", "scale", engine::curve::line(0, 1, 0.5f, 1.2f)});
//   clip->events.push_back({0.25f, "on_blink", {}});   // send_message on the object
//   auto* a = obj->add_component<engine::animator>();
//   a->add_state("blink", clip);
//   engine::animator_transition t{"blink", "idle", {{"tired", engine::animator_condition::op::if_true}}};
//   t.duration = 0.2f;                                 // blend for 0.2 s
//   a->add_transition(t);
//   a->cross_fade("idle", 0.25f);                      // or a blend from code
//
// Each update advances the playing states' times by delta * speed * the
// state's speed, fires the clip events each play head passed (each once per
// loop pass, sent with game_object::send_message(function, arg)), takes the
// first transition whose conditions hold (consuming triggers), then samples.
//
// Speed: the effective rate (animator speed * state speed) holds the play
// heads when it is zero or less (no reverse play) or not finite; a runtime
// time scale of 0 likewise holds everything unless unscaled_time is set.
//
// Blends. A transition (or play / cross_fade) with a duration crossfades from
// what is showing to the destination state over that many seconds of the
// animator's clock (delta * speed; state speeds do not stretch it). During
// the blend:
// - both states play on; each property the two clips key is set to
//   source + (destination - source) * w, w = elapsed / duration. A property
//   only the destination keys blends from the value the animator last set
//   on it (from the start when none); one only the source keys follows the
//   source until the blend ends and then holds.
// - sprite tracks show the source's frame until w reaches 0.5, then the
//   destination's.
// - events fire from the play head of the clip they belong to, each once per
//   pass: the source's as it plays on, the destination's from its start. The
//   source stops (and fires nothing more) when the blend ends.
// - current_state(), is_in_state(), normalized_time(), state_length() and
//   current_clip() report the destination from the moment the blend begins;
//   transitions are checked from the destination too.
// - a new transition, play or cross_fade interrupts the blend: a new blend
//   starts from the values showing at that moment (a frozen pose; the
//   interrupted states fire no further events), a plain switch snaps.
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
  std::string from;  // a state name, or "*" for any other state
  std::string to;
  std::vector<animator_condition> conditions;
  // Waits until the state's normalized time reaches exit_time. In a looping
  // state an exit_time below 1 recurs each pass: the transition may leave
  // from that point of a pass to the pass's end (and in any step whose move
  // crossed the point); 1 or more is reached once. A state that does not
  // loop stops at 1, so larger exit times count as 1.
  bool has_exit_time = false;
  float exit_time = 1.0f;
  // Blend length: seconds when fixed_duration, else a fraction of one pass
  // of the state being left (its clip length over its state speed). Zero
  // (or less) switches at once.
  float duration = 0.0f;
  bool fixed_duration = true;
  // Normalized time the destination starts at.
  float offset = 0.0f;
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

  // Switches to a state, at a normalized start time (0 = its start; 1.5 =
  // half way through its second pass): at once, or blending over
  // blend_seconds from what is showing. False for an unknown state.
  bool play(const std::string& state, float normalized_time = 0.0f, float blend_seconds = 0.0f);
  // play(state, normalized_time, duration): a blend of `duration` seconds.
  bool cross_fade(const std::string& state, float duration, float normalized_time = 0.0f) {
    return play(state, normalized_time, duration);
  }
  // The state playing (the destination during a blend).
  const std::string& current_state() const { return current_; }
  bool is_in_state(const std::string& name) const { return current_ == name; }
  bool in_transition() const { return blend_.active; }
  // How far the blend is, 0..1 (1 when not blending).
  float transition_progress() const;
  // Time in the (destination) state over its clip length; keeps counting
  // past 1 for loops and clamps at 1 for clips that do not loop.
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
  // One animated property (path + name) with the value last set on it.
  struct channel {
    std::string path;
    std::string property;
    property_binder::float_setter set;
    float value = 0.0f;
    bool has_value = false;
  };
  struct sprite_channel {
    std::string path;
    ref<game_object> target;
    std::shared_ptr<const sprite> shown;
    bool has_value = false;
  };
  // A state being played: its clip, its time and its tracks' channels.
  struct playhead {
    std::string name;
    std::shared_ptr<const animation_clip> clip;
    float speed = 1.0f;
    double time = 0.0;  // clip seconds, all passes
    bool fresh = true;  // the next step also fires events at `time` itself
    std::vector<std::size_t> props;    // channel of each property track
    std::vector<std::size_t> sprites;  // sprite channel of each sprite track
  };
  struct blend_state {
    bool active = false;
    bool live = false;  // `from` plays on; else the snapshot alone is the source
    playhead from;
    double duration = 0.0;
    double elapsed = 0.0;
    // Channel values when the blend began (has_value, value); channels made
    // later are missing.
    std::vector<std::pair<bool, float>> values;
    std::vector<std::pair<bool, std::shared_ptr<const sprite>>> sprites;
  };

  bool condition_holds(const animator_condition& c) const;
  bool exit_reached(const animator_transition& t, double old_normalized) const;
  bool try_transitions(double old_normalized);
  // Makes `name` the current state; blends from the current pose for
  // blend_seconds > 0 when something is playing.
  void enter(const std::string& name, float normalized_time, double blend_seconds);
  void bind(playhead& p);
  double normalized(const playhead& p) const;
  // Advances a play head by dt (clip seconds) and fires its events; false
  // when a handler switched state (the caller stops there).
  bool advance(playhead& p, double dt);
  std::size_t channel_index(const std::string& path, const std::string& property);
  std::size_t sprite_channel_index(const std::string& path);
  static double wrapped_time(const playhead& p);

  std::map<std::string, state> states_;
  std::vector<std::string> state_order_;
  std::map<std::string, param> params_;
  std::vector<animator_transition> transitions_;
  std::string current_;
  playhead head_;
  blend_state blend_;
  std::vector<channel> channels_;
  std::vector<sprite_channel> sprite_channels_;
  unsigned long entries_ = 0;  // counts state entries (handlers may switch)
  // Per-sample scratch: value per channel and whether it was given.
  std::vector<float> dst_values_, src_values_;
  std::vector<char> dst_has_, src_has_;
  std::vector<const std::shared_ptr<const sprite>*> dst_sprites_, src_sprites_;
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
