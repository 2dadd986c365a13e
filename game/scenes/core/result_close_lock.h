// The result popups' close lock: for a short while after a result opens, a
// tap on the dark layer does not close it (a tap meant for the battle must
// not dismiss the result unread); then the dark layer closes it and the
// "tap to close" line shows.
#pragma once

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "game/core/game_mgr.h"

namespace ns_scene {

class result_close_lock {
 public:
  // Real seconds before a tap on the dark layer closes the popup.
  static constexpr float CLOSE_LOCK_TIME = 0.7f;

  // The lock starts when the result opens; the popup keeps its dark layer
  // from closing it meanwhile.
  void start(engine::runtime& /*in_rt*/, engine::game_object* in_close_msg) {
    if (in_close_msg) in_close_msg->set_active(false);
    open_time_ = game_mgr::instance().realtime_since_startup();
    did_unlock_ = false;
  }

  // True on the frame the lock opens: the dark layer closes the popup from then on.
  bool update(engine::runtime& /*in_rt*/, engine::game_object* in_close_msg) {
    if (did_unlock_ || open_time_ < 0.0) return false;
    if (game_mgr::instance().realtime_since_startup() - open_time_ < CLOSE_LOCK_TIME) return false;
    did_unlock_ = true;
    if (in_close_msg) in_close_msg->set_active(true);
    return true;
  }

 private:
  double open_time_ = -1.0;
  bool did_unlock_ = false;
};

}  // namespace ns_scene
