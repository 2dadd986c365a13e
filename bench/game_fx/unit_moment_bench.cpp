// Frame cost of the full battle moment (bench/support/unit_moment.h).
// Measured without a renderer (the game and engine work apart from drawing)
// and with the software renderer drawing every frame at 1280x720 and at
// 720x1280. The drawn cases also report `plain_copies`: the frame time in
// units of one plain copy of a 1280x720 frame of 32-bit pixels from memory,
// timed in the same process (the limit of any frame written pixel by pixel).
//
// The moment does not repeat itself frame after frame (hits, attacks,
// explosions and flights come on different periods, and the creatures'
// poses follow them), so each case times the same number of frames in
// every process (k_timed_frames, not a count picked by time) and reports
// what the last of them drew: `draw_items` and `pixels_hash`, a hash of its
// pixels, which is the same in every process. `allocations` counts the calls
// of operator new a timed frame makes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "bench/support/allocation_count.h"
#include "bench/support/unit_moment.h"
#include "engine/motion/pose_cache.h"
#include "engine/motion/skeleton_renderer.h"
#include "engine/render/raster_spans.h"

namespace {

using cm_bench::moment;

// The frames each case of the moment times, after the moment is made and
// warmed (and, waiting, after the field settles).
constexpr int k_timed_frames = 300;

// A 32-bit hash of a picture (a counter holds it exactly).
std::uint32_t picture_hash(const std::vector<std::uint32_t>& px) {
  std::uint32_t h = 2166136261u;
  for (std::uint32_t p : px)
    for (int k = 0; k < 4; ++k) h = (h ^ (p >> (8 * k) & 255u)) * 16777619u;
  return h;
}

struct timed_totals {
  long long redrawn = 0, rects = 0, changed = 0, allocations = 0;
};

// The timed frames, apart so a profile can count only them
// (valgrind --tool=callgrind --toggle-collect='*time_frames*').
[[gnu::noinline]] timed_totals time_frames(benchmark::State& state, moment& m) {
  timed_totals t;
  for (auto _ : state) {
    const long long before = cm_bench::allocations();
    m.step();
    t.allocations += cm_bench::allocations() - before;
    if (m.renderer) {
      t.redrawn += m.renderer->stats().redrawn_pixels;
      t.rects += m.renderer->stats().redrawn_rects;
      t.changed += m.renderer->stats().changed_items;
    }
  }
  return t;
}

// Plain copies of a 1280x720 frame of 32-bit pixels with memcpy, from and
// to buffers that are not in the cache (a ring of frames larger than the
// last-level cache) or, `in_cache`, the same two buffers every time.
class frame_copier {
 public:
  explicit frame_copier(bool in_cache)
      : ring_(in_cache ? 1 : 24),  // 24 pairs of 3.7 MB: past a 32 MB cache
        from_(ring_, std::vector<std::uint32_t>(k_pixels, 0x11223344u)),
        to_(ring_, std::vector<std::uint32_t>(k_pixels, 0u)) {}
  // Seconds of the median copy of `rounds` (the first lap of the ring only
  // warms up).
  double median_seconds(int rounds) {
    std::vector<double> times;
    const int warm = next_ == 0 ? ring_ : 0;
    for (int i = 0; i < rounds + warm; ++i) {
      const auto k = static_cast<std::size_t>(next_++ % ring_);
      const auto t0 = std::chrono::steady_clock::now();
      std::memcpy(to_[k].data(), from_[k].data(), k_pixels * 4);
      benchmark::DoNotOptimize(to_[k].data());
      benchmark::ClobberMemory();
      const auto t1 = std::chrono::steady_clock::now();
      if (i >= warm) times.push_back(std::chrono::duration<double>(t1 - t0).count());
    }
    std::nth_element(times.begin(), times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2), times.end());
    return times[times.size() / 2];
  }

 private:
  static constexpr std::size_t k_pixels = 1280 * 720;
  int ring_;
  int next_ = 0;
  std::vector<std::vector<std::uint32_t>> from_, to_;
};

