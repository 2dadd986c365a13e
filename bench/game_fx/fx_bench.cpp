// Frame cost of a battle moment's effects: twelve animated figures, a clash
// with its two hit glows, twenty damage numbers on screen, explosions and
// particle bursts coming and going, on a background. Measured once without a
// renderer (the game and engine work apart from drawing) and once with the
// software renderer at 1280x720 (the drawing added).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "bench/support/battle_contents.h"
#include "engine/core/runtime.h"
#include "engine/motion/motion_sample.h"
#include "engine/motion/skeleton_renderer.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "game/startup/startup.h"
#include "game/core/game_info_mgr.h"
#include "game/core/random/random_source.h"
#include "game/core/scene_helpers/resource_loader.h"
#include "game/fx/base/fx_unit.h"
#include "game/fx/content/fx_content.h"
#include "game/fx/effect/damage_effect.h"
#include "game/fx/effect/effect_mgr.h"
#include "game/fx/particle/particle_mgr.h"

namespace {

// Builds a battle scene in a runtime driven by a manual clock and times it one simulated 60 Hz
// frame at a time. The moment constructor boots the game, places the figures and runs warm-up
// frames, all before the timed loop. After that each step posts new effects through the effect and
// particle singletons, moves the clock and lets the runtime run the frame. With effects off, only
// the background scene is stepped.
constexpr double k_frame = 1.0 / 60.0;

// The least a figure needs to be a target of effects: its position follows its own object, while
// its rectangle is the same fixed one for every figure.
struct bench_unit : engine::component, ns_fx::fx_unit {
  int id = 1, team = 0;
  int fx_id() const override { return id; }
  int fx_team() const override { return team; }
  engine::vec3 fx_position() const override { return transform().position(); }
  lib_area::rect_center fx_rect() const override { return {0.0f, 0.6f, 1.0f, 1.2f}; }
  engine::game_object* fx_transform() const override { return &owner(); }
};

struct moment {
  // Owned by rt, which took it over in the constructor; valid only while rt lives.
  engine::manual_clock* clock = nullptr;
  std::unique_ptr<engine::runtime> rt;
  // Not owned: these are components on objects of rt.
  std::vector<bench_unit*> units;
  engine::game_object* lists = nullptr;
  // Counts only steps with effects and drives their schedule; it stays 0 when effects are off.
  int frame = 0;

  bool effects = true;

  explicit moment(bool with_renderer, bool with_effects = true) : effects(with_effects) {
    auto c = std::make_unique<engine::manual_clock>();
    // The pointer is taken before the move, since c is empty afterwards.
    clock = c.get();
    rt = std::make_unique<engine::runtime>(std::move(c));
    // A constant date, so nothing that reads the wall clock can differ between runs.
    rt->set_wall_clock([] { return std::chrono::system_clock::time_point(std::chrono::seconds(1767225600)); });
    if (with_renderer) {
      engine::renderer_config cfg;
      cfg.width = 1280;
      cfg.height = 720;
      // Headless, a renderer draws only frames somebody asks for: every one.
      if (auto* r = engine::renderer::install(*rt, cfg)) r->draw_every(1);
    }
    game_info_mgr::instance().init();
    ns_startup::boot(*rt);
    // Seeded after boot, so random numbers drawn while booting cannot shift the sequence the scene
    // uses.
    game_random::seed(99);
    rt->create_object("loader")->add_component<ns_loader::resource_loader>();
    engine::game_object* cam = rt->create_object("Main Camera");
    cam->set_tag("MainCamera");
    cam->transform().set_position({0, 0, -10});
    cam->add_component<engine::camera>()->orthographic_size = 2.5f;
    engine::game_object* contents = rt->create_object("contents");
    field = std::make_unique<cm_bench::battle_contents>(contents);
    engine::game_object* bg = rt->create_object("bg", contents);
    bg->transform().set_position({0, 0, 5});
    auto* bgr = bg->add_component<engine::sprite_renderer>();
    // Without the picture the scene still runs, just with no background sprite.
    if (auto s = rt->resources().load<engine::sprite>("atlas/bg/game_type_1")) {
      bgr->spr = s.asset;
      // Scales the picture to 5.6 units high whatever its own size: one 11.2 units high gets k =
      // 0.5.
      const float k = 5.6f / s.asset->world_size().y;
      bg->transform().set_local_scale({k, k, 1});
    }
    auto fig = engine::make_sample_figure();
    for (int i = 0; i < 12 && effects; ++i) {
      engine::game_object* o = rt->create_object("unit", contents);
      const int side = i < 6 ? -1 : 1;
      // Each side has two rows of three, mirrored about x = 0. For i = 10 the column is 1 and the
      // row is 1, which gives x = 2 and y = -0.3.
      o->transform().set_position({side * (1.0f + static_cast<float>(i % 6 % 3) * 1.0f), -1.2f + static_cast<float>(i % 6 / 3) * 0.9f, 0});
      auto* r = o->add_component<engine::skeleton_renderer>();
      r->start_animation = i % 2 ? "walk" : "idle";
      r->set_data(fig);
      // Start times are spread from 0 to 0.55, so figures playing the same animation do not move
      // in step.
      r->advance(static_cast<float>(i) * 0.05f);
      auto* u = o->add_component<bench_unit>();
      u->id = 2001 + i;
      u->team = side < 0 ? 0 : 1;
      units.push_back(u);
    }
    lists = ns_fx::make_effect_lists(*rt, nullptr);
    // The background-only case ends here, with its lists made but no hit glows and no warm-up
    // frames.
    if (!effects) return;
    auto& fx = ns_effect::effect_mgr::instance();
    fx.dispatch_hit_effect_make(0, 1, {0.0f, -0.4f, 0.0f});
    fx.dispatch_hit_effect_make(1, 2, {0.0f, -0.4f, 0.0f});
    for (int i = 0; i < 120; ++i) step();  // warm: every pool and text texture exists
  }
  // The contents sit on an object of rt, so they go first. Reverse member order would do the same;
  // the reset keeps that true if the members are reordered.
  ~moment() { field.reset(); }
  std::unique_ptr<cm_bench::battle_contents> field;

