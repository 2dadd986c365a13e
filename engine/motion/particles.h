// Particles: a particle_system component simulates, a particle_renderer on
// the same object draws (textured quads, normal or additive blend, sorted by
// its sorting layer and order).
//
//   auto* ps = obj->add_component<engine::particle_system>();
//   ps->duration = 1.0f; ps->looping = false;
//   ps->rate_over_time = 0.0f;
//   ps->bursts.push_back({0.0f, 30});
//   ps->start_speed = engine::min_max::between(2.0f, 4.0f);
//   ps->shape.type = engine::emitter_shape::kind::circle;
//   ps->use_color_over_lifetime = true;
//   ps->color_over_lifetime = engine::gradient::line({1, 1, 1, 1}, {1, 1, 1, 0});
//   auto* pr = obj->add_component<engine::particle_renderer>();
//   pr->spr = spark_sprite; pr->blend = engine::blend_mode::additive;
//
// Time: the system's clock runs `duration` seconds per cycle (cycles repeat
// while `looping`). Emission over time and bursts happen during the cycle;
// stop() ends emission (particles live on unless cleared). Everything random
// comes from a seeded source: the same seed and steps give the same
// particles.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/motion/curve.h"
#include "engine/motion/random.h"
#include "engine/render/draw.h"

namespace engine {

// A constant, or a random value between two (picked per particle).
struct min_max {
  float a = 0.0f, b = 0.0f;
  bool random = false;
  constexpr min_max() = default;
  constexpr min_max(float v) : a(v), b(v) {}  // NOLINT: a plain number is a constant
  static constexpr min_max between(float lo, float hi) {
    min_max m;
    m.a = lo;
    m.b = hi;
    m.random = true;
    return m;
  }
  float sample(motion_random& rng) const { return random ? rng.range(a, b) : a; }
};

struct min_max_color {
  color a = color::white(), b = color::white();
  bool random = false;
  constexpr min_max_color() = default;
  constexpr min_max_color(color c) : a(c), b(c) {}  // NOLINT
  static constexpr min_max_color between(color lo, color hi) {
    min_max_color m;
    m.a = lo;
    m.b = hi;
    m.random = true;
    return m;
  }
  color sample(motion_random& rng) const { return random ? color::lerp(a, b, rng.next_float()) : a; }
};

// Where particles start and which way they fly (before `rotation`, up is +y).
struct emitter_shape {
  enum class kind {
    point,   // at the origin, any direction
    circle,  // in a disc (or ring), flying outwards
    cone,    // from a disc of `radius` across, within `angle` of up
    box,     // in a box of `size`, flying up
    edge,    // on a line of `length` along x, flying up
  };
  kind type = kind::cone;
  float radius = 0.0f;
  // Share of the radius emitted from, measured inward from the rim: 1 is
  // the whole disc, 0 the rim only.
  float radius_thickness = 1.0f;
  float angle = 25.0f;  // cone half-angle, degrees
  float arc = 360.0f;   // circle: degrees of the circle used, from +x counter-clockwise
  vec2 size{1.0f, 1.0f};
  float length = 1.0f;
  float rotation = 0.0f;  // degrees
  vec2 offset{};
};

struct particle_burst {
  float time = 0.0f;   // seconds into the cycle
  int count = 10;
  int cycles = 1;      // 0: for ever
  float interval = 0.01f;
  float probability = 1.0f;
};

struct particle {
  vec2 pos;  // system space (local or world)
  vec2 vel;
  float rotation = 0.0f;
  float angular_velocity = 0.0f;
  float start_size = 1.0f;
  float age = 0.0f;
  float lifetime = 1.0f;
  color start_color = color::white();
};

class particle_system;

struct sub_emitter {
  enum class trigger { birth, death };
  ref<particle_system> system;
  trigger when = trigger::death;
  int count = 1;
  bool inherit_color = false;
};

enum class simulation_space { local, world };

class particle_system : public component {
 public:
  // --- main -----------------------------------------------------------------
  float duration = 5.0f;
  bool looping = true;
  bool prewarm = false;  // looping systems start as if a cycle had run
  float start_delay = 0.0f;
  min_max start_lifetime = 5.0f;
  min_max start_speed = 5.0f;
  min_max start_size = 1.0f;
  min_max start_rotation = 0.0f;    // degrees
  min_max angular_velocity = 0.0f;  // degrees per second
  min_max_color start_color;
  vec2 gravity{};  // acceleration, world units per second squared
  simulation_space space = simulation_space::local;
  int max_particles = 1000;
  bool play_on_awake = true;  // plays before its first update
  bool unscaled_time = false;
  float simulation_speed = 1.0f;
  // 0: a seed drawn from the runtime's own sequence when the system starts.
  std::uint64_t random_seed = 0;