// `still`: waiting, the creatures hold their poses too (`compose`: each
// drawn as its composed picture, else part by part).
void run(benchmark::State& state, bool with_renderer, int w, int h, bool show_units = true, bool flash = true,
         bool waiting = false, bool whole = false, bool still = false, bool compose = true) {
  moment m(with_renderer, w, h, show_units, flash);
  if (!m.rigs_loaded()) {
    state.SkipWithError("the creatures have no rigs (point CM_ASSETS_DIR at baked assets)");
    return;
  }
  if (whole && m.renderer) m.renderer->set_damage_tracking(false);
  for (cm_bench::creature& c : m.units)
    if (auto* s = c.ctrl->skeleton_animation()) s->compose_poses = compose;
  if (waiting || still) {
    // The last hits fade, then the field settles.
    m.waiting = true;
    for (int i = 0; i < 120; ++i) m.step();
  }
  if (still)
    for (cm_bench::creature& c : m.units)
      if (auto* s = c.ctrl->skeleton_animation()) s->time_scale = 0.0f;
  const unsigned long long composed_before = engine::pose_cache::composed_count();
  const unsigned long long drawn_before = m.renderer ? m.renderer->frames_drawn() : 0;
  const auto t0 = std::chrono::steady_clock::now();
  const timed_totals t = time_frames(state, m);
  const double per_frame =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / std::max<double>(1, state.iterations());
  const long long redrawn = t.redrawn, rects = t.rects, changed = t.changed;
  state.counters["objects"] = static_cast<double>(m.rt->object_count());
  state.counters["allocations"] = static_cast<double>(t.allocations) / std::max<double>(1, state.iterations());
  if (m.renderer) {
    // What the last timed frame drew.
    state.counters["draw_items"] = m.renderer->stats().items;
    state.counters["pixels_hash"] = picture_hash(m.renderer->read_pixels());
    state.counters["batches"] = m.renderer->stats().batches;
    if (m.renderer->frames_drawn() - drawn_before < static_cast<unsigned long long>(state.iterations()))
      state.SkipWithError("the software renderer did not draw every frame");
    state.counters["plain_copies"] = per_frame / frame_copier(false).median_seconds(41);
    // The share of the screen drawn again each frame (the rest had not changed).
    state.counters["redrawn"] = static_cast<double>(redrawn) / std::max<double>(1, state.iterations()) /
                                (static_cast<double>(w) * h);
    state.counters["rects"] = static_cast<double>(rects) / std::max<double>(1, state.iterations());
    // The draw items a frame that changed since the frame before (what the
    // redrawn share must cover, whatever the rectangles).
    state.counters["changed_items"] = static_cast<double>(changed) / std::max<double>(1, state.iterations());
    // Pictures of held poses made while timed, and those the creatures hold
    // at the end (made while timed or while the field settled).
    state.counters["poses_composed"] = static_cast<double>(engine::pose_cache::composed_count() - composed_before);
    std::size_t pictures = 0;
    for (cm_bench::creature& c : m.units)
      if (auto* s = c.ctrl->skeleton_animation()) pictures += s->poses().pictures();
    state.counters["pose_pictures"] = static_cast<double>(pictures);
  }
}

// The limit itself: one plain copy of a 1280x720 frame, out of the cache
// (from memory) and within it.
void BM_plain_frame_copy_1280x720(benchmark::State& state) {
  frame_copier copier(state.range(0) != 0);
  for (auto _ : state) state.SetIterationTime(copier.median_seconds(1));
}
BENCHMARK(BM_plain_frame_copy_1280x720)->Arg(0)->Arg(1)->ArgName("in_cache")->UseManualTime()->Unit(benchmark::kMicrosecond);

// Peak memory of the process over 600 drawn frames at 1280x720 (run it alone,
// --benchmark_filter=peak_memory, so earlier cases do not count): the peak
// resident size before the moment is made, after it is made and warmed, and
// after the 600 frames, and the share of it the renderer's caches hold.
long peak_rss_kb() {
  long kb = -1;
  if (std::FILE* f = std::fopen("/proc/self/status", "r")) {
    char line[256];
    while (std::fgets(line, sizeof line, f))
      if (std::strncmp(line, "VmHWM:", 6) == 0) kb = std::strtol(line + 6, nullptr, 10);
    std::fclose(f);
  }
  return kb;
}

void BM_unit_moment_600_frames_peak_memory(benchmark::State& state) {
  for (auto _ : state) {
    const long start = peak_rss_kb();
    moment m(true, 1280, 720);
    const long warmed = peak_rss_kb();
    for (int i = 0; i < 600; ++i) m.step();
    state.counters["peak_MB_at_start"] = static_cast<double>(start) / 1024.0;
    state.counters["peak_MB_warmed"] = static_cast<double>(warmed) / 1024.0;
    state.counters["peak_MB_after_600"] = static_cast<double>(peak_rss_kb()) / 1024.0;
    // What the software renderer's caches hold after the 600 frames
    // (premultiplied textures, resampled copies of big still pictures).
    if (m.renderer) state.counters["cache_MB"] = static_cast<double>(m.renderer->stats().cache_bytes) / (1024.0 * 1024.0);
    // And what the creatures' composed poses hold (pictures and the shared
    // composing surface).
    state.counters["pose_cache_MB"] = static_cast<double>(engine::pose_cache::total_bytes()) / (1024.0 * 1024.0);
  }
}
BENCHMARK(BM_unit_moment_600_frames_peak_memory)->Iterations(1)->Unit(benchmark::kMillisecond);

