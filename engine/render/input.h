// Input and device state, per frame.
//
// Installed into a runtime, `input` adds an input-phase system (order 0)
// that starts a new frame (clears the "this frame" flags) and then handles
// every platform event queued since the last frame: the system's own queue
// (polled) and events queued by the platform feed (engine/render/input_sdl.h,
// for the engine and its tests). A key pressed between two frames reads
// key_down() during the next frame only, key_held() from that frame until it
// is released, key_up() in the frame of the release.
//
// Positions are screen points: pixels from the lower-left corner, y up (the
// same space as overlay canvases and camera screen points).
//
// Touches: each finger is a pointer (id = finger order, from 0). The first
// finger down also drives the mouse state (button 0 and position), the way
// a phone game reads "mouse" input; the system's own touch-to-mouse events
// are ignored so nothing counts twice. The mouse is pointer id -1.
//
// Keys and buttons are the engine's own: `key` numbers a key by its place on
// the keyboard (the USB usage numbers), whatever the layout.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class runtime;

// A key by its place on the keyboard (USB usage numbers).
enum class key : int {
  unknown = 0,
  a = 4, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s, t, u, v, w, x, y, z,
  num_1 = 30, num_2, num_3, num_4, num_5, num_6, num_7, num_8, num_9, num_0,
  enter = 40,
  escape = 41,
  backspace = 42,
  tab = 43,
  space = 44,
  minus = 45, equals, left_bracket, right_bracket, backslash,
  semicolon = 51, apostrophe, grave, comma, period, slash,
  caps_lock = 57,
  f1 = 58, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12,
  print_screen = 70, scroll_lock, pause, insert, home, page_up, delete_key, end, page_down,
  right = 79, left, down, up,
  num_lock = 83,
  kp_divide = 84, kp_multiply, kp_minus, kp_plus, kp_enter,
  kp_1 = 89, kp_2, kp_3, kp_4, kp_5, kp_6, kp_7, kp_8, kp_9, kp_0, kp_period,
  left_ctrl = 224, left_shift, left_alt, left_gui, right_ctrl, right_shift, right_alt, right_gui,
  // The phone's back button.
  back = 270,
};
// Key numbers are below this.
constexpr int key_count = 512;

enum class mouse_button : int { left = 0, right = 1, middle = 2, x1 = 3, x2 = 4 };

// Where text is being typed, in window pixels (the system's input method
// places its candidate list next to it).
struct text_input_area {
  int x = 0, y = 0, w = 0, h = 0;
};

enum class screen_orientation { portrait, portrait_upside_down, landscape_left, landscape_right };

enum class pointer_phase { began, moved, stationary, ended, canceled };

struct pointer_state {
  int id = -1;            // -1 mouse, 0.. fingers
  vec2 position;          // screen points
  vec2 delta;             // since last frame
  vec2 press_position;    // where it went down
  pointer_phase phase = pointer_phase::stationary;
  bool down_this_frame = false;
  bool up_this_frame = false;
  bool held = false;      // pressed now (mouse: left button)
};

// Text typed while something has text focus (typed text and the input
// method's composition text).
struct text_event {
  enum class kind { input, editing } type = kind::input;
  std::string text;  // UTF-8
  int cursor = 0;    // editing: cursor position in the composition
  int length = 0;    // editing: selection length
};

// What the platform does outside the game; tests replace these.
struct platform_hooks {
  std::function<bool(const std::string& url)> open_url;
  std::function<std::string()> get_clipboard;
  std::function<void(const std::string&)> set_clipboard;
  // Battery charge 0..1, or < 0 when unknown / no battery.
  std::function<float()> battery_level;
};

class input {
 public:
  input();
  ~input();
  input(const input&) = delete;
  input& operator=(const input&) = delete;

  // Creates an input owned by `rt` (a runtime service: it outlives every
  // scene object and goes with the runtime) and adds its input system.
  // Replaces one already installed.
  static input& install(runtime& rt);
  static input* find(const runtime& rt);

