// A whole maze chapter (ten stages: eight plain ones, the elite and the boss
// with their trainers, the result popups and the boss reward) played headless
// with drawing off by a player that picks its strongest attack, taps the
// trainers' talk lines away, closes each result as soon as it may and takes
// the HP reward: the wall time of the chapter and the frames it takes, and
// the save files it writes (each one rename; a record whose bytes did not
// change is not written). The game's waits (entrances, clashes, popups) count
// game time, so the run steps them without sleeping. The saves are written in
// the frame (argument 0) or on the writer thread (1); the longest frame, and
// the longest in which the stage changed, are counted too.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "bench/support/game_run.h"
#include "engine/core/runtime.h"
#include "engine/media/storage.h"
#include "game/battle/battle_event_mgr.h"
#include "game/battle/battle_info_mgr.h"
#include "game/collection/install.h"
#include "game/collection/party/party_info.h"
#include "game/collection/party/party_preset.h"
#include "game/collection/trainer/trainer_info.h"
#include "game/core/boot.h"
#include "game/core/game_info_mgr.h"
#include "game/core/random/random_source.h"
#include "game/fx/unit/unit_templates.h"
#include "game/net_save/save_data/save_file.h"
#include "game/scenes/maze/dungeon_maze_info_mgr.h"
#include "game/scenes/maze/maze_popups.h"
#include "game/scenes/maze/scene_dungeon_maze.h"
#include "game/startup/startup.h"
#include "game/scenes/tutorial/tutorial_overlay.h"
#include "game/ui/popup/popup_mgr.h"
#include "game/units/pet/pet.h"
#include "game/units/pet/pet_info.h"
#include "game/units/pet/pet_stores.h"
#include "game/units/skill/skill_info.h"
#include "tests/support/strongest_attack.h"
#include "game/units/unit/unit.h"
#include "game/units/unit/unit_mgr.h"

namespace {

constexpr double k_frame = 1.0 / 60.0;
constexpr int k_max_frames = 60 * 60 * 30;
using ns_scene_control::state_type;
using E = ns_battle::battle_enum;
using team_type = ns_team::team_enum::team_type;
using popup_index = ns_popup::popup_enum::index;

struct maze_run : cm_bench::game_run {
  maze_run() : game_run("maze") {}

  // A fresh run with one strong pet, as the setting scene leaves it.
  void new_run() {
    // The pet's stats are rolled from the seeded source too.
    game_random::seed(7050);
    auto& record = ns_dungeon_maze::dungeon_maze_info_mgr::instance();
    record.init();
    auto& store = ns_unit::pet::pet_info_mgr_dungeon_maze_my::instance();
    store.reset();
    auto& party = ns_party::party_info_mgr_my::instance();
    party.reset(ns_scene::scene_enum::type::DUNGEON_MAZE);
    if (auto& trainer = ns_trainer::trainer_info_mgr_my::instance().item()) trainer->set_index(1);
    auto pet = store.add_item(7, false, 50, 5);
    const int preset = ns_party_preset::party_preset_info_mgr::get_current_preset(
        team_type::MY_TEAM, ns_scene::scene_enum::type::DUNGEON_MAZE);
    if (pet) party.equip_set(preset, 0, pet->list_index());
    auto& info = ns_battle::battle_info_mgr::instance();
    info.current_party_slot_my = 0;
    info.current_party_slot_enemy = -1;
    info.trainer_index_enemy = -1;
  }

  // The player's look-ups keep what they found: a search of the whole tree
  // with a cast on every component, made several times a frame, cost the
  // run more than the frames it measures.
  int state() {
    auto* s = scene_.get();
    if (!s || s->destroy_pending() || !s->owner().active_in_hierarchy()) {
      s = rt->find_component<ns_scene_dungeon_maze::scene_dungeon_maze>();
      scene_ = s;
    }
    return s ? s->current_state_type() : -1;
  }

  // The talk overlay's mask while it shows, looked for under the talk layer
  // the scene makes (tagged "tutorial").
  ns_tutorial::tutorial_mask* shown_mask() {
    engine::game_object* layer = layer_.get();
    if (!layer || layer->destroy_pending()) {
      layer = rt->find_with_tag("tutorial");
      layer_ = layer;
    }
    return layer ? layer->get_component_in_children<ns_tutorial::tutorial_mask>() : nullptr;
  }

  engine::ref<ns_scene_dungeon_maze::scene_dungeon_maze> scene_;
  engine::ref<engine::game_object> layer_;