  void step() {
    if (!effects) {
      clock->advance(k_frame);
      rt->step();
      return;
    }
    auto& fx = ns_effect::effect_mgr::instance();
    auto& particles = ns_particle::particle_mgr::instance();
    // About twenty numbers alive: one a frame would be sixty; one every
    // third frame keeps twenty on screen.
    if (frame % 3 == 0)
      fx.dispatch_make_damage_string(-1, units[static_cast<std::size_t>(frame / 3 % 12)],
                                     ns_effect::effect_enum::damage_effect_type::NORMAL, std::to_string(10 + frame % 90));
    if (frame % 20 == 0) fx.show_explosion(units[static_cast<std::size_t>(frame / 20 % 12)]);
    // Bursts alternate, WATER_D on frames 0, 20, 40 and FIRE_D on 10, 30, 50. The figure index has
    // the same parity as the burst, so a given figure always gets the same kind.
    if (frame % 10 == 0)
      particles.show_particle(frame % 20 ? ns_particle::particle_enum::type::FIRE_D : ns_particle::particle_enum::type::WATER_D,
                              units[static_cast<std::size_t>(frame / 10 % 12)], false);
    // The target x switches between 0 and 0.15, so the glows keep moving. Every 60th frame all
    // four kinds of effect are posted at once.
    if (frame % 15 == 0) fx.dispatch_hit_effect_move({static_cast<float>(frame % 30) * 0.01f, -0.4f, 0.0f}, 0.2f);
    // The clock moves before the runtime steps, so the step sees one frame of elapsed time.
    clock->advance(k_frame);
    rt->step();
    ++frame;
  }
};

void run(benchmark::State& state, bool with_renderer) {
  moment m(with_renderer);
  for (auto _ : state) m.step();
  // Looked up by name after the timed loop, so the counters show the state after the last frame
  // and cost no measured time.
  auto* d = m.lists->find_child("damage_effect_list")->get_component<ns_effect::damage_effect_list>();
  state.counters["numbers"] = d->item_count();
  state.counters["objects"] = static_cast<double>(m.rt->object_count());
}

void BM_battle_moment_without_drawing(benchmark::State& state) { run(state, false); }
void BM_battle_moment_with_software_drawing(benchmark::State& state) { run(state, true); }
// The share of the drawing that is the full-screen background alone.
void BM_background_only_with_software_drawing(benchmark::State& state) {
  moment m(true, false);
  for (auto _ : state) m.step();
}
// One iteration is one frame, so the time compares directly with the 16,667 microseconds a 60 Hz
// frame allows.
BENCHMARK(BM_battle_moment_without_drawing)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_battle_moment_with_software_drawing)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_background_only_with_software_drawing)->Unit(benchmark::kMicrosecond);

}  // namespace

