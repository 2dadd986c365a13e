/*
 * Turns SDL events into per-frame input state and answers the queries made on it. Once a frame the
 * system added by install() calls begin_frame(), which drops the previous frame's edges, then
 * passes queued events and SDL's own queue through input_platform::handle(). That order matters:
 * flags raised while handling stay readable until the next begin_frame(). Touches go through
 * finger(), which also writes the mouse state for the primary finger. Positions are flipped to y
 * up using screen_size(), which comes from an override, the renderer or a fixed default.
 */
#include "engine/render/input.h"

#include "engine/core/url_rules.h"

#include <SDL.h>

#include <algorithm>
#include <memory>

#include "engine/core/runtime.h"
#include "engine/render/input_sdl.h"
#include "engine/render/renderer.h"

namespace engine {

// The engine's key numbers are the keyboard's usage numbers, as SDL's scancodes are.
static_assert(static_cast<int>(key::a) == SDL_SCANCODE_A && static_cast<int>(key::z) == SDL_SCANCODE_Z);
// The digit row runs 1 to 9 and then 0, so num_1 is 30 and num_0 is 39. handle() stores raw
// scancodes and key_down() looks up the enum's number, so the two must agree.
static_assert(static_cast<int>(key::num_1) == SDL_SCANCODE_1 && static_cast<int>(key::num_0) == SDL_SCANCODE_0);
static_assert(static_cast<int>(key::enter) == SDL_SCANCODE_RETURN && static_cast<int>(key::escape) == SDL_SCANCODE_ESCAPE);
static_assert(static_cast<int>(key::slash) == SDL_SCANCODE_SLASH && static_cast<int>(key::f12) == SDL_SCANCODE_F12);
static_assert(static_cast<int>(key::delete_key) == SDL_SCANCODE_DELETE && static_cast<int>(key::up) == SDL_SCANCODE_UP);
static_assert(static_cast<int>(key::kp_enter) == SDL_SCANCODE_KP_ENTER &&
              static_cast<int>(key::kp_period) == SDL_SCANCODE_KP_PERIOD);
static_assert(static_cast<int>(key::left_ctrl) == SDL_SCANCODE_LCTRL && static_cast<int>(key::right_gui) == SDL_SCANCODE_RGUI);
static_assert(static_cast<int>(key::back) == SDL_SCANCODE_AC_BACK && key_count == SDL_NUM_SCANCODES);

// Defined here so that input.h needs no SDL header; the constructor and destructor live in this
// file because unique_ptr needs the complete type.
struct input::event_queue {
  std::vector<SDL_Event> events;
};

// The SDL side of input: turns SDL's events into the input's state.
struct input_platform {
  static void push(input& in, const SDL_Event& e) { in.queued_->events.push_back(e); }
  static void handle(input& in, const SDL_Event& e);
  static void finger(input& in, const SDL_TouchFingerEvent& f, int kind);
};

namespace {
// The runtime service that owns an installed input (see renderer_slot: the
// same shape, for the same reasons).
struct input_slot {
  std::shared_ptr<input> in;
  int system_id = 0;
  ~input_slot() {
    // find() answers null while the input is going away.
    auto dying = std::move(in);
  }
};

// Returns the bit position used in the mouse masks, equal to the mouse_button value, or -1 for a
// button the engine does not track.
int button_index(Uint8 sdl_button) {
  switch (sdl_button) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    case SDL_BUTTON_X1: return 3;
    case SDL_BUTTON_X2: return 4;
    default: return -1;
  }
}
}  // namespace

// SDL counts subsystem initialisations, so the result is remembered and the destructor undoes only
// a successful one. Polling depends on the same flag.
input::input() : queued_(std::make_unique<event_queue>()) { events_init_ = SDL_InitSubSystem(SDL_INIT_EVENTS) == 0; }

