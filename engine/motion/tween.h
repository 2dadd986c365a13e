// Tweens: values moved over time with an ease.
//
//   auto t = engine::tween::move(obj, {4, 2, 0}, 0.5f);
//   t->set_ease(engine::ease::out_back).set_delay(0.1f).set_loops(2, engine::loop_type::yoyo)
//    .on_complete([] { ... });
//
// A tween belongs to the tween manager of the current runtime, which steps it
// in the update phase (after component updates). A tween created during a
// frame's component updates starts counting on the next frame. Tweens hold
// checked handles (`ref`) to their targets: when the target is destroyed the
// tween is killed silently (no callbacks). After completing, a tween is
// killed unless set_auto_kill(false) was called.
//
// Time: a tween first waits its delay, then plays `loops` passes of
// `duration` (loops -1 plays for ever). A yoyo loop plays every second pass
// backwards. Scaled time by default; set_ignore_time_scale() uses the real
// (unscaled) frame time, so it runs while the game's time scale is 0.
#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/recycled_blocks.h"
#include "engine/motion/ease.h"

namespace engine {

class runtime;
class game_object;
class tween;
class sequence;
class tween_manager;
using tween_ptr = std::shared_ptr<tween>;
using sequence_ptr = std::shared_ptr<sequence>;

enum class loop_type { restart, yoyo };

// Components the convenience factories can drive: colour through
// color()/set_color() or a public `tint` field; alpha through
// alpha()/set_alpha(), a public `alpha` field, or the colour's alpha; fill
// through fill_amount()/set_fill_amount().
template <class T>
concept color_methods = requires(T& t, color c) {
  { t.color() } -> std::convertible_to<color>;
  t.set_color(c);
};
template <class T>
concept tint_field = requires(T& t) {
  { t.tint } -> std::convertible_to<color>;
  t.tint = color{};
};
template <class T>
concept alpha_methods = requires(T& t, float a) {
  { t.alpha() } -> std::convertible_to<float>;
  t.set_alpha(a);
};
template <class T>
concept alpha_field = requires(T& t) {
  { t.alpha } -> std::convertible_to<float>;
  t.alpha = 1.0f;
};
template <class T>
concept color_property = std::derived_from<T, object_base> && (color_methods<T> || tint_field<T>);
template <class T>
concept alpha_property = std::derived_from<T, object_base> && (alpha_methods<T> || alpha_field<T> || color_property<T>);
template <class T>
concept fill_property = std::derived_from<T, object_base> && requires(T& t, float a) {
  { t.fill_amount() } -> std::convertible_to<float>;
  t.set_fill_amount(a);
};

namespace tween_detail {
template <class T>
color get_color(T& t) {
  if constexpr (color_methods<T>)
    return static_cast<color>(t.color());
  else
    return static_cast<color>(t.tint);
}
template <class T>
void set_color(T& t, color c) {
  if constexpr (color_methods<T>)
    t.set_color(c);
  else
    t.tint = c;
}
template <class T>
float get_alpha(T& t) {
  if constexpr (alpha_methods<T>)
    return static_cast<float>(t.alpha());
  else if constexpr (alpha_field<T>)
    return static_cast<float>(t.alpha);
  else
    return get_color(t).a;
}
template <class T>
void set_alpha(T& t, float a) {
  if constexpr (alpha_methods<T>)
    t.set_alpha(a);
  else if constexpr (alpha_field<T>)
    t.alpha = a;
  else
    set_color(t, get_color(t).with_alpha(a));
}
}  // namespace tween_detail

class tween {
 public:
  tween(const tween&) = delete;
  tween& operator=(const tween&) = delete;
  virtual ~tween() = default;

  // --- settings ------------------------------------------------------------
  tween& set_ease(ease e, float overshoot = k_back_overshoot);
  // A custom ease: time fraction in [0, 1] -> progress.
  tween& set_ease(std::function<float(float)> fn);
  tween& set_delay(float seconds);
  // count passes (-1: for ever); 0 and 1 both mean a single pass.
  tween& set_loops(int count, loop_type type = loop_type::restart);
  tween& set_ignore_time_scale(bool on = true);
  tween& set_time_scale(float scale);
  tween& set_auto_kill(bool on);
  tween& set_id(std::string id);
  // The object whose life bounds this tween (the factories set it).
  tween& set_target(object_base* target);

