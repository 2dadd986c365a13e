/*
 * Animates values over time: a tween turns elapsed time into an eased fraction and hands it to its
 * own apply. Each runtime gets one manager, created on first use, whose update system steps the
 * listed tweens through advance, which spends the delay, runs begin once and then seeks. Seeking
 * replays the loop ends it crosses, evaluates the new position and fires the callbacks. A sequence
 * is itself a tween whose apply sweeps over its items and seeks the children, so a child must not
 * be stepped by the manager as well. Killed tweens and those taken into a sequence leave the
 * manager's list at the end of its next update.
 */
#include "engine/motion/tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/lent_vector.h"
#include "engine/core/recycled_blocks.h"
#include "engine/core/runtime.h"
#include "engine/motion/random.h"

namespace engine {
namespace {

// Caps how many loop ends one seek replays. A tween of 0.001 seconds moved on by 5 seconds crosses
// about 5000 of them; only the last 1000 are played.
constexpr int k_max_steps_per_update = 1000;

// A tween that only waits (delayed calls, sequence gaps).
class empty_tween final : public tween {
 public:
  explicit empty_tween(float d) { duration_ = d < 0.0f ? 0.0f : d; }

 protected:
  void apply(float, float, bool) override {}
};

// The curve passes through p1 at t = 0 and p2 at t = 1; p0 and p3 only shape the direction in
// which it leaves and arrives.
vec3 catmull_rom(vec3 p0, vec3 p1, vec3 p2, vec3 p3, float t) {
  const float t2 = t * t, t3 = t2 * t;
  auto axis = [&](float a0, float a1, float a2, float a3) {
    return 0.5f * (2.0f * a1 + (-a0 + a2) * t + (2.0f * a0 - 5.0f * a1 + 4.0f * a2 - a3) * t2 +
                   (-a0 + 3.0f * a1 - 3.0f * a2 + a3) * t3);
  };
  return {axis(p0.x, p1.x, p2.x, p3.x), axis(p0.y, p1.y, p2.y, p3.y), axis(p0.z, p1.z, p2.z, p3.z)};
}

// Moves along a Catmull-Rom spline through the start and the given points,
// at even speed (arc length is sampled when the tween begins).
class path_tween final : public tween {
 public:
  path_tween(game_object* obj, std::vector<vec3> points, float d, bool local, bool closed)
      : obj_(obj), waypoints_(std::move(points)), local_(local), closed_(closed) {
    duration_ = d < 0.0f ? 0.0f : d;
  }

 protected:
  // The start point is read here rather than in the constructor, so a delayed path leaves from
  // wherever the object is when the delay ends. samples_ and lengths_ run in parallel: a curve
  // parameter and the distance travelled up to it. Two waypoints on an open path give 2 segments
  // and 33 entries, the first being zero.
  void begin() override {
    if (!obj_) return;
    pts_.clear();
    pts_.push_back(local_ ? obj_->transform().local_position() : obj_->transform().position());
    pts_.insert(pts_.end(), waypoints_.begin(), waypoints_.end());
    if (closed_) pts_.push_back(pts_.front());
    samples_.clear();
    lengths_.clear();
    // An open path without waypoints has nowhere to go; apply makes the same test and leaves the
    // object alone.
    if (pts_.size() < 2) return;
    const std::size_t segs = pts_.size() - 1;
    float total = 0.0f;
    vec3 prev = pts_.front();
    samples_.push_back(0.0f);
    lengths_.push_back(0.0f);
    for (std::size_t s = 0; s < segs; ++s) {
      for (int k = 1; k <= k_samples; ++k) {
        const float u = static_cast<float>(s) + static_cast<float>(k) / k_samples;
        const vec3 p = point_at(u);
        total += vec3::distance(p, prev);
        prev = p;
        samples_.push_back(u);
        lengths_.push_back(total);
      }
    }
  }

