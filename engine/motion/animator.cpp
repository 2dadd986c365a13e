/*
 * Plays keyed animation in two forms: a state machine that crossfades between clips, and a single
 * timeline with signals. In the animator, step() moves the play heads and fires their events,
 * retires a finished blend, tries transitions, then samples; enter() installs a new play head and
 * captures the outgoing pose. Clip tracks write through one shared channel list, so two clips
 * keying the same property meet on one index during a blend. Message handlers may switch state or
 * destroy the component in mid-step, hence the entry counter, the self references and the kept
 * shared pointers. timeline_player follows the same pattern without states or blends.
 */
#include "engine/motion/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/runtime.h"

namespace engine {
namespace {

// Bounds the work of a huge step over a very short loop: for_each_pass drops the oldest passes and
// keeps the latest 4097.
constexpr long k_max_passes = 4096;

// Calls fn(base) with the start time of each pass of length `len` touched
// by a move from `from` to `to` (seconds, all passes counted); one pass at
// 0 when not looping. fn decides which keys of the pass were passed.
template <class F>
void for_each_pass(double from, double to, double len, bool loop, F&& fn) {
  if (!loop || len <= 0.0) {
    fn(0.0);
    return;
  }
  // A move from 0.9 to 2.1 over length 1 touches passes 0 to 2, so fn gets 0, 1 and 2. A move
  // ending exactly on a boundary includes the pass that starts there, so a key at 0 fires then;
  // callers keep it from firing again by testing t > from on the next move.
  long first = static_cast<long>(std::floor(from / len));
  const long last = static_cast<long>(std::floor(to / len));
  if (last - first > k_max_passes) first = last - k_max_passes;
  for (long k = first; k <= last; ++k) fn(static_cast<double>(k) * len);
}

}  // namespace

// --- animator -------------------------------------------------------------------

namespace {

// dt * rate when that moves forward by a finite amount; 0 otherwise (no
// reverse play, nothing from NaN or infinity).
double forward(double dt, double rate) {
  const double d = dt * rate;
  return std::isfinite(d) && d > 0.0 ? d : 0.0;
}

}  // namespace

void animator::add_state(const std::string& name, std::shared_ptr<const animation_clip> clip, float state_speed) {
  // Adding a name again replaces its clip and speed but keeps its place in the order. A play head
  // already in that state holds its own copies, so the change shows at the next entry.
  if (!states_.count(name)) state_order_.push_back(name);
  states_[name] = {std::move(clip), state_speed};
}

void animator::add_parameter(const std::string& name, animator_param type, float default_value) {
  params_[name] = {type, type == animator_param::trigger ? 0.0f : default_value};
}

const animation_clip* animator::current_clip() const { return current_.empty() ? nullptr : head_.clip.get(); }

std::vector<const animation_clip*> animator::clips() const {
  std::vector<const animation_clip*> out;
  for (const auto& name : state_order_) {
    auto it = states_.find(name);
    if (it == states_.end() || !it->second.clip) continue;
    const animation_clip* c = it->second.clip.get();
    // Compared by pointer, so two distinct clips sharing a name are both listed.
    if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
  }
  return out;
}

const animation_clip* animator::find_clip(const std::string& clip_name) const {
  for (const animation_clip* c : clips())
    if (c->name == clip_name) return c;
  return nullptr;
}

bool animator::play(const std::string& name, float normalized_time, float blend_seconds) {
  // Also keeps states_.at in enter() from throwing.
  if (!has_state(name)) return false;
  enter(name, normalized_time, blend_seconds);
  sample();
  return true;
}

// Finds or appends. Channels are never removed or reordered, because play heads and blend
// snapshots store indexes into this list.
std::size_t animator::channel_index(const std::string& path, const std::string& property) {
  for (std::size_t i = 0; i < channels_.size(); ++i)
    if (channels_[i].path == path && channels_[i].property == property) return i;
  channels_.push_back({path, property, {}, 0.0f, false});
  return channels_.size() - 1;
}

std::size_t animator::sprite_channel_index(const std::string& path) {
  for (std::size_t i = 0; i < sprite_channels_.size(); ++i)
    if (sprite_channels_[i].path == path) return i;
  sprite_channels_.push_back({path, {}, {}, false});
  return sprite_channels_.size() - 1;
}

void animator::bind(playhead& p) {
  p.props.clear();
  p.sprites.clear();
  if (!p.clip) return;
  // Targets are looked up again on each entry: objects and custom bindings
  // may have come or gone since the channel was made.
  for (const auto& track : p.clip->properties) {
    // props must line up with clip->properties, since sample() pairs them by position. The setter
    // belongs to the channel, so a blend source using the same channel gets the new one too.
    const std::size_t i = channel_index(track.path, track.property);
    channels_[i].set = binder.resolve(owner(), track.path, track.property);
    p.props.push_back(i);
  }
  for (const auto& track : p.clip->sprites) {
    const std::size_t i = sprite_channel_index(track.path);
    sprite_channels_[i].target = ref<game_object>(property_binder::find_target(owner(), track.path));
    p.sprites.push_back(i);
  }
}

void animator::enter(const std::string& name, float normalized_time, double blend_seconds) {
  const bool blending = std::isfinite(blend_seconds) && blend_seconds > 0.0 && !current_.empty();
  if (blending) {
    // Show the pose as it is now, so an interrupted blend (or a state whose
    // time moved since the last sample) is snapshot where it stands.
    sample();
    // A blend already running has two sources of its own, which a single `from` head cannot hold.
    // The snapshot alone then becomes the source and neither old head plays on.
    const bool interrupting = blend_.active;
    blend_.values.clear();
    // Taken before bind() below, so channels first made for the new clip lie past the end of these
    // vectors; sample() checks the size for that reason.
    for (const auto& c : channels_) blend_.values.emplace_back(c.has_value, c.value);
    blend_.sprites.clear();
    for (const auto& c : sprite_channels_) blend_.sprites.emplace_back(c.has_value, c.shown);
    blend_.live = !interrupting;
    if (blend_.live) {
      // The moved head keeps its time, fresh flag and channel indexes, so it goes on playing
      // without a new bind. head_ is rebuilt from scratch below.
      blend_.from = std::move(head_);
    } else {
      blend_.from = {};
    }
    blend_.duration = blend_seconds;
    blend_.elapsed = 0.0;
    blend_.active = true;
  } else {
    blend_ = {};
  }
  const state& st = states_.at(name);
  current_ = name;
  head_ = {};
  head_.name = name;
  head_.clip = st.clip;
  head_.speed = st.speed;
  // Whole passes count: 1.5 on a 2 s clip starts at 3 s, half way through the second pass.
  head_.time = st.clip ? static_cast<double>(normalized_time) * st.clip->length : 0.0;
  if (!std::isfinite(head_.time)) head_.time = 0.0;
  head_.fresh = true;
  bind(head_);
  // Bumped even when the same state is entered again, so advance() can tell that a handler
  // restarted it.
  ++entries_;
}

double animator::normalized(const playhead& p) const {
  if (!p.clip || p.clip->length <= 0.0f) return 0.0;
  const double n = p.time / p.clip->length;
  return p.clip->loop ? n : std::min(n, 1.0);
}

float animator::normalized_time() const { return current_.empty() ? 0.0f : static_cast<float>(normalized(head_)); }

float animator::transition_progress() const {
  if (!blend_.active || blend_.duration <= 0.0) return 1.0f;
  return static_cast<float>(std::min(1.0, blend_.elapsed / blend_.duration));
}

float animator::state_length() const {
  if (current_.empty() || !head_.clip) return 0.0f;
  // A held animator or state would divide by zero, so its plain clip length is reported instead.
  const float s = std::fabs(head_.speed * speed);
  return s > 0.0f ? head_.clip->length / s : head_.clip->length;
}

// The setters create a missing parameter, as a floating one; only set_trigger changes the type of
// an existing one, so that try_transitions will consume it.
void animator::set_bool(const std::string& name, bool v) { params_[name].value = v ? 1.0f : 0.0f; }
void animator::set_integer(const std::string& name, int v) { params_[name].value = static_cast<float>(v); }
void animator::set_float(const std::string& name, float v) { params_[name].value = v; }
void animator::set_trigger(const std::string& name) {
  auto& p = params_[name];
  p.type = animator_param::trigger;
  p.value = 1.0f;
}
void animator::reset_trigger(const std::string& name) {
  if (auto it = params_.find(name); it != params_.end()) it->second.value = 0.0f;
}
bool animator::get_bool(const std::string& name) const {
  auto it = params_.find(name);
  return it != params_.end() && it->second.value != 0.0f;
}
int animator::get_integer(const std::string& name) const {
  auto it = params_.find(name);
  return it == params_.end() ? 0 : static_cast<int>(std::lround(it->second.value));
}
float animator::get_float(const std::string& name) const {
  auto it = params_.find(name);
  return it == params_.end() ? 0.0f : it->second.value;
}

bool animator::condition_holds(const animator_condition& c) const {
  // An unknown parameter reads as 0, so if_false holds for it.
  auto it = params_.find(c.param);
  const float v = it == params_.end() ? 0.0f : it->second.value;
  switch (c.test) {
    case animator_condition::op::if_true: return v != 0.0f;
    case animator_condition::op::if_false: return v == 0.0f;
    case animator_condition::op::greater: return v > c.threshold;
    case animator_condition::op::less: return v < c.threshold;
    case animator_condition::op::equals: return v == c.threshold;
    case animator_condition::op::not_equal: return v != c.threshold;
  }
  return false;
}

bool animator::exit_reached(const animator_transition& t, double old_n) const {
  if (!t.has_exit_time) return true;
  const double n = normalized(head_);
  const double e = std::max(0.0, static_cast<double>(t.exit_time));
  const bool loop = head_.clip && head_.clip->loop && head_.clip->length > 0.0f;
  // Without a clip, or with one of zero length, n is 0, so only an exit time of 0 or less is
  // reached.
  if (!loop) return n >= std::min(e, 1.0);
  if (e >= 1.0) return n >= e;
  // The exit point recurs at k + e: past it within this pass, or crossed
  // by this step's move (a long step may land early in the next pass).
  if (n - std::floor(n) >= e) return true;
  // With e = 0.9 and a move from 0.8 to 1.1, the position in the pass is only 0.1, but floor(0.2)
  // = 0 exceeds floor(-0.1) = -1, so the crossing counts.
  return std::floor(n - e) > std::floor(old_n - e);
}

bool animator::try_transitions(double old_n) {
  // Order of adding is priority: the first transition that passes is taken, and at most one per
  // call. "*" does not match a transition into the current state, which would otherwise restart
  // it.
  for (const auto& t : transitions_) {
    if (t.from != current_ && !(t.from == "*" && t.to != current_)) continue;
    if (!has_state(t.to)) continue;
    if (!exit_reached(t, old_n)) continue;
    bool ok = true;
    for (const auto& c : t.conditions) ok = ok && condition_holds(c);
    if (!ok) continue;
    // Triggers are cleared only once the whole transition has passed, so a failed attempt leaves
    // them set for a later step or another transition.
    for (const auto& c : t.conditions) {
      auto it = params_.find(c.param);
      if (it != params_.end() && it->second.type == animator_param::trigger) it->second.value = 0.0f;
    }
    double seconds = t.duration;
    if (!t.fixed_duration) {
      // A 2 s clip at state speed 2 has a 1 s pass, so a duration of 0.25 gives 0.25 s. The
      // animator's own speed is left out because blend time already runs on the scaled clock.
      const float s = std::fabs(head_.speed);
      const double pass = head_.clip ? (s > 0.0f ? head_.clip->length / s : head_.clip->length) : 0.0;
      seconds = static_cast<double>(t.duration) * pass;
    }
    enter(t.to, t.offset, seconds);
    return true;
  }
  return false;
}

// Commits the new time and clears fresh before any handler runs. A handler may call play(), which
// replaces the head behind p, so p is not touched after the first message.
bool animator::advance(playhead& p, double dt) {
  const double from = p.time;
  p.time += dt;
  const bool fresh = p.fresh;
  p.fresh = false;
  const animation_clip* clip = p.clip.get();
  if (!clip || clip->events.empty()) return true;
  // A handler that switches state can release the head's clip while its events are still being
  // walked.
  std::shared_ptr<const animation_clip> keep = p.clip;
  const double to = p.time;
  const double len = clip->length;
  const unsigned long entry = entries_;
  ref<animator> self(this);
  bool stop = false;
  for_each_pass(from, to, len, clip->loop, [&](double base) {
    for (const auto& ev : clip->events) {
      if (stop) return;
      // Time runs on past the end of a clip that does not loop, so keys beyond its length must be
      // ruled out here.
      if (!clip->loop && ev.time > clip->length) continue;
      const double t = base + static_cast<double>(ev.time);
      // The window is open at the start and closed at the end: a key at 0.5 fires in the step that
      // lands on 0.5, not in the one that leaves it. A fresh head closes both ends so that a key
      // at its start time is heard.
      if (!((fresh ? t >= from : t > from) && t <= to)) continue;
      owner().send_message(ev.function, ev.arg);
      // A handler that switched state (or removed the animator) ends the
      // events of this step.
      if (!self || entries_ != entry) stop = true;
    }
  });
  return !stop;
}

void animator::step(float dt) {
  if (current_.empty()) return;
  const double clock = forward(dt, speed);
  // Taken before the heads move; exit_reached compares it with the new position to find a crossed
  // exit point.
  const double old_n = normalized(head_);
  ref<animator> self(this);
  // Events of the state being left first, then of the destination.
  if (blend_.active && blend_.live && !advance(blend_.from, forward(clock, blend_.from.speed))) return;
  if (!self) return;
  if (!advance(head_, forward(clock, head_.speed)) || !self) return;
  if (blend_.active) {
    blend_.elapsed += clock;
    // A finished blend ends before transitions are checked, so the next one
    // blends from the destination playing on rather than a frozen pose.
    if (blend_.elapsed >= blend_.duration) blend_ = {};
  }
  try_transitions(old_n);
  sample();
}

// Maps total time to a time within the clip: 2.5 s in a looping 2 s clip gives 0.5, while one that
// does not loop holds at 2. A negative start offset counts back from the end, so -0.5 gives 1.5.
double animator::wrapped_time(const playhead& p) {
  const double len = p.clip ? p.clip->length : 0.0;
  double t = p.time;
  if (len > 0.0) t = p.clip->loop ? std::fmod(t, len) : std::min(t, len);
  if (t < 0.0) t += len;
  return t;
}

void animator::sample() {
  if (current_.empty()) return;
  const std::size_t nc = channels_.size();
  const std::size_t ns = sprite_channels_.size();
  dst_values_.assign(nc, 0.0f);
  dst_has_.assign(nc, 0);
  src_values_.assign(nc, 0.0f);
  src_has_.assign(nc, 0);
  // These point at the frames' shared pointers inside the clips, which stay valid while head_ and
  // blend_.from own those clips.
  dst_sprites_.assign(ns, nullptr);
  src_sprites_.assign(ns, nullptr);

  // Evaluates a play head's tracks into per-channel values (a later track on
  // the same channel wins, as it would when set in order).
  auto evaluate = [&](const playhead& p, std::vector<float>& values, std::vector<char>& has,
                      std::vector<const std::shared_ptr<const sprite>*>& sprites) {
    const animation_clip* clip = p.clip.get();
    if (!clip) return;
    const float ft = static_cast<float>(wrapped_time(p));
    for (std::size_t i = 0; i < clip->properties.size() && i < p.props.size(); ++i) {
      values[p.props[i]] = clip->properties[i].values.evaluate(ft);
      has[p.props[i]] = 1;
    }
    for (std::size_t i = 0; i < clip->sprites.size() && i < p.sprites.size(); ++i) {
      const auto& frames = clip->sprites[i].frames;
      if (frames.empty()) continue;
      // Ends on the last frame whose time has come; before the first key, frame 0 shows.
      std::size_t k = 0;
      while (k + 1 < frames.size() && frames[k + 1].time <= ft) ++k;
      sprites[p.sprites[i]] = &frames[k].spr;
    }
  };
  evaluate(head_, dst_values_, dst_has_, dst_sprites_);
  const bool blending = blend_.active;
  if (blending && blend_.live) evaluate(blend_.from, src_values_, src_has_, src_sprites_);
  const float w = blending ? transition_progress() : 1.0f;

  for (std::size_t i = 0; i < nc; ++i) {
    channel& c = channels_[i];
    bool have = false;
    float v = 0.0f;
    if (!blending) {
      have = dst_has_[i] != 0;
      v = dst_values_[i];
    } else {
      // The source is the live state where it keys the channel, else the
      // value showing when the blend began.
      bool src = src_has_[i] != 0;
      float s = src_values_[i];
      // The snapshot is used only where the destination keys the channel. One keyed by neither
      // live clip is not written at all and so holds its value.
      if (!src && i < blend_.values.size() && blend_.values[i].first && dst_has_[i]) {
        src = true;
        s = blend_.values[i].second;
      }
      if (src && dst_has_[i]) {
        have = true;
        // From 2 to 6 at w = 0.25 gives 3. A channel with no source value skips this and takes the
        // destination's value from the start.
        v = s + (dst_values_[i] - s) * w;
      } else if (dst_has_[i]) {
        have = true;
        v = dst_values_[i];
      } else if (src_has_[i]) {
        have = true;
        v = s;
      }
    }
    if (!have) continue;
    if (c.set) c.set(v);
    // Recorded even when no setter was resolved, so the next snapshot still has a value to blend
    // from.
    c.value = v;
    c.has_value = true;
  }

  for (std::size_t i = 0; i < ns; ++i) {
    sprite_channel& c = sprite_channels_[i];
    const std::shared_ptr<const sprite>* shown = dst_sprites_[i];
    // If neither the live source nor the snapshot has a sprite for the channel, the destination's
    // frame shows from the start.
    if (blending && w < 0.5f) {
      if (src_sprites_[i]) {
        shown = src_sprites_[i];
      } else if (i < blend_.sprites.size() && blend_.sprites[i].first) {
        shown = nullptr;  // the frame from before the blend stays until half way
      }
    } else if (blending && !shown) {
      shown = src_sprites_[i];
    }
    if (!shown) continue;
    if (game_object* target = c.target.get()) property_binder::set_sprite(*target, *shown);
    c.shown = *shown;
    c.has_value = true;
  }
}

void animator::start() {
  // A play() made before start() wins over the default state.
  if (!current_.empty()) return;
  const std::string first = !default_state.empty() ? default_state : (state_order_.empty() ? "" : state_order_[0]);
  if (!first.empty()) play(first, 0.0f);
}

void animator::update() {
  const auto& t = rt().time();
  step(unscaled_time ? t.unscaled_delta_time : t.delta_time);
}

// --- timeline player --------------------------------------------------------------

void timeline_player::bind() {
  property_setters_.clear();
  activation_targets_.clear();
  bound_ = true;
  if (!asset) return;
  // One entry per track, found or not, since evaluate() matches setters and targets to the asset
  // by index.
  for (const auto& p : asset->properties) property_setters_.push_back(binder.resolve(owner(), p.path, p.property));
  for (const auto& a : asset->activations)
    activation_targets_.emplace_back(property_binder::find_target(owner(), a.path));
}

// time_ is left alone, so playing after pause() resumes from the same place.
void timeline_player::play() {
  if (!asset) return;
  if (!bound_) bind();
  playing_ = true;
}

void timeline_player::pause() { playing_ = false; }

void timeline_player::stop() {
  const bool was = playing_;
  playing_ = false;
  time_ = 0.0;
  // Lets signals at time 0 fire on the next run.
  fresh_ = true;
  evaluate();
  // Called last, so the callback sees the timeline already at time 0; a player that was paused or
  // stopped already does not report again.
  if (was && stopped) stopped();
}

void timeline_player::set_time(double t) {
  time_ = t < 0.0 ? 0.0 : t;
  // A signal exactly at the new time still fires on the next step; the ones jumped over do not.
  fresh_ = true;
  evaluate();
}

void timeline_player::evaluate() {
  if (!asset) return;
  if (!bound_) bind();
  const double len = asset->duration;
  double t = time_;
  if (asset->wrap_mode == timeline_asset::wrap::loop && len > 0.0)
    t = std::fmod(t, len);
  else
    t = std::min(t, len);
  const float ft = static_cast<float>(t);
  for (std::size_t i = 0; i < asset->properties.size() && i < property_setters_.size(); ++i)
    if (property_setters_[i]) property_setters_[i](asset->properties[i].values.evaluate(ft));
  for (std::size_t i = 0; i < asset->activations.size() && i < activation_targets_.size(); ++i) {
    game_object* target = activation_targets_[i].get();
    if (!target) continue;
    bool on = false;
    // Intervals are half open, so with a duration of 2 held at its end, an object active in [0, 2)
    // is off.
    for (const auto& [a, b] : asset->activations[i].intervals) on = on || (ft >= a && ft < b);
    // Calls set_active only on a change, not on each evaluation.
    if (target->active_self() != on) target->set_active(on);
  }
}

void timeline_player::step(float dt) {
  if (!playing_ || !asset) return;
  const double len = asset->duration;
  const double old = time_;
  // The max holds the play head for a negative rate, and also turns NaN into no move.
  double now = old + std::max(0.0, static_cast<double>(dt) * speed);
  const bool loop = asset->wrap_mode == timeline_asset::wrap::loop;
  if (!loop) now = std::min(now, len);
  // Stored before the signals run, so a handler reading time() gets the new time. In loop mode it
  // keeps growing across passes and evaluate() wraps it.
  time_ = now;
  const bool fresh = fresh_;
  fresh_ = false;
  ref<timeline_player> self(this);
  // Keeps the signal list alive if a handler assigns another asset.
  std::shared_ptr<const timeline_asset> keep = asset;
  for_each_pass(old, now, len, loop, [&](double base) {
    for (const auto& s : keep->signals) {
      // Checked before each signal, so one that pauses, stops or destroys the player silences the
      // rest, including those of later passes.
      if (!self || !playing_) return;
      const double t = base + static_cast<double>(s.time);
      if (!((fresh ? t >= old : t > old) && t <= now)) continue;
      if (s.fn) s.fn();
      // fn may have destroyed the player, so self is checked again before owner() is used.
      if (self && !s.message.empty()) owner().send_message(s.message, s.arg);
    }
  });
  if (!self || !playing_) return;
  evaluate();
  // Only wrap none finishes by itself. With hold the player stays playing at the end, and its last
  // signals do not repeat because the window (old, now] is then empty.
  if (!loop && time_ >= len && asset->wrap_mode == timeline_asset::wrap::none) {
    playing_ = false;
    if (stopped) stopped();
  }
}

void timeline_player::start() {
  if (play_on_awake) {
    play();
    // Shows the opening pose now instead of after the first update.
    evaluate();
  }
}

void timeline_player::update() {
  const auto& t = rt().time();
  step(unscaled_time ? t.unscaled_delta_time : t.delta_time);
}

}  // namespace engine
