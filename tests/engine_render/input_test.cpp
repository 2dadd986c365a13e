// Injected SDL events become per-frame input state.
#include <gtest/gtest.h>

#include <cstring>

#include "tests/engine_render/fixture.h"
#include "engine/render/input_sdl.h"

using namespace rtest;

namespace {

// Only the scancode is filled in, not the layout-dependent keycode, so these tests rely on keys
// being mapped by physical position.
SDL_Event key_event(Uint32 type, SDL_Scancode sc, bool repeat = false) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.scancode = sc;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

// SDL gives finger positions as fractions of the window, 0 to 1 with y down, so the expected
// points in the tests depend on the scene's size.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// Takes window pixels with y down, unlike the fractions used for fingers. The default `which` of 0
// stands for an ordinary mouse; SDL_TOUCH_MOUSEID marks a click that SDL made up from a touch.
SDL_Event mouse_button_event(Uint32 type, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = x;
  e.button.y = y;
  e.button.which = which;
  return e;
}

// `s` must stay declared before `in`: members are initialised in declaration order, and installing
// the input needs the scene's runtime.
struct input_scene {
  scene s{200, 100};
  input& in = input::install(*s.rt);
  // With polling off, input comes only from push_event, so stray events in SDL's process-wide
  // queue can't disturb a test.
  input_scene() { in.poll_sdl = false; }
};

}  // namespace

// Pushed events take effect at the next frame. Down and up are flags for a single frame, while
// held lasts from press to release.
TEST(Input, KeyDownHeldUpLandInTheRightFrames) {
  input_scene t;
  auto& in = t.in;
  t.s.frame();
  EXPECT_FALSE(in.key_held(engine::key::a));

  engine::push_event(in, key_event(SDL_KEYDOWN, SDL_SCANCODE_A));
  t.s.frame();
  EXPECT_TRUE(in.key_down(engine::key::a));
  EXPECT_TRUE(in.key_held(engine::key::a));
  EXPECT_FALSE(in.key_up(engine::key::a));

  engine::push_event(in, key_event(SDL_KEYDOWN, SDL_SCANCODE_A, true));  // auto-repeat
  t.s.frame();
  EXPECT_FALSE(in.key_down(engine::key::a)) << "a repeat counts as a new press";
  EXPECT_TRUE(in.key_held(engine::key::a));

  engine::push_event(in, key_event(SDL_KEYUP, SDL_SCANCODE_A));
  t.s.frame();
  EXPECT_TRUE(in.key_up(engine::key::a));
  EXPECT_FALSE(in.key_held(engine::key::a));
  // No event is pushed before this frame, so it shows that the up flag clears by itself.
  t.s.frame();
  EXPECT_FALSE(in.key_up(engine::key::a));

  // Press and release between two frames: both flags in that one frame.
  engine::push_event(in, key_event(SDL_KEYDOWN, SDL_SCANCODE_B));
  engine::push_event(in, key_event(SDL_KEYUP, SDL_SCANCODE_B));
  t.s.frame();
  EXPECT_TRUE(in.key_down(engine::key::b));
  EXPECT_TRUE(in.key_up(engine::key::b));
  // Held reports the state after all of the frame's events, so a quick tap is seen only through
  // the down and up flags.
  EXPECT_FALSE(in.key_held(engine::key::b));
}

TEST(Input, EventsArriveThroughSdlQueueToo) {
  input_scene t;
  t.in.poll_sdl = true;
  // Drops whatever earlier tests or SDL start-up left in the queue, which would otherwise be read
  // in the first frame.
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  SDL_Event e = key_event(SDL_KEYDOWN, SDL_SCANCODE_AC_BACK);
  ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
  t.s.frame();
  EXPECT_TRUE(t.in.back_pressed());
  EXPECT_TRUE(t.in.key_down(engine::key::back));
  // No key-up was sent, so the key still counts as pressed here; back_pressed must report the
  // press itself and not the held state.
  t.s.frame();
  EXPECT_FALSE(t.in.back_pressed());

  // Escape acts as a second back key. The quit event sent along with it ends up as a request on
  // the runtime, not as input state.
  e = key_event(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE);
  SDL_PushEvent(&e);
  SDL_Event q{};
  q.type = SDL_QUIT;
  SDL_PushEvent(&q);
  t.s.frame();
  EXPECT_TRUE(t.in.back_pressed());
  EXPECT_TRUE(t.s.rt->quit_requested());
}

