// The player's keys, mouse and touches, asked once per frame. On a mobile
// platform every mouse question is answered from the primary touch, so a tap
// counts as pressed and clicked in the frame the finger lifts.
#pragma once

#include "engine/core/math.h"
#include "engine/render/input.h"

class util_input {
 public:
  static constexpr const char* TAG = "util_input";
  static util_input& instance();

  // --- generic button queries ----------------------------------------------------
  bool is_press(engine::key in_key) const;     // went down this frame
  bool is_pressing(engine::key in_key) const;  // held
  bool is_click(engine::key in_key) const;     // released this frame
  bool is_press(const engine::pointer_state* in_touch) const;
  bool is_pressing(const engine::pointer_state* in_touch) const;
  bool is_click(const engine::pointer_state* in_touch) const;

  // --- fixed keys (released this frame) --------------------------------------
  bool is_key_a_click() const { return is_click(engine::key::a); }
  bool is_key_z_click() const { return is_click(engine::key::z); }
  bool is_esc_click() const { return is_click(engine::key::escape); }
  bool is_enter_click() const { return is_click(engine::key::enter); }
  bool is_tab_click() const { return is_click(engine::key::tab); }
  bool is_key_a_click_keyboard() const { return is_key_a_click(); }
  bool is_key_z_click_keyboard() const { return is_key_z_click(); }
  bool is_esc_click_keyboard() const { return is_esc_click(); }
  bool is_enter_click_keyboard() const { return is_enter_click(); }
  bool is_tab_click_keyboard() const { return is_tab_click(); }

  // --- pointer ---------------------------------------------------------------------
  bool is_click_touch() const;
  bool is_pressing_touch_anything() const;
  bool is_mouse_left_press() const;
  bool is_mouse_left_click() const;
  bool is_mouse_left_pressing() const;
  bool is_mouse_right_press() const;
  bool is_mouse_right_click() const;
  bool is_mouse_right_pressing() const;
  bool is_any_key_click() const;
  engine::vec2 mouse_position() const;
  float mouse_delta_y() const;

  // The same, always from the mouse.
  bool is_mouse_left_press_mouse() const;
  bool is_mouse_left_click_mouse() const;
  bool is_mouse_left_pressing_mouse() const;
  bool is_mouse_right_press_mouse() const;
  bool is_mouse_right_click_mouse() const;
  bool is_mouse_right_pressing_mouse() const;
  engine::vec2 mouse_position_mouse() const;
  // Any keyboard key released this frame.
  bool is_any_key_click_keyboard() const;

  // --- touches ----------------------------------------------------------------------
  // The first touch, in the touchscreen's order, that is down.
  engine::vec2 touch_position() const;
  int touch_count() const;
  int touch_count_began() const;
  bool is_touch_enable_state(engine::pointer_phase in_touch_phase) const;

 private:
  util_input() = default;
  const engine::input* device() const;
  const engine::pointer_state* primary_touch() const;
  bool is_mobile() const;
};
