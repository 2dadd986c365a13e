// Toggles and groups, sliders, drop-downs, driven by pointer events.
#include <gtest/gtest.h>

#include "tests/engine_ui/ui_fixture.h"

namespace {

using namespace engine;
using namespace engine::ui;
using ui_test::ui_fixture;

// Pointer calls take effect before they return, so values and events are checked straight after
// them; only what moves with time, such as a fade, needs a frame().
class widgets_test : public ui_fixture {};

TEST_F(widgets_test, toggle_group_keeps_one_on) {
  canvas* cv = pixel_canvas();
  auto* group = cv->owner().add_component<toggle_group>();
  std::vector<toggle*> ts;
  std::vector<std::string> log;
  for (int i = 0; i < 3; ++i) {
    // The toggles are 40 high and 50 apart, so they cover y 0..40, 50..90 and 100..140: a click at
    // y 70 hits the second and one at 120 the third. Only the first starts on.
    toggle* t = factory::make_toggle(cv->owner(), "t", {anchor_preset::bottom_left, {0, i * 50.0f}, {200, 40}, true},
                                     "t", i == 0);
    t->set_group(group);
    // Added after the start state and the group are set, so the log holds only what the clicks
    // cause.
    t->on_value_changed.add_listener([&log, i](bool on) { log.push_back(std::to_string(i) + (on ? "+" : "-")); });
    ts.push_back(t);
  }
  es->click({100, 70});  // the second
  EXPECT_FALSE(ts[0]->is_on());
  EXPECT_TRUE(ts[1]->is_on());
  // The order matters: the toggle that loses its place reports before the clicked one does.
  EXPECT_EQ(log, (std::vector<std::string>{"0-", "1+"}));
  es->click({100, 70});  // the only one on stays on
  EXPECT_TRUE(ts[1]->is_on());
  EXPECT_EQ(group->active_toggles().size(), 1u);
  group->allow_switch_off = true;
  es->click({100, 70});
  EXPECT_FALSE(group->any_toggles_on());
  // The checkmark fades with the state.
  frame(0.2);
  EXPECT_FLOAT_EQ(ts[1]->check_graphic()->canvas_tint().a, 0.0f);
  es->click({100, 120});
  // One step of 0.2 s carries the fade to its end, so the alpha can be compared with its final
  // value.
  frame(0.2);
  EXPECT_FLOAT_EQ(ts[2]->check_graphic()->canvas_tint().a, 1.0f);
}

TEST_F(widgets_test, slider_follows_the_pointer_and_reports_the_release) {
  canvas* cv = pixel_canvas();
  // Track 400 wide: the handle area is inset by half the height each side.
  slider* s = factory::make_slider(cv->owner(), "s", {anchor_preset::bottom_left, {0, 0}, {440, 40}, true}, 0, 10, 5);
  s->set_whole_numbers(true);
  std::vector<float> changes, released;
  s->on_value_changed.add_listener([&](float v) { changes.push_back(v); });
  s->on_pointer_released.add_listener([&](float v) { released.push_back(v); });
  // The track starts at x 20, so 120 / 400 = 0.3, which is 3 on the range 0 to 10.
  es->pointer_down({20 + 120, 20});  // 30 % along the track
  EXPECT_FLOAT_EQ(s->value(), 3.0f);
  es->pointer_move({20 + 390, 20});
  EXPECT_FLOAT_EQ(s->value(), 10.0f);  // 97.5 % rounds up
  // The slider keeps following a held press after the pointer has left its rectangle.
  es->pointer_move({-100, 20});        // past the start: clamped
  EXPECT_FLOAT_EQ(s->value(), 0.0f);
  es->pointer_up({-100, 20});
  // One entry for each new value; letting go adds no change, only the single release report with
  // the final value.
  EXPECT_EQ(changes, (std::vector<float>{3, 10, 0}));
  EXPECT_EQ(released, std::vector<float>{0});
  // The fill spans the value; reversed direction mirrors it.
  s->set_value(4);
  EXPECT_FLOAT_EQ(s->fill_rect()->anchor_max().x, 0.4f);
  s->set_direction(slider::direction::right_to_left);
  EXPECT_FLOAT_EQ(s->fill_rect()->anchor_min().x, 0.6f);
  // 100 / 400 = 0.25 from the left is 0.75 in the reversed direction, so 7.5, which rounds to 8.
  es->click({20 + 100, 20});
  EXPECT_FLOAT_EQ(s->value(), 8.0f);
}

TEST_F(widgets_test, dropdown_opens_chooses_and_closes) {
  canvas* cv = pixel_canvas();
  dropdown* d = factory::make_dropdown(cv->owner(), "d", {anchor_preset::top_left, {100, -100}, {300, 40}, true},
                                       {"English", "한국어", "日本語"}, 20, "ko");
  int shows = 0, hides = 0;
  std::vector<int> values;
  d->on_show.add_listener([&] { ++shows; });
  d->on_hide.add_listener([&] { ++hides; });
  d->on_value_changed.add_listener([&](int v) { values.push_back(v); });
  EXPECT_EQ(d->caption_text()->get_text(), "English");

  es->click({250, 600});  // the caption (y 580..620)
  ASSERT_TRUE(d->is_expanded());
  EXPECT_EQ(shows, 1);
  auto items = d->items();
  ASSERT_EQ(items.size(), 3u);
  frame();
  // The list opens below: the second item is under the drop-down.
  const rect second = rect_of(items[1])->world_rect();
  EXPECT_LT(second.y_max(), 580.0f);
  es->click(second.center());
  EXPECT_FALSE(d->is_expanded());
  // The value is the zero-based position in the option list, so the second item reports 1.
  EXPECT_EQ(values, std::vector<int>{1});
  EXPECT_EQ(hides, 1);
  EXPECT_EQ(d->caption_text()->get_text(), "한국어");
  frame();

  // A press outside closes the list without a change.
  es->click({250, 600});
  ASSERT_TRUE(d->is_expanded());
  // x 1000 is well to the right of the drop-down, which spans x 100..400.
  es->click({1000, 100});
  EXPECT_FALSE(d->is_expanded());
  EXPECT_EQ(values.size(), 1u);
  EXPECT_EQ(hides, 2);
  frame();
  // The caption follows the new value, but the listener is not called, so the count of reported
  // values stays at 1.
  d->set_value_without_notify(2);
  EXPECT_EQ(d->caption_text()->get_text(), "日本語");
  EXPECT_EQ(values.size(), 1u);
}

TEST_F(widgets_test, destroying_widgets_in_the_middle_of_an_interaction_is_safe) {
  // Builds nothing, so loading it leaves no widget behind.
  rt->register_scene("empty", [](runtime&) {});
  rt->register_scene("widgets", [](runtime& r) {
    // The canvas size equals the fixture's screen size, so the positions below can be used as
    // screen pixels in the pointer calls.
    canvas* cv = factory::make_canvas(r, "canvas", {1280, 720}, 0.5f);
    factory::make_dropdown(cv->owner(), "d", {anchor_preset::top_left, {100, -100}, {300, 40}, true}, {"a", "b"});
    factory::make_input_field(cv->owner(), "f", {anchor_preset::bottom_left, {0, 0}, {300, 40}, true}, "name");
    factory::make_scroll_list(cv->owner(), "list", {anchor_preset::bottom_right, {0, 0}, {300, 300}, true});
  });
  ASSERT_TRUE(rt->load_scene_now("widgets"));
  frame();
  input_field* f = rt->find_component<input_field>();
  dropdown* d = rt->find_component<dropdown>();
  es->click({150, 20});
  ASSERT_TRUE(f->is_focused());
  es->click({250, 600});
  ASSERT_TRUE(d->is_expanded());
  // The list covers x 980..1280 and y 0..300, so both the press and the move land inside it.
  es->pointer_down({1100, 150});  // a press held in the list...
  es->pointer_move({1100, 200});
  // From here on f and d point to destroyed components and must not be used; the checks below ask
  // the event system and the runtime instead.
  ASSERT_TRUE(rt->load_scene_now("empty"));  // ...when the scene goes away
  es->pointer_move({1100, 260});
  es->pointer_up({1100, 260});
  // Clicks where the drop-down's caption used to be, where nothing is left to receive it.
  es->click({250, 600});
  frame();
  EXPECT_FALSE(es->is_dragging());
  EXPECT_EQ(es->current_selected(), nullptr);
  EXPECT_EQ(rt->find_component<canvas>(), nullptr);
}

}  // namespace