input::~input() {
  if (text_handler_) SDL_StopTextInput();
  if (events_init_) SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

input& input::install(runtime& rt) {
  auto in = std::make_shared<input>();
  auto* slot = rt.service<input_slot>();
  if (!slot) slot = &rt.emplace_service<input_slot>();
  // Replacement order: the old system goes first so two inputs never run in one frame, and the old
  // owner is cleared so that an input still held elsewhere no longer reaches the runtime.
  if (slot->in) {
    rt.remove_system(slot->system_id);
    slot->in->owner = nullptr;
    auto old = std::move(slot->in);  // find() no longer answers the old one while it goes
  }
  in->owner = &rt;
  slot->in = in;
  // The system borrows the input from the slot; holding it for the frame
  // keeps it alive should an event handler replace it meanwhile.
  std::weak_ptr<input> weak = in;
  slot->system_id = rt.add_system(phase::input, 0, [weak](runtime&) {
    auto self = weak.lock();
    if (!self) return;
    self->begin_frame();
    // Handle this frame's synthetic events, then SDL's queue.
    auto queued = std::move(self->queued_->events);
    // A moved-from vector has unspecified contents, so it is cleared explicitly. Events pushed by
    // a handler during the loop below land here and wait for the next frame, without disturbing
    // the iteration.
    self->queued_->events.clear();
    for (const SDL_Event& e : queued) input_platform::handle(*self, e);
    if (self->poll_sdl && self->events_init_) {
      SDL_Event e;
      while (SDL_PollEvent(&e)) input_platform::handle(*self, e);
    }
  });
  return *in;
}

input* input::find(const runtime& rt) {
  const auto* slot = rt.service<input_slot>();
  return slot ? slot->in.get() : nullptr;
}

// Clears what lasts one frame; held keys, held buttons and the mouse position carry over.
void input::begin_frame() {
  down_.clear();
  up_.clear();
  back_ = false;
  mouse_down_ = 0;
  mouse_up_ = 0;
  wheel_ = {};
  text_.clear();
  // Taken before any event is handled, so the delta in pointers() spans all of this frame's
  // motion.
  mouse_prev_ = mouse_pos_;
  // Fingers released last frame are gone now; the rest start the frame still.
  for (std::size_t i = 0; i < touches_.size();) {
    if (touches_[i].phase == pointer_phase::ended || touches_[i].phase == pointer_phase::canceled) {
      // The primary id is dropped here rather than on release, which lets primary_touch() still
      // find the finger in its release frame.
      if (touches_[i].id == primary_touch_id_) primary_touch_id_ = -1;
      touches_.erase(touches_.begin() + static_cast<std::ptrdiff_t>(i));
      // finger_ids_ runs parallel to touches_, so both erase the same index. i stays put because
      // the next finger has moved into that slot.
      finger_ids_.erase(finger_ids_.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    touches_[i].phase = pointer_phase::stationary;
    touches_[i].delta = {};
    touches_[i].down_this_frame = false;
    touches_[i].up_this_frame = false;
    ++i;
  }
}

// Flips window y to y up: on a 720 high screen, window y 100 becomes 620.
vec2 input::to_screen(float window_x, float window_y) const {
  const vec2 s = screen_size();
  return {window_x, s.y - window_y};
}

void push_event(input& in, const SDL_Event& e) { input_platform::push(in, e); }

void handle_event(input& in, const SDL_Event& e) { input_platform::handle(in, e); }

void input_platform::handle(input& in, const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      if (in.owner) in.owner->request_quit();
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      if (in.owner) in.owner->set_application_paused(true);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      if (in.owner) in.owner->set_application_paused(false);
      break;
    case SDL_WINDOWEVENT:
      if (!in.owner) break;
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) in.owner->set_application_focused(true);
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) in.owner->set_application_focused(false);
      break;
    case SDL_KEYDOWN: {
      if (e.key.repeat) break;
      const int sc = e.key.keysym.scancode;
      // Only a change from released to held counts as a press, so a second down event without a
      // release raises no new edge.
      if (!in.held_.count(sc)) in.down_.insert(sc);
      in.held_.insert(sc);
      if (sc == SDL_SCANCODE_ESCAPE || sc == SDL_SCANCODE_AC_BACK) in.back_ = true;
      break;
    }
    case SDL_KEYUP: {
      const int sc = e.key.keysym.scancode;
      // A key pressed and released within one frame reads down and up but not held.
      in.held_.erase(sc);
      in.up_.insert(sc);
      break;
    }
    case SDL_MOUSEMOTION:
      // SDL makes mouse events out of touches; finger() already does this for the primary finger,
      // so they are dropped here and in the button and wheel cases.
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      in.mouse_pos_ = in.to_screen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
      in.mouse_seen_ = true;
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) break;
      const int b = button_index(e.button.button);
      in.mouse_pos_ = in.to_screen(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
      in.mouse_seen_ = true;
      // An untracked button still updates the position, but must stop here: a shift by -1 is
      // undefined.
      if (b < 0) break;
      const std::uint32_t bit = 1u << b;
      if (e.type == SDL_MOUSEBUTTONDOWN) {
        if (!(in.mouse_held_ & bit)) in.mouse_down_ |= bit;
        in.mouse_held_ |= bit;
        if (b == 0) in.mouse_press_ = in.mouse_pos_;
      } else {
        in.mouse_held_ &= ~bit;
        in.mouse_up_ |= bit;
      }
      break;
    }
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
      // With a flipped direction SDL reports negated values, so multiplying by -1 restores the
      // usual sign.
      const float k = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      in.wheel_ += vec2{static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)} * k;
      break;
    }
    case SDL_FINGERDOWN: finger(in, e.tfinger, 0); break;
    case SDL_FINGERMOTION: finger(in, e.tfinger, 1); break;
    case SDL_FINGERUP: finger(in, e.tfinger, 2); break;
    case SDL_TEXTINPUT: {
      text_event t;
      t.type = text_event::kind::input;
      t.text = e.text.text;
      in.text_.push_back(t);
      if (in.text_handler_) {
        auto h = in.text_handler_;  // the handler may release focus
        h(t);
      }
      break;
    }
    case SDL_TEXTEDITING: {
      text_event t;
      t.type = text_event::kind::editing;
      t.text = e.edit.text;
      t.cursor = e.edit.start;
      t.length = e.edit.length;
      in.text_.push_back(t);
      if (in.text_handler_) {
        auto h = in.text_handler_;
        h(t);
      }
      break;
    }
    default: break;
  }
}

