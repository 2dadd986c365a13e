/*
 * Measures how far the screen's shape departs from a reference shape and corrects canvases, bars,
 * insets and the portrait camera accordingly. One persistent settings object computes the ratios
 * and the canvas extent across the layout direction; corrections read them at once if it has
 * initialised, or wait frame by frame until it has. A later remeasure changes only the stored
 * numbers, so a correction must be run again to pick them up. The end of the file holds two
 * separate helpers, one that refreshes a canvas's camera and one that runs a timed full-screen
 * flash.
 */
#include "game/ui/screen/resolution.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/runtime.h"
#include "engine/render/input.h"
#include "engine/render/renderer.h"
#include "game/core/event/game_event_mgr.h"
#include "game/core/log_mgr.h"
#include "game/core/numbers/util_math.h"
#include "game/core/scene_helpers/util_rect_transform.h"
#include "game/core/util_mgr.h"
#include "game/core/game_mgr.h"
#include "game/core/seam/seam.h"
#include "game/ui/services/camera_questions.h"

namespace lib_resolution_checker {

namespace {

// Used only while both are positive, so setting either to zero brings back the real measurement.
int g_override_w = 0, g_override_h = 0;

// Tries the override, then the renderer, then the input's screen size. On false the outputs are
// left untouched. Sizes are not checked here; calc_ratio rejects those below 1.
bool measure_screen(int& w, int& h) {
  if (g_override_w > 0 && g_override_h > 0) {
    w = g_override_w;
    h = g_override_h;
    return true;
  }
  engine::runtime* rt = engine::runtime::current_or_null();
  if (!rt) return false;
  if (auto* r = engine::renderer::find(*rt)) {
    w = r->width();
    h = r->height();
    return true;
  }
  if (auto* in = engine::input::find(*rt)) {
    const engine::vec2 s = in->screen_size();
    w = static_cast<int>(s.x);
    h = static_cast<int>(s.y);
    return true;
  }
  return false;
}

}  // namespace

// --- reference object ------------------------------------------------------------------

void resolution_setting::set_screen_size_override(int in_w, int in_h) {
  g_override_w = in_w;
  g_override_h = in_h;
}

bool resolution_setting::screen_size(int& out_w, int& out_h) { return measure_screen(out_w, out_h); }

// Changes only the type and reference, so the caller has to remeasure after a true result. A
// square screen counts as landscape: 1000x1000 selects 1280x720. A size below 1 returns false and
// changes nothing.
bool resolution_setting::follow_shape(int in_w, int in_h) {
  if (in_w < 1 || in_h < 1) return false;
  const bool portrait = in_h > in_w;
  const type t = portrait ? type::PORTRAIT : type::LANDSCAPE;
  const int x = portrait ? 720 : 1280, y = portrait ? 1280 : 720;
  if (current_type == t && resolution_x == x && resolution_y == y) return false;
  current_type = t;
  resolution_x = x;
  resolution_y = y;
  return true;
}

// The first instance stays. A later one destroys its whole object and returns before init, so it
// never measures or replaces the reference.
void resolution_setting::awake() {
  if (instance_.get() && instance_.get() != this) {
    rt().destroy(&owner());
    return;
  }
  instance_ = engine::ref<resolution_setting>(this);
  rt().dont_destroy_on_load(owner().root());
  init();
}

void resolution_setting::on_destroy() {
  // The comparison matters because a rejected duplicate is destroyed too, and it must not clear
  // the reference to the instance that stays.
  if (instance_.get() == this) instance_ = {};
}

bool resolution_setting::init() {
  if (did_init_) return false;
  // Set before measuring, so a failed measurement still counts as initialised: waiting corrections
  // go ahead, and another try has to come through remeasure.
  did_init_ = true;
  if (!calc_ratio()) return false;
  return calc_ui_resolution();
}

bool resolution_setting::remeasure() {
  if (!did_init_) return init();
  return calc_ratio() && calc_ui_resolution();
}

// Both ratios are the extent along the layout direction over the extent across it, so a current
// ratio below the default means a squatter screen in either layout. Portrait 720x1280 gives a
// default of 1.778; a 1536x2048 screen gives 1.333.
bool resolution_setting::calc_ratio() {
  int w = 0, h = 0;
  if (!screen_size(w, h) || w < 1 || h < 1 || resolution_x < 1 || resolution_y < 1) return false;
  const float fw = static_cast<float>(w), fh = static_cast<float>(h);
  const float rx = static_cast<float>(resolution_x), ry = static_cast<float>(resolution_y);
  if (current_type == type::PORTRAIT) {
    ratio_default_ = ry / rx;
    ratio_current_ = fh / fw;
  } else {
    ratio_default_ = rx / ry;
    ratio_current_ = fw / fh;
  }
  return true;
}

bool resolution_setting::calc_ui_resolution() {
  // Written as a negated comparison so that NaN is refused along with zero, before the division
  // below.
  if (!(ratio_current_ > 0.0f)) return false;
  const float extent = static_cast<float>(current_type == type::PORTRAIT ? resolution_x : resolution_y);
  // The extent across never drops below the reference. On 1536x2048 it is 1.778 / 1.333 * 720 =
  // 960; on 1080x2400 the quotient is 0.8, the maximum lifts it to 1 and the extent stays 720.
  ui_resolution_ = std::max(ratio_default_ / ratio_current_, 1.0f) * extent;
  return true;
}

float resolution_setting::ui_resolution_diff() const {
  if (!did_init_) return 0.0f;
  return ui_resolution_ - static_cast<float>(current_type == type::PORTRAIT ? resolution_x : resolution_y);
}

// --- corrections -------------------------------------------------------------------------

bool correction_base::check_exception() {
  resolution_setting* rs = resolution_setting::instance();
  if (rs && rs->did_init()) {
    check_exception_internal();
    return true;
  }
  start_routine(wait_measured(engine::ref<correction_base>(this)));
  return true;
}

// Static, with a reference in place of this, because the component can be destroyed while the
// routine sleeps. The reference is checked after each wait, before any use. The settings instance
// is fetched anew each frame, since it may appear late.
engine::routine correction_base::wait_measured(engine::ref<correction_base> self) {
  for (;;) {
    co_await engine::next_frame();
    if (!self.get()) co_return;
    resolution_setting* rs = resolution_setting::instance();
    if (rs && rs->did_init()) {
      self->check_exception_internal();
      co_return;
    }
  }
}

namespace {
// Half the extra extent across the layout direction.
float half_extra(const resolution_setting& rs) { return rs.ui_resolution_diff() / 2.0f; }
}  // namespace

// A missing scaler is logged once and not treated as a failure here; the corrections below then
// return false without touching anything.
bool canvas_exception_abstract::init() {
  if (did_init_) return false;
  did_init_ = true;
  scaler_ = engine::ref<engine::ui::canvas_scaler>(owner().get_component<engine::ui::canvas_scaler>());
  if (!scaler_.get()) log_mgr::instance().log_error(TAG(), "canvas scaler is null");
  return true;
}

// Landscape correction: only the reference height changes. With the scaler matching height, a
// 2048x1536 screen gets 960 units, a scale of 1.6, and still shows the full 1280 across.
bool canvas_exception::check_exception_internal() {
  resolution_setting* rs = resolution_setting::instance();
  auto* s = scaler_.get();
  if (!rs || !s || !(rs->ui_resolution() > 0.0f)) return false;
  s->reference_resolution = {s->reference_resolution.x, rs->ui_resolution()};
  return true;
}

// Portrait counterpart, replacing only the reference width. The ui_resolution check keeps a failed
// measurement, which leaves it at zero, out of the scaler.
bool canvas_exception_portrait::check_exception_internal() {
  resolution_setting* rs = resolution_setting::instance();
  auto* s = scaler_.get();
  if (!rs || !s || !(rs->ui_resolution() > 0.0f)) return false;
  s->reference_resolution = {rs->ui_resolution(), s->reference_resolution.y};
  return true;
}

// The canvas's own reference resolution picks the layout, not the screen. The scaler is set to
// match the side that the correction adjusts: width (0) in portrait, height (1) in landscape.
// Matching the other side would leave the corrected extent without effect on the scale.
correction_base* fit_canvas(engine::game_object& in_canvas) {
  auto* s = in_canvas.get_component<engine::ui::canvas_scaler>();
  if (!s) return nullptr;
  const bool portrait = s->reference_resolution.y > s->reference_resolution.x;
  s->match_mode = engine::ui::screen_match_mode::match_width_or_height;
  s->match_width_or_height = portrait ? 0.0f : 1.0f;
  if (portrait) return in_canvas.add_component<canvas_exception_portrait>();
  return in_canvas.add_component<canvas_exception>();
}

void canvas_resolution_low_abstract::awake() {
  rt().dont_destroy_on_load(owner().root());
  init();
  check_exception();
}

bool canvas_resolution_low_abstract::init() {
  if (did_init_) return false;
  did_init_ = true;
  return true;
}

bool canvas_resolution_low_abstract::check_exception_internal() {
  resolution_setting* rs = resolution_setting::instance();
  if (!rs) return false;
  // These bars have a use only on a low screen, so on others the whole object goes. A later change
  // to a low screen will not bring it back.
  if (!rs->did_init() || !rs->is_resolution_low()) {
    rt().destroy(&owner());
    return false;
  }
  if (!engine::ui::rect_of(&owner())) return false;
  return set_size(half_extra(*rs));
}

// Gives each bar a height of half the extra extent and keeps its width, with a negative width
// raised to 0. On 2048x1536 that is (960 - 720) / 2 = 120 per bar. Either bar may be unset; the
// result is true if at least one was sized.
bool canvas_resolution_low::set_size(float in_value) {
  auto& u = util_rect_transform::instance();
  bool done = false;
  for (auto* r : {rect_transform_top.get(), rect_transform_btm.get()}) {
    if (!r) continue;
    u.set_size(r, u.get_width(r) > 0.0f ? u.get_width(r) : 0.0f, in_value);
    done = true;
  }
  return done;
}

// The same for side bars in portrait: the width is set and the height kept.
bool canvas_resolution_low_portrait::set_size(float in_value) {
  auto& u = util_rect_transform::instance();
  bool done = false;
  for (auto* r : {rect_transform_left.get(), rect_transform_right.get()}) {
    if (!r) continue;
    u.set_size(r, in_value, u.get_height(r) > 0.0f ? u.get_height(r) : 0.0f);
    done = true;
  }
  return done;
}

bool ui_resizer_resolution_low_abstract::init() {
  if (did_init_) return false;
  did_init_ = true;
  return true;
}

engine::ui::rect_transform* ui_resizer_resolution_low_abstract::rect_transform() const {
  return engine::ui::rect_of(&owner());
}

// Can be run again after a remeasure. The inset_ flag records that this component has applied
// insets, so only then are they put back to zero; an element that has only met screens that are
// not low keeps its own margins.
bool ui_resizer_resolution_low_abstract::check_exception_internal() {
  resolution_setting* rs = resolution_setting::instance();
  if (!rs) return false;
  if (!rs->is_resolution_low()) {
    // Fitted again to a screen that is no longer low: the insets go.
    if (inset_) set_size(0.0f);
    inset_ = false;
    return false;
  }
  inset_ = true;
  return set_size(half_extra(*rs));
}

// Equal insets bring a fully stretched element back to the reference height: 960 - 2 * 120 = 720.
bool ui_resizer_resolution_low::set_size(float in_value) {
  auto* r = rect_transform();
  if (!r) return false;
  auto& u = util_rect_transform::instance();
  u.set_top(r, in_value);
  u.set_bottom(r, in_value);
  return true;
}

bool ui_resizer_resolution_low_portrait::set_size(float in_value) {
  auto* r = rect_transform();
  if (!r) return false;
  auto& u = util_rect_transform::instance();
  u.set_left(r, in_value);
  u.set_right(r, in_value);
  return true;
}

// The camera's size is recorded before the check because the correction scales from it. Nothing is
// recorded when a size has already been set elsewhere, and the check then declines too.
void camera_exception_portrait::awake() {
  auto& s = ns_seam::ask<ns_ui::camera_size_questions>();
  if (!s.did_set_orthographic_size()) {
    if (engine::camera* cam = engine::camera::main(rt())) {
      camera_size_default_ = cam->orthographic_size;
      s.set_orthographic_size_default(camera_size_default_);
    }
  }
  check_exception();
}

bool camera_exception_portrait::check_exception_internal() {
  resolution_setting* rs = resolution_setting::instance();
  auto& s = ns_seam::ask<ns_ui::camera_size_questions>();
  if (!rs) return false;
  if (s.did_set_orthographic_size()) return false;
  const float cur = rs->ratio_current(), def = rs->ratio_default();
  if (!(cur > 0.0f) || !(def > 0.0f)) return false;
  // The camera manager now counts its size as set.
  s.set_orthographic_size_default(camera_size_default_);
  // With letterboxing on, a squatter screen keeps the default camera size; only taller ones go on
  // to be scaled.
  if (cur < def && use_letter_box) return true;
  const float larger = std::max(std::fabs(cur), std::fabs(def));
  // The tolerance is relative to the larger ratio, about 1.8e-6 at 1.778, so float rounding alone
  // does not resize the camera. The second term keeps it above zero for tiny values.
  const float eps = std::max(1e-6f * larger, std::numeric_limits<float>::denorm_min() * 8.0f);
  if (std::fabs(cur - def) < eps) return true;
  // Orthographic size is half the visible height, so scaling it by the ratio keeps the visible
  // width constant. With a default size of 5, a 1080x2400 screen gives 2.222 / 1.778 * 5 = 6.25.
  const float size = cur / def * camera_size_default_;
  if (engine::camera* cam = engine::camera::main(rt())) cam->orthographic_size = size;
  s.set_orthographic_size_default(size);
  return true;
}

}  // namespace lib_resolution_checker