  // --- event feed ------------------------------------------------------------
  // Events are queued and handled through engine/render/input_sdl.h.
  // Whether the system also drains the system's event queue (default true).
  bool poll_sdl = true;
  // What the system does each frame: starts the frame, then handles events.
  void begin_frame();
  // Set by install: quit events call request_quit() on this runtime.
  runtime* owner = nullptr;

  // --- keys ---------------------------------------------------------------------
  bool key_down(key k) const { return down_.count(static_cast<int>(k)) != 0; }
  bool key_held(key k) const { return held_.count(static_cast<int>(k)) != 0; }
  bool key_up(key k) const { return up_.count(static_cast<int>(k)) != 0; }
  bool any_key_down() const { return !down_.empty(); }
  // Escape or the phone back button went down this frame.
  bool back_pressed() const { return back_; }

  // --- mouse / pointer -----------------------------------------------------
  bool mouse_button_down(mouse_button button) const;
  bool mouse_button_held(mouse_button button) const;
  bool mouse_button_up(mouse_button button) const;
  vec2 mouse_position() const { return mouse_pos_; }
  // Wheel movement this frame (y > 0: away from the user).
  vec2 mouse_wheel() const { return wheel_; }
  // Touches this frame (fingers currently down or released this frame).
  const std::vector<pointer_state>& touches() const { return touches_; }
  int touch_count() const { return static_cast<int>(touches_.size()); }
  // The main touch (the first finger down while none was): it drives the
  // mouse state, and stays readable in the frame it is released. Null if none.
  const pointer_state* primary_touch() const;
  // Mouse (id -1, when the mouse moved or has a button state) plus touches.
  std::vector<pointer_state> pointers() const;
  bool touch_supported = false;  // true once a touch event arrived

  // --- text ------------------------------------------------------------------
  // Text focus: one handler at a time receives text events as they are
  // handled (the interface's input field). Returns a token for release.
  int set_text_focus(std::function<void(const text_event&)> handler, const text_input_area* ime_rect = nullptr);
  void release_text_focus(int token);
  bool has_text_focus() const { return static_cast<bool>(text_handler_); }
  // Text events of this frame (also delivered to the focus handler).
  const std::vector<text_event>& text_events() const { return text_; }

  // --- device ------------------------------------------------------------------
  platform_hooks hooks;
  bool open_url(const std::string& url);
  std::string clipboard() const;
  void set_clipboard(const std::string& text);
  float battery_level() const;

  // Screen size in pixels (from the installed renderer unless overridden).
  vec2 screen_size() const;
  void set_screen_size_override(std::optional<vec2> size) { screen_override_ = size; }
  // The area not covered by notches and rounded corners, in screen points.
  // Whole screen unless set (the platform layer or a test sets it).
  rect safe_area() const;
  void set_safe_area(std::optional<rect> r) { safe_area_ = r; }
  // From the screen's shape unless set.
  screen_orientation orientation() const;
  void set_orientation(std::optional<screen_orientation> o) { orientation_ = o; }

 private:
  // The platform side (input.cpp) reads and writes the state below.
  friend struct input_platform;
  struct event_queue;
  vec2 to_screen(float window_x, float window_y) const;

  std::unique_ptr<event_queue> queued_;
  std::set<int> down_, held_, up_;
  bool back_ = false;
  std::uint32_t mouse_held_ = 0, mouse_down_ = 0, mouse_up_ = 0;
  vec2 mouse_pos_, mouse_prev_, mouse_press_;
  bool mouse_seen_ = false;
  vec2 wheel_;
  std::vector<pointer_state> touches_;
  std::vector<std::int64_t> finger_ids_;  // SDL finger id per touches_ slot
  std::int64_t primary_finger_ = -1;
  int primary_touch_id_ = -1;  // pointer_state::id of the primary touch
  bool primary_active_ = false;
  std::vector<text_event> text_;
  std::function<void(const text_event&)> text_handler_;
  int text_token_ = 0;
  std::optional<vec2> screen_override_;
  std::optional<rect> safe_area_;
  std::optional<screen_orientation> orientation_;
  std::string clipboard_fallback_;
  bool events_init_ = false;
};

}  // namespace engine
