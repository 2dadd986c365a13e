// A booted game stepped by hand, 1/32 s a frame, with the tagged "contents"
// object the battle makes its objects under, found by the battle before the
// first test line (a fixture's SetUp calls boot, then open_contents).
// TearDown lets the battle forget it and resets the game's info; a fixture
// adds its own clean-up before calling it.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/runtime.h"
#include "game/battle/battle_mgr.h"
#include "game/core/game_info_mgr.h"
#include "tests/support/game_runtime.h"

namespace cm_test {

struct contents_field : ::testing::Test {
  static constexpr double FRAME = 1.0 / 32.0;
  engine::manual_clock* clock = nullptr;
  std::unique_ptr<engine::runtime> rt;
  engine::game_object* contents = nullptr;

  // `in_fps_after_boot`: the frame rate set again once start-up has set the
  // game's own (0 keeps the game's).
  void boot(int in_fps_after_boot) {
    rt = make_game_runtime(clock);
    if (in_fps_after_boot > 0) rt->set_target_frame_rate(in_fps_after_boot);
  }
  void open_contents() {
    contents = rt->create_object("contents");
    contents->set_tag("contents");
    frames(1);
    ns_battle::battle_mgr::instance().refresh_transform();
  }
  void TearDown() override {
    ns_battle::battle_mgr::instance().reset_transform();
    game_info_mgr::instance().init();
    rt.reset();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      clock->advance(FRAME);
      rt->step();
    }
  }
  void seconds(double s) { frames(static_cast<int>(s / FRAME + 0.5)); }
};

}  // namespace cm_test