  // --- emission and shape -------------------------------------------------------
  float rate_over_time = 10.0f;
  std::vector<particle_burst> bursts;
  emitter_shape shape;

  // --- over lifetime (multiply the start values) -----------------------------
  bool use_color_over_lifetime = false;
  gradient color_over_lifetime;
  bool use_size_over_lifetime = false;
  curve size_over_lifetime;

  std::vector<sub_emitter> sub_emitters;

  // --- control ----------------------------------------------------------------
  // Starts (or resumes) playing; with_children also plays systems below.
  void play(bool with_children = true);
  void pause(bool with_children = true);
  // Stops emitting; with clear also removes the particles.
  void stop(bool with_children = true, bool clear = false);
  void clear(bool with_children = true);
  // Emits now at the shape, outside the cycle's own emission.
  void emit(int count);
  // Emits at a point in system space, in a random direction (sub-emitters).
  void emit_at(vec2 pos, int count, const color* tint = nullptr);
  bool is_playing() const { return playing_; }
  bool is_paused() const { return paused_; }
  bool is_emitting() const { return playing_ && emitting_; }
  // Still emitting or has particles (children included).
  bool is_alive(bool with_children = true) const;
  // Seconds into the current cycle.
  float time() const;
  std::size_t particle_count() const { return particles_.size(); }
  const std::vector<particle>& particles() const { return particles_; }
  // The particle's current size and colour (start values times the
  // over-lifetime curves).
  float size_of(const particle& p) const;
  color color_of(const particle& p) const;
  // Moves the system by dt seconds (update() does this each frame).
  void simulate(float dt);
  // Restarts the random source (the next play uses it as-is).
  void reseed(std::uint64_t seed);

  void start() override;
  void update() override;

 private:
  void spawn(int count);
  void spawn_one(vec2 pos, vec2 dir, const color* tint);
  void shape_point(vec2& pos, vec2& dir);
  void emit_for(double from, double to, bool fresh, float dt);
  void start_cycle();
  void ensure_seeded();
  template <class F>
  void for_children(F&& fn);

  std::vector<particle> particles_;
  motion_random rng_;
  bool seeded_ = false;
  bool playing_ = false;
  bool paused_ = false;
  bool emitting_ = false;
  bool fresh_ = true;
  double time_ = 0.0;  // since play, after the start delay, all cycles counted
  double delay_left_ = 0.0;
  float rate_accum_ = 0.0f;
};

class particle_renderer : public drawable {
 public:
  std::shared_ptr<const sprite> spr;  // null: solid squares
  blend_mode blend = blend_mode::normal;
  color tint = color::white();
  // Particles are sprite-sized times their size; 0: one world unit squares
  // times their size.
  bool use_sprite_size = false;

  void draw(draw_list& list) override;
  // The vertices draw() submits (exposed for tests and benchmarks).
  void build_mesh(std::vector<vertex>& verts, std::vector<int>& indices) const;

 private:
  std::vector<vertex> verts_;
  std::vector<int> indices_;
};

}  // namespace engine