TEST(Input, TouchesArePointersAndTheFirstFingerDrivesTheMouse) {
  input_scene t;
  auto& in = t.in;
  // Finger 7 down at the window's upper-left quarter: screen points are y up.
  engine::push_event(in, finger(SDL_FINGERDOWN, 7, 0.25f, 0.25f));
  // SDL's own mouse emulation of that touch must not count again.
  engine::push_event(in, mouse_button_event(SDL_MOUSEBUTTONDOWN, 50, 25, SDL_TOUCH_MOUSEID));
  t.s.frame();
  ASSERT_EQ(in.touch_count(), 1);
  // Ids are small numbers handed out from 0, not SDL's finger ids: finger 7 becomes touch 0.
  EXPECT_EQ(in.touches()[0].id, 0);
  // On the 200x100 window, x is 0.25 * 200 = 50 and y is 100 - 0.25 * 100 = 75.
  EXPECT_EQ(in.touches()[0].position, (vec2{50.0f, 75.0f}));
  EXPECT_EQ(in.touches()[0].phase, pointer_phase::began);
  EXPECT_TRUE(in.mouse_button_down(engine::mouse_button::left));
  EXPECT_EQ(in.mouse_position(), (vec2{50.0f, 75.0f}));
  ASSERT_EQ(in.pointers().size(), 1u) << "touch and emulated mouse both reported";

  // A second finger gets the next id and does not move the mouse.
  engine::push_event(in, finger(SDL_FINGERDOWN, 9, 0.5f, 0.5f));
  engine::push_event(in, finger(SDL_FINGERMOTION, 7, 0.3f, 0.25f));
  t.s.frame();
  ASSERT_EQ(in.touch_count(), 2);
  EXPECT_EQ(in.touches()[1].id, 1);
  EXPECT_EQ(in.touches()[0].phase, pointer_phase::moved);
  // Moving from 0.25 to 0.3 of a 200 point width is 10 points, which also takes the mouse from x
  // 50 to 60.
  EXPECT_NEAR(in.touches()[0].delta.x, 10.0f, 1e-4f);
  EXPECT_FALSE(in.mouse_button_down(engine::mouse_button::left));
  EXPECT_TRUE(in.mouse_button_held(engine::mouse_button::left));
  EXPECT_NEAR(in.mouse_position().x, 60.0f, 1e-4f);

  // The first finger lifts: mouse button up; it is gone a frame later and
  // its id is free again.
  engine::push_event(in, finger(SDL_FINGERUP, 7, 0.3f, 0.25f));
  t.s.frame();
  EXPECT_TRUE(in.mouse_button_up(engine::mouse_button::left));
  // A lifted touch stays in the list for one frame with phase ended, so code that reads touches
  // once per frame can still see the release.
  EXPECT_EQ(in.touches()[0].phase, pointer_phase::ended);
  ASSERT_NE(in.primary_touch(), nullptr) << "the primary touch reads in the frame it is released";
  EXPECT_TRUE(in.primary_touch()->up_this_frame);
  t.s.frame();
  ASSERT_EQ(in.touch_count(), 1);
  EXPECT_EQ(in.primary_touch(), nullptr) << "the second finger does not take over";
  // Finger 9 is still down as touch 1, so the new finger takes the freed id 0 but is listed after
  // it. List position and id therefore differ, and a touch must not be looked up by using its id
  // as an index.
  engine::push_event(in, finger(SDL_FINGERDOWN, 11, 0.1f, 0.1f));
  t.s.frame();
  EXPECT_EQ(in.touches().back().id, 0);
  EXPECT_TRUE(in.mouse_button_down(engine::mouse_button::left)) << "the next first finger drives the mouse again";
  ASSERT_NE(in.primary_touch(), nullptr);
  EXPECT_EQ(in.primary_touch(), &in.touches().back()) << "primary is the new finger, not the first in the list";
}

// The id -1 keeps the mouse apart from touches, whose ids start at 0. Window y 90 becomes 100 - 90
// = 10 in y-up points.
TEST(Input, RealMouseIsPointerMinusOne) {
  input_scene t;
  engine::push_event(t.in, mouse_button_event(SDL_MOUSEBUTTONDOWN, 10, 90));
  t.s.frame();
  auto p = t.in.pointers();
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0].id, -1);
  EXPECT_EQ(p[0].phase, pointer_phase::began);
  EXPECT_EQ(p[0].position, (vec2{10.0f, 10.0f}));
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.y = 2;
  engine::push_event(t.in, wheel);
  engine::push_event(t.in, mouse_button_event(SDL_MOUSEBUTTONUP, 12, 90));
  t.s.frame();
  EXPECT_TRUE(t.in.mouse_button_up(engine::mouse_button::left));
  EXPECT_EQ(t.in.mouse_wheel().y, 2.0f);
  // Like a touch, the mouse pointer is still listed in the frame its button is released.
  EXPECT_EQ(t.in.pointers()[0].phase, pointer_phase::ended);
}

