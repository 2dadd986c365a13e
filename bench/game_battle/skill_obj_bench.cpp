// Frame cost of skill objects in flight: four objects of the four moving
// kinds (a beam line, a sprite bolt, a skeletal orb, a particle spray) fly
// back and forth across the field, turning along their flights. Measured
// without a renderer (the game and engine work) and with the software
// renderer at 1280x720 (the drawing added); and the cost of making one
// object from its template and destroying it.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/motion/particles.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/battle/skill_obj/skill_obj_item.h"
#include "game/core/game_info_mgr.h"
#include "game/core/random/random_source.h"
#include "game/core/scene_helpers/resource_loader.h"
#include "game/startup/startup.h"

namespace {

constexpr double k_frame = 1.0 / 60.0;
constexpr float k_flight = 0.8f;

struct flight_field {
  engine::manual_clock* clock = nullptr;
  std::unique_ptr<engine::runtime> rt;
  engine::game_object* contents = nullptr;
  std::vector<ns_skill_obj::skill_obj_item_abstract*> items;
  int frame = 0;

  explicit flight_field(bool with_renderer) {
    auto c = std::make_unique<engine::manual_clock>();
    clock = c.get();
    rt = std::make_unique<engine::runtime>(std::move(c));
    rt->set_wall_clock([] { return std::chrono::system_clock::time_point(std::chrono::seconds(1767225600)); });
    if (with_renderer) {
      engine::renderer_config cfg;
      cfg.width = 1280;
      cfg.height = 720;
      engine::renderer::install(*rt, cfg);
    }
    game_info_mgr::instance().init();
    game_info_mgr::instance().set_is_error(false);
    ns_startup::boot(*rt);
    game_random::seed(7);
    rt->create_object("loader")->add_component<ns_loader::resource_loader>();
    engine::game_object* cam = rt->create_object("Main Camera");
    cam->set_tag("MainCamera");
    cam->transform().set_position({0, 0, -10});
    cam->add_component<engine::camera>()->orthographic_size = 3.6f;
    contents = rt->create_object("contents");
    const char* files[] = {"skill_beam_fire", "skill_weapon_water", "skill_weapon_electric", "skill_beam_poison"};
    float y = 1.5f;
    for (const char* f : files) {
      engine::game_object* o = rt->instantiate(std::string("prefab/skill/") + f, contents);
      auto* item = o ? o->get_component<ns_skill_obj::skill_obj_item_abstract>() : nullptr;
      if (!item) continue;
      item->reset_pos({-4.0f, y, 0.0f});
      items.push_back(item);
      y -= 1.0f;
    }
    for (int i = 0; i < 120; ++i) step();
  }

  void step() {
    // Every flight restarts from its side when the last one ended.
    if (frame % static_cast<int>(k_flight * 60.0f + 1.0f) == 0) {
      for (auto* it : items) {
        const engine::vec3 p = it->position();
        it->reset_pos({-4.0f, p.y, 0.0f});
        it->set_need_udpate_rotation(true);
        it->move({3.5f, p.y + 0.4f, 0.0f}, k_flight, true);
      }
    }
    if (auto* r = engine::renderer::find(*rt)) r->request_draw();
    clock->advance(k_frame);
    rt->step();
    ++frame;
  }
};

void BM_four_skill_objects_in_flight_without_drawing(benchmark::State& state) {
  flight_field f(false);
  for (auto _ : state) f.step();
  state.counters["objects"] = static_cast<double>(f.rt->object_count());
  std::size_t particles = 0;
  for (auto* it : f.items)
    for (auto* ps : it->owner().get_components_in_children<engine::particle_system>(true)) particles += ps->particle_count();
  state.counters["particles"] = static_cast<double>(particles);
  state.counters["time_scale"] = f.rt->time().time_scale;
}
void BM_four_skill_objects_in_flight_with_software_drawing(benchmark::State& state) {
  flight_field f(true);
  for (auto _ : state) f.step();
}
void BM_make_and_destroy_a_skill_object(benchmark::State& state) {
  flight_field f(false);
  const std::string paths[] = {"prefab/skill/skill_beam_fire", "prefab/skill/skill_weapon_electric"};
  int i = 0;
  for (auto _ : state) {
    engine::game_object* o = f.rt->instantiate(paths[i++ % 2], f.contents);
    f.rt->destroy_immediate(o);
  }
}
BENCHMARK(BM_four_skill_objects_in_flight_without_drawing)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_four_skill_objects_in_flight_with_software_drawing)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_make_and_destroy_a_skill_object)->Unit(benchmark::kMicrosecond);

}  // namespace