  void apply(float p, float, bool) override {
    if (!obj_ || pts_.size() < 2) return;
    // An ease that overshoots is held at the ends of the path here.
    p = clamp01(p);
    const float total = lengths_.back();
    float u = 0.0f;
    if (total <= 0.0f) {
      // All sampled points coincide, so there is no length to divide by distance; the parameter is
      // spread evenly instead.
      u = p * static_cast<float>(pts_.size() - 1);
    } else {
      const float want = p * total;
      // Finds the first sample at or beyond the wanted distance and interpolates back from it.
      // With lengths 0, 2, 6 and a wanted distance of 3, i is 2 and f is (3 - 2) / (6 - 2) = 0.25,
      // a quarter of the way from sample 1 to sample 2.
      const auto it = std::lower_bound(lengths_.begin(), lengths_.end(), want);
      const std::size_t i = static_cast<std::size_t>(it - lengths_.begin());
      if (i == 0) {
        u = 0.0f;
      } else if (i >= lengths_.size()) {
        u = samples_.back();
      } else {
        const float l0 = lengths_[i - 1], l1 = lengths_[i];
        const float f = l1 > l0 ? (want - l0) / (l1 - l0) : 0.0f;
        u = samples_[i - 1] + (samples_[i] - samples_[i - 1]) * f;
      }
    }
    const vec3 pos = point_at(u);
    if (local_)
      obj_->transform().set_local_position(pos);
    else
      obj_->transform().set_position(pos);
  }

 private:
  static constexpr int k_samples = 16;

  vec3 at(long i) const {
    const long n = static_cast<long>(pts_.size());
    if (closed_) {
      // The last point repeats the first: wrap over the n-1 distinct ones.
      const long m = n - 1;
      // The remainder of a negative number is negative or zero in C++, hence the added m. With
      // four stored points m is 3, and index -1 gives 2, the last waypoint before the return to
      // the start.
      return pts_[static_cast<std::size_t>(((i % m) + m) % m)];
    }
    // Beyond the ends of an open path a neighbour is made by mirroring, so the curve leaves the
    // first point heading straight for the second. This needs at least two points.
    if (i < 0) return pts_[0] * 2.0f - pts_[1];
    if (i >= n) return pts_[n - 1] * 2.0f - pts_[n - 2];
    return pts_[static_cast<std::size_t>(i)];
  }

  vec3 point_at(float u) const {
    const long segs = static_cast<long>(pts_.size()) - 1;
    long s = static_cast<long>(std::floor(u));
    // The very end, u equal to the segment count, belongs to the last segment with t = 1; there is
    // no segment after it.
    if (s >= segs) s = segs - 1;
    if (s < 0) s = 0;
    const float t = u - static_cast<float>(s);
    return catmull_rom(at(s - 1), at(s), at(s + 1), at(s + 2), t);
  }

  ref<game_object> obj_;
  std::vector<vec3> waypoints_;
  bool local_;
  bool closed_;
  std::vector<vec3> pts_;
  std::vector<float> samples_;
  std::vector<float> lengths_;
};

// Random offsets around the start that shrink (with fade out) and end at it.
class shake_tween final : public tween {
 public:
  shake_tween(game_object* obj, float d, vec3 strength, int vibrato, float randomness, bool fade_out,
              std::uint64_t seed)
      : obj_(obj), strength_(strength), vibrato_(vibrato), randomness_(randomness), fade_out_(fade_out), seed_(seed) {
    duration_ = d < 0.0f ? 0.0f : d;
  }

 protected:
  // Builds the whole shake in advance: a zero offset, n - 1 random ones and a closing zero, so the
  // object returns exactly to origin_. With vibrato 10 over 0.5 seconds n is 5, and fading scales
  // the four random offsets by 0.8, 0.6, 0.4 and 0.2. The same seed and settings give the same
  // shake.
  void begin() override {
    if (!obj_) return;
    origin_ = obj_->transform().local_position();
    motion_random rng(seed_);
    const int n = std::max(2, static_cast<int>(std::lround(static_cast<float>(vibrato_) * duration_)));
    const float rand = std::clamp(randomness_, 0.0f, 180.0f);
    offsets_->reserve(static_cast<std::size_t>(n) + 1);
    offsets_->assign(1, vec3{});
    float angle = rng.range(0.0f, 360.0f);
    for (int i = 0; i < n - 1; ++i) {
      const float f = fade_out_ ? static_cast<float>(n - 1 - i) / static_cast<float>(n) : 1.0f;
      const float r = angle * k_deg2rad;
      const float zs = strength_.z != 0.0f ? rng.range(-1.0f, 1.0f) : 0.0f;
      offsets_->push_back({std::cos(r) * strength_.x * f, std::sin(r) * strength_.y * f, zs * strength_.z * f});
      // Each turn goes roughly to the opposite side, off by at most rand degrees; with rand 0 the
      // object swings along one line.
      angle += 180.0f + rng.range(-rand, rand);
    }
    offsets_->push_back(vec3{});
  }

