/*
 * Keeps interface elements clear of screen cutouts and handles the choice between vertical and
 * horizontal mode. safe_area_mgr converts the device's safe area into canvas units and caches the
 * offsets; each position_resizer records its original placement and shifts it by them.
 * orientation_checker polls the device once a second and broadcasts a turn through the manager's
 * refresh event, which the resizers listen to. btn_orientation is separate: it shows the current
 * mode and, after two popups, switches it and restarts through the init scene.
 */
#include "game/core/scene/scene_questions.h"
#include "game/core/seam/seam.h"
#include "game/ui/safe_area/safe_area.h"

#include "engine/core/runtime.h"
#include "engine/render/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/core/event/game_event_mgr.h"
#include "game/core/game_mgr.h"
#include "game/core/lang/lang_mgr.h"
#include "game/core/scene_helpers/util_rect_transform.h"
#include "game/core/settings/layout_questions.h"
#include "game/core/util_mgr.h"
#include "game/ui/popup/popup_mgr.h"

namespace lib_safe_area {

namespace {

bool is_iphone_player() {
  const engine::runtime* rt = engine::runtime::current_or_null();
  return rt && rt->device().os == "iOS";
}

const engine::input* device_input() {
  const engine::runtime* rt = engine::runtime::current_or_null();
  return rt ? engine::input::find(*rt) : nullptr;
}

// Portrait stands in when there is no runtime or input.
orientation screen_orientation_now() {
  const engine::input* in = device_input();
  return in ? in->orientation() : orientation::portrait;
}

}  // namespace

// --- offsets ------------------------------------------------------------------------------

safe_area_mgr& safe_area_mgr::instance() {
  static safe_area_mgr inst;
  return inst;
}

// An installed reference_source_ takes precedence over the scene. Otherwise the first canvas
// scaler that scales with screen size supplies the value. An empty result means no such canvas
// exists yet; init() and the resizers treat that as a reason to wait.
std::optional<engine::vec2> safe_area_mgr::reference_resolution() const {
  if (reference_source_) return reference_source_();
  const engine::runtime* rt = engine::runtime::current_or_null();
  if (!rt) return std::nullopt;
  for (auto* scaler : rt->find_components<engine::ui::canvas_scaler>())
    if (scaler->ui_scale_mode == engine::ui::scale_mode::scale_with_screen_size) return scaler->reference_resolution;
  return std::nullopt;
}

// The 0 returned without a reference resolution falls below calc_offset's minimum of 1, so no
// scale is built from it.
float safe_area_mgr::calc_base_width() const {
  const auto r = reference_resolution();
  return r ? r->x : 0.0f;
}
float safe_area_mgr::calc_base_height() const {
  const auto r = reference_resolution();
  return r ? r->y : 0.0f;
}

bool safe_area_mgr::is_enable_bottom() const { return is_iphone_player(); }

// The offset getters initialise on first use, so callers need no set-up call.
float safe_area_mgr::offset_x() {
  init();
  return offset_x_;
}
float safe_area_mgr::offset_top() {
  init();
  return offset_top_;
}
float safe_area_mgr::offset_btm() {
  init();
  return offset_btm_;
}
float safe_area_mgr::offset_ratio_btm() {
  init();
  return offset_ratio_btm_;
}

// Without a reference resolution did_init_ stays false, and the next getter tries again. Once it
// is set, the cached offsets stay until reset(), even the zeros left when calc_offset fails.
bool safe_area_mgr::init() {
  if (did_init_ || !reference_resolution()) return false;
  offset_x_ = offset_top_ = offset_btm_ = offset_ratio_btm_ = 0.0f;
  did_init_ = true;
  calc_offset();
  return true;
}

// Recomputes at once, whether or not init() has run. Zeroing first keeps old offsets from
// surviving a failed calculation.
bool safe_area_mgr::reset() {
  offset_x_ = offset_top_ = offset_btm_ = offset_ratio_btm_ = 0.0f;
  did_init_ = true;
  calc_offset();
  return true;
}

// Offsets come out zero or negative, in canvas units. With a reference width of 1080, a 540 x 1200
// screen and a safe area at y 40 of height 1130, the scale is 2 and the insets are 40 and 30,
// giving a top offset of -80, a bottom offset of -60 and a bottom ratio of 30 / 1200 = 0.025.
bool safe_area_mgr::calc_offset() {
  const engine::input* in = device_input();
  if (!in) return false;
  const engine::vec2 screen = in->screen_size();
  const float base_width = calc_base_width();
  // Guards the divisions by the screen size below; written as a negated comparison, the test also
  // rejects NaN.
  if (!(screen.x > 0.0f) || !(screen.y > 0.0f) || base_width < 1.0f) return false;
  const float scale = base_width / screen.x;
  // The engine measures the safe area from the top edge; the insets follow.
  const engine::rect safe = in->safe_area();
  const float safe_bottom = screen.y - (safe.y + safe.h);  // from the bottom edge
  const float inset_top = screen.y - (safe_bottom + safe.h);
  const float inset_btm = safe_bottom;
  offset_top_ = -inset_top * scale;
  offset_btm_ = -inset_btm * scale;
  offset_ratio_btm_ = inset_btm / screen.y;
  // On iOS only part of each inset is used: the example's -80 becomes -65.6, -60 becomes -24 and
  // the ratio 0.025 becomes 0.01.
  if (is_iphone_player()) {
    offset_top_ *= 0.82f;
    offset_btm_ *= 0.4f;
    offset_ratio_btm_ *= 0.4f;
  }
  return true;
}

bool safe_area_mgr::dispatch_refresh(orientation in_orientaion) { return event_refresh.raise(in_orientaion); }

// --- resizer --------------------------------------------------------------------------------

void position_resizer::awake() {
  add_event();
  // The original placement must be recorded before refresh(), because apply() works from the
  // recorded values.
  set_default_pos();
  refresh();
}

void position_resizer::on_enable() {
  SceneObjectCustomCallback::on_enable();
  // onRefresh skips inactive objects, so an orientation change missed in the meantime is caught up
  // here. Before awake() has recorded the placement there is nothing to work from.
  if (recorded_) refresh();
}

bool position_resizer::add_event() {
  if (!SceneObjectCustomCallback::add_event()) return false;
  safe_area_mgr::instance().event_refresh.add(this, &position_resizer::onRefresh);
  return true;
}

bool position_resizer::remove_event() {
  if (!SceneObjectCustomCallback::remove_event()) return false;
  safe_area_mgr::instance().event_refresh.remove(this, &position_resizer::onRefresh);
  return true;
}

void position_resizer::set_default_pos() {
  auto* r = engine::ui::rect_of(&owner());
  if (!r) return;
  default_pos_ = r->anchored_position();
  default_offset_max_ = r->offset_max();
  default_offset_min_ = r->offset_min();
  recorded_ = true;
}

bool position_resizer::refresh() { return refresh(screen_orientation_now()); }

bool position_resizer::refresh(orientation in_orientation) {
  // Drops an adjustment that is still waiting, so an older orientation cannot be applied after a
  // newer one.
  if (routine_) stop_routine(routine_);
  routine_ = start_routine(adjust(in_orientation));
  return true;
}

void position_resizer::onRefresh(orientation in_orientation) {
  if (util_mgr::instance().is_active(this)) refresh(in_orientation);
}

engine::routine position_resizer::adjust(orientation in_orientation) {
  // The offsets need the reference resolution: wait for it up to 5 s.
  for (int waits = 0; !safe_area_mgr::instance().reference_resolution(); ++waits) {
    // After 50 waits of 0.1 s the routine gives up and leaves the placement as it is; a later
    // refresh starts a new wait.
    if (waits >= 50) co_return;
    co_await engine::wait_realtime(0.1);
  }
  apply(in_orientation);
}

// Insets apply in portrait only. The offsets are zero or negative, so their signs differ by edge:
// with -80 and -60, TOP moves down by 80, BOTTOM moves up by 60, and STRETCH_V passes both as
// positive insets. The bottom edge moves only where is_enable_bottom() holds, that is on iOS.
void position_resizer::apply(orientation in_orientation) {
  auto& area = safe_area_mgr::instance();
  if (in_orientation == orientation::portrait) {
    switch (current_dir) {
      case dir::STRETCH_V:
        set_top(-area.offset_top());
        if (area.is_enable_bottom()) set_bottom(-area.offset_btm());
        return;
      case dir::TOP: set_pos(0.0f, area.offset_top()); return;
      case dir::BOTTOM:
        if (area.is_enable_bottom()) set_pos(0.0f, -area.offset_btm());
        return;
      default: set_pos(0.0f, 0.0f); return;
    }
  }
  set_pos(0.0f, 0.0f);
}

// Adds to the recorded position rather than the current one, so repeated refreshes do not
// accumulate: a default y of -20 with an offset of -80 gives -100 every time.
void position_resizer::set_pos(float in_diff_pos_x, float in_diff_pos_y) {
  if (auto* r = engine::ui::rect_of(&owner())) r->set_anchored_position(default_pos_ + engine::vec2{in_diff_pos_x, in_diff_pos_y});
}

// The sign is turned because offset_max.y is negative when the edge lies inside its anchor: a
// recorded -10 with an inset of 80 gives 90.
void position_resizer::set_top(float in_diff_pos) {
  // The upper edge comes down by the inset.
  if (auto* r = engine::ui::rect_of(&owner())) util_rect_transform::instance().set_top(r, -(default_offset_max_.y - in_diff_pos));
}

// No sign change here: a recorded offset_min.y of 10 with an inset of 60 gives 70.
void position_resizer::set_bottom(float in_diff_pos) {
  // The lower edge goes up by the inset.
  if (auto* r = engine::ui::rect_of(&owner())) util_rect_transform::instance().set_bottom(r, default_offset_min_.y + in_diff_pos);
}

// --- orientation watch ------------------------------------------------------------------------

bool orientation_checker::is_proper_orientation_portrait(orientation o) const {
  return o == orientation::portrait || o == orientation::portrait_upside_down;
}
bool orientation_checker::is_proper_orientaion_landscape(orientation o) const {
  return o == orientation::landscape_left || o == orientation::landscape_right;
}
// Accepts both directions of the default's family. With a portrait default, upside-down portrait
// passes and either landscape is ignored.
bool orientation_checker::is_proper_orientation(orientation o) const {
  return default_orientation == orientation::portrait ? is_proper_orientation_portrait(o)
                                                      : is_proper_orientaion_landscape(o);
}

// Folds each family onto one value, so is_proper_orientation needs to compare with portrait alone.
void orientation_checker::check_exception() {
  if (default_orientation == orientation::portrait_upside_down) default_orientation = orientation::portrait;
  if (default_orientation == orientation::landscape_right) default_orientation = orientation::landscape_left;
}

// Outlives scene changes, so the polling goes on for the whole game. Tracking begins from the
// default, not the device's state: a device held in landscape_right with a landscape_left default
// triggers a refresh at the first check.
void orientation_checker::start() {
  rt().dont_destroy_on_load(&owner());
  check_exception();
  current_orientation_ = default_orientation;
  // The reference is a parameter, not a capture: parameters are copied into the coroutine's frame,
  // while captures would die with the temporary lambda at the first suspension.
  start_routine([](engine::ref<orientation_checker> self) -> engine::routine {
    while (true) {
      co_await engine::wait_realtime(1.0);
      // The checker may have been destroyed during the wait.
      if (!self) co_return;
      const orientation now = screen_orientation_now();
      // An orientation of the other family does not update the remembered one, so turning away and
      // back raises no refresh.
      if (now == self->current_orientation_ || !self->is_proper_orientation(now)) continue;
      self->current_orientation_ = now;
      safe_area_mgr::instance().dispatch_refresh(now);
      game_event_mgr::instance().dispatch_tween_default_pos_refresh();
    }
  }(engine::ref<orientation_checker>(this)));
}

}  // namespace lib_safe_area