// kind is 0 for down, 1 for motion and 2 for up.
void input_platform::finger(input& in, const SDL_TouchFingerEvent& f, int kind) {
  in.touch_supported = true;
  const vec2 s = in.screen_size();
  // SDL gives finger positions as 0..1 with y down. On a 1280 x 720 screen, (0.5, 0.25) becomes
  // (640, 540).
  const vec2 pos{f.x * s.x, (1.0f - f.y) * s.y};
  const std::int64_t fid = static_cast<std::int64_t>(f.fingerId);
  auto slot = std::find(in.finger_ids_.begin(), in.finger_ids_.end(), fid);
  const bool primary = in.primary_active_ && fid == in.primary_finger_;
  if (kind == 0) {
    if (slot != in.finger_ids_.end()) return;  // already down
    // Takes the lowest free id: with 0 and 2 in use, the new finger gets 1. A finger released this
    // frame still occupies its id.
    int id = 0;
    while (std::any_of(in.touches_.begin(), in.touches_.end(), [&](const pointer_state& p) { return p.id == id; })) ++id;
    pointer_state p;
    p.id = id;
    p.position = pos;
    p.press_position = pos;
    p.phase = pointer_phase::began;
    p.down_this_frame = true;
    p.held = true;
    in.touches_.push_back(p);
    in.finger_ids_.push_back(fid);
    // Only a finger going down can become primary. When the primary lifts, fingers already down
    // are not promoted.
    if (!in.primary_active_) {
      in.primary_active_ = true;
      in.primary_finger_ = fid;
      in.primary_touch_id_ = id;
      if (!(in.mouse_held_ & 1u)) in.mouse_down_ |= 1u;
      in.mouse_held_ |= 1u;
      in.mouse_pos_ = pos;
      in.mouse_press_ = pos;
    }
    return;
  }
  if (slot == in.finger_ids_.end()) return;
  pointer_state& p = in.touches_[static_cast<std::size_t>(slot - in.finger_ids_.begin())];
  // Must run before position is overwritten. Several motions add up: x going 100, 110, 125 in one
  // frame gives a delta of 25.
  p.delta += pos - p.position;
  p.position = pos;
  if (kind == 1) {
    // A finger that lands and moves in the same frame keeps reading began, so the start is not
    // lost.
    if (p.phase != pointer_phase::began) p.phase = pointer_phase::moved;
    if (primary) in.mouse_pos_ = pos;
  } else {
    p.phase = pointer_phase::ended;
    p.up_this_frame = true;
    p.held = false;
    if (primary) {
      in.mouse_pos_ = pos;
      in.mouse_held_ &= ~1u;
      in.mouse_up_ |= 1u;
      in.primary_active_ = false;
      in.primary_finger_ = -1;
    }
  }
}

// The pointer refers into touches_, so it must not be kept past the next begin_frame() or finger
// down.
const pointer_state* input::primary_touch() const {
  for (const auto& t : touches_)
    if (t.id == primary_touch_id_) return &t;
  return nullptr;
}