  void apply(float p, float, bool) override {
    const std::vector<vec3>& offsets = *offsets_;
    if (!obj_ || offsets.size() < 2) return;
    p = clamp01(p);
    const float u = p * static_cast<float>(offsets.size() - 1);
    std::size_t i = static_cast<std::size_t>(u);
    // At p = 1 the index would be the last offset, which has no successor. Stepping back one makes
    // f equal 1 and gives the same point.
    if (i >= offsets.size() - 1) i = offsets.size() - 2;
    const float f = u - static_cast<float>(i);
    // Written as an absolute position from origin_, so other changes to the local position during
    // the shake are overwritten.
    obj_->transform().set_local_position(origin_ + tween_detail::lerp_value(offsets[i], offsets[i + 1], f));
  }

 private:
  ref<game_object> obj_;
  vec3 strength_;
  int vibrato_;
  float randomness_;
  bool fade_out_;
  std::uint64_t seed_;
  vec3 origin_{};
  // Borrowed storage kept from one shake to the next: a long shake has
  // thousands of turns.
  lent_vector<vec3> offsets_;
};

// Counts from one whole number to another, rounding to the nearest on the way.
class counter_tween final : public tween {
 public:
  counter_tween(float from, float to, float d, std::function<void(int)> set)
      : from_(from), to_(to), set_(std::move(set)) {
    duration_ = d < 0.0f ? 0.0f : d;
  }

 protected:
  void apply(float p, float, bool) override {
    // Halves round away from zero: from 0 to 10 at p = 0.25 gives 2.5 and reports 3. p is not
    // clamped, so an overshooting ease can report numbers outside the range.
    if (set_) set_(static_cast<int>(std::lround(tween_detail::lerp_value(from_, to_, p))));
  }