// The moment draws the same pixels whatever ran before it in the process
// (no state carried from one case to the next): a landscape moment's 90
// frames hash the same before and after a portrait moment without flashes
// that ran a different number of frames. Reports an error when they differ.
std::uint64_t pixels_hash(bool landscape, bool flash, int frames) {
  moment m(true, landscape ? 1280 : 720, landscape ? 720 : 1280, true, flash);
  std::uint64_t h = 14695981039346656037ull;
  for (int i = 0; i < frames; ++i) {
    m.step();
    if (!m.renderer) return 0;
    for (std::uint32_t p : m.renderer->read_pixels()) h = (h ^ p) * 1099511628211ull;
  }
  return h;
}
void BM_unit_moment_same_pixels_after_other_cases(benchmark::State& state) {
  for (auto _ : state) {
    const std::uint64_t first = pixels_hash(true, true, 90);
    pixels_hash(false, false, 37);
    const std::uint64_t again = pixels_hash(true, true, 90);
    if (first != again) state.SkipWithError("the battle moment drew other pixels after another case had run");
  }
}
BENCHMARK(BM_unit_moment_same_pixels_after_other_cases)->Iterations(1)->Unit(benchmark::kMillisecond);

// Draws with one build of the pixel loops while in scope.
struct loops_kept {
  engine::raster::loop_build was = engine::raster::loops_in_use();
  explicit loops_kept(engine::raster::loop_build b) { engine::raster::use_loops(b); }
  ~loops_kept() { engine::raster::use_loops(was); }
};
// The build of the pixel loops this processor draws with (AVX2 where it has
// it) and the portable one draw the moment alike, frame after frame.
void BM_unit_moment_same_pixels_with_each_loop_build(benchmark::State& state) {
  for (auto _ : state) {
    const std::uint64_t chosen = pixels_hash(true, true, 90);
    loops_kept portable(engine::raster::loop_build::portable);
    if (pixels_hash(true, true, 90) != chosen)
      state.SkipWithError("the portable pixel loops drew other pixels than the ones this processor uses");
  }
}
BENCHMARK(BM_unit_moment_same_pixels_with_each_loop_build)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_unit_moment_without_drawing(benchmark::State& state) { run(state, false, 1280, 720); }
void BM_unit_moment_with_software_drawing_landscape(benchmark::State& state) { run(state, true, 1280, 720); }
void BM_unit_moment_with_software_drawing_portrait(benchmark::State& state) { run(state, true, 720, 1280); }
// The same with the portable pixel loops (what a processor without AVX2
// draws with): the same items and pixels_hash.
void BM_unit_moment_with_portable_loops_landscape(benchmark::State& state) {
  loops_kept portable(engine::raster::loop_build::portable);
  run(state, true, 1280, 720);
}
void BM_unit_moment_with_portable_loops_portrait(benchmark::State& state) {
  loops_kept portable(engine::raster::loop_build::portable);
  run(state, true, 720, 1280);
}
// The same with every frame drawn whole (as after a change of the whole
// screen): the cost of the pixels without the saving of drawing only what
// changed.
void BM_unit_moment_whole_frames_landscape(benchmark::State& state) {
  run(state, true, 1280, 720, true, true, false, true);
}
void BM_unit_moment_whole_frames_portrait(benchmark::State& state) {
  run(state, true, 720, 1280, true, true, false, true);
}
// Where the drawing goes: the same moment without the creatures' bodies
// (bars, effects and background stay), and with bodies but no red flashes.
void BM_unit_moment_drawing_without_bodies(benchmark::State& state) { run(state, true, 1280, 720, false, true); }
void BM_unit_moment_drawing_without_flashes(benchmark::State& state) { run(state, true, 1280, 720, true, false); }
// Waiting for the player's command: the same field with nothing happening.
void BM_unit_moment_waiting_with_software_drawing_landscape(benchmark::State& state) {
  run(state, true, 1280, 720, true, true, true);
}
// Waiting with every creature holding its pose (a paused field), each
// frame drawn whole: the creatures drawn as their composed pictures, and
// part by part.
void BM_unit_moment_still_poses_whole_frames_landscape(benchmark::State& state) {
  run(state, true, 1280, 720, true, true, true, true, true, state.range(0) != 0);
}
void BM_unit_moment_still_poses_whole_frames_portrait(benchmark::State& state) {
  run(state, true, 720, 1280, true, true, true, true, true, state.range(0) != 0);
}
BENCHMARK(BM_unit_moment_still_poses_whole_frames_landscape)->Arg(1)->Arg(0)->ArgName("composed")->Iterations(k_timed_frames)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_unit_moment_still_poses_whole_frames_portrait)->Arg(1)->Arg(0)->ArgName("composed")->Iterations(k_timed_frames)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_unit_moment_without_drawing)->Iterations(k_timed_frames)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_unit_moment_with_software_drawing_landscape)->Iterations(k_timed_frames)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_unit_moment_with_software_drawing_portrait)->Iterations(k_timed_frames)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_unit_moment_with_portable_loops_landscape)->Iterations(k_timed_frames)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_unit_moment_with_portable_loops_portrait)->Iterations(k_timed_frames)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_unit_moment_whole_frames_landscape)->Iterations(k_timed_frames)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_unit_moment_whole_frames_portrait)->Iterations(k_timed_frames)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_unit_moment_drawing_without_bodies)->Iterations(k_timed_frames)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_unit_moment_drawing_without_flashes)->Iterations(k_timed_frames)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_unit_moment_waiting_with_software_drawing_landscape)->Iterations(k_timed_frames)->Unit(benchmark::kMicrosecond);

}  // namespace
