// The event system: turns pointer input into interface events.
//
// install() puts one event system on a persistent object of the runtime and
// adds the interface's frame work to the runtime:
//   input phase (order 10, after engine::input): canvases fitted to the
//     screen, then pointer input read from engine::input (when installed and
//     `use_live_input`), then update-selected to the selected object;
//   late update (order 100): canvas scalers and fitting, layout rebuild,
//     rectangles re-placed, colour fades stepped, the text cache trimmed.
//
// Pointers: press, release, click, drag (begin / drag / end, after moving
// `drag_threshold` pixels), drop, enter / exit (every object on the path
// between the old and the new hovered object) and scroll. Hit tests run
// through the canvases highest first (the order the renderer draws them, in
// reverse) and, inside a canvas, from the last drawn graphic back; the first
// raycast-target graphic that contains the point (inside every rect_mask
// above it, under no canvas_group that stops raycasts) is the hit and hides
// everything below it.
//
// Tests drive it without a window: pointer_down / pointer_move / pointer_up /
// click / drag / scroll at screen points (pixels from the lower-left corner),
// handled at once.
#pragma once

#include <map>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/events.h"
#include "engine/ui/layout.h"

namespace engine::ui {

class event_system final : public component {
 public:
  // The event system of `rt`, created on first call (on an object kept
  // across scene loads).
  static event_system* install(runtime& rt);
  // The event system of the current runtime, or null.
  static event_system* current();

  // Movement (in pixels) before a press turns into a drag.
  float drag_threshold = 10.0f;
  // Read engine::input every frame (turn off when a test feeds pointers).
  bool use_live_input = true;
  // What the late-update pass lays out: what changed, or everything (the
  // reference a test compares with).
  layout_mode layout = layout_mode::on_change;
  // Seconds between presses that count as one multi-click.
  float multi_click_time = 0.3f;

  // --- selection -----------------------------------------------------------
  game_object* current_selected() const { return selected_.get(); }
  void set_selected(game_object* obj);

  // --- queries ---------------------------------------------------------------
  // The pointer is over an interface element that catches raycasts.
  bool is_pointer_over_game_object(int pointer_id = -1) const;
  // A pointer is dragging something.
  bool is_dragging() const;
  // Dragging, or a scroll view still moving (inertia, elastic return), or a
  // wheel scroll this frame: the game's click gate refuses clicks then.
  bool is_scrolling() const;
  const pointer_event_data* pointer(int pointer_id) const;

  // --- hit tests ---------------------------------------------------------------
  std::vector<raycast_result> raycast_all(vec2 screen_point) const;
  raycast_result raycast(vec2 screen_point) const;

  // --- pointer feed (also the test API) ---------------------------------------
  // Pointer ids: 0 and up are fingers; the mouse's left button is -1, its
  // right button -2 (MOUSE_RIGHT) and its middle button -3 (MOUSE_MIDDLE),
  // each pressed and clicked on its own. Only the left button and fingers
  // hover.
  static constexpr int MOUSE_LEFT = -1;
  static constexpr int MOUSE_RIGHT = -2;
  static constexpr int MOUSE_MIDDLE = -3;
  void pointer_move(vec2 screen_point, int pointer_id = -1);
  void pointer_down(vec2 screen_point, int pointer_id = -1);
  void pointer_up(vec2 screen_point, int pointer_id = -1);
  // Down then up at one point.
  void click(vec2 screen_point, int pointer_id = -1);
  // Down at `from`, `steps` moves to `to`, up at `to`.
  void drag(vec2 from, vec2 to, int steps = 8, int pointer_id = -1);
  // A wheel scroll over the point (y > 0 scrolls content down, as a wheel
  // turned away from the user).
  void scroll(vec2 screen_point, vec2 delta);
  // Pointer ended without a release at a point (touch cancelled): exits and
  // ends a drag, no click.
  void pointer_cancel(int pointer_id = -1);

  // The next press starts a new click series (its click count is 1 however
  // soon it follows the last one).
  void forget_last_press(int pointer_id = -1);

  // Runs one frame of input work (what the input-phase system does).
  void process_frame();

  void awake() override;
  void on_destroy() override;

 private:
  pointer_event_data& data_for(int id);
  void update_hover(pointer_event_data& d, game_object* new_enter);
  void process_press(pointer_event_data& d);
  void process_release(pointer_event_data& d, bool released_over);
  void process_drag(pointer_event_data& d);
  void fill_raycast(pointer_event_data& d);
  void read_live_input();
  void late_pass();
  double now() const;

  std::map<int, pointer_event_data> pointers_;
  std::map<int, std::vector<ref<game_object>>> hovered_;
  ref<game_object> selected_;
  bool selecting_ = false;
  unsigned long long wheel_frame_ = 0;
  bool wheel_seen_ = false;
  int input_system_ = 0;
  int late_system_ = 0;
  vec2 last_mouse_{-1.0f, -1.0f};
  bool mouse_known_ = false;
};

}  // namespace engine::ui
