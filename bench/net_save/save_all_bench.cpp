// What saving every registered record at once costs the frame that asks,
// with the real file flushes, in the frame (writes done in save_local_all)
// and with the writer thread (the frame makes the bytes; the thread writes).
// The drain benchmark measures the time until everything is on disk. Each
// full save follows a change of the wallet and of the game record, as a
// stage change makes: those two files are written as one group, the records
// that did not change are not written again.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include <unistd.h>

#include "engine/core/runtime.h"
#include "engine/media/storage.h"
#include "game/startup/startup.h"
#include "game/core/game_info_mgr.h"
#include "game/net_save/install.h"
#include "game/net_save/save_data/save_data_mgr.h"
#include "game/net_save/save_data/save_file.h"
#include "game/net_save/user/user_info_mgr.h"

namespace {

struct game {
  std::filesystem::path dir;
  std::unique_ptr<engine::runtime> rt;
  explicit game(bool threaded) {
    dir = std::filesystem::temp_directory_path() / ("cm_bench_save_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    engine::storage::set_data_dir(dir);
    rt = std::make_unique<engine::runtime>(std::make_unique<engine::manual_clock>());
    ns_startup::boot(*rt);
    ns_net_save::install(*rt, {.threaded_writes = threaded});
    // A wallet with something in it.
    for (int t = 0; t < 14; ++t) ns_user::user_info_mgr::instance().add_goods(t, 1000 + t, false, "bench");
  }
  ~game() {
    ns_save_data::save_data_mgr::instance()->flush();
    ns_save_data::save_writer::instance().set_threaded(false);
    rt.reset();
    engine::storage::set_data_dir({});
    std::filesystem::remove_all(dir);
  }
};

// What a stage change changes: the wallet and a count of the game record.
void change(std::int64_t in_round) {
  ns_user::user_info_mgr::instance().goods()->get_item(ns_user::goods_type::GOLD)->set_value(1000 + in_round);
  game_info_mgr::instance().set_capsule_count(static_cast<int>(in_round % 1000));
}

// The frame's cost of one full save.
void frame_cost(benchmark::State& state, bool threaded) {
  game g(threaded);
  auto* mgr = ns_save_data::save_data_mgr::instance();
  double worst = 0.0;
  std::int64_t round = 0;
  for (auto _ : state) {
    change(++round);
    const auto t0 = std::chrono::steady_clock::now();
    mgr->save_local_all();
    const auto t1 = std::chrono::steady_clock::now();
    const double ms = std::chrono::duration<double, std::milli>(t1 - t0).count();
    worst = std::max(worst, ms);
    state.SetIterationTime(ms / 1000.0);
    state.PauseTiming();
    mgr->flush();  // the next frame starts with an empty queue
    state.ResumeTiming();
  }
  state.counters["worst_ms"] = worst;
  state.counters["records"] = static_cast<double>(mgr->index_list().size());
}

void BM_save_all_in_frame(benchmark::State& s) { frame_cost(s, false); }
void BM_save_all_writer_thread(benchmark::State& s) { frame_cost(s, true); }

// Until every record of one full save is on disk (writer thread).
void BM_save_all_until_on_disk(benchmark::State& state) {
  game g(true);
  auto* mgr = ns_save_data::save_data_mgr::instance();
  std::int64_t round = 0;
  for (auto _ : state) {
    change(++round);
    mgr->save_local_all();
    mgr->flush();
  }
}

}  // namespace

BENCHMARK(BM_save_all_in_frame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(BM_save_all_writer_thread)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(BM_save_all_until_on_disk)->Unit(benchmark::kMillisecond)->Iterations(30);
