/*
 * Answers questions about keys, mouse and touches by reading the current runtime's input device at
 * the moment of the call. The general pointer questions first ask whether the platform is mobile,
 * then go to the touch helpers or to the variants ending in _mouse. Nothing is stored between
 * calls, so answers follow the device's own per-frame state. Without a runtime or an input device
 * the results are false, zero or a default vector.
 */
#include "game/core/scene_helpers/util_input.h"

#include "engine/core/runtime.h"

util_input& util_input::instance() {
  static util_input inst;
  return inst;
}

// Looked up anew for each question, so no pointer outlives a runtime that is replaced. Callers
// must handle null.
const engine::input* util_input::device() const {
  const engine::runtime* rt = engine::runtime::current_or_null();
  return rt ? engine::input::find(*rt) : nullptr;
}

// Without a runtime this is false, which sends callers down the mouse path, where device() is null
// too and the answer is again false or empty.
bool util_input::is_mobile() const {
  const engine::runtime* rt = engine::runtime::current_or_null();
  return rt && rt->device().is_mobile;
}

const engine::pointer_state* util_input::primary_touch() const {
  const engine::input* in = device();
  return in ? in->primary_touch() : nullptr;
}

bool util_input::is_press(engine::key in_key) const {
  const engine::input* in = device();
  return in && in->key_down(in_key);
}
bool util_input::is_pressing(engine::key in_key) const {
  const engine::input* in = device();
  return in && in->key_held(in_key);
}
bool util_input::is_click(engine::key in_key) const {
  const engine::input* in = device();
  return in && in->key_up(in_key);
}
// The touch overloads accept null, so the result of primary_touch() can be passed straight in when
// no finger is present.
bool util_input::is_press(const engine::pointer_state* t) const { return t && t->down_this_frame; }
bool util_input::is_pressing(const engine::pointer_state* t) const { return t && t->held; }
bool util_input::is_click(const engine::pointer_state* t) const { return t && t->up_this_frame; }

bool util_input::is_click_touch() const { return is_click(primary_touch()); }
bool util_input::is_pressing_touch_anything() const { return is_pressing(primary_touch()); }

// On mobile this is the same test as is_mouse_left_click, so press and click become true together;
// code must not count on a press arriving in an earlier frame.
bool util_input::is_mouse_left_press() const { return is_mobile() ? is_click_touch() : is_mouse_left_press_mouse(); }
bool util_input::is_mouse_left_click() const { return is_mobile() ? is_click_touch() : is_mouse_left_click_mouse(); }
bool util_input::is_mouse_left_pressing() const {
  return is_mobile() ? is_pressing_touch_anything() : is_mouse_left_pressing_mouse();
}
// The right button shares the primary touch with the left one, so on mobile a single tap answers
// yes to both. Handlers for the two buttons will both fire.
bool util_input::is_mouse_right_press() const { return is_mobile() ? is_click_touch() : is_mouse_right_press_mouse(); }
bool util_input::is_mouse_right_click() const { return is_mobile() ? is_click_touch() : is_mouse_right_click_mouse(); }
bool util_input::is_mouse_right_pressing() const {
  return is_mobile() ? is_pressing_touch_anything() : is_mouse_right_pressing_mouse();
}

bool util_input::is_any_key_click() const {
  if (is_mobile()) return is_click_touch() || is_any_key_click_keyboard();
  // On a desktop a held mouse button counts, in every frame it is held.
  return is_mouse_left_pressing_mouse() || is_mouse_right_pressing_mouse() || is_any_key_click_keyboard();
}

engine::vec2 util_input::mouse_position() const { return is_mobile() ? touch_position() : mouse_position_mouse(); }

// Reads the vertical wheel movement, not pointer motion, and has no touch substitute on mobile.
float util_input::mouse_delta_y() const {
  const engine::input* in = device();
  return in ? in->mouse_wheel().y : 0.0f;
}

bool util_input::is_mouse_left_press_mouse() const {
  const engine::input* in = device();
  return in && in->mouse_button_down(engine::mouse_button::left);
}
bool util_input::is_mouse_left_click_mouse() const {
  const engine::input* in = device();
  return in && in->mouse_button_up(engine::mouse_button::left);
}
bool util_input::is_mouse_left_pressing_mouse() const {
  const engine::input* in = device();
  return in && in->mouse_button_held(engine::mouse_button::left);
}
bool util_input::is_mouse_right_press_mouse() const {
  const engine::input* in = device();
  return in && in->mouse_button_down(engine::mouse_button::right);
}
bool util_input::is_mouse_right_click_mouse() const {
  const engine::input* in = device();
  return in && in->mouse_button_up(engine::mouse_button::right);
}
bool util_input::is_mouse_right_pressing_mouse() const {
  const engine::input* in = device();
  return in && in->mouse_button_held(engine::mouse_button::right);
}
engine::vec2 util_input::mouse_position_mouse() const {
  const engine::input* in = device();
  return in ? in->mouse_position() : engine::vec2{};
}

bool util_input::is_any_key_click_keyboard() const {
  const engine::input* in = device();
  if (!in) return false;
  // Walks the key values from a up to, but not including, key_count. It relies on the key enum
  // being contiguous; a key numbered below a would not be noticed.
  for (int k = static_cast<int>(engine::key::a); k < engine::key_count; ++k) {
    if (in->key_up(static_cast<engine::key>(k))) return true;
  }
  return false;
}

// The shared definition of a finger that is down; touches in other phases are left out of the
// position and the count.
bool util_input::is_touch_enable_state(engine::pointer_phase p) const {
  return p == engine::pointer_phase::began || p == engine::pointer_phase::moved ||
         p == engine::pointer_phase::stationary;
}

// With no finger down the result is the default vector, which cannot be told apart from a real
// touch at that point; check touch_count() where it matters.
engine::vec2 util_input::touch_position() const {
  const engine::input* in = device();
  if (!in) return {};
  for (const auto& t : in->touches()) {
    if (is_touch_enable_state(t.phase)) return t.position;
  }
  return {};
}

// With one touch began, one stationary and one in a phase outside the down states, this gives 2
// and touch_count_began() gives 1.
int util_input::touch_count() const {
  const engine::input* in = device();
  if (!in) return 0;
  int n = 0;
  for (const auto& t : in->touches()) n += is_touch_enable_state(t.phase) ? 1 : 0;
  return n;
}

int util_input::touch_count_began() const {
  const engine::input* in = device();
  if (!in) return 0;
  int n = 0;
  for (const auto& t : in->touches()) n += t.phase == engine::pointer_phase::began ? 1 : 0;
  return n;
}
