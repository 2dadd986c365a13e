// A drag tracker for one interface object: a press that starts on the object
// (not on a button over it, unless allowed) and moves a tenth of a world
// unit becomes a drag, reported move by move, and its release ends it. The
// owner calls update every frame; no screen uses one yet.
#pragma once

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/core/event/event.h"

namespace engine {
class camera;
}

namespace ns_touch_checker {

class touch_checker_ui {
 public:
  static constexpr const char* TAG = "ns_touch_checker.touch_checker_ui";
  static constexpr float DRAG_START = 0.1f;
  enum class state : int { IDLE = 0, PRESSED = 1, DRAGGING = 2, REFUSED = 3 };

  touch_checker_ui(engine::game_object* in_game_obj, engine::game_object* in_touch_obj, bool in_is_enable_on_btn);

  ns_event::event<engine::vec2> event_drag;
  ns_event::event<> event_drag_end;

  bool update();
  // The same step with the pointer given (tests and replays).
  bool update_with(bool in_is_pressing, int in_touch_count, engine::vec2 in_screen_pos);
  void dispose();
  engine::vec2 mouse_world_pos() const;
  state current_state() const { return state_; }

 private:
  engine::vec2 world_of(engine::vec2 in_screen_pos) const;
  void start_check(engine::vec2 in_screen_pos);
  void release();

  engine::ref<engine::game_object> touch_obj_;
  engine::ref<engine::camera> camera_;
  bool is_enable_on_btn_ = false;
  bool has_event_system_ = false;
  state state_ = state::IDLE;
  engine::vec2 touch_pos_{};
  engine::vec2 touch_start_pos_{};
};

}  // namespace ns_touch_checker
