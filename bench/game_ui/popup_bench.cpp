// Opening and closing the general popups on a warm text cache: a message
// dialog (template instantiated, texts laid out, fade run to its end) and a
// toast. Each iteration opens, runs the frames of the opening until the
// popup is fully shown, closes it and runs the frames of the closing, drawn
// with no screen (argument 0: the interface work alone) or drawn by the
// software renderer at 1280x720 (argument 1: every frame is drawn, and a run
// that drew fewer frames than it stepped is reported as an error). The same
// frames with nothing opened are measured too: the difference is the cost of
// one open and close.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/content/content.h"
#include "engine/core/runtime.h"
#include "engine/render/input.h"
#include "engine/render/renderer.h"
#include "engine/ui/event_system.h"
#include "game/core/boot.h"
#include "game/core/game_info_mgr.h"
#include "game/startup/startup.h"
#include "game/ui/notice/notice.h"
#include "game/ui/popup/popup_mgr.h"

namespace {

using ns_popup::popup_enum;

struct game {
  std::unique_ptr<engine::runtime> rt;
  engine::manual_clock* clock = nullptr;
  engine::renderer* renderer = nullptr;
  unsigned long long stepped = 0;
  explicit game(bool in_draw) {
    auto c = std::make_unique<engine::manual_clock>();
    clock = c.get();
    rt = std::make_unique<engine::runtime>(std::move(c));
    if (in_draw) {
      engine::renderer_config cfg;
      cfg.mode = engine::renderer_config::backend::surface;
      // A headless renderer draws on request only: ask for every frame.
      renderer = engine::renderer::install(*rt, cfg);
      if (renderer) renderer->draw_every(1);
    }
    engine::input::install(*rt).poll_sdl = false;
    engine::ui::event_system::install(*rt);
    app::register_content(*rt);
    ns_startup::start(*rt);
    rt->load_scene_now("ui_popup_sample");
    frames(2);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      clock->advance(1.0 / 60.0);
      rt->step();
      ++stepped;
    }
  }
  // Marks the run as failed when a drawn case skipped frames.
  void check_drawn(benchmark::State& state, bool in_draw) const {
    if (in_draw && (!renderer || renderer->frames_drawn() < stepped))
      state.SkipWithError("the software renderer did not draw every frame");
  }
};

// Frames until the popup has faded in (0.15 s = 9 frames) and after closing.
constexpr int k_open_frames = 12;
constexpr int k_close_frames = 12;

void BM_common_popup_open_close(benchmark::State& state) {
  game g(state.range(0) != 0);
  auto& pm = ns_popup::popup_mgr::instance();
  // Warm the text cache and the template path once.
  pm.show_common_popup("Notice", "Your party rested and is ready for the next stage.");
  g.frames(k_open_frames);
  pm.hide(popup_enum::index::COMMON_POPUP, true, false);
  g.frames(k_close_frames);
  for (auto _ : state) {
    pm.show_common_popup("Notice", "Your party rested and is ready for the next stage.");
    g.frames(k_open_frames);
    if (!pm.is_show(popup_enum::index::COMMON_POPUP)) state.SkipWithError("the dialog did not open");
    pm.hide(popup_enum::index::COMMON_POPUP, true, false);
    g.frames(k_close_frames);
  }
  g.check_drawn(state, state.range(0) != 0);
}
BENCHMARK(BM_common_popup_open_close)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_toast_open_close(benchmark::State& state) {
  game g(state.range(0) != 0);
  auto& pm = ns_popup::popup_mgr::instance();
  auto& n = ns_notice::notice_mgr::instance();
  n.show_notice("Saved your progress.");
  g.frames(k_open_frames);
  n.hide_notice();
  g.frames(k_close_frames);
  for (auto _ : state) {
    n.show_notice("Saved your progress.");
    g.frames(k_open_frames);
    if (!pm.is_show(popup_enum::index::NOTICE)) state.SkipWithError("the toast did not open");
    n.hide_notice();
    g.frames(k_close_frames);
  }
  g.check_drawn(state, state.range(0) != 0);
}
BENCHMARK(BM_toast_open_close)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The same frames with nothing opened: what the screen costs by itself, to
// subtract from the two above.
void BM_idle_frames(benchmark::State& state) {
  game g(state.range(0) != 0);
  for (auto _ : state) g.frames(k_open_frames + k_close_frames);
  g.check_drawn(state, state.range(0) != 0);
}
BENCHMARK(BM_idle_frames)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
