// The test tables plus a booted game of its own: a fresh data folder, a
// runtime on a manual clock at 32 frames a second with a fixed wall clock,
// and the saved-data manager ready for the stores a test registers.
#pragma once

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/media/storage.h"
#include "game/net_save/save_data/save_data_mgr.h"
#include "game/units/pet/pet_stores.h"
#include "tests/game_units/pet_tables_fixture.h"
#include "tests/support/game_runtime.h"
#include "tests/support/temp_dir.h"

namespace pet_test {

// Every pet store, the player's and the enemy's, the maze's and the starting one.
inline std::vector<ns_unit::pet::pet_info_mgr_abstract*> all_pet_stores() {
  using namespace ns_unit::pet;
  return {&pet_info_mgr_my::instance(), &pet_info_mgr_enemy::instance(), &pet_info_mgr_dungeon_maze_my::instance(),
          &pet_info_mgr_dungeon_maze_enemy::instance(), &pet_info_mgr_dungeon_maze_starting::instance()};
}

class saved_world : public tables {
 protected:
  static constexpr double FRAME = 1.0 / 32.0;

  void SetUp() override {
    tables::SetUp();
    temp_ = std::make_unique<cm_test::unique_temp_dir>("cm_units");
    data_dir_ = temp_->path();
    engine::storage::set_data_dir(data_dir_);
    rt_ = cm_test::make_game_runtime(clock_);
    install_buff_types();
    mgr_ = ns_save_data::save_data_mgr::instance();
    ASSERT_TRUE(mgr_);
    mgr_->init();
  }
  void TearDown() override {
    rt_.reset();
    engine::storage::set_data_dir({});
    temp_.reset();
    tables::TearDown();
  }

  // What a store registration hands the saved-data manager.
  auto registrar() {
    return [this](auto in_type, auto* in_store, std::string in_id) { return mgr_->init_item(in_type, in_store, in_id); };
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      clock_->advance(FRAME);
      rt_->step();
    }
  }
  // How many writes wait under the save id.
  int pending(const std::string& in_id) const {
    const auto& ids = mgr_->pending_ids();
    return static_cast<int>(std::count(ids.begin(), ids.end(), in_id));
  }
  // The local file of a save name ("pet", "skill", ...).
  std::filesystem::path file(const std::string& in_name) const { return data_dir_ / ("save_data_" + in_name + ".dat"); }

  std::unique_ptr<cm_test::unique_temp_dir> temp_;
  std::filesystem::path data_dir_;
  engine::manual_clock* clock_ = nullptr;
  std::unique_ptr<engine::runtime> rt_;
  ns_save_data::save_data_mgr* mgr_ = nullptr;
};

}  // namespace pet_test
