// Frame costs of the motion module: 200 skeletal units animating (with and
// without crossfades, draw submission included) and 2,000 live particles
// simulated and meshed per frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/motion/motion_sample.h"
#include "engine/motion/particles.h"
#include "engine/motion/skeleton_renderer.h"
#include "engine/motion/tween.h"

namespace {

constexpr float k_frame = 1.0f / 60.0f;

// A runtime filled with animated figures, and the draw list they are drawn into. The runtime owns
// the objects; the list only borrows their renderers, so its pointers are good as long as rt
// lives. The runtime isn't stepped: the benchmark calls advance and draw on each renderer itself,
// which keeps the rest of a frame out of the timing.
struct units {
  engine::runtime rt{std::make_unique<engine::manual_clock>()};
  std::vector<engine::skeleton_renderer*> list;
  engine::draw_list dl;

  explicit units(int n) {
    // One figure's data is handed to every unit, so building it costs once, not n times.
    auto data = engine::make_sample_figure();
    for (int i = 0; i < n; ++i) {
      auto* o = rt.create_object("unit");
      // Rows of 20, centred roughly on the origin: unit 45 is column 5, row 2, at (-3, -2.1).
      o->transform().set_position({static_cast<float>(i % 20) * 0.6f - 6.0f, static_cast<float>(i / 20) * 0.7f - 3.5f, 0});
      auto* r = o->add_component<engine::skeleton_renderer>();
      r->default_mix = 0.3f;
      r->start_animation = i % 2 ? "walk" : "idle";
      r->set_data(data);
      // Spread the phases so frames are not all alike.
      r->advance(static_cast<float>(i) * 0.037f);
      list.push_back(r);
    }
    // World to pixels: the origin goes to the middle of the screen, 100 pixels to a unit, with y
    // flipped. The unit at (-3, -2.1) lands at (340, 570).
    dl.begin(engine::mat2d::trs({640, 360}, 0, {100, -100}), 1280, 720, {0, 0, 1280, 720});
  }
};

void BM_skeleton_units_200(benchmark::State& state) {
  units u(200);
  const bool mixing = state.range(0) != 0;
  int frame = 0;
  for (auto _ : state) {
    // Twelve frames last 0.2 s, shorter than the default mix of 0.3, so the next change comes
    // before the last fade is over. Unit 0 is given idle at frame 0, walk at frame 12 and idle
    // again at frame 24, with odd units the other way round.
    if (mixing && frame % 12 == 0) {
      // Every unit is always in the middle of some crossfade.
      for (std::size_t i = 0; i < u.list.size(); ++i)
        u.list[i]->play((frame / 12 + static_cast<int>(i)) % 2 ? "walk" : "idle");
    }
    for (auto* r : u.list) r->advance(k_frame);
    // Without this the list would grow by 200 figures a frame, and the vertex count reported at
    // the end would not be that of a single frame.
    u.dl.clear();
    for (auto* r : u.list) r->draw(u.dl);
    benchmark::DoNotOptimize(u.dl.vertices().data());
    ++frame;
  }
  state.counters["units"] = 200;
  state.counters["verts"] = static_cast<double>(u.dl.vertices().size());
}
BENCHMARK(BM_skeleton_units_200)->Arg(0)->Arg(1)->ArgNames({"mixing"})->Unit(benchmark::kMicrosecond);

void BM_particles_2000(benchmark::State& state) {
  engine::runtime rt(std::make_unique<engine::manual_clock>());
  auto* o = rt.create_object("fx");
  auto* ps = o->add_component<engine::particle_system>();
  ps->play_on_awake = false;
  // A fixed seed, so that runs can be compared with each other.
  ps->random_seed = 3;
  ps->max_particles = 4000;
  // 2000 births a second with a life of one second settle at about 2000 alive; the limit of 4000
  // leaves room, so it doesn't hold the count down.
  ps->rate_over_time = 2000.0f;
  ps->start_lifetime = 1.0f;
  ps->start_speed = engine::min_max::between(1.0f, 3.0f);
  ps->start_rotation = engine::min_max::between(0.0f, 360.0f);
  ps->angular_velocity = engine::min_max::between(-90.0f, 90.0f);
  ps->start_color = engine::min_max_color::between({1, 1, 0, 1}, {1, 0.3f, 0, 1});
  ps->gravity = {0, -2};
  ps->shape.type = engine::emitter_shape::kind::circle;
  ps->shape.radius = 0.5f;
  ps->use_color_over_lifetime = true;
  ps->color_over_lifetime = engine::gradient::line({1, 1, 1, 1}, {1, 1, 1, 0});
  ps->use_size_over_lifetime = true;
  ps->size_over_lifetime = engine::curve::line(0, 1, 1, 0.2f);
  ps->play();
  // 70 frames are about 1.17 s, longer than one lifetime, so particles are already dying as fast
  // as they appear when the timing starts.
  for (int i = 0; i < 70; ++i) ps->simulate(k_frame);  // reach the steady count
  auto* pr = o->add_component<engine::particle_renderer>();
  // Kept outside the loop so their storage can be reused from frame to frame.
  std::vector<engine::vertex> verts;
  std::vector<int> idx;
  for (auto _ : state) {
    ps->simulate(k_frame);
    pr->build_mesh(verts, idx);
    benchmark::DoNotOptimize(verts.data());
  }
  state.counters["particles"] = static_cast<double>(ps->particle_count());
}
BENCHMARK(BM_particles_2000)->Unit(benchmark::kMicrosecond);

void BM_tweens_1000(benchmark::State& state) {
  engine::runtime rt(std::make_unique<engine::manual_clock>());
  auto& mgr = engine::tween_manager::of(rt);
  for (int i = 0; i < 1000; ++i) {
    auto* o = rt.create_object("t");
    // Durations run from 1.0 to 1.6 s, so the tweens don't all turn round on the same frame.
    engine::tween::move(o, {5, 5, 0}, 1.0f + static_cast<float>(i % 7) * 0.1f)
        ->set_ease(engine::ease::in_out_cubic)
        .set_loops(-1, engine::loop_type::yoyo);
  }
  // Only the tween manager is updated; the runtime isn't stepped, so the time is that of the
  // tweens alone.
  for (auto _ : state) mgr.update(k_frame, k_frame);
  state.counters["tweens"] = static_cast<double>(mgr.count());
}
BENCHMARK(BM_tweens_1000)->Unit(benchmark::kMicrosecond);

}  // namespace
