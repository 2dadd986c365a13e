/*
 * Steps the game clock and the listener sweep from one surviving component, and counts play
 * seconds in a separate routine.
 */
#include "game/core/time_updater.h"

#include "engine/core/runtime.h"
#include "game/core/event/game_event_mgr.h"
#include "game/core/game_info_mgr.h"
#include "game/core/game_mgr.h"
#include "game/core/records/save_questions.h"
#include "game/core/seam/seam.h"

void time_updater::awake() {
  if (instance_ && instance_.get() != this) {
    rt().destroy(&owner());
    return;
  }
  instance_ = this;
}

void time_updater::start() { rt().dont_destroy_on_load(&owner()); }

void time_updater::on_destroy() {
  // A duplicate being destroyed must not clear the reference to the live driver.
  if (instance_.get() == this) instance_.reset();
}

void time_updater::update() {
  if (instance_.get() != this) return;
  auto& gm = game_mgr::instance();
  gm.time_update();
  time_remove_checker_ += gm.time_elapsed_origin();
  if (time_remove_checker_ >= REMOVE_CHECK_INTERVAL) {
    // The excess is dropped: 0.15 s plus a 0.1 s frame sweeps once and restarts from 0, not 0.05.
    time_remove_checker_ = 0.0f;
    game_event_mgr::instance().dispatch_remove_event_check();
  }
}

void play_time_updater::on_enable() {
  // Enabling again would otherwise leave two routines counting.
  stop_all_routines();
  if (is_active_and_enabled()) start_routine(count(engine::ref<play_time_updater>(this)));
}

engine::routine play_time_updater::count(engine::ref<play_time_updater> self) {
  // Waiting comes first, so a partial second is not counted.
  co_await engine::wait_realtime(1.0);
  while (self && !game_info_mgr::instance().is_error()) {
    ns_seam::ask<ns_save_data::save_questions>().count_play_second();
    co_await engine::wait_realtime(1.0);
  }
}