// Text is recorded in text_events even when nothing has focus, but a handler receives only what
// arrives while it holds the focus.
TEST(Input, TextGoesToTheFocusedHandlerOnly) {
  input_scene t;
  std::vector<std::string> got;
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  // One character in three UTF-8 bytes, so the comparison below also shows that multi-byte text
  // arrives whole.
  std::strcpy(text.text.text, "\xed\x95\x9c");  // a Hangul syllable
  engine::push_event(t.in, text);
  t.s.frame();
  EXPECT_EQ(t.in.text_events().size(), 1u);
  EXPECT_TRUE(got.empty());

  const int token = t.in.set_text_focus([&](const text_event& e) {
    got.push_back((e.type == text_event::kind::editing ? "edit:" : "text:") + e.text);
  });
  SDL_Event edit{};
  edit.type = SDL_TEXTEDITING;
  std::strcpy(edit.edit.text, "ab");
  edit.edit.start = 1;
  engine::push_event(t.in, edit);
  engine::push_event(t.in, text);
  t.s.frame();
  // Composition and committed text reach the same handler, in the order they were pushed.
  EXPECT_EQ(got, (std::vector<std::string>{"edit:ab", "text:\xed\x95\x9c"}));
  // Release takes effect only for the current token, so a field that lost the focus earlier can't
  // take it away from the field that has it now.
  t.in.release_text_focus(token + 1);  // a stale token changes nothing
  EXPECT_TRUE(t.in.has_text_focus());
  t.in.release_text_focus(token);
  EXPECT_FALSE(t.in.has_text_focus());
  engine::push_event(t.in, text);
  t.s.frame();
  EXPECT_EQ(got.size(), 2u);
}

TEST(Input, DeviceHooksAndOverrides) {
  input_scene t;
  auto& in = t.in;
  std::vector<std::string> opened;
  // The hook stands in for the system's opener and records each address that gets through to it.
  in.hooks.open_url = [&](const std::string& u) {
    opened.push_back(u);
    return true;
  };
  EXPECT_TRUE(in.open_url("https://example.com/help"));
  EXPECT_FALSE(in.open_url(""));
  EXPECT_FALSE(in.open_url("no scheme"));
  // The same rule as every opener: no other scheme reaches the system.
  EXPECT_FALSE(in.open_url("file:///etc/passwd"));
  EXPECT_FALSE(in.open_url("javascript:alert(1)"));
  EXPECT_FALSE(in.open_url("https://example.com/a b"));
  // A single entry shows that the refused strings were stopped before the hook was called, not
  // merely reported as failed.
  EXPECT_EQ(opened, (std::vector<std::string>{"https://example.com/help"}));

  in.set_clipboard("코드 ABC-123");
  EXPECT_EQ(in.clipboard(), "코드 ABC-123");

  in.hooks.battery_level = [] { return 0.25f; };
  EXPECT_EQ(in.battery_level(), 0.25f);

  // Screen facts follow the renderer unless a test sets them.
  EXPECT_EQ(in.screen_size(), (vec2{200.0f, 100.0f}));
  // The 200x100 screen is wider than it is tall, hence landscape.
  EXPECT_EQ(in.orientation(), screen_orientation::landscape_left);
  EXPECT_EQ(in.safe_area(), (rect{0, 0, 200, 100}));
  t.s.ren->set_layout(window_layout::portrait);
  EXPECT_EQ(in.orientation(), screen_orientation::portrait);
  // Values set by hand win over those derived from the renderer, which is in portrait layout by
  // now. The area leaves 40 points free at the bottom and ends at y 1220.
  in.set_safe_area(rect{0, 40, 720, 1180});
  in.set_orientation(screen_orientation::portrait_upside_down);
  EXPECT_EQ(in.safe_area(), (rect{0, 40, 720, 1180}));
  EXPECT_EQ(in.orientation(), screen_orientation::portrait_upside_down);
}
