/*
 * Counts idle seconds, asks game_mgr for the sleep popup when the count is full, and runs that
 * popup until its slider reaches the end. The watch and the popup each keep a one-second realtime
 * routine that holds an engine::ref to its object and checks it after each wait. Closing the popup
 * dispatches the sleep_mode_use_refresh event, which the watch listens to, so that is how the next
 * idle count starts. The template function builds the widgets that the popup's setters write to.
 */
#include "game/ui/sleep_mode/sleep_mode.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>

#include "engine/core/runtime.h"
#include "engine/render/input.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/core/event/game_event_mgr.h"
#include "game/core/game_info_mgr.h"
#include "game/core/game_mgr.h"
#include "game/core/lang/lang_mgr.h"
#include "game/core/util_mgr.h"
#include "game/ui/popup/popup_mgr.h"
#include "game/core/seam/seam.h"
#include "game/ui/sleep_mode/sleep_stage_questions.h"
#include "game/ui/skin/skin.h"
#include "game/ui/sound/sound_bgm_mgr.h"

namespace ns_sleep_mode {

bool is_shown() { return ns_popup::popup_mgr::instance().is_show(ns_popup::popup_enum::index::SLEEP_MODE); }

// --- idle watch ----------------------------------------------------------------------------------

bool sleep_mode_checker::is_sleep_mode_enable() const {
  // The watch routine ends itself when this turns false, so an open sleep popup, the switched-off
  // option or an error state also stops the count.
  auto& info = game_info_mgr::instance();
  if (info.is_error()) return false;
  return info.use_sleep_mode() && !ns_popup::popup_mgr::instance().is_show(ns_popup::popup_enum::index::SLEEP_MODE);
}

void sleep_mode_checker::on_enable() {
  SceneObjectCustomCallback::on_enable();
  check_start();
}

// A false from the base leaves the bus untouched. Each handler added here has its matching removal
// in remove_event, so a new one must go into both.
bool sleep_mode_checker::add_event() {
  if (!SceneObjectCustomCallback::add_event()) return false;
  auto& bus = game_event_mgr::instance();
  bus.event_do_action.add(this, &sleep_mode_checker::onDoAction);
  bus.event_sleep_mode_use_refresh.add(this, &sleep_mode_checker::onSleepModeUseRefresh);
  return true;
}

bool sleep_mode_checker::remove_event() {
  if (!SceneObjectCustomCallback::remove_event()) return false;
  auto& bus = game_event_mgr::instance();
  bus.event_do_action.remove(this, &sleep_mode_checker::onDoAction);
  bus.event_sleep_mode_use_refresh.remove(this, &sleep_mode_checker::onSleepModeUseRefresh);
  return true;
}

// Zero stands for no routine, so a second call does nothing. The counted time_ stays as it is; the
// new routine clears it.
void sleep_mode_checker::stop_timer() {
  if (watch_) stop_routine(watch_);
  watch_ = 0;
}

// Returns false only when the component is inactive. With the option off it still returns true,
// after stopping the old watch and starting none.
bool sleep_mode_checker::check_start() {
  if (!is_active_and_enabled()) return false;
  // At most one watch may add to time_: two together would count 2 per second and ask for sleep
  // after 30 seconds instead of 60.
  stop_timer();
  if (!game_info_mgr::instance().use_sleep_mode()) return true;
  // The ref is passed as a parameter, not captured: the lambda object is gone after this
  // statement, while parameters live on in the coroutine frame.
  watch_ = start_routine([](engine::ref<sleep_mode_checker> self) -> engine::routine {
    // This first second is not counted, so without any action the request comes about 61 seconds
    // after check_start: 1 here and 60 in the loop.
    co_await engine::wait_realtime(1.0);
    if (!self || !self->is_sleep_mode_enable()) co_return;
    self->time_ = 0.0f;
    while (true) {
      co_await engine::wait_realtime(1.0);
      // Leaving here ends the watch for good; counting begins again only through check_start, from
      // on_enable or the refresh event.
      if (!self || !self->is_sleep_mode_enable()) co_return;
      self->time_ += 1.0f;
      if (self->time_ >= static_cast<float>(SLEEP_SECONDS)) {
        ++self->request_count_;
        game_mgr::instance().show_sleep_mode();
        co_return;
      }
    }
  }(engine::ref<sleep_mode_checker>(this)));
  return true;
}

// Only the count goes back to 0 and the routine keeps its rhythm, so the request comes 59 to 60
// seconds after the last action.
void sleep_mode_checker::onDoAction() {
  if (util_mgr::instance().is_active(this) && is_sleep_mode_enable()) reset_time();
}

void sleep_mode_checker::onSleepModeUseRefresh() {
  if (util_mgr::instance().is_active(this)) check_start();
}

// --- sleep screen -----------------------------------------------------------------------------------

bool sleep_mode::init() {
  if (did_init_) return false;
  did_init_ = true;
  // Neither a click on the dark layer nor the back button closes the screen, which leaves the
  // slider as the way out.
  set_is_hide_when_click_dark_layer(false);
  set_is_hide_using_back_btn(false);
  return true;
}

bool sleep_mode::set_info(const obj_list&) {
  time_total_ = 0;
  refresh_time();
  set_battery();
  set_stage();
  // A ticker from an earlier opening must go first, or time_total_ would advance twice a second
  // and the minute refresh would come every 30 seconds.
  stop_all_routines();
  start_routine([](engine::ref<sleep_mode> self) -> engine::routine {
    while (self) {
      co_await engine::wait_realtime(1.0);
      if (!self) co_return;
      // Ticks count from the opening, so clock and battery are redrawn 60, 120 and 180 seconds
      // after it, not at the turn of the minute.
      if (++self->time_total_ % 60 == 0) {
        self->refresh_time();
        self->set_battery();
      }
    }
  }(engine::ref<sleep_mode>(this)));
  if (auto* music = ns_sound::sound_bgm_mgr::instance()) music->stop_bgm(ns_sound::sound_bgm_mgr::FADE_DURATION);
  return true;
}

bool sleep_mode::hide(bool in_use_tween, bool in_use_esc) {
  // The base hides first, because the music player and the idle watch, which react to the two
  // events, both test whether this popup is showing.
  const bool hidden = popup::hide(in_use_tween, in_use_esc);
  if (hidden) {
    auto& bus = game_event_mgr::instance();
    bus.dispatch_bgm_set();
    bus.dispatch_sleep_mode_use_refresh();
  }
  return hidden;
}

void sleep_mode::onSliderValueChanged(float in_value) {
  if (did_click()) return;
  // The template gives the slider a range of 0 to 1, so only the very end wakes the game; 0.99
  // does nothing.
  if (in_value >= 1.0f && is_active_and_enabled()) hide(true);
}

void sleep_mode::refresh_time() {
  const auto now = std::chrono::system_clock::to_time_t(rt().wall_clock_now());
  std::tm local{};
  localtime_r(&now, &local);
  // tm_year counts from 1900 and tm_mon from 0, so 124 and 2 become 2024 and 3.
  set_date(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02d:%02d", local.tm_hour, local.tm_min);
  set_time(buf);
}

// The translated pattern sets the order: {0} is the year, {1} the month, {2} the day. With month 4
// and day 7, "{2}.{1}" gives "7.4".
bool sleep_mode::set_date(int in_year, int in_month, int in_day) {
  if (!txt_date) return false;
  std::string s = lang_mgr::instance().get_text("DATE_FULL");
  if (s.empty()) s = "{0} / {1} / {2}";
  const std::string parts[] = {std::to_string(in_year), std::to_string(in_month), std::to_string(in_day)};
  for (int i = 0; i < 3; ++i) {
    const std::string key = std::string("{").append(std::to_string(i)).append("}");
    // Replaces repeated placeholders too. The loop ends because the inserted text is a plain
    // number and cannot contain the key again.
    for (auto at = s.find(key); at != std::string::npos; at = s.find(key)) s.replace(at, key.size(), parts[i]);
  }
  return util_mgr::instance().set_text(txt_date, s, "");
}

bool sleep_mode::set_time(const std::string& in_str) { return txt_time ? util_mgr::instance().set_text(txt_time, in_str, "") : false; }

bool sleep_mode::set_battery() {
  const engine::input* in = engine::input::find(rt());
  // Without an input service the battery reads as 0, and the clamp keeps gauge and text within 0
  // to 100 percent.
  const float level = std::clamp(in ? in->battery_level() : 0.0f, 0.0f, 1.0f);
  // Both results are taken before they are joined, so a missing gauge does not keep the text from
  // being updated.
  const bool a = set_battery_gauge(level);
  const bool b = set_battery_text(level);
  return a && b;
}

bool sleep_mode::set_battery_text(float in_ratio) {
  if (!txt_battery) return false;
  return util_mgr::instance().set_text(txt_battery, util_mgr::instance().str_percent(in_ratio * 100.0f, true), "");
}

bool sleep_mode::set_battery_gauge(float in_ratio) {
  if (!img_battery_gauge) return false;
  img_battery_gauge->set_fill_amount(in_ratio);
  return true;
}

bool sleep_mode::set_stage() {
  if (!txt_stage) return false;
  // Asked once per opening from set_info; the minute refresh leaves this line alone.
  const int region = ns_seam::ask<sleep_stage_questions>().current_region();
  return util_mgr::instance().set_text(txt_stage, util_mgr::instance().str_num(region), "");
}

void sleep_mode::dispose_unit() {
  if (unit_) rt().destroy(unit_.get());
  unit_.reset();
}

// --- wake slider ------------------------------------------------------------------------------------

void sleep_mode_slider::awake() {
  if (!slider) return;
  // The slider keeps the listener, so it holds a ref and tests it instead of relying on a bare
  // this.
  engine::ref<sleep_mode_slider> self(this);
  slider->on_pointer_released.add_listener([self](float) {
    if (self) self->reset();
  });
}

void sleep_mode_slider::reset() {
  if (slider) slider->set_value(0.0f);
}

// --- template ----------------------------------------------------------------------------------------

void register_sleep_mode_template(engine::runtime& in_rt) {
  in_rt.templates().add(sleep_mode::PATH, [](engine::game_object& root) {
    using engine::ui::anchor_preset;
    namespace f = engine::ui::factory;
    auto* r = engine::ui::ensure_rect_transform(root);
    r->set_anchor_preset(anchor_preset::stretch_all);
    r->set_size_delta({0.0f, 0.0f});
    auto* cover = root.add_component<engine::ui::image>();
    cover->set_sprite(ns_skin::sprite("white"));
    cover->set_color({0.03f, 0.04f, 0.09f, 0.94f});
    auto* p = root.add_component<sleep_mode>();
    p->txt_time = ns_skin::text(root, "txt_time", {anchor_preset::middle_center, {0.0f, 180.0f}, {600.0f, 140.0f}, true}, "",
                                120.0f, ns_skin::paper);
    p->txt_date = ns_skin::text(root, "txt_date", {anchor_preset::middle_center, {0.0f, 80.0f}, {600.0f, 50.0f}, true}, "",
                                32.0f, ns_skin::muted);
    engine::ui::image* frame = ns_skin::panel(root, "battery", {anchor_preset::middle_center, {-40.0f, 0.0f}, {140.0f, 34.0f}, true},
                                              "gauge_frame");
    // On stretched anchors the size delta shrinks the fill by 8 on each axis, so a frame of 140 by
    // 34 holds a fill of 132 by 26. The filled type goes with set_fill_amount in
    // set_battery_gauge.
    p->img_battery_gauge = f::make_image(frame->owner(), "fill", {anchor_preset::stretch_all, {0, 0}, {-8.0f, -8.0f}, true},
                                         ns_skin::sprite("gauge_fill_hp"), engine::color::white(), engine::ui::image_type::filled);
    p->img_battery_gauge->set_fill_method(engine::ui::fill_method::horizontal);
    p->txt_battery = ns_skin::text(root, "txt_battery", {anchor_preset::middle_center, {90.0f, 0.0f}, {110.0f, 40.0f}, true}, "",
                                   26.0f, ns_skin::paper);
    p->obj_unit = &f::make_rect(root, "obj_unit", {anchor_preset::middle_center, {0.0f, -110.0f}, {160.0f, 160.0f}, true})->owner();
    p->txt_stage = ns_skin::text(root, "txt_stage", {anchor_preset::middle_center, {0.0f, -210.0f}, {400.0f, 40.0f}, true}, "",
                                 28.0f, ns_skin::gold);
    // onSliderValueChanged compares with 1.0, so a different maximum here needs the same change
    // there.
    engine::ui::slider* s = f::make_slider(root, "slider_wake", {anchor_preset::bottom_center, {0.0f, 120.0f}, {420.0f, 44.0f}, true},
                                           0.0f, 1.0f, 0.0f, ns_skin::gold);
    auto* wake = s->owner().add_component<sleep_mode_slider>();
    wake->slider = s;
    engine::ref<sleep_mode> pr(p);
    s->on_value_changed.add_listener([pr](float v) {
      if (pr) pr->onSliderValueChanged(v);
    });
  });
}

}  // namespace ns_sleep_mode
