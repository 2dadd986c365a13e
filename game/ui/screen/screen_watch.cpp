/*
 * Polls the window size and refits the layout when it changes. start and update both go through
 * refit, which stores the size, brings the resolution reference, canvas corrections and safe area
 * up to date, and reports a turn; on a turn update also enters the current scene again.
 */
#include "game/ui/screen/screen_watch.h"

#include "engine/core/runtime.h"
#include "engine/render/input.h"
#include "game/core/game_mgr.h"
#include "game/core/log_mgr.h"
#include "game/core/trace/event_trace.h"
#include "game/ui/safe_area/safe_area.h"
#include "game/ui/screen/resolution.h"

namespace lib_resolution_checker {

void screen_watch::start() {
  // The window may have changed while the game was starting: the reference
  // measures the screen as it is now.
  int w = 0, h = 0;
  if (resolution_setting::screen_size(w, h)) refit(w, h);
}

void screen_watch::update() {
  int w = 0, h = 0;
  // An unchanged size ends here, so a refit runs once per change and not every frame. A size below
  // 1 is ignored and the last good one stays.
  if (!resolution_setting::screen_size(w, h) || w < 1 || h < 1 || (w == w_ && h == h_)) return;
  if (!refit(w, h)) return;
  const std::string scene = rt().active_scene();
  if (scene.empty()) return;
  log_mgr::instance().log(TAG, "the screen turned to " + std::to_string(w) + "x" + std::to_string(h) +
                                   ": entering \"" + scene + "\" again");
  if (game_mgr::instance().enter_current_scene_again()) ++turns_;
}

bool screen_watch::refit(int in_w, int in_h) {
  if (in_w <= 0 || in_h <= 0) return false;
  const bool had_size = w_ > 0 && h_ > 0;
  // From 1280x720 to 720x1280 is a turn; to 1000x1000 is not, as a square counts as landscape. The
  // first measurement has nothing to compare with and is never a turn, so start can drop the
  // result.
  const bool turned = had_size && (h_ > w_) != (in_h > in_w);
  w_ = in_w;
  h_ = in_h;
  if (auto* rs = resolution_setting::instance()) {
    rs->follow_shape(in_w, in_h);
    if (rs->remeasure())
      for (auto* c : rt().find_components<correction_base>()) c->check_exception();
  }
  auto& safe = lib_safe_area::safe_area_mgr::instance();
  safe.reset();
  const auto* in = engine::input::find(rt());
  safe.dispatch_refresh(in ? in->orientation()
                           : (in_h > in_w ? engine::screen_orientation::portrait
                                          : engine::screen_orientation::landscape_left));
  ns_trace::emit("screen_fit", [&] {
    return engine::json::ordered{{"width", in_w}, {"height", in_h}, {"turned", turned}};
  });
  return turned;
}

}  // namespace lib_resolution_checker