  tween& on_start(std::function<void()> fn);
  tween& on_update(std::function<void()> fn);
  // After each completed pass (loop), before on_complete for the last one.
  tween& on_step(std::function<void()> fn);
  tween& on_complete(std::function<void()> fn);
  tween& on_kill(std::function<void()> fn);

  // --- control -------------------------------------------------------------
  void play();
  void pause();
  void toggle_pause();
  // Back to the start values and playing; the delay is waited again unless
  // include_delay is false.
  void restart(bool include_delay = true);
  // Back to the start values, paused.
  void rewind();
  // Jumps to `time` seconds into the play (delay excluded, all passes
  // counted) without callbacks.
  void goto_time(float time, bool and_play = false);
  // Jumps to the end (the end of the current pass for endless loops), fires
  // on_complete and, with auto kill, kills the tween.
  void complete();
  // Stops it for good; with `complete` true it first jumps to the end and
  // fires on_complete. on_kill fires either way.
  void kill(bool complete = false);

  // --- state ----------------------------------------------------------------
  bool is_active() const { return !killed_; }
  bool is_playing() const { return !killed_ && playing_ && !complete_; }
  bool is_complete() const { return complete_; }
  bool has_started() const { return started_; }
  float delay() const { return delay_; }
  float duration() const { return duration_; }
  // All passes; infinity for endless loops.
  float full_duration() const;
  // Seconds played after the delay, all passes counted.
  float elapsed() const { return position_; }
  int loops() const { return loops_; }
  int completed_loops() const;
  const std::string& id() const { return id_; }
  // The target (null when it has none or it was destroyed).
  object_base* target() const { return target_.get(); }
  bool has_target() const { return has_target_; }
  bool ignores_time_scale() const { return ignore_time_scale_; }
  bool in_sequence() const { return parent_ != nullptr; }

  // --- factories (added to the current runtime's tween manager) --------------
  static tween_ptr move(game_object* obj, vec3 to, float duration);
  static tween_ptr move_local(game_object* obj, vec3 to, float duration);
  static tween_ptr scale(game_object* obj, vec3 to, float duration);
  static tween_ptr scale(game_object* obj, float to, float duration);
  // Local rotation in degrees (no wrapping: 0 -> 720 turns twice).
  static tween_ptr rotate(game_object* obj, float to_degrees, float duration);
  // A Catmull-Rom path from the current position through `points`
  // (world positions, or local ones with `local`), at even speed.
  static tween_ptr path(game_object* obj, std::vector<vec3> points, float duration, bool local = false,
                        bool closed = false);
  // Shakes the local position around where it was and comes back to it.
  // strength: largest offset per axis; vibrato: shakes per second;
  // randomness: 0..180 degrees of random turn between shakes; seed 0 takes
  // the manager's own seeded source.
  static tween_ptr shake_position(game_object* obj, float duration, vec3 strength, int vibrato = 10,
                                  float randomness = 90.0f, bool fade_out = true, std::uint64_t seed = 0);

  template <color_property T>
  static tween_ptr to_color(T* target, color to, float duration);
  template <alpha_property T>
  static tween_ptr fade(T* target, float to_alpha, float duration);
  template <fill_property T>
  static tween_ptr fill(T* target, float to, float duration);

  // Any value with getter and setter; `owner` (may be null) bounds its life.
  // V is float, vec2, vec3 or color.
  template <class V>
  static tween_ptr to(object_base* owner, std::function<V()> get, std::function<void(V)> set, V to, float duration);
  // Counts an integer from `from` to `to` (rounded to nearest on the way).
  static tween_ptr counter(object_base* owner, int from, int to, float duration, std::function<void(int)> set);
  // Calls fn after `delay` seconds.
  static tween_ptr delayed_call(float delay, std::function<void()> fn, object_base* owner = nullptr);

  static sequence_ptr make_sequence();

 protected:
  tween() = default;

  // Called once when play first begins (after the delay): capture the start.
  virtual void begin() {}
  // Shows the state at progress `p` (0 start, 1 end; eases may overshoot).
  // `raw` is the un-eased fraction of the pass; `jump` is true when the time
  // moves back to a pass's start without passing through the values between.
  virtual void apply(float p, float raw, bool jump) = 0;
  // For sequences: the child tweens' targets are checked by the sequence.
  virtual bool targets_alive() const;

  float duration_ = 0.0f;
  bool has_target_ = false;
  ref<object_base> target_;

