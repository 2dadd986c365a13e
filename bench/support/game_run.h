// A whole game on a manual clock for the benchmarks that play scenes: a
// scratch data folder of its own (removed again), a fixed wall clock, the
// game booted with its local tables and the creature and trainer templates.
#pragma once

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/runtime.h"
#include "engine/media/storage.h"
#include "game/collection/install.h"
#include "game/core/boot.h"
#include "game/core/game_info_mgr.h"
#include "game/fx/unit/unit_templates.h"
#include "game/startup/startup.h"
#include "game/units/pet/pet.h"

namespace cm_bench {

struct game_run {
  std::filesystem::path data_dir;
  engine::manual_clock* clock = nullptr;
  std::unique_ptr<engine::runtime> rt;

  // in_name names the data folder ("cm_bench_<name>_<pid>").
  explicit game_run(const std::string& in_name) {
    data_dir = std::filesystem::temp_directory_path() / ("cm_bench_" + in_name + "_" + std::to_string(::getpid()));
    std::filesystem::create_directories(data_dir);
    engine::storage::set_data_dir(data_dir);
    auto c = std::make_unique<engine::manual_clock>();
    clock = c.get();
    rt = std::make_unique<engine::runtime>(std::move(c));
    rt->set_wall_clock([] { return std::chrono::system_clock::time_point(std::chrono::seconds(1767225600)); });
    rt->set_maximum_delta_time(1.0f);
    game_info_mgr::instance().init();
    ns_startup::boot(*rt);
    ns_core::load_local_tables(*rt);
    ns_unit::pet::register_pet_templates(rt->templates());
    ns_collection::register_trainer_templates(*rt);
    ns_fx::register_pet_templates(*rt);
    rt->set_target_frame_rate(60);
  }
  ~game_run() {
    rt.reset();
    engine::storage::set_data_dir({});
    std::filesystem::remove_all(data_dir);
  }
  game_run(const game_run&) = delete;
  game_run& operator=(const game_run&) = delete;
};

}  // namespace cm_bench