// --- canvas camera and flash overlay -------------------------------------------------

bool canvas_camera::refresh() { return util_mgr::instance().refresh_camera(canvas.get()); }

// The base class decides first; if it returns false, no listener is added. remove_event mirrors
// this with the same object and method pair.
bool canvas_camera::add_event() {
  if (!SceneObjectCustomCallback::add_event()) return false;
  game_event_mgr::instance().event_camera_refresh.add(this, &canvas_camera::refresh);
  return true;
}

bool canvas_camera::remove_event() {
  if (!SceneObjectCustomCallback::remove_event()) return false;
  game_event_mgr::instance().event_camera_refresh.remove(this, &canvas_camera::refresh);
  return true;
}

void canvas_bright::awake() {
  if (instance_.get() && instance_.get() != this) {
    rt().destroy(&owner());
    return;
  }
  instance_ = engine::ref<canvas_bright>(this);
  rt().dont_destroy_on_load(owner().root());
}

void canvas_bright::on_destroy() {
  if (instance_.get() == this) instance_ = {};
}

// Starting during a running flash restarts it from the fade-in with the new durations. Without an
// image it returns false and changes nothing.
bool canvas_bright::start(float in_show_sec, float in_delay_sec, float in_hide_sec) {
  if (!img.get()) return false;
  // This canvas survives scene loads while the main camera may not, so the camera is refreshed at
  // every start.
  util_mgr::instance().refresh_camera(canvas.get());
  show_sec_ = in_show_sec;
  delay_sec_ = in_delay_sec;
  hide_sec_ = in_hide_sec;
  img->owner().set_active(true);
  state_ = state::SHOW;
  current_sec_ = 0.0f;
  return true;
}