 private:
  friend class tween_manager;
  friend class sequence;

  // Steps the tween by dt seconds of its clock; returns false once killed.
  bool advance(float dt);
  // Moves the play head to `pos` (clamped to the play span), applying the
  // value; with `callbacks` fires on_step / on_update / on_complete.
  void seek(float pos, bool callbacks);
  void start_if_needed(bool callbacks);
  float eased(float raw) const;
  void evaluate_at(float pos, bool jump);
  void finish_kill();

  ease ease_ = ease::out_quad;
  float overshoot_ = k_back_overshoot;
  std::function<float(float)> custom_ease_;
  float delay_ = 0.0f;
  float delay_left_ = 0.0f;
  int loops_ = 1;
  loop_type loop_type_ = loop_type::restart;
  bool ignore_time_scale_ = false;
  float time_scale_ = 1.0f;
  bool auto_kill_ = true;
  std::string id_;

  float position_ = 0.0f;
  bool started_ = false;
  bool playing_ = true;
  bool complete_ = false;
  bool killed_ = false;
  std::uint64_t born_frame_ = 0;  // the runtime frame it was added in
  sequence* parent_ = nullptr;
  tween_manager* manager_ = nullptr;

  std::function<void()> on_start_, on_update_, on_step_, on_complete_, on_kill_;
};

// A timeline of tweens, intervals and callbacks, played as one tween (with
// its own delay, loops and ease, which warps the whole timeline's time).
// A tween put in a sequence leaves the manager and is played by the sequence
// only; a child's start values are taken when the sequence first reaches it.
class sequence final : public tween {
 public:
  // At the end of the timeline.
  sequence& append(const tween_ptr& t);
  // At the start time of the last appended or inserted item.
  sequence& join(const tween_ptr& t);
  sequence& insert(float at, const tween_ptr& t);
  // Adds a gap at the end.
  sequence& append_interval(float seconds);
  // A gap at the start that pushes everything later.
  sequence& prepend_interval(float seconds);
  sequence& append_callback(std::function<void()> fn);
  sequence& insert_callback(float at, std::function<void()> fn);

  std::size_t item_count() const { return items_.size(); }

 protected:
  void apply(float p, float raw, bool jump) override;
  bool targets_alive() const override;

 private:
  friend class tween;
  sequence() = default;
  struct item {
    float start = 0.0f;
    float length = 0.0f;
    tween_ptr child;             // or
    std::function<void()> call;  // a callback at `start`
  };
  void add_item(item it);
  void sweep(float from, float to, bool callbacks);

  std::vector<item> items_;
  float last_start_ = 0.0f;
  float inner_ = -1.0f;  // timeline time last shown; -1 before the start
};

// Steps every tween of one runtime. Made on first use as a service of that
// runtime with an update-phase system, and destroyed with the runtime (after
// its scene objects); tweens still held elsewhere are then killed.
class tween_manager {
 public:
  tween_manager() = default;
  tween_manager(const tween_manager&) = delete;
  tween_manager& operator=(const tween_manager&) = delete;
  ~tween_manager();

  // The manager of `rt`, installing it on first use.
  static tween_manager& of(runtime& rt);
  // The current runtime's manager.
  static tween_manager& current();

  // Takes a tween in (the factories do this). A tween already in a sequence
  // or in a manager is left where it is.
  void add(const tween_ptr& t);
  // Steps every tween: scaled tweens by delta, unscaled ones by unscaled.
  void update(float delta, float unscaled_delta);

  // Kills the tweens whose target is `target`; returns how many.
  int kill_target(const object_base* target, bool complete = false);
  int kill_id(const std::string& id, bool complete = false);
  int kill_all(bool complete = false);
  int pause_target(const object_base* target);
  int play_target(const object_base* target);
  // Live tweens (not in a sequence); playing ones only if `playing_only`.
  std::size_t count(bool playing_only = false) const;
  std::vector<tween_ptr> tweens_of(const object_base* target) const;

  // Source of shakes made with seed 0.
  void reseed(std::uint64_t seed) { seed_state_ = seed; }
  std::uint64_t next_seed();

 private:
  friend class tween;