// --- orientation button ---------------------------------------------------------------------------

namespace ns_etc {

void btn_orientation::awake() {
  init();
  add_event();
}

// Runs once, so the click listener is not added twice. The listener holds a checked reference
// because the click may arrive after this object is gone.
bool btn_orientation::init() {
  if (did_init_) return false;
  did_init_ = true;
  if (btn) {
    engine::ref<btn_orientation> self(this);
    btn->on_click.add_listener([self] {
      if (self) self->onClick();
    });
  }
  refresh();
  return true;
}

bool btn_orientation::add_event() {
  if (!SceneObjectCustomCallback::add_event()) return false;
  auto& bus = game_event_mgr::instance();
  bus.event_lang_load_succ.add(this, &btn_orientation::on_lang_or_orientation);
  bus.event_orientation_refresh.add(this, &btn_orientation::on_lang_or_orientation);
  return true;
}

bool btn_orientation::remove_event() {
  if (!SceneObjectCustomCallback::remove_event()) return false;
  auto& bus = game_event_mgr::instance();
  bus.event_lang_load_succ.remove(this, &btn_orientation::on_lang_or_orientation);
  bus.event_orientation_refresh.remove(this, &btn_orientation::on_lang_or_orientation);
  return true;
}

void btn_orientation::on_lang_or_orientation() {
  if (util_mgr::instance().is_active(this)) refresh();
}

// The button exists for mobile only and hides itself elsewhere. Its label names the current mode,
// not the one a click would lead to.
void btn_orientation::refresh() {
  auto& gm = game_mgr::instance();
  if (!gm.is_mobile()) {
    owner().set_active(false);
    return;
  }
  owner().set_active(true);
  util_mgr::instance().set_text(label, lang_mgr::instance().get_text(gm.is_mode_horizontal() ? "HORIZONTAL" : "VERTICAL"), "");
}

// Asks before changing anything. In horizontal mode the last line of the text reads as the
// HORIZONTAL text, an arrow, then the VERTICAL text. Only the ok callback is set, so cancelling
// has no effect here.
void btn_orientation::onClick() {
  game_mgr::instance().btn_click(true, false);
  auto& lm = lang_mgr::instance();
  const bool horizontal = game_mgr::instance().is_mode_horizontal();
  const std::string now = lm.get_text(horizontal ? "HORIZONTAL" : "VERTICAL");
  const std::string other = lm.get_text(horizontal ? "VERTICAL" : "HORIZONTAL");
  const std::string desc = lm.get_text("ORIENTATION_CHANGE_CONFIRM") + "\n\n" + now + " -> " + other;
  engine::ref<btn_orientation> self(this);
  ns_popup::popup_mgr::instance().show_common_popup(
      lm.get_text("ORIENTATION_CHANGE"), desc,
      [self](const obj_list& l) {
        if (self) self->onChange(l);
      },
      nullptr, nullptr, nullptr, true, true);
}

void btn_orientation::onChange(const obj_list& /*in_obj_list*/) {
  // The mode is switched before the restart notice appears, so dismissing that notice does not
  // take the switch back.
  ns_seam::ask<ns_setting::layout_questions>().set_mode_horizontal(!game_mgr::instance().is_mode_horizontal());
  auto& lm = lang_mgr::instance();
  engine::ref<btn_orientation> self(this);
  ns_popup::popup_mgr::instance().show_common_popup(
      lm.get_text("ORIENTATION_CHANGE"), lm.get_text("APP_RESTART_NOTI"),
      [self](const obj_list& l) {
        if (self) self->onRestart(l);
      },
      nullptr, nullptr, nullptr, true, false);
}

void btn_orientation::onRestart(const obj_list& /*in_obj_list*/) {
  // The game starts again through the init scene.
  ns_seam::ask<ns_scene::scene_questions>().change_scene(ns_scene::scene_enum::index::INIT, true, true, true, false);
}

}  // namespace ns_etc
