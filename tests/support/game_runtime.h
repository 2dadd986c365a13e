// A runtime the tests step by hand: a manual clock, `in_fps` frames a second
// (none set for 0), at most one second a frame, a wall clock fixed at
// 2026-01-01 00:00 UTC, the game's info reset and the game booted on it.
#pragma once

#include <chrono>
#include <memory>

#include "engine/core/runtime.h"
#include "game/core/game_info_mgr.h"
#include "game/startup/startup.h"

namespace cm_test {

inline std::unique_ptr<engine::runtime> make_game_runtime(engine::manual_clock*& out_clock, int in_fps = 32) {
  auto clock = std::make_unique<engine::manual_clock>();
  out_clock = clock.get();
  auto rt = std::make_unique<engine::runtime>(std::move(clock));
  if (in_fps > 0) rt->set_target_frame_rate(in_fps);
  rt->set_maximum_delta_time(1.0f);
  rt->set_wall_clock([] { return std::chrono::system_clock::time_point(std::chrono::seconds(1767225600)); });
  game_info_mgr::instance().init();
  game_info_mgr::instance().set_is_error(false);
  ns_startup::boot(*rt);
  return rt;
}

}  // namespace cm_test
