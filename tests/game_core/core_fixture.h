// The one headless game of the game tests: a runtime on a manual clock and a
// fixed wall clock, the game's start-up (hooks, persistent objects) and a
// private temporary data folder, so that no test writes the player's saved
// game. Frames are stepped by the test with exact binary fractions of a
// second so that the sums of frame times are exact.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/core/runtime.h"
#include "engine/media/storage.h"
#include "game/core/game_info_mgr.h"
#include "game/core/game_mgr.h"
#include "game/startup/startup.h"
#include "game/ui/list_view/list_view_scroller.h"

class core_fixture : public ::testing::Test {
 protected:
  static constexpr double FRAME = 1.0 / 32.0;

  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    data_dir_ = std::filesystem::temp_directory_path() /
                ("cm_game_" + std::to_string(::getpid()) + "_" + test->test_suite_name() + "_" + test->name());
    std::filesystem::remove_all(data_dir_);
    std::filesystem::create_directories(data_dir_);
    engine::storage::set_data_dir(data_dir_);

    auto clock = std::make_unique<engine::manual_clock>();
    clock_ = clock.get();
    rt_ = std::make_unique<engine::runtime>(std::move(clock));
    rt_->set_wall_clock([this] { return wall_; });
    rt_->set_target_frame_rate(32);
    rt_->set_maximum_delta_time(1.0f);

    // The managers live for the process: bring them back to their start
    // values before the start-up objects exist (so that nothing is saved).
    ns_startup::install_answers();
    auto& info = game_info_mgr::instance();
    info.init();
    info.set_is_error(false);
    info.set_is_btn_click_enable(true);
    ListView::ListViewScroller::set_is_scrolling(false);
    auto& gm = game_mgr::instance();
    gm.set_server_time_offset(-1);
    gm.set_use_server_time_offset(false);
    gm.reset_time_prev();
    gm.set_server_time_request(nullptr);
    gm.set_url_opener([this](const std::string& url) {
      opened_urls_.push_back(url);
      return true;
    });

    ns_startup::boot(*rt_);
    rt_->set_target_frame_rate(32);
  }

  void TearDown() override {
    rt_.reset();
    engine::storage::set_data_dir({});
    std::filesystem::remove_all(data_dir_);
  }

  void step(double dt = FRAME) {
    clock_->advance(dt);
    rt_->step();
  }
  void steps(int n, double dt = FRAME) {
    for (int i = 0; i < n; ++i) step(dt);
  }
  void frames(int n) { steps(n); }
  void seconds(double s) { steps(static_cast<int>(s / FRAME + 0.5)); }

  std::unique_ptr<engine::runtime> rt_;
  engine::manual_clock* clock_ = nullptr;
  std::chrono::system_clock::time_point wall_ = std::chrono::system_clock::time_point(std::chrono::hours(24 * 20000));
  std::filesystem::path data_dir_;
  std::vector<std::string> opened_urls_;
};