 private:
  float from_;
  float to_;
  std::function<void(int)> set_;
};

// The runtime service holding a runtime's manager. A type of this file only,
// so nothing else can replace the manager its update system steps.
struct manager_slot {
  tween_manager manager;
};

}  // namespace

namespace tween_detail {

tween_ptr register_new(const tween_ptr& t) {
  tween_manager::current().add(t);
  return t;
}

}  // namespace tween_detail

// --- settings ------------------------------------------------------------------

tween& tween::set_ease(ease e, float overshoot) {
  ease_ = e;
  overshoot_ = overshoot;
  // eased prefers a custom function when there is one, so it must be dropped for the named ease to
  // take effect.
  custom_ease_ = nullptr;
  return *this;
}

tween& tween::set_ease(std::function<float(float)> fn) {
  custom_ease_ = std::move(fn);
  return *this;
}

tween& tween::set_delay(float seconds) {
  delay_ = seconds < 0.0f ? 0.0f : seconds;
  // Once the tween has started, a new delay is used only by the next restart that includes it.
  if (!started_) delay_left_ = delay_;
  return *this;
}

tween& tween::set_loops(int count, loop_type type) {
  // Any negative count means endless and is stored as -1; zero becomes one pass.
  loops_ = count < 0 ? -1 : std::max(1, count);
  loop_type_ = type;
  return *this;
}

tween& tween::set_ignore_time_scale(bool on) {
  ignore_time_scale_ = on;
  return *this;
}

tween& tween::set_time_scale(float scale) {
  // The manager multiplies this into each step, so 0 freezes the tween. A sequence places its
  // children by its own time and does not consult their scale.
  time_scale_ = scale < 0.0f ? 0.0f : scale;
  return *this;
}

tween& tween::set_auto_kill(bool on) {
  auto_kill_ = on;
  return *this;
}

tween& tween::set_id(std::string id) {
  id_ = std::move(id);
  return *this;
}

tween& tween::set_target(object_base* target) {
  target_ = ref<object_base>(target);
  // Remembered apart from the reference, so that a target that has been destroyed can be told from
  // one never set; only the former ends the tween.
  has_target_ = target != nullptr;
  return *this;
}

tween& tween::on_start(std::function<void()> fn) {
  on_start_ = std::move(fn);
  return *this;
}
tween& tween::on_update(std::function<void()> fn) {
  on_update_ = std::move(fn);
  return *this;
}
tween& tween::on_step(std::function<void()> fn) {
  on_step_ = std::move(fn);
  return *this;
}
tween& tween::on_complete(std::function<void()> fn) {
  on_complete_ = std::move(fn);
  return *this;
}
tween& tween::on_kill(std::function<void()> fn) {
  on_kill_ = std::move(fn);
  return *this;
}

// --- state -----------------------------------------------------------------------

float tween::full_duration() const {
  // Infinity lets seek treat endless tweens like the others: no position reaches the end. The
  // delay is not part of this length.
  if (loops_ < 0) return std::numeric_limits<float>::infinity();
  return duration_ * static_cast<float>(loops_);
}

int tween::completed_loops() const {
  // A zero-length tween has no position to count passes from, so it reports all of them once
  // complete and none before.
  if (duration_ <= 0.0f) return complete_ ? std::max(1, loops_) : 0;
  int n = static_cast<int>(std::floor(position_ / duration_));
  if (loops_ > 0) n = std::min(n, loops_);
  return n;
}

bool tween::targets_alive() const { return !has_target_ || target_.get() != nullptr; }

float tween::eased(float raw) const {
  // The custom function is only asked between the ends, so whatever it returns there, a pass
  // starts at exactly 0 and finishes at exactly 1.
  if (custom_ease_) return raw <= 0.0f ? 0.0f : (raw >= 1.0f ? 1.0f : custom_ease_(raw));
  return evaluate_ease(ease_, raw, overshoot_);
}

// --- playing ---------------------------------------------------------------------

void tween::evaluate_at(float pos, bool jump) {
  const int passes = loops_ < 0 ? std::numeric_limits<int>::max() : loops_;
  int idx = 0;
  float raw = 1.0f;
  if (duration_ > 0.0f) {
    const float q = std::floor(pos / duration_);
    idx = q >= static_cast<float>(passes) ? passes : static_cast<int>(q);
    float local = pos - static_cast<float>(idx) * duration_;
    if (idx >= passes) {
      idx = passes - 1;
      local = duration_;
    }
    raw = std::clamp(local / duration_, 0.0f, 1.0f);
  } else {
    // A zero-length tween shows the end of its last pass: with two yoyo loops that is raw 0, back
    // where it began.
    idx = loops_ < 0 ? 0 : passes - 1;
  }
  // Mirrored before easing, so the way back retraces the same eased curve.
  if (loop_type_ == loop_type::yoyo && (idx & 1)) raw = 1.0f - raw;
  apply(eased(raw), raw, jump);
}

// Moves the play head to pos and brings values, callbacks and the complete flag in line with it.
// Without callbacks the move counts as a jump, which sequences pass on to their children. A
// callback may kill the tween, so killed_ is tested again before carrying on.
void tween::seek(float pos, bool callbacks) {
  const float full = full_duration();
  // Written as a negated test so that NaN also ends up at 0.
  if (!(pos > 0.0f)) pos = 0.0f;
  if (pos > full) pos = full;
  const float old = position_;
  position_ = pos;

  if (duration_ > 0.0f && pos > old) {
    // Loop boundaries passed on the way, excluding the very end.
    const int passes = loops_ < 0 ? std::numeric_limits<int>::max() : loops_;
    // Going from 0.5 to 2.25 with duration 1 and five loops gives first = 1 and last = 2, so two
    // pass ends are played before the final position.
    const float qo = std::floor(old / duration_), qn = std::floor(pos / duration_);
    long first = static_cast<long>(qo) + 1;
    long last = static_cast<long>(std::min(qn, static_cast<float>(passes - 1)));
    if (last - first >= k_max_steps_per_update) first = last - k_max_steps_per_update + 1;
    for (long k = first; k <= last; ++k) {
      const int prev = static_cast<int>(k - 1);
      float end_raw = (loop_type_ == loop_type::yoyo && (prev & 1)) ? 0.0f : 1.0f;
      // Showing the exact end of the pass lets a sequence reach items in its last stretch that a
      // large step would skip.
      apply(eased(end_raw), end_raw, !callbacks);
      // The jump back to the start also makes a sequence ready to fire its callbacks at time 0
      // again in the next pass.
      if (loop_type_ == loop_type::restart) apply(eased(0.0f), 0.0f, true);
      if (callbacks && on_step_) on_step_();
      if (killed_) return;
    }
  }

  evaluate_at(pos, !callbacks);
  if (callbacks && on_update_) on_update_();
  if (killed_) return;

  if (pos >= full) {
    if (!complete_) {
      // Set before the callbacks, so one that calls restart can clear it again; advance then sees
      // an unfinished tween and does not kill it.
      complete_ = true;
      if (callbacks) {
        if (on_step_) on_step_();
        if (killed_) return;
        if (on_complete_) on_complete_();
      }
    }
  } else {
    complete_ = false;
    // Endless loops: keep the play head small so float time stays precise.
    if (loops_ < 0 && duration_ > 0.0f && position_ > duration_ * 64.0f)
      position_ = std::fmod(position_, duration_ * 2.0f) + duration_ * 2.0f;
  }
}

void tween::start_if_needed(bool callbacks) {
  if (started_) return;
  // Set before begin and never cleared by restart, so begin runs once and a replay uses the start
  // values captured the first time.
  started_ = true;
  begin();
  if (callbacks && on_start_) on_start_();
}

// Returns false once the tween is dead. A paused or completed one returns true and stays
// available.
bool tween::advance(float dt) {
  if (killed_) return false;
  if (!targets_alive()) {
    killed_ = true;  // the target is gone: end quietly
    return false;
  }
  if (!playing_ || complete_) return true;
  if (delay_left_ > 0.0f) {
    delay_left_ -= dt;
    if (delay_left_ > 0.0f) return true;
    // The part of the step left after the delay goes into playing: with 0.1 left and a step of
    // 0.25, the tween advances by 0.15.
    dt = -delay_left_;
    delay_left_ = 0.0f;
  }
  start_if_needed(true);
  if (killed_) return false;
  seek(position_ + dt, true);
  // A finished child stays alive, because its sequence may loop or run backwards and needs to seek
  // it again.
  if (complete_ && auto_kill_ && !killed_ && !parent_) kill(false);
  return !killed_;
}

void tween::play() {
  if (!killed_) playing_ = true;
}

void tween::pause() { playing_ = false; }

void tween::toggle_pause() {
  if (playing_)
    pause();
  else
    play();
}

void tween::restart(bool include_delay) {
  if (killed_) return;
  // Before the first start no start value has been captured, so there is nothing to put back.
  if (started_) {
    position_ = 0.0f;
    evaluate_at(0.0f, true);
  }
  complete_ = false;
  playing_ = true;
  delay_left_ = include_delay ? delay_ : 0.0f;
}

void tween::rewind() {
  restart(true);
  playing_ = false;
}

// The time is counted without the delay, which is skipped. No callbacks run, and on_start will not
// run later either, since the tween now counts as started. With and_play false the playing state
// stays as it was.
void tween::goto_time(float time, bool and_play) {
  if (killed_) return;
  if (!targets_alive()) {
    killed_ = true;
    return;
  }
  start_if_needed(false);
  delay_left_ = 0.0f;
  seek(time, false);
  if (and_play) playing_ = true;
}

void tween::complete() {
  if (killed_) return;
  if (!targets_alive()) {
    killed_ = true;
    return;
  }
  if (!complete_) {
    start_if_needed(true);
    delay_left_ = 0.0f;
    if (loops_ < 0) {
      // The end of the pass now playing.
      const float end = duration_ > 0.0f ? (std::floor(position_ / duration_) + 1.0f) * duration_ : 0.0f;
      position_ = end;
      const int idx = duration_ > 0.0f ? static_cast<int>(end / duration_) - 1 : 0;
      const float raw = (loop_type_ == loop_type::yoyo && (idx & 1)) ? 0.0f : 1.0f;
      apply(eased(raw), raw, false);
    } else {
      position_ = full_duration();
      // Not marked as a jump, so a sequence fires the callbacks it passes on its way to the end.
      evaluate_at(position_, false);
    }
    complete_ = true;
    if (killed_) return;
    if (on_complete_) on_complete_();
  }
  if (auto_kill_ && !parent_) kill(false);
}

void tween::kill(bool complete_first) {
  if (killed_) return;
  if (complete_first) {
    const bool ak = auto_kill_;
    // Turned off while completing, so that complete does not kill the tween itself and finish_kill
    // runs in one place below.
    auto_kill_ = false;
    complete();
    auto_kill_ = ak;
    if (killed_) return;
  }
  finish_kill();
}

void tween::finish_kill() {
  killed_ = true;
  playing_ = false;
  if (auto* seq = dynamic_cast<sequence*>(this)) {
    // Direct children are marked dead without running their own on_kill.
    for (auto& it : seq->items_)
      if (it.child) it.child->killed_ = true;
  }
  // Moved out before the call, so it cannot run twice and whatever it captured is released when
  // this function returns.
  auto fn = std::move(on_kill_);
  on_kill_ = nullptr;
  if (fn) fn();
}

// --- factories ---------------------------------------------------------------------

tween_ptr tween::move(game_object* obj, vec3 to_pos, float d) {
  return tween_detail::bind<vec3, game_object>(
      obj, [](game_object* r) { return r ? r->transform().position() : vec3{}; },
      [](game_object* r, vec3 v) {
        if (r) r->transform().set_position(v);
      },
      to_pos, d);
}

tween_ptr tween::move_local(game_object* obj, vec3 to_pos, float d) {
  return tween_detail::bind<vec3, game_object>(
      obj, [](game_object* r) { return r ? r->transform().local_position() : vec3{}; },
      [](game_object* r, vec3 v) {
        if (r) r->transform().set_local_position(v);
      },
      to_pos, d);
}

tween_ptr tween::scale(game_object* obj, vec3 to_scale, float d) {
  return tween_detail::bind<vec3, game_object>(
      obj, [](game_object* r) { return r ? r->transform().local_scale() : vec3{1, 1, 1}; },
      [](game_object* r, vec3 v) {
        if (r) r->transform().set_local_scale(v);
      },
      to_scale, d);
}

tween_ptr tween::scale(game_object* obj, float to_scale, float d) {
  return scale(obj, vec3{to_scale, to_scale, to_scale}, d);
}

tween_ptr tween::rotate(game_object* obj, float to_degrees, float d) {
  return tween_detail::bind<float, game_object>(
      obj, [](game_object* r) { return r ? r->transform().local_rotation() : 0.0f; },
      [](game_object* r, float v) {
        if (r) r->transform().set_local_rotation(v);
      },
      to_degrees, d);
}

tween_ptr tween::path(game_object* obj, std::vector<vec3> points, float d, bool local, bool closed) {
  auto t = make_recycled<path_tween>(obj, std::move(points), d, local, closed);
  // Tying the tween to the object ends it quietly once the object is destroyed.
  t->set_target(obj);
  return tween_detail::register_new(t);
}

tween_ptr tween::shake_position(game_object* obj, float d, vec3 strength, int vibrato, float randomness,
                                bool fade_out, std::uint64_t seed) {
  auto& mgr = tween_manager::current();
  // Zero asks for a fresh seed; next_seed never returns zero itself.
  if (seed == 0) seed = mgr.next_seed();
  auto t = make_recycled<shake_tween>(obj, d, strength, vibrato, randomness, fade_out, seed);
  t->set_target(obj);
  // Linear, so the offsets are walked through at an even rate; the fading is already in their
  // sizes.
  t->set_ease(ease::linear);
  mgr.add(t);
  return t;
}

tween_ptr tween::counter(object_base* owner, int from, int to_value, float d, std::function<void(int)> set) {
  auto t = make_recycled<counter_tween>(static_cast<float>(from), static_cast<float>(to_value), d, std::move(set));
  if (owner) t->set_target(owner);
  return tween_detail::register_new(t);
}

tween_ptr tween::delayed_call(float delay, std::function<void()> fn, object_base* owner) {
  // The waiting is done by the delay; the empty tween completes in the step in which the delay
  // runs out. If the owner is destroyed first, the call is dropped.
  auto t = make_recycled<empty_tween>(0.0f);
  t->set_delay(delay);
  t->set_ease(ease::linear);
  if (owner) t->set_target(owner);
  t->on_complete(std::move(fn));
  return tween_detail::register_new(t);
}

sequence_ptr tween::make_sequence() {
  auto s = std::shared_ptr<sequence>(new sequence());
  // The eased fraction is multiplied by the sequence's length, so any other ease would speed up
  // and slow down its items.
  s->set_ease(ease::linear);
  tween_manager::current().add(s);
  return s;
}

// --- sequence --------------------------------------------------------------------

void sequence::add_item(item it) {
  if (it.child) {
    tween& c = *it.child;
    if (c.parent_ || c.killed_ || &c == this) return;
    c.parent_ = this;
    if (c.loops_ < 0) c.loops_ = 1;  // an endless child would never let the sequence end
    c.playing_ = true;
    c.auto_kill_ = false;
    it.length = c.delay_ + c.full_duration();
  }
  last_start_ = it.start;
  duration_ = std::max(duration_, it.start + it.length);
  // Keep items ordered by start; equal starts keep insertion order.
  const auto pos = std::upper_bound(items_.begin(), items_.end(), it.start,
                                    [](float s, const item& i) { return s < i.start; });
  items_.insert(pos, std::move(it));
}

sequence& sequence::append(const tween_ptr& t) {
  if (t) add_item({duration_, 0.0f, t, nullptr});
  return *this;
}

sequence& sequence::join(const tween_ptr& t) {
  // Starts together with the item added last, even if an interval has been appended since.
  if (t) add_item({last_start_, 0.0f, t, nullptr});
  return *this;
}

sequence& sequence::insert(float at, const tween_ptr& t) {
  if (t) add_item({std::max(0.0f, at), 0.0f, t, nullptr});
  return *this;
}

sequence& sequence::append_interval(float seconds) {
  // A gap is not an item, only extra length: the next append starts later, and a gap at the end
  // holds back completion.
  if (seconds > 0.0f) duration_ += seconds;
  return *this;
}

sequence& sequence::prepend_interval(float seconds) {
  if (seconds <= 0.0f) return *this;
  // All starts move by the same amount, so the items stay sorted.
  for (auto& it : items_) it.start += seconds;
  last_start_ += seconds;
  duration_ += seconds;
  return *this;
}

sequence& sequence::append_callback(std::function<void()> fn) {
  add_item({duration_, 0.0f, nullptr, std::move(fn)});
  return *this;
}

sequence& sequence::insert_callback(float at, std::function<void()> fn) {
  add_item({std::max(0.0f, at), 0.0f, nullptr, std::move(fn)});
  return *this;
}

bool sequence::targets_alive() const { return tween::targets_alive(); }

// inner_ holds the time the previous sweep reached. The stretch between it and the new target
// decides which callbacks are crossed.
void sequence::apply(float p, float, bool jump) {
  const float target = p * duration_;
  sweep(inner_, target, !jump);
  inner_ = target;
  // Back at the start after a jump: callbacks at time 0 fire again.
  if (jump && target <= 0.0f) inner_ = -1.0f;
}

void sequence::sweep(float from, float to, bool callbacks) {
  const float lo = std::min(from, to), hi = std::max(from, to);
  auto visit = [&](item& it) {
    if (it.call) {
      // The stretch leaves out where it comes from and includes where it arrives. Sweeping 0 to 1
      // and then 1 to 1.5 fires a callback at 1 once; going back from 1.5 to 1 fires it again.
      const bool hit = to >= from ? (it.start > from && it.start <= to) : (it.start >= to && it.start < from);
      if (hit && callbacks) it.call();
      return;
    }
    if (!it.child) return;
    // Children that ended within the stretch still get through, so that a large step leaves them
    // at their final values.
    if (it.start > hi || it.start + it.length < lo) return;
    tween& c = *it.child;
    if (c.killed_ || !c.targets_alive()) return;
    const float local = to - it.start - c.delay_;
    if (!c.started_) {
      // Not begun before its delay is over, so its start values are read after earlier items have
      // had their effect.
      if (to < it.start + c.delay_) return;
      c.start_if_needed(callbacks);
    }
    // The local time may lie outside the child; seek clamps it. A child at 2 with delay 0.5 and
    // duration 1, swept to 4, gets 1.5 and stops at 1.
    c.seek(local, callbacks);
  };
  // Index loops: a callback may add items (they join the next sweep).
  if (to >= from) {
    for (std::size_t i = 0; i < items_.size() && !killed_; ++i) visit(items_[i]);
  } else {
    // Going back, later items are undone first, so where two children move the same object the
    // earlier one has the last word.
    for (std::size_t i = items_.size(); i-- > 0 && !killed_;) visit(items_[i]);
  }
}

// --- manager ---------------------------------------------------------------------

tween_manager::~tween_manager() {
  // Callers may still hold these tweens; marked dead, they ignore further calls to play or
  // advance. No on_kill runs.
  for (auto& t : tweens_) t->killed_ = true;
}

tween_manager& tween_manager::of(runtime& rt) {
  if (auto* slot = rt.service<manager_slot>()) return slot->manager;
  tween_manager& m = rt.emplace_service<manager_slot>().manager;
  m.rt_ = &rt;
  // The slot is never replaced and lives as long as the runtime, so the
  // system (which only runs while the runtime steps) can keep a plain pointer.
  tween_manager* mp = &m;
  rt.add_system(phase::update, 0, [mp](runtime& r) { mp->update(r.time().delta_time, r.time().unscaled_delta_time); });
  return m;
}

tween_manager& tween_manager::current() { return of(runtime::current()); }

void tween_manager::add(const tween_ptr& t) {
  // The manager_ test keeps a tween from being listed twice, which would step it twice in a frame.
  if (!t || t->parent_ || t->manager_ || t->killed_) return;
  t->manager_ = this;
  t->born_frame_ = rt_ ? rt_->time().frame_count : 0;
  tweens_.push_back(t);
}

void tween_manager::update(float delta, float unscaled_delta) {
  // A tween made during this frame (before this pass) starts counting on the
  // next one: this frame's delta was spent before it existed.
  const std::uint64_t frame = rt_ ? rt_->time().frame_count : 0;
  // The count is fixed before the loop, so tweens added by callbacks in this pass wait for the
  // next update.
  const std::size_t n = tweens_.size();
  for (std::size_t i = 0; i < n && i < tweens_.size(); ++i) {
    // A shared copy, because a callback may grow the list and move its elements.
    tween_ptr t = tweens_[i];
    if (t->killed_ || t->parent_) continue;
    if (rt_ && t->born_frame_ == frame && frame != 0) continue;
    const float dt = (t->ignore_time_scale_ ? unscaled_delta : delta) * t->time_scale_;
    t->advance(dt);
  }
  // Removal waits until the loop is over so the indices stay valid during it. A child dropped here
  // lives on in its sequence's items.
  std::erase_if(tweens_, [](const tween_ptr& t) {
    if (t->killed_ || t->parent_) {
      t->manager_ = nullptr;
      return true;
    }
    return false;
  });
}

namespace {

template <class Pred, class Fn>
int for_matching(std::vector<tween_ptr>& list, Pred pred, Fn fn) {
  int n = 0;
  // A copy: callbacks may add or kill tweens.
  lent_vector<tween_ptr> snapshot;
  snapshot->assign(list.begin(), list.end());
  for (const auto& t : *snapshot) {
    // Tested when each tween's turn comes, so what earlier callbacks did to it is taken into
    // account; the result counts only the tweens acted on.
    if (!t->is_active() || t->in_sequence() || !pred(*t)) continue;
    fn(*t);
    ++n;
  }
  return n;
}

}  // namespace

int tween_manager::kill_target(const object_base* target, bool complete) {
  // A null here would otherwise match tweens whose target has been destroyed, since their target()
  // is null too.
  if (!target) return 0;
  return for_matching(
      tweens_, [target](const tween& t) { return t.has_target() && t.target() == target; },
      [complete](tween& t) { t.kill(complete); });
}

int tween_manager::kill_id(const std::string& id, bool complete) {
  return for_matching(
      tweens_, [&id](const tween& t) { return t.id() == id; }, [complete](tween& t) { t.kill(complete); });
}

int tween_manager::kill_all(bool complete) {
  return for_matching(
      tweens_, [](const tween&) { return true; }, [complete](tween& t) { t.kill(complete); });
}

int tween_manager::pause_target(const object_base* target) {
  return for_matching(
      tweens_, [target](const tween& t) { return t.has_target() && t.target() == target; },
      [](tween& t) { t.pause(); });
}

int tween_manager::play_target(const object_base* target) {
  return for_matching(
      tweens_, [target](const tween& t) { return t.has_target() && t.target() == target; },
      [](tween& t) { t.play(); });
}

std::size_t tween_manager::count(bool playing_only) const {
  std::size_t n = 0;
  for (const auto& t : tweens_) {
    // A tween whose target is gone stays listed until the next update, but is no longer counted.
    if (!t->is_active() || t->in_sequence() || (t->has_target() && !t->target())) continue;
    if (playing_only && !t->is_playing()) continue;
    ++n;
  }
  return n;
}

std::vector<tween_ptr> tween_manager::tweens_of(const object_base* target) const {
  std::vector<tween_ptr> out;
  for (const auto& t : tweens_)
    if (t->is_active() && !t->in_sequence() && t->has_target() && t->target() == target) out.push_back(t);
  return out;
}

std::uint64_t tween_manager::next_seed() {
  // splitmix64: every call gives a new, well-spread seed.
  std::uint64_t z = (seed_state_ += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  z = z ^ (z >> 31);
  // Zero is replaced because shake_position reads it as a request for a new seed. The series
  // depends only on seed_state_, so the same starting state repeats it.
  return z == 0 ? 1 : z;
}

}  // namespace engine