  std::vector<tween_ptr> tweens_;
  const runtime* rt_ = nullptr;  // the runtime whose frames it counts (may be null)
  std::uint64_t seed_state_ = 0x2545F4914F6CDD1DULL;
};

// ---------------------------------------------------------------------------
// Value tweens.

namespace tween_detail {

inline float lerp_value(float a, float b, float t) { return a + (b - a) * t; }
inline vec2 lerp_value(vec2 a, vec2 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
inline vec3 lerp_value(vec3 a, vec3 b, float t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}
inline color lerp_value(const color& a, const color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

tween_ptr register_new(const tween_ptr& t);

}  // namespace tween_detail

template <class V>
class value_tween : public tween {
 public:
  value_tween(std::function<V()> get, std::function<void(V)> set, V to, float duration)
      : get_(std::move(get)), set_(std::move(set)), to_(to) {
    duration_ = duration < 0.0f ? 0.0f : duration;
  }

  // Starts from this value instead of the value at the start.
  value_tween& set_from(V from) {
    from_ = from;
    has_from_ = true;
    return *this;
  }
  // `to` is an offset from the start value.
  value_tween& set_relative(bool on = true) {
    relative_ = on;
    return *this;
  }
  V start_value() const { return from_; }
  V end_value() const { return relative_ ? add(from_, to_) : to_; }

 protected:
  void begin() override {
    if (!has_from_ && get_) from_ = get_();
    has_from_ = true;
  }
  void apply(float p, float, bool) override {
    if (set_) set_(tween_detail::lerp_value(from_, end_value(), p));
  }

 private:
  static V add(V a, V b) {
    if constexpr (std::is_same_v<V, color>)
      return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
    else
      return a + b;
  }

  std::function<V()> get_;
  std::function<void(V)> set_;
  V from_{};
  V to_{};
  bool has_from_ = false;
  bool relative_ = false;
};

template <class V>
tween_ptr tween::to(object_base* owner, std::function<V()> get, std::function<void(V)> set, V to, float duration) {
  auto t = make_recycled<value_tween<V>>(std::move(get), std::move(set), to, duration);
  if (owner) t->set_target(owner);
  return tween_detail::register_new(t);
}

namespace tween_detail {

// One value of one object, read and written by plain functions that are
// handed the object (null once it is gone): what the factories of
// positions, scales, turns, colours, alphas and fills make. It holds its
// object's handle itself, so it keeps no callable of its own.
template <class V, class T>
class bound_tween final : public tween {
 public:
  using getter = V (*)(T*);
  using setter = void (*)(T*, V);
  bound_tween(T* obj, getter get, setter set, V to, float d) : obj_(obj), get_(get), set_(set), to_(to) {
    duration_ = d < 0.0f ? 0.0f : d;
  }

 protected:
  void begin() override {
    if (!has_from_) from_ = get_(obj_.get());
    has_from_ = true;
  }
  void apply(float p, float, bool) override { set_(obj_.get(), lerp_value(from_, to_, p)); }

 private:
  ref<T> obj_;
  getter get_;
  setter set_;
  V from_{};
  V to_{};
  bool has_from_ = false;
};

template <class V, class T>
tween_ptr bind(T* obj, typename bound_tween<V, T>::getter get, typename bound_tween<V, T>::setter set, V to,
               float d) {
  auto t = make_recycled<bound_tween<V, T>>(obj, get, set, to, d);
  if (obj) t->set_target(obj);
  return register_new(t);
}

}  // namespace tween_detail

template <color_property T>
tween_ptr tween::to_color(T* target, color to_value, float duration) {
  return tween_detail::bind<color, T>(
      target, [](T* r) -> color { return r ? tween_detail::get_color(*r) : color{}; },
      [](T* r, color c) {
        if (r) tween_detail::set_color(*r, c);
      },
      to_value, duration);
}

template <alpha_property T>
tween_ptr tween::fade(T* target, float to_alpha, float duration) {
  return tween_detail::bind<float, T>(
      target, [](T* r) -> float { return r ? tween_detail::get_alpha(*r) : 0.0f; },
      [](T* r, float a) {
        if (r) tween_detail::set_alpha(*r, a);
      },
      to_alpha, duration);
}

template <fill_property T>
tween_ptr tween::fill(T* target, float to_value, float duration) {
  return tween_detail::bind<float, T>(
      target, [](T* r) -> float { return r ? static_cast<float>(r->fill_amount()) : 0.0f; },
      [](T* r, float a) {
        if (r) r->set_fill_amount(a);
      },
      to_value, duration);
}

}  // namespace engine
