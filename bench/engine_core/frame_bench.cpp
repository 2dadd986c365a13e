// Per-frame cost of the object model.
#include <benchmark/benchmark.h>

#include "engine/core/runtime.h"

namespace {

struct spinner : engine::component {
  float angle = 0.0f;
  void update() override {
    // At 90 degrees a second, a frame of 1/60 s turns the object by 1.5 degrees.
    angle += rt().time().delta_time * 90.0f;
    transform().set_local_rotation(angle);
  }
};

void bm_frame_10000_components(benchmark::State& state) {
  auto clock = std::make_unique<engine::manual_clock>();
  // The plain pointer is taken before the move, which leaves clock empty. The benchmark needs it
  // to advance time, and it is good only while rt lives.
  auto* c = clock.get();
  engine::runtime rt(std::move(clock));
  for (int i = 0; i < 100; ++i) {
    engine::game_object* parent = rt.create_object("group");
    for (int j = 0; j < 100; ++j) parent->create_child("unit")->add_component<spinner>();
  }
  for (auto _ : state) {
    // Time is moved by hand, so the frame length asked for doesn't depend on how long the step
    // really takes.
    c->advance(1.0 / 60.0);
    rt.step();
  }
  // 100 groups of 100 units; the groups carry no spinner and aren't counted.
  state.counters["components"] = 10000;
}
BENCHMARK(bm_frame_10000_components)->Unit(benchmark::kMicrosecond);

void bm_instantiate_destroy_50_object_template(benchmark::State& state) {
  auto clock = std::make_unique<engine::manual_clock>();
  auto* c = clock.get();
  engine::runtime rt(std::move(clock));
  rt.templates().add("prefab/bench/fifty", [](engine::game_object& root) {
    for (int i = 0; i < 7; ++i) {
      engine::game_object* row = root.create_child("row");
      row->add_component<spinner>();
      for (int j = 0; j < 6; ++j) row->create_child("cell")->add_component<spinner>();
    }
  });  // 1 + 7 * 7 = 50 objects
  // The timing takes in a whole frame step as well as the instantiate and the destroy.
  for (auto _ : state) {
    engine::game_object* obj = rt.instantiate("prefab/bench/fifty");
    benchmark::DoNotOptimize(obj);
    rt.destroy(obj);
    c->advance(1.0 / 60.0);
    rt.step();
  }
}
BENCHMARK(bm_instantiate_destroy_50_object_template)->Unit(benchmark::kMicrosecond);

}  // namespace
