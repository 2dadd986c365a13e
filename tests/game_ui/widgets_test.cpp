// Toasts, fades, gauges and counts, the click background, held buttons and
// resolution fitting.
#include "ui_fixture.h"

#include "engine/ui/factory.h"
#include "game/core/event/game_event_mgr.h"
#include "game/core/palette/palette.h"
#include "game/ui/button/buttons.h"
#include "game/ui/notice/notice.h"
#include "game/ui/screen/resolution.h"
#include "game/ui/screen/screen_watch.h"
#include "game/ui/tween/tween_alpha.h"
#include "game/ui/widget/widgets.h"

namespace {

using ns_popup::popup_enum;
using I = popup_enum::index;

// Drives the small interface widgets frame by frame and checks what they show at chosen moments.
// The widget tests work beneath the sample screen's canvas: they call a component or its manager,
// step the runtime where time matters, and read the state back. Toasts and tooltips are requested
// from the notice manager but looked up through the popup manager, since they are popups. The two
// resolution tests build runtimes of their own and steer them with a static screen size override,
// which both set back to 0, 0 at the end so that it does not reach later tests.
struct widgets_fixture : ui_fixture {
  engine::game_object& canvas_root() { return *rt_->find("ui_popup_sample"); }
  // A missing toast and a missing label both give an empty string, so a comparison with the
  // expected text fails cleanly where a null pointer would crash.
  std::string toast_text() {
    auto* p = dynamic_cast<ns_notice::notice*>(pm().get_popup(I::NOTICE));
    return p && p->txt_desc.get() ? p->txt_desc->get_text() : std::string();
  }
};

TEST_F(widgets_fixture, of_two_toasts_in_one_frame_the_second_shows_and_a_later_one_replaces_it) {
  auto& n = ns_notice::notice_mgr::instance();
  EXPECT_FALSE(n.show_notice(""));
  EXPECT_TRUE(n.show_notice("one"));
  EXPECT_TRUE(n.show_notice("two"));
  // Both requests are made before a frame runs, so the text read after these four frames shows
  // which of them won.
  step(4);
  ASSERT_TRUE(pm().is_show(I::NOTICE));
  EXPECT_EQ(toast_text(), "two");
  ns_popup::popup* first = pm().get_popup(I::NOTICE);
  // 40 frames are 0.625 s, so the toast is still up when the third request comes and can be
  // reused.
  step(40);
  n.show_notice("three");
  step(3);
  EXPECT_EQ(pm().get_popup(I::NOTICE), first);  // the same toast, refreshed
  EXPECT_EQ(toast_text(), "three");
  // 1.5 s after the refresh it fades out; not before.
  step(static_cast<int>(1.4 * 64));
  // 1.4 * 64 is 89.6, cut to 89 frames; with the 3 before, about 1.44 s have passed since the
  // refresh but over 2 s since the toast appeared. It can be up only if the refresh restarted its
  // time.
  EXPECT_TRUE(pm().is_show(I::NOTICE));
  // 22 more frames bring the time since the refresh to about 1.78 s, which leaves room for the
  // fade after 1.5 s.
  step(static_cast<int>(0.35 * 64));
  EXPECT_FALSE(pm().is_show(I::NOTICE));
  EXPECT_TRUE(pm().showing_index_list().empty());  // toasts never join it
}

TEST_F(widgets_fixture, an_error_toast_is_in_the_warning_red_and_an_empty_key_says_something_went_wrong) {
  ns_notice::notice_mgr::instance().show_error_notice("");
  step(4);
  auto* p = dynamic_cast<ns_notice::notice*>(pm().get_popup(I::NOTICE));
  ASSERT_NE(p, nullptr);
  EXPECT_FALSE(p->txt_desc->get_text().empty());
  EXPECT_EQ(p->txt_desc->color(), ns_palette::light_warn);
}

TEST_F(widgets_fixture, a_toast_shorter_than_a_tenth_of_a_second_stays_until_hidden) {
  // 0.05 s is not taken as a time to stay: the toast is still up after 256 frames, and it goes
  // once hide_notice() is called, with 20 frames allowed for that.
  ns_notice::notice_mgr::instance().show_notice("stay", 1, 1, 1, 1, 0.05f, true, false);
  step(4 * 64);
  EXPECT_TRUE(pm().is_show(I::NOTICE));
  ns_notice::notice_mgr::instance().hide_notice();
  step(20);
  EXPECT_FALSE(pm().is_show(I::NOTICE));
}

TEST_F(widgets_fixture, a_toast_to_read_stays_as_long_as_its_text_takes_to_read) {
  using ns_notice::notice_mgr;
  struct row {
    std::string text;
    float seconds;
  };
  // The times are worked out by hand from the rule. A Hangul syllable weighs 1.5 letters, so 27 +
  // 2 - 15 leaves 14 fifteenths of a second to add. 400 letters would come to 1.5 + 385 / 15,
  // about 27.2 s, so the last row expects the ceiling instead.
  const row rows[] = {
      {"Saved.", 1.5f},
      // 62 letters: 1.5 s and a second for each fifteen past the first fifteen.
      {"Saved on this device. Saving to the server needs a connection.", 1.5f + 47.0f / 15.0f},
      // Tags are not read; only the 32 letters between them count.
      {"<color=#A4262C>Your run is lost on the restart.</color>", 1.5f + 17.0f / 15.0f},
      // 18 Hangul syllables count as 27 letters, the 2 spaces as 2.
      {"서버에연결할수없어 저장만했습니다 다시", 1.5f + 14.0f / 15.0f},
      {std::string(400, 'a'), notice_mgr::READ_TIME_MAX},
  };
  for (const row& r : rows) EXPECT_NEAR(notice_mgr::reading_time(r.text), r.seconds, 1e-4f) << r.text;
  // The long sentence is still up after 4 s, gone after its 4.6 s and the fade.
  notice_mgr::instance().show_notice_to_read(rows[1].text);
  step(4 * 64);
  EXPECT_TRUE(pm().is_show(I::NOTICE));
  step(static_cast<int>(1.0 * 64));
  EXPECT_FALSE(pm().is_show(I::NOTICE));
}

TEST_F(widgets_fixture, a_tooltip_needs_a_rectangle_and_a_message) {
  auto& n = ns_notice::notice_mgr::instance();
  engine::game_object* plain = rt_->create_object("plain");
  // The message is good and the object has no rectangle; the next refusal has the rectangle and
  // lacks the message. Each call thus tests one condition.
  EXPECT_FALSE(n.show_tooltip(plain, "x"));
  engine::game_object* btn = rt_->find("/ui_popup_sample/buttons/btn_tooltip");
  ASSERT_NE(btn, nullptr);
  EXPECT_FALSE(n.show_tooltip(btn, ""));
  EXPECT_TRUE(n.show_tooltip(btn, "hello"));
  step(3);
  EXPECT_TRUE(pm().is_show(I::TOOLTIP));
  EXPECT_FALSE(pm().is_hide_using_back_btn(I::TOOLTIP));
}

TEST_F(widgets_fixture, a_there_and_back_fade_ends_where_it_started_and_completes_once) {
  auto* img = engine::ui::factory::make_image(canvas_root(), "fader", {}, nullptr);
  auto* t = img->owner().add_component<ns_tween::tween_alpha_ui>();
  ASSERT_TRUE(t->init(false));
  // A second init() is refused, so true means that this call did the setting up.
  EXPECT_FALSE(t->init(false));
  int done = 0;
  t->do_start(0.2f, 1.0f, 1.0f, 0.0f, 1.0f, 1.0f, 1.0f, 1.0f, true, [&] { ++done; });
  // The one second covers both ways: the peak of 1.0 falls at frame 32, and frame 66 is two past
  // the end, back at 0.2. A linear fade moves 0.8 / 32 = 0.025 a frame, so the tolerance of 0.05
  // forgives two frames.
  step(32);
  EXPECT_NEAR(t->alpha(), 1.0f, 0.05f);
  step(34);
  EXPECT_NEAR(t->alpha(), 0.2f, 0.05f);
  EXPECT_EQ(done, 1);
  // A new fade stops the old one, whose completion never runs.
  int old_done = 0;
  t->do_start(-1.0f, 0.0f, 1.0f, 0.0f, 1, 1, 1, 1, false, [&] { ++old_done; });
  t->do_start(-1.0f, 1.0f, 0.5f, 0.0f, 1, 1, 1, 1, false, nullptr);
  // 70 frames outlast the full second of either fade, so a completion left over from the first
  // would have run by now.
  step(70);
  EXPECT_EQ(old_done, 0);
}

TEST_F(widgets_fixture, the_click_background_counts_its_requests) {
  engine::game_object* o = rt_->create_object("click_bg", &canvas_root());
  engine::ui::ensure_rect_transform(*o);
  auto* bg = o->add_component<click_bg>();
  bg->obj_parent = engine::ref<engine::component>(canvas_root().get_component<engine::ui::canvas>());
  auto& ev = game_event_mgr::instance();
  ev.dispatch_click_bg_visible(true);
  ev.dispatch_click_bg_visible(true);
  ev.dispatch_click_bg_visible(false);
  // Two shows and one hide leave one request open, and one is enough to keep the background up.
  EXPECT_TRUE(o->active_self());
  EXPECT_EQ(bg->show_count(), 1);
  ev.dispatch_click_bg_visible(false);
  EXPECT_FALSE(o->active_self());
  // A hide with no request open must leave the count at 0. If it fell to -1, the next show would
  // bring it to just 0 and the background would stay hidden.
  ev.dispatch_click_bg_visible(false);
  EXPECT_EQ(bg->show_count(), 0);
  ev.dispatch_click_bg_visible(true);
  EXPECT_TRUE(o->active_self());
  // A reset drops the open requests at once, whatever their number, so no matching hide is needed.
  ev.dispatch_click_bg_reset();
  EXPECT_FALSE(o->active_self());
}

TEST_F(widgets_fixture, gauges_clamp_and_counts_show_their_limits) {
  auto* img = engine::ui::factory::make_image(canvas_root(), "fill", {}, nullptr, engine::color::white(),
                                              engine::ui::image_type::filled);
  auto* txt = engine::ui::factory::make_text(canvas_root(), "value", {}, "");
  auto* g = canvas_root().add_component<gauge>();
  g->img_gauge = engine::ref<engine::ui::image>(img);
  g->txt = engine::ref<engine::ui::text>(txt);
  // A maximum of 0 gives an empty gauge, not the result of a division by zero. 150 of 100 below
  // would be 1.5 and is held at 1.
  g->set_gauge(5, 0);
  EXPECT_EQ(img->fill_amount(), 0.0f);
  g->set_gauge(150, 100);
  EXPECT_EQ(img->fill_amount(), 1.0f);
  g->set_text(static_cast<std::int64_t>(1500), static_cast<std::int64_t>(2000));
  EXPECT_EQ(txt->get_text(), "1,500/2,000");

  auto* plus = engine::ui::factory::make_button(canvas_root(), "plus", {}, "+");
  auto* c = canvas_root().add_component<count_limit>();
  c->txt = engine::ref<engine::ui::text>(txt);
  c->btn_plus = engine::ref<engine::ui::button>(plus);
  // The first number has reached the second, 10 of 10, so the text carries the red colour code.
  // The second is below the limit of 20, so the plus button shows.
  c->set_info(10, 10, 20);
  EXPECT_NE(txt->get_text().find("FF0000"), std::string::npos);
  EXPECT_TRUE(plus->owner().active_self());
  // 25 is over the limit and is cut to 20. At the limit the plus button goes away, and 3 against
  // 20 is shown without colour tags.
  c->set_info(3, 25, 20);
  EXPECT_EQ(c->inventory_count(), 20);
  EXPECT_FALSE(plus->owner().active_self());
  EXPECT_EQ(txt->get_text(), "3/20");
}

// A check box keeps a choice made before it woke; each click flips its look
// and reports the state it now shows.
TEST_F(widgets_fixture, a_check_box_click_flips_its_look_and_reports_what_it_shows) {
  engine::game_object& host = *rt_->create_object("host", &canvas_root());
  // An inactive host holds back the wake-up, so the two images and the choice are in place before
  // the box first runs.
  host.set_active(false);
  auto* box = host.add_component<check_box>();
  box->img_check_on = engine::ref<engine::ui::image>(engine::ui::factory::make_image(host, "on", {}));
  box->img_check_off = engine::ref<engine::ui::image>(engine::ui::factory::make_image(host, "off", {}));
  box->set_select(true);
  host.set_active(true);
  EXPECT_TRUE(box->select());
  std::vector<bool> got;
  box->event_select.add(this, [&](bool v) { got.push_back(v); });
  // The box starts selected, so the first click turns it off. Exactly one of the two images is
  // active after a click.
  for (bool shown : {false, true, false}) {
    box->onClick();
    EXPECT_EQ(box->select(), shown);
    EXPECT_EQ(box->img_check_on->owner().active_self(), shown);
    EXPECT_EQ(box->img_check_off->owner().active_self(), !shown);
  }
  EXPECT_EQ(got, (std::vector<bool>{false, true, false}));
}

TEST_F(widgets_fixture, a_held_button_repeats_after_a_fifth_then_a_tenth_then_every_frame) {
  engine::game_object* o = rt_->create_object("held", &canvas_root());
  auto* b = o->add_component<btn_continuity>();
  std::vector<int> frames;
  int frame = 0;
  // The listener stores the value frame has at the moment of the call. The press itself comes
  // before the loop and is therefore recorded as 0.
  b->event_touch.add(this, [&] { frames.push_back(frame); }, nullptr);
  engine::ui::pointer_event_data e;
  b->on_pointer_down(e);
  EXPECT_TRUE(game_info_mgr::instance().is_touch_continuity_ing());
  b->on_pointer_down(e);  // a second finger changes nothing
  // 0.2 s is 12.8 frames, so the first repeat falls on frame 13; 0.1 s is 6.4 frames, so the next
  // comes 7 later, on frame 20.
  for (frame = 1; frame <= 22; ++frame) step();
  // At 64 frames a second: the press, ~0.2 s (frame 13), ~0.1 s later (frame
  // 20), then every frame.
  ASSERT_GE(frames.size(), 4u);
  EXPECT_EQ(frames[0], 0);
  EXPECT_EQ(frames[1], 13);
  EXPECT_EQ(frames[2], 20);
  EXPECT_EQ(frames[3], 21);
  // Scrolling ends the hold within one step although no pointer release was sent. Both flags live
  // outside the runtime, so they are cleared by hand afterwards.
  ListView::ListViewScroller::set_is_scrolling(true);
  game_info_mgr::instance().set_is_scrolling(true);
  step();
  EXPECT_EQ(b->state(), 0);
  EXPECT_FALSE(game_info_mgr::instance().is_touch_continuity_ing());
  game_info_mgr::instance().set_is_scrolling(false);
  ListView::ListViewScroller::set_is_scrolling(false);
}

TEST_F(widgets_fixture, a_text_button_keeps_what_it_was_given_before_it_initialised) {
  engine::game_object& host = *rt_->create_object("host", &canvas_root());
  host.set_active(false);
  auto* btn = engine::ui::factory::make_button(host, "b", {}, "");
  btn->owner().find_child("label")->set_name("Text");
  auto* c = btn->owner().add_component<btn_common>();
  // The host is still inactive, so these four settings reach a component that has not initialised.
  // It has to remember them and apply them when the host is switched on.
  c->set_text("A");
  c->set_alpha(0.5f);
  c->set_interactable(false);
  c->set_text_color({0, 1, 0, 1});
  host.set_active(true);
  ASSERT_TRUE(c->did_init());
  EXPECT_EQ(c->text(), "A");
  EXPECT_FLOAT_EQ(c->alpha(), 0.5f);
  EXPECT_FALSE(c->interactable());
  EXPECT_EQ(c->text_color().g, 1.0f);
  c->set_text("B");
  EXPECT_EQ(c->text(), "B");
  // refresh() goes back to the text given before initialisation; the later "B" changed what was
  // shown but not what a refresh restores.
  c->refresh();
  EXPECT_EQ(c->text(), "A");
}

TEST_F(widgets_fixture, resolution_fitting_of_the_portrait_reference) {
  struct row {
    int w, h;
    float ui;
    bool low, is_long;
  };
  // The reference is 720 by 1280, 1.778 high to 1 wide. 1536x2048 is 1.333 to 1, so the width
  // grows to 1280 / 1.333 = 960, which is 240 more or 120 a side. 1080x2400 is 2.222 to 1, which
  // counts as long and keeps the width at 720.
  const row rows[] = {{1080, 1920, 720.0f, false, false}, {1536, 2048, 960.0f, true, false},
                      {1080, 2400, 720.0f, false, true}};
  for (const row& r : rows) {
    // Set before the component is added, because its figures are read straight after that without
    // a frame in between.
    lib_resolution_checker::resolution_setting::set_screen_size_override(r.w, r.h);
    engine::runtime rt;  // a fresh reference object per screen
    engine::game_object* o = rt.create_object("resolution");
    auto* rs = o->add_component<lib_resolution_checker::resolution_setting>();
    EXPECT_FLOAT_EQ(rs->ui_resolution(), r.ui) << r.w << "x" << r.h;
    EXPECT_EQ(rs->is_resolution_low(), r.low) << r.w << "x" << r.h;
    EXPECT_EQ(rs->is_resolution_long(), r.is_long) << r.w << "x" << r.h;
    if (r.low) {
      EXPECT_FLOAT_EQ(rs->ui_resolution_diff() / 2.0f, 120.0f);
    }
  }
  lib_resolution_checker::resolution_setting::set_screen_size_override(0, 0);
}

// The window is resized while a screen is open: its canvas and a popup's
// insets follow each new size (also back to one that is not low), and a
// turn to a portrait shape measures against the portrait reference.
TEST(screen_watch_test, a_resize_fits_canvas_and_insets_again_and_a_turn_changes_the_reference) {
  namespace lrc = lib_resolution_checker;
  lrc::resolution_setting::set_screen_size_override(1280, 720);
  engine::runtime rt;
  engine::game_object* o = rt.create_object("resolution");
  // Kept inactive until follow_shape() has picked the reference for a landscape window, so the
  // component wakes with the right one.
  o->set_active(false);
  auto* rs = o->add_component<lrc::resolution_setting>();
  rs->follow_shape(1280, 720);
  o->set_active(true);
  engine::ui::canvas* cv = engine::ui::factory::make_canvas(rt, "ui", {1280.0f, 720.0f}, 0.5f);
  ASSERT_NE(lrc::fit_canvas(cv->owner()), nullptr);
  auto* scaler = cv->owner().get_component<engine::ui::canvas_scaler>();
  auto* popup = engine::ui::factory::make_rect(cv->owner(), "popup",
                                               {engine::ui::anchor_preset::stretch_all, {0, 0}, {0, 0}, true});
  popup->owner().add_component<lrc::ui_resizer_resolution_low>();
  auto* watch = rt.create_object("watch")->add_component<lrc::screen_watch>();

  struct row {
    int w, h;
    bool turned;
    float canvas_height, inset;
  };
  // 1100x700 is 1.571 wide to 1 against the reference's 1.778: 814.5 high.
  const float low = 720.0f * (1280.0f / 720.0f) / (1100.0f / 700.0f);
  // In the middle row 814.5 - 720 leaves 94.5, or about 47.3 at the top and at the bottom. The
  // last row returns to the first size, which shows that insets are worked out afresh and do not
  // add up.
  const row rows[] = {{1280, 720, false, 720.0f, 0.0f},
                      {1100, 700, false, low, (low - 720.0f) / 2.0f},
                      {1280, 720, false, 720.0f, 0.0f}};
  for (const row& r : rows) {
    lrc::resolution_setting::set_screen_size_override(r.w, r.h);
    // The result says whether the window turned between landscape and portrait, not whether its
    // size changed.
    EXPECT_EQ(watch->refit(r.w, r.h), r.turned) << r.w << "x" << r.h;
    EXPECT_NEAR(scaler->reference_resolution.y, r.canvas_height, 0.01f) << r.w << "x" << r.h;
    EXPECT_FLOAT_EQ(scaler->reference_resolution.x, 1280.0f);
    // A stretched rectangle is inset at the top by a negative offset_max and at the bottom by a
    // positive offset_min, hence the sign.
    EXPECT_NEAR(-popup->offset_max().y, r.inset, 0.01f) << r.w << "x" << r.h;
    EXPECT_NEAR(popup->offset_min().y, r.inset, 0.01f) << r.w << "x" << r.h;
  }
  // 960 / 540 is 1.778, the same as the portrait reference, so the turn is reported but the screen
  // is not low.
  lrc::resolution_setting::set_screen_size_override(540, 960);
  EXPECT_TRUE(watch->refit(540, 960));
  EXPECT_EQ(rs->current_type, lrc::resolution_setting::type::PORTRAIT);
  EXPECT_FLOAT_EQ(rs->ratio_default(), 1280.0f / 720.0f);
  EXPECT_FALSE(rs->is_resolution_low());
  lrc::resolution_setting::set_screen_size_override(0, 0);
}

}  // namespace
