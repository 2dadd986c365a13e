/*
 * Steps particle systems by hand, an eighth of a second at a time, and checks how many particles
 * they emit, where these start, how they age and how they are drawn. A test builds a scene, takes
 * a quiet system from it, sets the fields under study and reads counts or particle data back. Time
 * moves through simulate() alone: the manual clock is not advanced, so a result depends on the
 * number of steps and not on real time. A fixed seed keeps random values repeatable, except in the
 * test that is about seeding.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/motion/particles.h"

namespace {

using engine::emitter_shape;
using engine::particle_system;
using engine::vec2;

constexpr float k_dt = 0.125f;  // exact in binary: counts do not drift

// obj is created from rt, so rt has to stay declared first: members are initialised in declaration
// order.
struct scene {
  engine::runtime rt{std::make_unique<engine::manual_clock>()};
  engine::game_object* obj = rt.create_object("fx");

  // Gives a system that emits nothing by itself: no autoplay and a zero rate, so every particle
  // comes from what the test adds. The ten-second lifetime outlasts the longest burst run (25
  // frames, 3.125 s), so deaths do not lower those counts. With a null `on` the system goes on the
  // scene's own object.
  particle_system* make(engine::game_object* on = nullptr) {
    auto* ps = (on ? on : obj)->add_component<particle_system>();
    ps->play_on_awake = false;
    ps->random_seed = 42;
    ps->start_lifetime = 10.0f;
    ps->rate_over_time = 0.0f;
    return ps;
  }
};

// Entry i is the count after i + 1 steps, so the state before the first step is not in the list.
// Some callers drop the result and use this just to move time on.
std::vector<std::size_t> counts(particle_system& ps, int frames) {
  std::vector<std::size_t> out;
  for (int i = 0; i < frames; ++i) {
    ps.simulate(k_dt);
    out.push_back(ps.particle_count());
  }
  return out;
}

TEST(particles, rate_over_time_reaches_a_steady_count) {
  scene s;
  auto* ps = s.make();
  ps->rate_over_time = 8.0f;  // one per frame
  ps->start_lifetime = 1.0f;  // lives eight frames
  ps->play();
  // The particle born in the first step expires in the ninth, just as a new one arrives, so the
  // count holds at 8.
  EXPECT_EQ(counts(*ps, 11), (std::vector<std::size_t>{1, 2, 3, 4, 5, 6, 7, 8, 8, 8, 8}));
  ps->stop();
  EXPECT_FALSE(ps->is_emitting());
  EXPECT_TRUE(ps->is_alive());
  // Stopping ends emission but leaves the live particles. Eight more steps make one full lifetime,
  // enough for the youngest to expire.
  counts(*ps, 8);
  EXPECT_FALSE(ps->is_alive());
  EXPECT_FALSE(ps->is_playing());
}

TEST(particles, bursts_with_cycles_intervals_loops_and_the_cap) {
  struct burst_case {
    const char* what;
    engine::particle_burst burst;
    float duration;
    bool looping;
    int max;
    int frames;
    std::size_t expected;
  };
  // Burst fields run: time, count, cycles, interval, chance to fire. The three repeats fall at
  // 0.5, 0.75 and 1.0 s, so 3 frames (0.375 s) give 0, 4 frames give 5, 6 frames give 10 and 16
  // frames all 15. With cycles 0 the burst repeats without end: from 0 to 2.0 s in steps of 0.25
  // it fires 9 times, so a loop restart at 1.0 or 2.0 s must not fire it twice.
  const burst_case cases[] = {
      {"at start", {0.0f, 20, 1, 0.0f, 1.0f}, 5.0f, false, 1000, 1, 20},
      {"three repeats", {0.5f, 5, 3, 0.25f, 1.0f}, 5.0f, false, 1000, 3, 0},
      {"three repeats", {0.5f, 5, 3, 0.25f, 1.0f}, 5.0f, false, 1000, 4, 5},
      {"three repeats", {0.5f, 5, 3, 0.25f, 1.0f}, 5.0f, false, 1000, 6, 10},
      {"three repeats", {0.5f, 5, 3, 0.25f, 1.0f}, 5.0f, false, 1000, 16, 15},
      {"every cycle", {0.0f, 3, 1, 0.0f, 1.0f}, 1.0f, true, 1000, 7, 3},
      {"every cycle", {0.0f, 3, 1, 0.0f, 1.0f}, 1.0f, true, 1000, 8, 6},
      {"every cycle", {0.0f, 3, 1, 0.0f, 1.0f}, 1.0f, true, 1000, 25, 12},
      {"not past a one-shot end", {0.0f, 3, 1, 0.0f, 1.0f}, 1.0f, false, 1000, 25, 3},
      {"endless repeats", {0.0f, 1, 0, 0.25f, 1.0f}, 1.0f, true, 1000, 16, 9},
      {"capped", {0.0f, 50, 1, 0.0f, 1.0f}, 5.0f, false, 12, 1, 12},
      {"never", {0.0f, 50, 1, 0.0f, 0.0f}, 5.0f, false, 1000, 1, 0},
  };
  for (const auto& c : cases) {
    // A new scene for each row, so no particles or burst progress carry over.
    scene s;
    auto* ps = s.make();
    ps->bursts = {c.burst};
    ps->duration = c.duration;
    ps->looping = c.looping;
    ps->max_particles = c.max;
    ps->play();
    counts(*ps, c.frames);
    EXPECT_EQ(ps->particle_count(), c.expected) << c.what << " after " << c.frames << " frames";
  }
}

TEST(particles, the_same_seed_gives_the_same_particles) {
  // Each call has its own runtime, so two calls share nothing but the seed. The values are
  // compared exactly, without a tolerance: the same seed must repeat every draw.
  auto run = [](std::uint64_t seed) {
    scene s;
    auto* ps = s.make();
    ps->random_seed = seed;
    ps->rate_over_time = 16.0f;
    ps->start_speed = engine::min_max::between(1.0f, 3.0f);
    ps->start_size = engine::min_max::between(0.5f, 1.0f);
    ps->start_color = engine::min_max_color::between({1, 0, 0, 1}, {0, 0, 1, 1});
    ps->shape.type = emitter_shape::kind::circle;
    ps->shape.radius = 2.0f;
    ps->play();
    counts(*ps, 8);
    std::vector<float> out;
    for (const auto& p : ps->particles()) out.insert(out.end(), {p.pos.x, p.pos.y, p.start_size, p.start_color.r});
    return out;
  };
  EXPECT_EQ(run(7), run(7));
  EXPECT_NE(run(7), run(8));
  // Unseeded systems draw from their runtime's sequence: a fresh runtime
  // replays the same particles whatever an earlier one played.
  EXPECT_EQ(run(0), run(0));
  scene s;
  auto* a = s.make();
  auto* b = s.make();
  // Both systems are in one runtime here, so its sequence has to give the second one a different
  // seed.
  a->random_seed = b->random_seed = 0;
  for (auto* ps : {a, b}) {
    ps->start_speed = engine::min_max::between(1.0f, 3.0f);
    ps->emit(1);
  }
  EXPECT_NE(a->particles().at(0).vel.x, b->particles().at(0).vel.x) << "two unseeded systems share a seed";
}

TEST(particles, shapes_place_and_aim_particles_within_their_bounds) {
  struct shape_case {
    emitter_shape::kind type;
    float radius;
    float thickness;
  };
  const shape_case cases[] = {
      {emitter_shape::kind::point, 0.0f, 1.0f}, {emitter_shape::kind::circle, 2.0f, 1.0f},
      {emitter_shape::kind::circle, 2.0f, 0.0f}, {emitter_shape::kind::cone, 1.0f, 1.0f},
      {emitter_shape::kind::box, 0.0f, 1.0f},   {emitter_shape::kind::edge, 0.0f, 1.0f},
  };
  for (const auto& c : cases) {
    scene s;
    auto* ps = s.make();
    ps->shape.type = c.type;
    ps->shape.radius = c.radius;
    ps->shape.radius_thickness = c.thickness;
    ps->shape.angle = 20.0f;
    ps->shape.size = {4.0f, 2.0f};
    ps->shape.length = 3.0f;
    // At unit speed the velocity is a pure direction, so its dot product with the unit offset from
    // the centre is 1 when the two are parallel.
    ps->start_speed = 1.0f;
    ps->play();
    // No step follows, so the loop sees positions and velocities as they were at birth.
    ps->emit(200);
    for (const auto& p : ps->particles()) {
      const float r = p.pos.length();
      const float heading = std::atan2(p.vel.y, p.vel.x) * engine::k_rad2deg;
      switch (c.type) {
        case emitter_shape::kind::point: EXPECT_EQ(r, 0.0f); break;
        case emitter_shape::kind::circle:
          EXPECT_LE(r, c.radius + 1e-4f);
          if (c.thickness == 0.0f) {
            EXPECT_NEAR(r, c.radius, 1e-4f);
          }
          // Close to the centre there is no clear outward direction, and dividing by r would blow
          // up rounding errors.
          if (r > 1e-3f) {
            EXPECT_NEAR(vec2::dot(p.pos / r, p.vel), 1.0f, 1e-3f);  // flies straight outwards
          }
          break;
        // The base is a flat line along x and the cone opens upwards, around 90 degrees. At x =
        // 0.5 a heading of 80 gives (80 - 90) * 0.5 = -5 and passes; a heading of 100 gives +5, an
        // inward lean, and fails.
        case emitter_shape::kind::cone:
          EXPECT_EQ(p.pos.y, 0.0f);
          EXPECT_LE(std::fabs(p.pos.x), 1.0f);
          EXPECT_LE(std::fabs(heading - 90.0f), 20.0f + 1e-3f);
          EXPECT_LE((heading - 90.0f) * p.pos.x, 1e-4f);  // outer particles lean outwards
          break;
        // The 4 by 2 size is a full extent, so half of it lies on each side of the centre.
        case emitter_shape::kind::box:
          EXPECT_LE(std::fabs(p.pos.x), 2.0f);
          EXPECT_LE(std::fabs(p.pos.y), 1.0f);
          EXPECT_NEAR(heading, 90.0f, 1e-3f);
          break;
        case emitter_shape::kind::edge:
          EXPECT_LE(std::fabs(p.pos.x), 1.5f);
          EXPECT_EQ(p.pos.y, 0.0f);
          break;
      }
    }
  }
}

TEST(particles, sub_emitters_fire_on_birth_and_death_in_world_space) {
  scene s;
  // Away from the origin, so that a spark position left in the emitter's own space would read (0,
  // 0) and fail the check for (5, 0).
  s.obj->transform().set_position({5, 0, 0});
  auto* parent = s.make();
  parent->start_lifetime = 0.5f;
  parent->start_speed = 0.0f;
  parent->shape.type = emitter_shape::kind::point;
  parent->bursts = {{0.0f, 4}};
  parent->looping = false;
  parent->duration = 0.25f;
  auto* sparks = s.make(s.obj->create_child("sparks"));
  sparks->space = engine::simulation_space::world;
  sparks->start_speed = 0.0f;
  auto* trail = s.make(s.obj->create_child("trail"));
  parent->sub_emitters.push_back({sparks, engine::sub_emitter::trigger::death, 2});
  parent->sub_emitters.push_back({trail, engine::sub_emitter::trigger::birth, 1});
  parent->play(false);
  parent->simulate(k_dt);
  EXPECT_EQ(trail->particle_count(), 4u);
  EXPECT_EQ(sparks->particle_count(), 0u);
  // The half-second lifetime is four steps, so the burst born in the first step is gone after the
  // fifth. Four deaths with 2 sparks each make 8.
  for (int i = 0; i < 4; ++i) parent->simulate(k_dt);
  EXPECT_EQ(parent->particle_count(), 0u);
  ASSERT_EQ(sparks->particle_count(), 8u);
  EXPECT_EQ(sparks->particles()[0].pos, (vec2{5, 0}));  // where the parent particle died, in the world
  EXPECT_TRUE(parent->is_alive());                     // children still have particles
  EXPECT_FALSE(parent->is_alive(false));
  // Clearing has to reach the children as well, since is_alive() without an argument counts their
  // particles.
  parent->clear();
  EXPECT_FALSE(parent->is_alive());
}

TEST(particles, local_particles_follow_the_emitter_world_ones_stay) {
  scene s;
  auto* local = s.make();
  local->start_speed = 0.0f;
  local->shape.type = emitter_shape::kind::point;
  auto* other = s.rt.create_object("fx2");
  auto* world = s.make(other);
  world->start_speed = 0.0f;
  world->shape.type = emitter_shape::kind::point;
  world->space = engine::simulation_space::world;
  local->play();
  world->play();
  local->emit(1);
  world->emit(1);
  // The objects move after the particles are born, so the next step shows which space each
  // position is kept in.
  s.obj->transform().set_position({3, 0, 0});
  other->transform().set_position({3, 0, 0});
  local->simulate(k_dt);
  world->simulate(k_dt);
  EXPECT_EQ(s.obj->transform().transform_point(local->particles()[0].pos), (vec2{3, 0}));
  EXPECT_EQ(world->particles()[0].pos, (vec2{0, 0}));
}

TEST(particles, gravity_lifetime_curves_prewarm_and_the_drawn_mesh) {
  scene s;
  auto* ps = s.make();
  ps->start_speed = 0.0f;
  ps->start_lifetime = 1.0f;
  ps->start_size = 2.0f;
  ps->gravity = {0.0f, -8.0f};
  ps->shape.type = emitter_shape::kind::point;
  ps->use_size_over_lifetime = true;
  ps->size_over_lifetime = engine::curve::line(0, 1, 1, 0);
  ps->use_color_over_lifetime = true;
  ps->color_over_lifetime = engine::gradient::line({1, 1, 1, 1}, {1, 1, 1, 0});
  ps->play();
  ps->emit(1);
  for (int i = 0; i < 4; ++i) ps->simulate(k_dt);  // half its life
  const auto& p = ps->particles()[0];
  EXPECT_NEAR(p.vel.y, -4.0f, 1e-5f);
  // Velocity changes before position: after step n it is -n, so the moves add up to -(1 + 2 + 3 +
  // 4) * 0.125 = -1.25. Moving first would sum 0 to 3 and give -0.75.
  EXPECT_NEAR(p.pos.y, -8.0f * k_dt * k_dt * (1 + 2 + 3 + 4), 1e-5f);
  // The curve falls from 1 to 0, so at half life the start size 2 is scaled by 0.5.
  EXPECT_NEAR(ps->size_of(p), 1.0f, 1e-5f);
  EXPECT_NEAR(ps->color_of(p).a, 0.5f, 1e-5f);

  auto* r = s.obj->add_component<engine::particle_renderer>();
  std::vector<engine::vertex> verts;
  std::vector<int> idx;
  r->build_mesh(verts, idx);
  ASSERT_EQ(verts.size(), 4u);
  EXPECT_EQ(idx.size(), 6u);
  EXPECT_NEAR(verts[2].pos.x - verts[0].pos.x, 1.0f, 1e-5f);  // size 1 now
  EXPECT_NEAR(verts[0].col.a, 0.5f, 1e-5f);

  // A prewarmed looping system starts at its steady count.
  scene w;
  auto* pw = w.make();
  pw->rate_over_time = 8.0f;
  pw->start_lifetime = 1.0f;
  pw->duration = 2.0f;
  pw->prewarm = true;
  pw->play();
  // No step has run since play(), so the particles must come from play() itself. The steady count
  // is 8 per second times a 1 s life; the tolerance allows for one particle at the edge of its
  // birth or death.
  EXPECT_NEAR(static_cast<double>(pw->particle_count()), 8.0, 1.0);
}

}  // namespace