bool canvas_bright::stop() {
  if (auto* i = img.get()) i->owner().set_active(false);
  state_ = state::NONE;
  return true;
}

// Steps through show, delay and hide, one state per update. Each change sets the timer to zero and
// drops the overshoot, so even a zero delay takes one update. With start(0.5, 0.25, 0.5) and steps
// of 0.125 the flash lasts 4 + 2 + 4 = 10 updates.
void canvas_bright::update() {
  auto* i = img.get();
  if (!i) return;
  const float dt = game_mgr::instance().time_elapsed();
  auto& m = util_math::instance();
  auto& u = util_mgr::instance();
  switch (state_) {
    case state::SHOW:
      current_sec_ += dt;
      u.set_alpha_ui(i, m.interpolate(0.0f, 1.0f, 0.0f, show_sec_, current_sec_));
      if (current_sec_ >= show_sec_) {
        state_ = state::DELAY;
        current_sec_ = 0.0f;
      }
      break;
    case state::DELAY:
      current_sec_ += dt;
      if (current_sec_ >= delay_sec_) {
        state_ = state::HIDE;
        current_sec_ = 0.0f;
      }
      break;
    case state::HIDE:
      current_sec_ += dt;
      u.set_alpha_ui(i, m.interpolate(1.0f, 0.0f, 0.0f, hide_sec_, current_sec_));
      // stop hides the image and returns the state to NONE, so later updates fall through to the
      // default case.
      if (current_sec_ >= hide_sec_) stop();
      break;
    default: break;
  }
}
