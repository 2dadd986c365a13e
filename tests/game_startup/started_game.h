// The game's own start-up on a headless runtime with a private data folder,
// every log line kept. A test's fixture may put files in the data folder or
// change the asset roots before the start (before_start).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/media/storage.h"
#include "game/core/game_info_mgr.h"
#include "game/core/seam/seam.h"
#include "game/net_save/save_data/save_data_mgr.h"
#include "game/net_save/save_data/save_file.h"
#include "game/startup/startup.h"
#include "tests/support/temp_dir.h"
#include "tests/support/trace_capture.h"

// Runs the game's real start-up for each test against a temporary folder, then leaves the runtime
// up to be stepped and inspected. SetUp points storage and the log sink at this object first, so
// start's files and log lines land here, then calls before_start with the runtime built but not
// started. The clock is manual and the wall clock answers a constant, so steps is what moves game
// time.
class started_game : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::storage::set_data_dir(dir_.path());
    engine::log::set_sink([this](engine::log::level lv, std::string_view, std::string_view text) {
      lines_.push_back({lv, std::string(text)});
    });
    ns_seam::registry::instance().clear_all();
    game_info_mgr::instance().init();
    game_info_mgr::instance().set_is_error(false);
    auto clock = std::make_unique<engine::manual_clock>();
    clock_ = clock.get();
    rt_ = std::make_unique<engine::runtime>(std::move(clock));
    rt_->set_wall_clock([] { return std::chrono::system_clock::time_point(std::chrono::seconds(1767225600)); });
    before_start();
    started_ = ns_startup::start(*rt_);
  }
  // Pending saves are flushed while the runtime and the data folder are still set; the sink, which
  // writes into lines_, is restored only after the runtime is gone.
  void TearDown() override {
    if (auto* m = ns_save_data::save_data_mgr::instance()) m->flush();
    ns_save_data::save_writer::instance().set_threaded(false);
    rt_.reset();
    engine::log::reset_sink();
    engine::storage::set_data_dir({});
  }
  virtual void before_start() {}

  void steps(int in_frames) {
    for (int i = 0; i < in_frames; ++i) {
      // A power of two, so 32 frames add up to exactly one second.
      clock_->advance(1.0 / 32.0);
      rt_->step();
    }
  }
  // Counts lines at exactly this level by substring, so a name contained in a longer one matches
  // there too.
  int lines_naming(const std::string& in_name, engine::log::level in_level) const {
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const line& l) {
      return l.level == in_level && l.text.find(in_name) != std::string::npos;
    }));
  }

  struct line {
    engine::log::level level;
    std::string text;
  };
  cm_test::unique_temp_dir dir_{"cm_startup"};
  std::vector<line> lines_;
  trace_capture trace_;
  // Owned by rt_, so usable only until TearDown resets the runtime.
  engine::manual_clock* clock_ = nullptr;
  std::unique_ptr<engine::runtime> rt_;
  // What start answered.
  bool started_ = false;
};
