// The interface sample screen headless at 1280x720: the cost of a drawn
// frame, and of starting up to the first drawn frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "engine/core/runtime.h"
#include "engine/render/renderer.h"
#include "engine/ui/event_system.h"
#include "engine/ui/sample/ui_sample.h"
#include "engine/ui/text_engine.h"

namespace {

using namespace engine;

struct sample_screen {
  sample_screen() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    auto c = std::make_unique<manual_clock>();
    clock = c.get();
    rt = std::make_unique<runtime>(std::move(c));
    renderer_config cfg;
    cfg.width = 1280;
    cfg.height = 720;
    r = renderer::install(*rt, cfg);
    ui::sample::register_ui_sample_scene(*rt);
    ok = r && rt->load_scene_now("ui_sample");
    if (ok)
      if (auto* es = ui::event_system::current()) es->use_live_input = false;
  }
  // One frame whose pixels are read, so it is drawn.
  void drawn_frame() {
    clock->advance(1.0 / 60.0);
    rt->step();
    benchmark::DoNotOptimize(r->read_pixels().size());
  }
  manual_clock* clock = nullptr;
  std::unique_ptr<runtime> rt;
  renderer* r = nullptr;
  bool ok = false;
};

// A frame of the sample screen: the logic and the pixels (what changed
// since the last drawn frame, or with `whole` every pixel, as after a
// change of the whole screen).
void sample_frame(benchmark::State& state, bool whole) {
  sample_screen s;
  if (!s.ok) {
    state.SkipWithError("no sample screen");
    return;
  }
  s.r->set_damage_tracking(!whole);
  for (int i = 0; i < 3; ++i) s.drawn_frame();
  long long redrawn = 0;
  for (auto _ : state) {
    s.r->request_draw();
    s.clock->advance(1.0 / 60.0);
    s.rt->step();
    redrawn += s.r->stats().redrawn_pixels;
  }
  state.counters["items"] = s.r->stats().items;
  // The share of the screen drawn each frame.
  state.counters["redrawn"] = static_cast<double>(redrawn) / std::max<double>(1, state.iterations()) / (1280.0 * 720.0);
}
void bm_ui_sample_frame(benchmark::State& state) { sample_frame(state, false); }
void bm_ui_sample_frame_whole(benchmark::State& state) { sample_frame(state, true); }
BENCHMARK(bm_ui_sample_frame)->Unit(benchmark::kMillisecond);
BENCHMARK(bm_ui_sample_frame_whole)->Unit(benchmark::kMillisecond);

// From nothing to the first drawn frame of the sample screen: runtime,
// renderer, the screen's construction (its texts not yet cached) and one
// drawn frame.
void bm_ui_sample_first_frame(benchmark::State& state) {
  for (auto _ : state) {
    ui::text_cache::instance().clear();
    sample_screen s;
    if (!s.ok) {
      state.SkipWithError("no sample screen");
      return;
    }
    s.drawn_frame();
  }
}
BENCHMARK(bm_ui_sample_first_frame)->Unit(benchmark::kMillisecond);
// The same, once, first in a fresh process (run it alone with
// --benchmark_filter=cold): fonts and the interface skin load as well.
BENCHMARK(bm_ui_sample_first_frame)->Name("bm_ui_sample_first_frame_cold")->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
