// A turn battle of the sample scene played to its end headless, drawing off,
// by a player that always picks the first usable skill (a wait without one):
// the frames it takes and the wall time, and the battle scene's work per
// frame (the whole frame without a renderer: states, units, skill objects,
// effects, tweens and the interface's layout). Heap allocations are counted
// frame by frame: a steady frame (the battle's state the same as the frame
// before) should make none.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include <unistd.h>

#include "bench/support/allocation_count.h"
#include "bench/support/game_run.h"
#include "engine/core/runtime.h"
#include "engine/media/storage.h"
#include "game/battle/battle_event_mgr.h"
#include "game/collection/install.h"
#include "game/core/boot.h"
#include "game/core/game_info_mgr.h"
#include "game/core/random/random_source.h"
#include "game/fx/unit/unit_templates.h"
#include "app/content/turn_battle_sample.h"
#include "game/startup/startup.h"
#include "game/turn_battle/frame/enums_control.h"
#include "game/units/pet/pet.h"
#include "game/units/unit/unit.h"
#include "game/units/unit/unit_mgr.h"


namespace {

constexpr double k_frame = 1.0 / 60.0;
constexpr int k_max_frames = 60 * 60 * 10;
using ns_scene_control::state_type;
using E = ns_battle::battle_enum;

struct battle_run : cm_bench::game_run {
  battle_run() : game_run("turn_battle") { ns_scene_sample::register_turn_battle_sample(*rt); }

  // The player's look-up keeps what it found (a search of the whole tree
  // each frame cost the run more than some of the frames it measures).
  int state() {
    auto* s = scene_.get();
    if (!s || s->destroy_pending() || !s->owner().active_in_hierarchy()) {
      s = rt->find_component<ns_scene_sample::turn_battle_sample_scene>();
      scene_ = s;
    }
    return s ? s->current_state_type() : -1;
  }
  engine::ref<ns_scene_sample::turn_battle_sample_scene> scene_;

  // Plays one battle; the frames it took. Each frame's seconds go to
  // out_frames, the allocations of each steady frame to out_steady_allocations.
  int play(std::uint64_t in_seed, std::vector<double>& out_frames, std::vector<long long>& out_steady_allocations) {
    game_random::seed(in_seed);
    ns_scene_sample::set_turn_battle_sample_setup({.stage = 21, .pet_index = 7, .player_lv = 12, .player_skill_lv = 3});
    rt->load_scene_now(ns_scene_sample::turn_battle_sample_scene::SCENE_NAME);
    bool answered = false;
    int before_state = state();
    for (int frame = 1; frame <= k_max_frames; ++frame) {
      clock->advance(k_frame);
      const long long allocations_before = cm_bench::allocations();
      const auto t0 = std::chrono::steady_clock::now();
      rt->step();
      const auto t1 = std::chrono::steady_clock::now();
      const long long allocations = cm_bench::allocations() - allocations_before;
      out_frames.push_back(std::chrono::duration<double>(t1 - t0).count());
      const int s = state();
      if (s == before_state && frame > 1) out_steady_allocations.push_back(allocations);
      before_state = s;
      if (s == static_cast<int>(state_type::CLEAR) || s == static_cast<int>(state_type::FAIL)) return frame;
      if (s != static_cast<int>(state_type::TURN_MY)) {
        answered = false;
        continue;
      }
      if (answered) continue;
      answered = true;
      ns_unit::unit* mine = ns_unit::unit_mgr::instance().get_alive_unit(0);
      const auto list = mine ? mine->make_skill_enable_list(false) : nullptr;
      auto& events = ns_battle::battle_event_mgr::instance();
      if (list && !list->empty())
        events.dispatch_command_select(ns_team::team_enum::team_type::MY_TEAM, E::command_type::SKILL, list->front());
      else
        events.dispatch_command_select(ns_team::team_enum::team_type::MY_TEAM, E::command_type::WAIT, nullptr);
    }
    return -1;
  }
};

void BM_turn_battle_to_its_end(benchmark::State& state) {
  battle_run run;
  std::uint64_t seed = 21;
  long long frames = 0;
  int battles = 0;
  std::vector<double> frame_seconds;
  std::vector<long long> steady_allocations;
  for (auto _ : state) {
    const int f = run.play(seed++, frame_seconds, steady_allocations);
    if (f < 0) {
      state.SkipWithError("the battle did not end");
      break;
    }
    frames += f;
    ++battles;
  }
  if (battles == 0 || frame_seconds.empty()) return;
  std::sort(frame_seconds.begin(), frame_seconds.end());
  double sum = 0.0;
  for (double d : frame_seconds) sum += d;
  state.counters["frames_per_battle"] = static_cast<double>(frames) / battles;
  // Wall time per frame: the mean, the 99th percentile and the longest.
  state.counters["frame_mean_us"] = sum / frame_seconds.size() * 1e6;
  state.counters["frame_p99_us"] = frame_seconds[frame_seconds.size() * 99 / 100] * 1e6;
  state.counters["frame_max_us"] = frame_seconds.back() * 1e6;
  // Allocations in the steady frames: the mean, and how many of those
  // frames allocate at all.
  long long allocations = 0, allocating = 0;
  for (long long a : steady_allocations) {
    allocations += a;
    allocating += a > 0 ? 1 : 0;
  }
  const double steady = static_cast<double>(std::max<std::size_t>(steady_allocations.size(), 1));
  state.counters["steady_frames"] = static_cast<double>(steady_allocations.size());
  state.counters["allocations_per_steady_frame"] = static_cast<double>(allocations) / steady;
  state.counters["steady_frames_allocating"] = static_cast<double>(allocating) / steady;
}
BENCHMARK(BM_turn_battle_to_its_end)->Unit(benchmark::kMillisecond)->MinTime(2.0);
// The same battles (seeds 21 to 25) in every process, for instruction counts
// that compare from one build to the next.
BENCHMARK(BM_turn_battle_to_its_end)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
