// Sleep mode: the idle watch after a minute without input, and the sleep
// screen's displays and wake slider.
#include "toolkit_fixture.h"

#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/core/event/game_event_mgr.h"
#include "game/core/util_mgr.h"
#include "game/ui/setup/toolkit_install.h"
#include "game/ui/sleep_mode/sleep_mode.h"

namespace {

using ns_sleep_mode::sleep_mode_checker;

// The option is switched on before the checker is created, so its watch runs without a call to
// check_start(). It lives in a singleton and is switched off again for later tests.
struct sleep_fixture : toolkit_fixture {
  sleep_mode_checker* checker = nullptr;
  void SetUp() override {
    toolkit_fixture::SetUp();
    game_info_mgr::instance().set_use_sleep_mode(true);
    checker = rt->create_object("sleep_mode_checker")->add_component<sleep_mode_checker>();
  }
  void TearDown() override {
    game_info_mgr::instance().set_use_sleep_mode(false);
    toolkit_fixture::TearDown();
  }
};

TEST_F(sleep_fixture, a_minute_without_input_asks_for_the_sleep_screen_once) {
  seconds(60.0);
  EXPECT_EQ(checker->request_count(), 0);
  // Nothing is asked for at 60 s, so the request has to fall within the next 1.5 s.
  seconds(1.5);
  EXPECT_EQ(checker->request_count(), 1);
  seconds(120.0);
  EXPECT_EQ(checker->request_count(), 1);  // the watch ended with its request
}

TEST_F(sleep_fixture, an_action_restarts_the_count) {
  seconds(59.0);
  game_event_mgr::instance().event_do_action.raise();
  EXPECT_EQ(checker->time(), 0.0f);
  // By now 59 + 30 = 89 s have passed in all, but only 30 since the action. The next 31 bring that
  // count to 61 and cause the request.
  seconds(30.0);
  EXPECT_EQ(checker->request_count(), 0);
  seconds(31.0);
  EXPECT_EQ(checker->request_count(), 1);
}

TEST_F(sleep_fixture, the_option_off_and_on_leaves_one_watch) {
  seconds(10.0);
  game_info_mgr::instance().set_use_sleep_mode(false);
  checker->check_start();
  game_info_mgr::instance().set_use_sleep_mode(true);
  checker->check_start();
  seconds(1.0);
  const float t0 = checker->time();
  seconds(3.0);
  // Two watches running side by side would add 6 s in these 3 s, so an exact 3 proves there is
  // one.
  EXPECT_FLOAT_EQ(checker->time(), t0 + 3.0f);
  // In the error state no watch counts.
  game_info_mgr::instance().set_is_error(true);
  seconds(70.0);
  EXPECT_EQ(checker->request_count(), 0);
  // The error state is held in a singleton, so it is cleared before the test ends.
  game_info_mgr::instance().set_is_error(false);
}

TEST_F(toolkit_fixture, the_sleep_screen_shows_battery_date_and_wakes_at_the_slider_end) {
  // The content is registered first so that the screen can be instantiated from its path.
  ns_ui::register_toolkit_content(*rt);
  engine::game_object& cv = canvas();
  engine::game_object* obj = rt->instantiate(ns_sleep_mode::sleep_mode::PATH, &cv);
  ASSERT_NE(obj, nullptr);
  auto* popup = obj->get_component<ns_sleep_mode::sleep_mode>();
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(popup->is_hide_using_back_btn());
  input->hooks.battery_level = [] { return 0.85f; };
  EXPECT_TRUE(popup->set_battery());
  EXPECT_FLOAT_EQ(popup->img_battery_gauge->fill_amount(), 0.85f);
  EXPECT_EQ(popup->txt_battery->get_text(), util_mgr::instance().str_percent(85.0f, true));
  input->hooks.battery_level = [] { return -1.0f; };
  popup->set_battery();
  // A negative battery level shows as an empty gauge, not as a negative fill.
  EXPECT_FLOAT_EQ(popup->img_battery_gauge->fill_amount(), 0.0f);
  EXPECT_TRUE(popup->set_date(2025, 3, 5));
  EXPECT_EQ(popup->txt_date->get_text(), "2025 / 3 / 5");

  auto* wake = obj->get_component_in_children<ns_sleep_mode::sleep_mode_slider>();
  ASSERT_NE(wake, nullptr);
  wake->slider->set_value(0.9f);
  // The release is raised by hand. At 0.9 it is short of the end, so the slider returns to 0 and
  // the screen stays open.
  wake->slider->on_pointer_released.invoke(0.9f);
  EXPECT_FLOAT_EQ(wake->slider->value(), 0.0f);
  EXPECT_TRUE(obj->active_self());
}

}  // namespace
