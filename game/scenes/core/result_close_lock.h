// The result popups' close lock: for a short while after a result opens, a
// tap on the dark layer does not close it (a tap meant for the battle must
// not dismiss the result unread); then the dark layer closes it and the
// "tap to close" line shows.
#pragma once

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "game/ui/popup/popup.h"

namespace ns_scene {

class result_close_lock {
 public:
  // Real seconds before a tap on the dark layer closes the popup.
  static constexpr float CLOSE_LOCK_TIME = 0.7f;

  void start(ns_popup::popup& in_popup, engine::game_object* in_close_msg) {
    in_popup.set_is_hide_when_click_dark_layer(false);
    if (in_close_msg) in_close_msg->set_active(false);
    open_time_ = in_popup.rt().time().realtime_since_startup;
    did_unlock_ = false;
  }

  void update(ns_popup::popup& in_popup, engine::game_object* in_close_msg) {
    if (did_unlock_ || open_time_ < 0.0) return;
    if (in_popup.rt().time().realtime_since_startup - open_time_ < CLOSE_LOCK_TIME) return;
    did_unlock_ = true;
    in_popup.set_is_hide_when_click_dark_layer(true);
    if (in_close_msg) in_close_msg->set_active(true);
  }

 private:
  double open_time_ = -1.0;
  bool did_unlock_ = false;
};

}  // namespace ns_scene
