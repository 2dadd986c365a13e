// Pointer event data and the handler interfaces components implement to
// receive pointer events. A component opts in by deriving from the handler
// interfaces it needs; the event system finds, for the object under the
// pointer, the nearest object up the hierarchy that has a live, enabled
// component with the interface, and calls every such component on it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"

namespace engine::ui {

class graphic;
class canvas;

struct raycast_result {
  game_object* object = nullptr;  // the hit graphic's object
  graphic* hit_graphic = nullptr;
  canvas* hit_canvas = nullptr;
  vec2 screen_position;
  // Position in the hit canvas's world (equals the screen point on overlay canvases).
  vec2 world_position;
  int depth = 0;  // draw index inside its canvas
  bool valid() const { return object != nullptr; }
};

enum class input_button { left = 0, right = 1, middle = 2 };

struct pointer_event_data {
  int pointer_id = -1;  // -1 the mouse, 0.. fingers
  input_button button = input_button::left;
  vec2 position;        // screen points (lower-left origin)
  vec2 delta;           // since the previous event of this pointer
  vec2 press_position;
  vec2 scroll_delta;    // wheel (y > 0 away from the user)
  double click_time = 0.0;
  int click_count = 0;

  ref<game_object> pointer_enter;     // deepest object the pointer is over
  ref<game_object> pointer_press;     // object that took the press (or click)
  ref<game_object> raw_pointer_press; // object under the pointer at the press
  ref<game_object> pointer_drag;      // object receiving drags
  ref<game_object> last_press;        // object of the previous press (counts multi-clicks)
  raycast_result pointer_current_raycast;
  raycast_result pointer_press_raycast;
  bool eligible_for_click = false;
  bool dragging = false;
  bool use_drag_threshold = true;
  bool pressed = false;  // a press is in progress

  // Handlers mark an event used; selectables ignore used events.
  bool used = false;
  void use() { used = true; }
  void reset() { used = false; }
};

// Non-pointer events (select, submit, update of the selected object).
struct base_event_data {
  bool used = false;
  void use() { used = true; }
};

class pointer_enter_handler { public: virtual ~pointer_enter_handler() = default; virtual void on_pointer_enter(pointer_event_data& e) = 0; };
class pointer_exit_handler { public: virtual ~pointer_exit_handler() = default; virtual void on_pointer_exit(pointer_event_data& e) = 0; };
class pointer_down_handler { public: virtual ~pointer_down_handler() = default; virtual void on_pointer_down(pointer_event_data& e) = 0; };
class pointer_up_handler { public: virtual ~pointer_up_handler() = default; virtual void on_pointer_up(pointer_event_data& e) = 0; };
class pointer_click_handler { public: virtual ~pointer_click_handler() = default; virtual void on_pointer_click(pointer_event_data& e) = 0; };
class initialize_potential_drag_handler { public: virtual ~initialize_potential_drag_handler() = default; virtual void on_initialize_potential_drag(pointer_event_data& e) = 0; };
class begin_drag_handler { public: virtual ~begin_drag_handler() = default; virtual void on_begin_drag(pointer_event_data& e) = 0; };
class drag_handler { public: virtual ~drag_handler() = default; virtual void on_drag(pointer_event_data& e) = 0; };
class end_drag_handler { public: virtual ~end_drag_handler() = default; virtual void on_end_drag(pointer_event_data& e) = 0; };
class drop_handler { public: virtual ~drop_handler() = default; virtual void on_drop(pointer_event_data& e) = 0; };
class scroll_handler { public: virtual ~scroll_handler() = default; virtual void on_scroll(pointer_event_data& e) = 0; };
class select_handler { public: virtual ~select_handler() = default; virtual void on_select(base_event_data& e) = 0; };
class deselect_handler { public: virtual ~deselect_handler() = default; virtual void on_deselect(base_event_data& e) = 0; };
class update_selected_handler { public: virtual ~update_selected_handler() = default; virtual void on_update_selected(base_event_data& e) = 0; };
class submit_handler { public: virtual ~submit_handler() = default; virtual void on_submit(base_event_data& e) = 0; };
class cancel_handler { public: virtual ~cancel_handler() = default; virtual void on_cancel(base_event_data& e) = 0; };

// Calling handlers on objects.
namespace execute_events {

// True if the object has a live, enabled component implementing H (on an
// active object).
template <class H>
bool can_handle(const game_object* obj) {
  if (!obj || !obj->active_in_hierarchy()) return false;
  for (const auto& c : obj->components()) {
    if (c->destroy_pending() || !c->enabled()) continue;
    if (dynamic_cast<H*>(c.get())) return true;
  }
  return false;
}

// The nearest object at or above `obj` that handles H, or null.
template <class H>
game_object* get_handler(game_object* obj) {
  for (game_object* o = obj; o; o = o->parent()) {
    if (can_handle<H>(o)) return o;
  }
  return nullptr;
}

// Calls `fn(handler)` on every handler of H on `obj`; returns whether any.
// Components destroyed by an earlier handler are skipped.
template <class H, class F>
bool execute(game_object* obj, F&& fn) {
  if (!can_handle<H>(obj)) return false;
  std::vector<ref<component>> targets;
  for (const auto& c : obj->components()) {
    if (!c->destroy_pending() && c->enabled() && dynamic_cast<H*>(c.get())) targets.emplace_back(c.get());
  }
  for (auto& t : targets) {
    component* c = t.get();
    if (!c || c->destroy_pending() || !c->is_active_and_enabled()) continue;
    fn(*dynamic_cast<H*>(c));
  }
  return true;
}

// execute() on the nearest handler up the hierarchy; returns that object.
template <class H, class F>
game_object* execute_hierarchy(game_object* obj, F&& fn) {
  game_object* target = get_handler<H>(obj);
  if (target) execute<H>(target, fn);
  return target;
}

}  // namespace execute_events

}  // namespace engine::ui