  // Why the last chapter did not end.
  std::string why;
  // The longest frame of the chapters played, and the longest of the frames
  // in which the stage changed (a clear: every changed record handed to the
  // writer), in milliseconds of wall time.
  double longest_frame_ms = 0.0;
  double longest_stage_change_ms = 0.0;

  // Plays stages 1 to 10; the frames it took, or -1 (why says why).
  int play_chapter(std::uint64_t in_seed) {
    new_run();
    game_random::seed(in_seed);
    rt->load_scene_now(ns_scene_dungeon_maze::SCENE_NAME_P);
    auto& popups = ns_popup::popup_mgr::instance();
    bool answered = false;
    int result_frames = 0, reward_frames = 0, talk_frames = 0;
    for (int frame = 1; frame <= k_max_frames; ++frame) {
      clock->advance(k_frame);
      const int stage_before = ns_dungeon_maze::dungeon_maze_info_mgr::instance().current_stage();
      const auto t0 = std::chrono::steady_clock::now();
      rt->step();
      const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
      longest_frame_ms = std::max(longest_frame_ms, ms);
      if (ns_dungeon_maze::dungeon_maze_info_mgr::instance().current_stage() != stage_before)
        longest_stage_change_ms = std::max(longest_stage_change_ms, ms);
      if (ns_dungeon_maze::dungeon_maze_info_mgr::instance().current_stage() > 10 &&
          state() == static_cast<int>(state_type::READY))
        return frame;
      // A lost stage ends the run: the chapter cannot end.
      if (state() == static_cast<int>(state_type::FAIL)) {
        why = "the chapter did not end: the run was lost at stage " +
              std::to_string(ns_dungeon_maze::dungeon_maze_info_mgr::instance().last_stage());
        return -1;
      }
      if (auto* p = dynamic_cast<ns_dungeon_maze::dungeon_maze_result_win*>(
              popups.get_popup(popup_index::DUNGEON_MAZE_RESULT_WIN))) {
        if (++result_frames > 44) {
          p->onBgClick();
          result_frames = 0;
        }
      }
      // Each line of a trainer's talk is tapped away once read.
      auto* mask = shown_mask();
      if (mask && mask->touch_enable_type() == ns_tutorial::tutorial_enum::mask_touch_type::ALL) {
        if (++talk_frames > 30) {
          mask->onClick();
          talk_frames = 0;
        }
      } else {
        talk_frames = 0;
      }
      if (popups.get_popup(popup_index::DUNGEON_MAZE_REWARD_TRAINER_BATTLE)) {
        if (++reward_frames == 10)
          for (auto* it : rt->find_components<ns_dungeon_maze::reward::item>())
            if (it->type() == ns_dungeon_maze::dungeon_maze_enum::reward_type::HP_ADD) it->onClick();
      } else {
        reward_frames = 0;
      }
      if (state() != static_cast<int>(state_type::TURN_MY)) {
        answered = false;
        continue;
      }
      if (answered) continue;
      answered = true;
      cm_test::answer_strongest_attack();
    }
    why = "the chapter did not end: stage " +
          std::to_string(ns_dungeon_maze::dungeon_maze_info_mgr::instance().current_stage()) + " still plays (state " +
          std::to_string(state()) + ")";
    return -1;
  }
};

// Argument 0: the saves are written in the frame (the writer thread off, as
// the game's tests boot); 1: on the writer thread, as the game runs.
void BM_maze_chapter(benchmark::State& state) {
  maze_run run;
  ns_save_data::save_writer::instance().set_threaded(state.range(0) != 0);
  const std::uint64_t seed = 29;
  long long frames = 0;
  int chapters = 0;
  auto& writer = ns_save_data::save_writer::instance();
  const std::size_t written_before = writer.write_count(), unchanged_before = writer.unchanged_count();
  for (auto _ : state) {
    // The same seeded chapter each time: one known run, timed three times.
    const int f = run.play_chapter(seed);
    if (f < 0) {
      state.SkipWithError(run.why.c_str());
      break;
    }
    frames += f;
    ++chapters;
  }
  if (chapters == 0) return;
  state.counters["frames_per_chapter"] = static_cast<double>(frames) / chapters;
  state.counters["files_written_per_chapter"] = static_cast<double>(writer.write_count() - written_before) / chapters;
  state.counters["unchanged_per_chapter"] = static_cast<double>(writer.unchanged_count() - unchanged_before) / chapters;
  state.counters["longest_frame_ms"] = run.longest_frame_ms;
  state.counters["longest_stage_change_frame_ms"] = run.longest_stage_change_ms;
  writer.wait_idle();
  writer.set_threaded(false);
  state.counters["us_per_frame"] =
      benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_maze_chapter)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
