// Interface frame cost in the software renderer, and the text cache.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/runtime.h"
#include "engine/render/renderer.h"
#include "engine/ui/builtin_sprites.h"
#include "engine/ui/event_system.h"
#include "engine/ui/factory.h"

namespace {

using namespace engine;
using namespace engine::ui;

// A 1280x720 runtime with a renderer and no real window or sound device. The runtime takes over
// the clock, and clock and r are borrowed pointers that are good only as long as rt.
struct headless {
  headless() {
    // Set before the renderer is installed, since SDL reads the driver names when it starts. The
    // last argument 0 keeps a value already in the environment, so a run can still choose another
    // driver.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    auto c = std::make_unique<manual_clock>();
    clock = c.get();
    rt = std::make_unique<runtime>(std::move(c));
    renderer_config cfg;
    cfg.width = 1280;
    cfg.height = 720;
    r = renderer::install(*rt, cfg);
    // Keeps the machine's real mouse and keyboard from changing what is measured.
    event_system::install(*rt)->use_live_input = false;
    r->draw_every(1);
  }
  void step() {
    clock->advance(1.0 / 60.0);
    rt->step();
  }
  manual_clock* clock = nullptr;
  std::unique_ptr<runtime> rt;
  renderer* r = nullptr;
};

// Mixed Latin and Korean, so both scripts are shaped and drawn. Both users pick with i % 8, so a
// change in the number of entries must be made there too.
const char* k_words[] = {"Flamepup", "불꽃강아지", "Lv. 12", "HP 72/100", "공격력", "Defence", "속도 +5", "Capture"};

// 300 images (sliced panels, simple icons, filled gauges) and 100 texts in
// English and Korean on one 1280x720 canvas.
void build_screen(runtime& rt) {
  canvas* cv = factory::make_canvas(rt, "bench_canvas", {1280, 720}, 0.5f);
  game_object& root = cv->owner();
  // Fifteen rows of 20, with 4 pixels between the 58x42 images. The last one, i = 299, has its top
  // left corner at (1198, -664) and ends at (1256, -706), still on the canvas.
  for (int i = 0; i < 300; ++i) {
    const float x = 20.0f + (i % 20) * 62.0f, y = -20.0f - (i / 20) * 46.0f;
    image* img = factory::make_image(root, "img", {anchor_preset::top_left, {x, y}, {58, 42}, true});
    switch (i % 3) {
      case 0:
        img->set_sprite(builtin_sprites::rounded_rect(10));
        img->set_type(image_type::sliced);
        break;
      case 1:
        img->set_sprite(builtin_sprites::circle(64));
        break;
      default:
        img->set_sprite(builtin_sprites::rounded_rect(10));
        img->set_type(image_type::filled);
        img->set_fill_method(fill_method::horizontal);
        // Fills run from 0.3 to 0.9, so no gauge is empty or full.
        img->set_fill_amount(0.3f + (i % 7) * 0.1f);
        break;
    }
    img->set_color({0.3f + (i % 5) * 0.1f, 0.5f, 0.9f - (i % 4) * 0.1f, 1.0f});
  }
  // Twenty rows of five, laid over the images. The number added to the word makes each of the 100
  // strings different, so texts that share a word still can't share a cache entry.
  for (int i = 0; i < 100; ++i) {
    const float x = 20.0f + (i % 5) * 250.0f, y = -30.0f - (i / 5) * 34.0f;
    factory::make_text(root, "txt", {anchor_preset::top_left, {x, y}, {240, 30}, true},
                       std::string(k_words[i % 8]) + " " + std::to_string(i), 20, color::white(),
                       text_anchor::middle_left, "ko");
  }
}

void bm_frame_300_images_100_texts(benchmark::State& state) {
  headless h;
  if (!h.r) {
    state.SkipWithError("no renderer");
    return;
  }
  build_screen(*h.rt);
  h.step();  // first frame renders the texts
  for (auto _ : state) h.step();
  state.counters["items"] = h.r->stats().items;
  state.counters["batches"] = h.r->stats().batches;
  // kIsRate divides the iterations by the elapsed time, which gives frames per second.
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(bm_frame_300_images_100_texts)->Unit(benchmark::kMillisecond);

// The same screen without the renderer's pixel work: layout, meshes and
// the draw list only.
void bm_frame_300_images_100_texts_no_raster(benchmark::State& state) {
  auto c = std::make_unique<manual_clock>();
  manual_clock* clock = c.get();
  runtime rt(std::move(c));
  // No renderer is installed here, so the screen size is set by hand. It outlives this runtime,
  // which is why it is put back to zero at the end.
  screen::set_size({1280, 720});
  event_system::install(rt)->use_live_input = false;
  build_screen(rt);
  draw_list dl;
  auto* cv = rt.find_component<canvas>();
  for (auto _ : state) {
    clock->advance(1.0 / 60.0);
    rt.step();
    dl.clear();
    // Keeps x and flips y: canvas height 720 becomes pixel row 0, and height 0 becomes row 720.
    dl.begin({1, 0, 0, -1, 0, 720}, 1280, 720, {0, 0, 1280, 720});
    // The canvas is drawn straight into the local list, which takes the place of the renderer's
    // draw pass.
    cv->draw(dl);
    benchmark::DoNotOptimize(dl.items().size());
  }
  screen::set_size({0, 0});
}
BENCHMARK(bm_frame_300_images_100_texts_no_raster)->Unit(benchmark::kMillisecond);

// A popup of 100 texts opened and closed repeatedly: after the first
// opening every text is a cache hit.
void bm_text_popup_reopen(benchmark::State& state) {
  auto c = std::make_unique<manual_clock>();
  manual_clock* clock = c.get();
  runtime rt(std::move(c));
  screen::set_size({1280, 720});
  event_system::install(rt)->use_live_input = false;
  canvas* cv = factory::make_canvas(rt, "popup_canvas", {1280, 720}, 0.5f);
  text_cache& cache = text_cache::instance();
  const bool cold = state.range(0) != 0;
  // The cache is shared by the whole process, so entries and counts left by an earlier benchmark
  // would otherwise colour the hit rate.
  cache.clear();
  cache.reset_counters();
  for (auto _ : state) {
    // With argument 1 each opening starts from an empty cache and has to make its texts again;
    // with 0 only the first opening does.
    if (cold) cache.clear();
    game_object* popup = rt.create_object("popup", &cv->owner());
    ensure_rect_transform(*popup);
    for (int i = 0; i < 100; ++i) {
      text* t = factory::make_text(*popup, "t", {anchor_preset::top_left, {10.0f + (i % 5) * 250, -10.0f - (i / 5) * 34},
                                   {240, 30}, true},
                                   std::string(k_words[i % 8]) + " " + std::to_string(i), 20, color::white(),
                                   text_anchor::middle_left, "ko");
      // Asked for at once, so that the text is looked up before the popup is destroyed below.
      t->current_mesh();
    }
    rt.destroy(popup);
    clock->advance(1.0 / 60.0);
    rt.step();
  }
  const double lookups = static_cast<double>(cache.hits() + cache.misses());
  state.counters["hits"] = static_cast<double>(cache.hits());
  state.counters["misses"] = static_cast<double>(cache.misses());
  // The warm rate depends on the number of iterations: with one lookup per text, 10 openings give
  // 100 misses in 1000 lookups, a rate of 0.9. The test avoids dividing by zero when nothing was
  // looked up.
  state.counters["hit_rate"] = lookups > 0 ? cache.hits() / lookups : 0.0;
  screen::set_size({0, 0});
}
BENCHMARK(bm_text_popup_reopen)->Arg(0)->Arg(1)->ArgName("cold")->Unit(benchmark::kMillisecond);

}  // namespace
