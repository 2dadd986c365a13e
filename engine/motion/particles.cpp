/*
 * Runs particle systems on the CPU and turns their particles into textured quads. Each update()
 * feeds the frame time to simulate(), which ages, moves and removes particles, sends the dead to
 * death sub-emitters, and then emits new ones through emit_for(), spawn(), shape_point() and
 * spawn_one(). The control methods work mainly on a few flags: paused_ freezes everything,
 * emitting_ allows the cycle to emit, and playing_ outlasts it until the last particle is gone.
 * Random values come from rng_, which must be seeded before the first draw, so play(), emit() and
 * emit_at() call ensure_seeded() first. The renderer reads the finished particles and rebuilds its
 * mesh on each draw.
 */
#include "engine/motion/particles.h"

#include <algorithm>
#include <cmath>

#include "engine/core/lent_vector.h"
#include "engine/core/runtime.h"
#include "engine/render/sprite.h"

namespace engine {
namespace {

// The seeds of systems left unseeded: one sequence per runtime, so a run
// replays the same particles whatever earlier runs in the process played.
struct unseeded_systems {
  std::uint64_t state = 0x853C49E6748FEA9BULL;
};

// Steps a counter and scrambles it. The increment is odd, so the 64-bit state repeats only after
// 2^64 calls, and each scrambling step can be undone, so different states give different seeds.
std::uint64_t next_runtime_seed(runtime& rt) {
  auto* seq = rt.service<unseeded_systems>();
  if (!seq) seq = &rt.emplace_service<unseeded_systems>();
  std::uint64_t z = (seq->state += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

// Turns counter-clockwise with +y up: {1, 0} by 90 degrees gives {0, 1}. Zero degrees returns the
// input exactly, without rounding or trigonometry.
vec2 rotate(vec2 v, float degrees) {
  if (degrees == 0.0f) return v;
  const float r = degrees * k_deg2rad;
  const float c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

vec2 direction(float degrees) {
  const float r = degrees * k_deg2rad;
  return {std::cos(r), std::sin(r)};
}

// Longest prewarm, in steps, so a long cycle cannot stall a frame for long.
constexpr int k_max_prewarm_steps = 600;
constexpr float k_prewarm_step = 1.0f / 30.0f;

}  // namespace

// --- control -----------------------------------------------------------------------

template <class F>
void particle_system::for_children(F&& fn) {
  // The list can include this system, hence the test below. Callers pass false for with_children
  // to the systems found, so one walk does the work and none of them starts another.
  lent_vector<particle_system*> systems;
  owner().get_components_in_children<particle_system>(*systems, true);
  for (auto* ps : *systems)
    if (ps != this) fn(*ps);
}

// Marks the source as seeded, which makes ensure_seeded() leave it alone from then on.
void particle_system::reseed(std::uint64_t seed) {
  rng_.reseed(seed);
  seeded_ = true;
}

// random_seed is read only here, at the first play or emission. Changing it later has no effect;
// reseed() does that.
void particle_system::ensure_seeded() {
  if (!seeded_) reseed(random_seed ? random_seed : next_runtime_seed(owner().rt()));
}

// Rewinds the clock but keeps living particles. fresh_ lets the first window include its own
// start, without which a burst at time 0 would be missed; the leftover fraction of a particle is
// dropped too.
void particle_system::start_cycle() {
  time_ = 0.0;
  fresh_ = true;
  rate_accum_ = 0.0f;
  delay_left_ = start_delay;
}

// A paused system only resumes where it was. One that has stopped emitting starts a new cycle,
// even while old particles are still flying, and one already emitting is left as it is.
void particle_system::play(bool with_children) {
  ensure_seeded();
  if (paused_) {
    paused_ = false;
  } else if (!playing_ || !emitting_) {
    playing_ = true;
    emitting_ = true;
    start_cycle();
    if (prewarm && looping && duration > 0.0f) {
      // Run one whole cycle now, so the system starts full.
      delay_left_ = 0.0;
      // Up to 20 seconds the steps are about 1/30 s long; beyond that the cap holds and they
      // stretch instead. A 60 second cycle takes 600 steps of 0.1 s.
      const int steps = std::min(k_max_prewarm_steps, static_cast<int>(std::ceil(duration / k_prewarm_step)));
      const float dt = duration / static_cast<float>(std::max(1, steps));
      for (int i = 0; i < steps; ++i) simulate(dt);
    }
  }
  if (with_children) for_children([](particle_system& ps) { ps.play(false); });
}

void particle_system::pause(bool with_children) {
  paused_ = true;
  if (with_children) for_children([](particle_system& ps) { ps.pause(false); });
}

// With particles left, playing_ stays true and simulate() turns it off after the last one dies.
// Dropping paused_ lets those particles go on moving.
void particle_system::stop(bool with_children, bool clear_too) {
  emitting_ = false;
  paused_ = false;
  if (clear_too) particles_.clear();
  playing_ = !particles_.empty();
  if (with_children) for_children([clear_too](particle_system& ps) { ps.stop(false, clear_too); });
}

// A system that is still emitting keeps playing and fills up again; otherwise nothing is left to
// run and playing ends here.
void particle_system::clear(bool with_children) {
  particles_.clear();
  if (!emitting_) playing_ = false;
  if (with_children) for_children([](particle_system& ps) { ps.clear(false); });
}

bool particle_system::is_alive(bool with_children) const {
  if ((playing_ && emitting_) || !particles_.empty()) return true;
  if (with_children) {
    lent_vector<particle_system*> systems;
    owner().get_components_in_children<particle_system>(*systems, true);
    for (auto* ps : *systems)
      if (ps != this && ps->is_alive(false)) return true;
  }
  return false;
}

// time_ counts on through all cycles, so a looping system wraps it: 7 s into a 5 s cycle reads 2.
// A single run is held at duration.
float particle_system::time() const {
  if (!looping || duration <= 0.0f) return static_cast<float>(std::min(time_, static_cast<double>(duration)));
  return static_cast<float>(std::fmod(time_, static_cast<double>(duration)));
}

float particle_system::size_of(const particle& p) const {
  float s = p.start_size;
  if (use_size_over_lifetime && !size_over_lifetime.empty())
    s *= size_over_lifetime.evaluate(p.lifetime > 0.0f ? p.age / p.lifetime : 1.0f);
  return s;
}

color particle_system::color_of(const particle& p) const {
  if (!use_color_over_lifetime || color_over_lifetime.empty()) return p.start_color;
  return p.start_color * color_over_lifetime.evaluate(p.lifetime > 0.0f ? p.age / p.lifetime : 1.0f);
}

// --- emission ------------------------------------------------------------------------

void particle_system::shape_point(vec2& pos, vec2& dir) {
  const emitter_shape& s = shape;
  switch (s.type) {
    case emitter_shape::kind::point:
      pos = {};
      dir = direction(rng_.range(0.0f, 360.0f));
      break;
    case emitter_shape::kind::circle: {
      dir = direction(rng_.range(0.0f, std::clamp(s.arc, 0.0f, 360.0f)));
      const float outer = std::max(0.0f, s.radius);
      // The ring runs from inner to outer. Area grows with the square of the radius, so the
      // squared radius is drawn evenly and its root taken: radius 2 and thickness 0.5 draw from 1
      // to 4, and a draw of 2.25 gives 1.5.
      const float inner = outer * (1.0f - clamp01(s.radius_thickness));
      // Even over the ring's area.
      const float r = std::sqrt(rng_.range(inner * inner, outer * outer));
      pos = dir * r;
      break;
    }
    case emitter_shape::kind::cone: {
      const float r = std::max(0.0f, s.radius);
      const float u = rng_.range(-1.0f, 1.0f);
      pos = {u * r, 0.0f};
      // Particles from the sides lean out, so the spray never crosses.
      const float a = r > 0.0f ? u * s.angle : rng_.range(-s.angle, s.angle);
      dir = direction(90.0f - a);
      break;
    }
    case emitter_shape::kind::box:
      // A braced list is evaluated left to right, so x takes the first random number and y the
      // second. Function arguments have no such fixed order, and the same seed could then give
      // other particles.
      pos = {rng_.range(-0.5f, 0.5f) * s.size.x, rng_.range(-0.5f, 0.5f) * s.size.y};
      dir = {0.0f, 1.0f};
      break;
    case emitter_shape::kind::edge:
      pos = {rng_.range(-0.5f, 0.5f) * s.length, 0.0f};
      dir = {0.0f, 1.0f};
      break;
  }
  // The offset is added after the turn, so rotation does not swing it around the origin.
  pos = rotate(pos, s.rotation) + s.offset;
  dir = rotate(dir, s.rotation);
}

// Takes pos in system space and dir at unit length, since start_speed scales it. At max_particles
// the particle is dropped silently, along with its birth sub-emissions. The order of the samples
// below is part of what a seed replays.
void particle_system::spawn_one(vec2 pos, vec2 dir, const color* tint) {
  if (static_cast<int>(particles_.size()) >= max_particles) return;
  particle p;
  p.pos = pos;
  p.vel = dir * start_speed.sample(rng_);
  // The floor keeps the lifetime above zero, as the over-lifetime curves divide by it.
  p.lifetime = std::max(1e-4f, start_lifetime.sample(rng_));
  p.start_size = start_size.sample(rng_);
  p.rotation = start_rotation.sample(rng_);
  p.angular_velocity = angular_velocity.sample(rng_);
  p.start_color = start_color.sample(rng_);
  if (tint) p.start_color = p.start_color * *tint;
  particles_.push_back(p);

  for (const auto& sub : sub_emitters) {
    particle_system* child = sub.system.get();
    if (sub.when != sub_emitter::trigger::birth || !child || child == this) continue;
    // The two systems may use different spaces, so the point goes through world space: out of this
    // system's transform if local, then into the child's if that is local.
    const vec2 world = space == simulation_space::local ? transform().transform_point(pos) : pos;
    const vec2 at = child->space == simulation_space::local ? child->transform().inverse_transform_point(world) : world;
    const color c = p.start_color;
    child->emit_at(at, sub.count, sub.inherit_color ? &c : nullptr);
  }
}

void particle_system::spawn(int count) {
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < max_particles; ++i) {
    vec2 pos, dir;
    shape_point(pos, dir);
    if (space == simulation_space::world) {
      const mat2d& m = transform().local_to_world();
      pos = m.apply(pos);
      dir = m.apply_vector(dir);
      // The object's scale would otherwise change the speed, so the direction is brought back to
      // length 1. A scale that flattens it to zero falls back to straight up.
      const float len = dir.length();
      dir = len > 0.0f ? dir / len : vec2{0.0f, 1.0f};
    }
    spawn_one(pos, dir, nullptr);
  }
}

void particle_system::emit(int count) {
  ensure_seeded();
  spawn(count);
}

// Ignores the shape. Parents call this on children that may never have played, so it seeds first.
void particle_system::emit_at(vec2 pos, int count, const color* tint) {
  ensure_seeded();
  for (int i = 0; i < count; ++i) spawn_one(pos, direction(rng_.range(0.0f, 360.0f)), tint);
}

void particle_system::emit_for(double from, double to, bool fresh, float span) {
  if (rate_over_time > 0.0f && span > 0.0f) {
    // Whole particles are emitted and the fraction is carried over. At rate 10 and steps of 0.016
    // s each step adds 0.16; the seventh reaches 1.12, emits one and keeps 0.12.
    rate_accum_ += rate_over_time * span;
    const int n = static_cast<int>(rate_accum_);
    rate_accum_ -= static_cast<float>(n);
    spawn(n);
  }
  if (bursts.empty()) return;
  const double len = duration;
  // The window leaves out its start and includes its end, so a burst on the border between two
  // steps fires once. Only the first window after start_cycle() includes its start.
  auto due = [&](double t) { return (fresh ? t >= from : t > from) && t <= to; };
  // A looping cycle owns [0, duration); a single one [0, duration].
  auto in_cycle = [&](double t) { return looping && len > 0.0 ? t < len : t <= len; };
  auto fire = [&](const particle_burst& b, int n) {
    if (b.probability < 1.0f && rng_.next_float() >= b.probability) return;
    spawn(n);
  };
  // A step can cross into later cycles, so each cycle it touches is checked. With duration 2, a
  // step from 1.9 to 2.1 covers cycles 0 and 1, and a burst at time 0 fires at 2.0.
  long c0 = 0, c1 = 0;
  if (looping && len > 0.0) {
    c0 = static_cast<long>(std::floor(from / len));
    c1 = static_cast<long>(std::floor(to / len));
  }
  for (long c = c0; c <= c1; ++c) {
    const double base = static_cast<double>(c) * len;
    for (const auto& b : bursts) {
      if (b.interval <= 0.0f || b.cycles == 1) {
        const double t = base + b.time;
        // Without an interval all repeats land at once, as one burst under a single probability
        // roll: count 10 and cycles 3 emit 30.
        if (in_cycle(b.time) && due(t)) fire(b, b.count * std::max(1, b.interval <= 0.0f ? b.cycles : 1));
        continue;
      }
      // Repeats at b.time + k * interval, inside the cycle.
      const double lo = (from - base - b.time) / b.interval, hi = (to - base - b.time) / b.interval;
      // The range is a step wider than needed, against rounding, and due() picks the exact hits.
      // With time 0, interval 0.5 and a window from 0.9 to 1.1, k runs from 1 to 3 and only k = 2,
      // at 1.0, fires.
      long k0 = std::max(0L, static_cast<long>(std::floor(lo)));
      long k1 = static_cast<long>(std::floor(hi)) + 1;
      if (b.cycles > 0) k1 = std::min(k1, static_cast<long>(b.cycles) - 1);
      for (long k = k0; k <= k1; ++k) {
        const double at = b.time + static_cast<double>(k) * b.interval;
        if (!in_cycle(at)) break;
        if (due(base + at)) fire(b, b.count);
      }
    }
  }
}

// --- simulation ------------------------------------------------------------------------

void particle_system::simulate(float dt) {
  if (paused_) return;
  dt *= simulation_speed;
  if (dt < 0.0f) dt = 0.0f;

  // Age and move; the dead leave (order kept: older particles draw first).
  thread_local std::vector<particle> dead;
  // The list is shared by the systems simulated on this thread, so what the last call left must go
  // first; its memory is kept.
  dead.clear();
  const bool any_death_subs = std::any_of(sub_emitters.begin(), sub_emitters.end(), [](const sub_emitter& s) {
    return s.when == sub_emitter::trigger::death && s.system;
  });
  // Survivors slide down over the gaps in one pass. If B dies in A, B, C, then C moves to slot 1,
  // w ends at 2 and resize() cuts the rest.
  std::size_t w = 0;
  for (std::size_t i = 0; i < particles_.size(); ++i) {
    particle& p = particles_[i];
    p.age += dt;
    if (p.age >= p.lifetime) {
      if (any_death_subs) dead.push_back(p);
      continue;
    }
    // Velocity changes before position, so gravity already counts in a particle's first step: from
    // rest, gravity -10 and dt 0.1 give velocity -1 and a move of -0.1.
    p.vel += gravity * dt;
    p.pos += p.vel * dt;
    p.rotation += p.angular_velocity * dt;
    if (w != i) particles_[w] = p;
    ++w;
  }
  particles_.resize(w);
  if (!dead.empty()) {
    // Emitting into a child never simulates, so the scratch list stays put.
    const std::vector<particle>& gone = dead;
    for (const auto& sub : sub_emitters) {
      particle_system* child = sub.system.get();
      if (sub.when != sub_emitter::trigger::death || !child || child == this) continue;
      for (const particle& p : gone) {
        const vec2 world = space == simulation_space::local ? transform().transform_point(p.pos) : p.pos;
        const vec2 at =
            child->space == simulation_space::local ? child->transform().inverse_transform_point(world) : world;
        // Children of a death inherit the colour at that moment, gradient included, while those of
        // a birth get the start colour.
        const color c = color_of(p);
        child->emit_at(at, sub.count, sub.inherit_color ? &c : nullptr);
      }
    }
  }

  // Emission comes after the move, so particles emitted here end the step at age 0, still at their
  // start point.
  if (playing_ && emitting_) {
    float span = dt;
    bool run = true;
    if (delay_left_ > 0.0) {
      delay_left_ -= dt;
      if (delay_left_ > 0.0) {
        run = false;
      } else {
        // Only the time past the end of the delay counts: 0.05 s left and a step of 0.08 s emit
        // for 0.03 s.
        span = static_cast<float>(-delay_left_);
        delay_left_ = 0.0;
      }
    }
    if (run) {
      const double from = time_;
      double to = time_ + span;
      // A single run never emits past duration, however long the step; reaching it ends emission
      // below.
      if (!looping) to = std::min(to, static_cast<double>(duration));
      emit_for(from, to, fresh_, static_cast<float>(to - from));
      time_ = to;
      fresh_ = false;
      if (!looping && time_ >= duration) emitting_ = false;
    }
  }
  if (!emitting_ && particles_.empty()) playing_ = false;
}

// Playing starts before the first update (not in awake), so fields set
// right after add_component still count.
void particle_system::start() {
  // A system already started by a call to play() is not started again.
  if (play_on_awake && !playing_) play(false);
}

void particle_system::update() {
  const auto& t = rt().time();
  simulate(unscaled_time ? t.unscaled_delta_time : t.delta_time);
}

// --- drawing ----------------------------------------------------------------------------

void particle_renderer::build_mesh(std::vector<vertex>& verts, std::vector<int>& indices) const {
  verts.clear();
  indices.clear();
  const particle_system* ps = owner().get_component<particle_system>();
  if (!ps) return;
  vec2 base{1.0f, 1.0f};
  vec2 uv0{0.0f, 0.0f}, uv1{1.0f, 1.0f};
  if (spr && spr->tex()) {
    if (use_sprite_size) base = spr->world_size();
    const irect& r = spr->region();
    const float tw = static_cast<float>(spr->tex()->width()), th = static_cast<float>(spr->tex()->height());
    // Texture coordinates are fractions of the whole texture: a region at x 32, 32 wide, on a 128
    // pixel texture spans 0.25 to 0.5.
    uv0 = {static_cast<float>(r.x) / tw, static_cast<float>(r.y) / th};
    uv1 = {static_cast<float>(r.x + r.w) / tw, static_cast<float>(r.y + r.h) / th};
  }
  // Room for every particle at once, grown by at least half again (a
  // system that grows by a particle a frame would otherwise have its lists
  // made anew every frame).
  const auto& ps_list = ps->particles();
  auto room = [](auto& v, std::size_t n) {
    if (v.capacity() < n) v.reserve(std::max(n, v.capacity() + v.capacity() / 2));
  };
  room(verts, ps_list.size() * 4);
  room(indices, ps_list.size() * 6);
  for (const particle& p : ps_list) {
    const color c = tint * ps->color_of(p);
    if (c.a <= 0.0f) continue;
    const float s = ps->size_of(p);
    const float hw = base.x * s * 0.5f, hh = base.y * s * 0.5f;
    float cs = 1.0f, sn = 0.0f;
    if (p.rotation != 0.0f) {
      const float r = p.rotation * k_deg2rad;
      cs = std::cos(r);
      sn = std::sin(r);
    }
    auto corner = [&](float x, float y) { return vec2{p.pos.x + x * cs - y * sn, p.pos.y + x * sn + y * cs}; };
    // Taken from the vertices written so far, not from the particle's index, because invisible
    // particles are skipped.
    const int i = static_cast<int>(verts.size());
    // Corners go bottom left, top left, top right, bottom right. Positions grow upwards but region
    // rows grow downwards, so the bottom corners take uv1.y.
    verts.push_back({corner(-hw, -hh), {uv0.x, uv1.y}, c});
    verts.push_back({corner(-hw, hh), {uv0.x, uv0.y}, c});
    verts.push_back({corner(hw, hh), {uv1.x, uv0.y}, c});
    verts.push_back({corner(hw, -hh), {uv1.x, uv1.y}, c});
    for (int k : {0, 1, 2, 2, 3, 0}) indices.push_back(i + k);
  }
}

void particle_renderer::draw(draw_list& list) {
  const particle_system* ps = owner().get_component<particle_system>();
  if (!ps || ps->particle_count() == 0) return;
  build_mesh(verts_, indices_);
  // Local particles follow the object through its transform. World ones were already placed by
  // spawn(), so applying it again would move them twice.
  const mat2d xf = ps->space == simulation_space::local ? transform().local_to_world() : mat2d{};
  list.mesh(spr ? spr->tex() : nullptr, verts_, indices_, blend, xf);
}

}  // namespace engine
