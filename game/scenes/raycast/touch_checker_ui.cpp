/*
 * Follows one press at a time through four states. Each frame update_with takes the pointer: the
 * first pressed frame decides between PRESSED and REFUSED, later frames turn enough movement into
 * drag events, and release brings every state back to IDLE. Positions are kept in world units of
 * the main camera, so the distances reported do not depend on screen resolution.
 */
#include "game/scenes/raycast/touch_checker_ui.h"

#include <cmath>
#include <limits>

#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/ui/event_system.h"
#include "engine/ui/selectable.h"
#include "game/core/game_info_mgr.h"
#include "game/core/scene_helpers/util_input.h"
#include "game/ui/popup/popup_mgr.h"

namespace ns_touch_checker {

// Without in_game_obj the camera and the event system flag stay unset, and update_with then
// returns false on every call. The flag is taken once, here.
touch_checker_ui::touch_checker_ui(engine::game_object* in_game_obj, engine::game_object* in_touch_obj,
                                   bool in_is_enable_on_btn)
    : touch_obj_(in_touch_obj), is_enable_on_btn_(in_is_enable_on_btn) {
  if (!in_game_obj) return;
  has_event_system_ = engine::ui::event_system::current() != nullptr;
  camera_ = engine::camera::main(in_game_obj->rt());
}

engine::vec2 touch_checker_ui::world_of(engine::vec2 in_screen_pos) const {
  if (!camera_) return {};
  const engine::vec3 w = camera_->screen_to_world_point({in_screen_pos.x, in_screen_pos.y, 0.0f});
  return {w.x, w.y};
}

engine::vec2 touch_checker_ui::mouse_world_pos() const { return world_of(util_input::instance().mouse_position()); }

bool touch_checker_ui::update() {
  const auto& in = util_input::instance();
  return update_with(in.is_mouse_left_pressing(), in.touch_count(), in.mouse_position());
}

void touch_checker_ui::start_check(engine::vec2 in_screen_pos) {
  if (ns_popup::popup_mgr::instance().is_show_anything()) {
    state_ = state::REFUSED;
    return;
  }
  bool found = false;
  // The walk goes on after the object is found, because a button anywhere in the hits still
  // refuses the press. The object itself is compared first, so it may carry a button of its own.
  for (const auto& hit : engine::ui::event_system::current()->raycast_all(in_screen_pos)) {
    if (!hit.object) continue;
    if (hit.object == touch_obj_.get()) {
      touch_pos_ = touch_start_pos_ = world_of(in_screen_pos);
      found = true;
    } else if (!is_enable_on_btn_ && hit.object->get_component<engine::ui::button>()) {
      state_ = state::REFUSED;
      return;
    }
  }
  state_ = found ? state::PRESSED : state::REFUSED;
}

void touch_checker_ui::release() {
  // Raised before the state changes, so a listener still reads DRAGGING. A press that never became
  // a drag raises nothing.
  if (state_ == state::DRAGGING) event_drag_end.raise();
  state_ = state::IDLE;
  touch_pos_ = touch_start_pos_ = {};
  game_info_mgr::instance().set_is_scrolling(false);
}

bool touch_checker_ui::update_with(bool in_is_pressing, int in_touch_count, engine::vec2 in_screen_pos) {
  if (!has_event_system_ || !camera_ || !engine::ui::event_system::current()) return false;
  // A second finger ends the press just as lifting does. REFUSED is also left only here, so a
  // refused press cannot turn into a drag by sliding onto the object.
  if (!in_is_pressing || in_touch_count >= 2) {
    if (state_ != state::IDLE) release();
    return true;
  }
  switch (state_) {
    case state::IDLE: start_check(in_screen_pos); break;
    case state::PRESSED:
    case state::DRAGGING: {
      const engine::vec2 now = world_of(in_screen_pos);
      if (state_ == state::PRESSED) {
        // Each axis is tested alone: from (1.0, 1.0), a move to (1.08, 1.08) stays PRESSED, while
        // (1.12, 1.0) starts the drag.
        if (std::fabs(now.x - touch_start_pos_.x) < DRAG_START && std::fabs(now.y - touch_start_pos_.y) < DRAG_START)
          break;
        state_ = state::DRAGGING;
        game_info_mgr::instance().set_is_scrolling(true);
      }
      // On the drag's first frame touch_pos_ is still the start point, so that first move includes
      // the distance spent reaching the threshold, 0.12 in the example above.
      const engine::vec2 move{now.x - touch_pos_.x, now.y - touch_pos_.y};
      constexpr float eps = std::numeric_limits<float>::epsilon();
      if (std::fabs(move.x) < eps && std::fabs(move.y) < eps) break;
      event_drag.raise(move);
      touch_pos_ = now;
      break;
    }
    case state::REFUSED: break;
  }
  return true;
}

void touch_checker_ui::dispose() {
  event_drag.clear();
  event_drag_end.clear();
}

}  // namespace ns_touch_checker
