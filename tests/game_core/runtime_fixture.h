// A headless runtime on a manual clock with the game's start-up objects
// (frame driver, timers, delay timers), stepped frame by frame.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "engine/core/runtime.h"
#include "game/core/boot.h"
#include "game/core/game_info_mgr.h"
#include "game/core/game_mgr.h"

// Builds a booted runtime for each test and moves time only when a test asks for frames. A frame
// lasts 1/32 second, which binary floating point holds exactly, so frame times add up without
// rounding. The runtime owns the clock, and the raw pointer is valid only until the teardown
// destroys the runtime.
struct runtime_fixture : ::testing::Test {
  static constexpr double FRAME = 1.0 / 32.0;
  engine::manual_clock* clock = nullptr;
  std::unique_ptr<engine::runtime> rt;

  void SetUp() override {
    auto c = std::make_unique<engine::manual_clock>();
    // Taken before the move below, which leaves the local pointer empty.
    clock = c.get();
    rt = std::make_unique<engine::runtime>(std::move(c));
    rt->set_target_frame_rate(32);
    rt->set_maximum_delta_time(1.0f);
    rt->set_wall_clock([] { return std::chrono::system_clock::time_point(std::chrono::seconds(1767225600)); });
    game_info_mgr::instance().init();
    game_info_mgr::instance().set_is_error(false);
    ns_core::boot(*rt);
    // Set again after boot so that the rate agrees with FRAME whatever boot chose.
    rt->set_target_frame_rate(32);
  }
  void TearDown() override { rt.reset(); }

  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      // The clock moves first so that the step sees a full frame of elapsed time.
      clock->advance(FRAME);
      rt->step();
    }
  }
  // Rounds to the nearest whole frame: 0.1 s is 3.2 frames and runs 3, while 0.01 s runs none.
  void seconds(double s) { frames(static_cast<int>(s / FRAME + 0.5)); }
};