// The shift binds tighter than the mask: with bits 101 set, middle (2) gives 5 >> 2 & 1 = 1.
bool input::mouse_button_down(mouse_button button) const { return mouse_down_ >> static_cast<int>(button) & 1u; }
bool input::mouse_button_held(mouse_button button) const { return mouse_held_ >> static_cast<int>(button) & 1u; }
bool input::mouse_button_up(mouse_button button) const { return mouse_up_ >> static_cast<int>(button) & 1u; }

std::vector<pointer_state> input::pointers() const {
  std::vector<pointer_state> out;
  // The mouse counts as a pointer only when a real mouse drove it; a mouse
  // state made from the first finger is already among the touches.
  if (mouse_seen_ && !primary_active_ && touches_.empty()) {
    pointer_state m;
    m.id = -1;
    m.position = mouse_pos_;
    m.delta = mouse_pos_ - mouse_prev_;
    m.press_position = mouse_press_;
    m.down_this_frame = mouse_button_down(mouse_button::left);
    m.up_this_frame = mouse_button_up(mouse_button::left);
    m.held = mouse_button_held(mouse_button::left);
    // A click that starts and ends in one frame reports began; up_this_frame still shows the
    // release.
    if (m.down_this_frame)
      m.phase = pointer_phase::began;
    else if (m.up_this_frame)
      m.phase = pointer_phase::ended;
    else if (m.delta.x != 0.0f || m.delta.y != 0.0f)
      m.phase = pointer_phase::moved;
    else
      m.phase = pointer_phase::stationary;
    out.push_back(m);
  }
  out.insert(out.end(), touches_.begin(), touches_.end());
  return out;
}

int input::set_text_focus(std::function<void(const text_event&)> handler, const text_input_area* ime_rect) {
  text_handler_ = std::move(handler);
  if (ime_rect) {
    SDL_Rect r{ime_rect->x, ime_rect->y, ime_rect->w, ime_rect->h};
    SDL_SetTextInputRect(&r);
  }
  SDL_StartTextInput();
  // Each call makes earlier tokens stale. If A holds 1 and B then takes focus with 2,
  // release_text_focus(1) leaves B's focus alone.
  return ++text_token_;
}

void input::release_text_focus(int token) {
  if (token != text_token_ || !text_handler_) return;
  text_handler_ = nullptr;
  SDL_StopTextInput();
}

bool input::open_url(const std::string& url) {
  // The one rule of every opener: http, https or mailto, plain characters.
  if (!engine::url_rules::is_openable(url)) return false;
  // The hook comes after the rule check, so it only receives URLs that passed.
  if (hooks.open_url) return hooks.open_url(url);
  return SDL_OpenURL(url.c_str()) == 0;
}

std::string input::clipboard() const {
  if (hooks.get_clipboard) return hooks.get_clipboard();
  if (SDL_WasInit(SDL_INIT_VIDEO)) {
    char* t = SDL_GetClipboardText();
    std::string s = t ? t : "";
    // SDL allocated the text, so SDL must free it; SDL_free accepts null.
    SDL_free(t);
    return s;
  }
  return clipboard_fallback_;
}

void input::set_clipboard(const std::string& text) {
  if (hooks.set_clipboard) {
    hooks.set_clipboard(text);
    return;
  }
  if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_SetClipboardText(text.c_str()) == 0) return;
  clipboard_fallback_ = text;
}

float input::battery_level() const {
  if (hooks.battery_level) return hooks.battery_level();
  int secs = 0, pct = -1;
  const SDL_PowerState st = SDL_GetPowerInfo(&secs, &pct);
  // Every unknown case becomes -1, while a known 85 percent becomes 0.85.
  if (st == SDL_POWERSTATE_UNKNOWN || st == SDL_POWERSTATE_NO_BATTERY || pct < 0) return -1.0f;
  return static_cast<float>(pct) / 100.0f;
}

vec2 input::screen_size() const {
  if (screen_override_) return *screen_override_;
  if (owner) {
    if (const renderer* r = renderer::find(*owner))
      return {static_cast<float>(r->width()), static_cast<float>(r->height())};
  }
  return {1280.0f, 720.0f};
}

rect input::safe_area() const {
  if (safe_area_) return *safe_area_;
  const vec2 s = screen_size();
  return {0.0f, 0.0f, s.x, s.y};
}

screen_orientation input::orientation() const {
  if (orientation_) return *orientation_;
  const vec2 s = screen_size();
  // A square screen counts as landscape. The other two orientations come only from
  // set_orientation().
  return s.x >= s.y ? screen_orientation::landscape_left : screen_orientation::portrait;
}

}  // namespace engine
