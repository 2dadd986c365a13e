// Keys, mouse buttons and touches as the game asks for them.
#include <gtest/gtest.h>

#include "engine/render/input.h"
#include "game/core/scene_helpers/util_input.h"
#include "core_fixture.h"
#include "engine/render/input_sdl.h"

namespace {
struct input_fixture : core_fixture {
  engine::input* in = nullptr;
  void SetUp() override {
    core_fixture::SetUp();
    in = &engine::input::install(*rt_);
    in->poll_sdl = false;
  }
  void key(SDL_EventType type, SDL_Scancode code) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = code;
    engine::push_event(*in, e);
  }
  void mouse(SDL_EventType type, Uint8 button) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    engine::push_event(*in, e);
  }
  void finger(SDL_EventType type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    engine::push_event(*in, e);
  }
};
}  // namespace

TEST(util_input_missing, every_question_is_false_without_a_device) {
  auto& u = util_input::instance();
  EXPECT_FALSE(u.is_enter_click());
  EXPECT_FALSE(u.is_any_key_click());
  EXPECT_EQ(u.touch_count(), 0);
  EXPECT_EQ(u.mouse_position(), engine::vec2());
}

TEST_F(input_fixture, keys_are_clicked_in_the_frame_they_are_released) {
  auto& u = util_input::instance();
  key(SDL_KEYDOWN, SDL_SCANCODE_RETURN);
  frames(1);
  EXPECT_TRUE(u.is_press(engine::key::enter));
  EXPECT_FALSE(u.is_enter_click());
  key(SDL_KEYUP, SDL_SCANCODE_RETURN);
  frames(1);
  EXPECT_TRUE(u.is_enter_click());
  EXPECT_TRUE(u.is_any_key_click());
  frames(1);
  EXPECT_FALSE(u.is_enter_click());

  // On a desktop a held right button counts as "any key" in every frame.
  mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT);
  frames(2);
  EXPECT_TRUE(u.is_mouse_right_pressing());
  EXPECT_TRUE(u.is_any_key_click());
}

TEST_F(input_fixture, touches_and_the_mobile_mapping) {
  auto& u = util_input::instance();
  rt_->device().is_mobile = true;
  finger(SDL_FINGERDOWN, 10, 0.25f, 0.5f);
  finger(SDL_FINGERDOWN, 11, 0.75f, 0.5f);
  frames(1);
  EXPECT_EQ(u.touch_count(), 2);
  EXPECT_EQ(u.touch_count_began(), 2);
  const engine::vec2 first = u.touch_position();
  EXPECT_LT(first.x, u.mouse_position().x + 1.0f);  // the mouse answer is the touch answer
  EXPECT_TRUE(u.is_mouse_left_pressing());
  finger(SDL_FINGERUP, 10, 0.25f, 0.5f);
  frames(1);
  EXPECT_EQ(u.touch_count(), 1);  // a finger lifting this frame does not count
  EXPECT_TRUE(u.is_mouse_left_click());
  EXPECT_TRUE(u.is_mouse_right_press());  // on a phone every press is the release of the touch
  rt_->device().is_mobile = false;
}
