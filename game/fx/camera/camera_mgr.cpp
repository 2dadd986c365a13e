/*
 * Drives the main camera from one shared instance: shaking it, putting it back at rest, measuring
 * what it shows and raising move events. A shake request is checked, perhaps delayed, checked
 * again and then run as a tween on the camera's parent; both its completion and a stop lead to
 * reset_camera_pos. The parent handle and the shake tween are kept between calls, while the camera
 * is looked up through the current runtime each time, so without one its position reads as 0. The
 * parent must have been found before shakes or stop_tween have an effect.
 */
#include "game/fx/camera/camera_mgr.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/runtime.h"
#include "engine/ui/rect_transform.h"
#include "game/core/game_mgr.h"
#include "game/ui/popup/popup_mgr.h"

namespace ns_camera {

namespace {

// The engine's approximate equality with 0.
bool is_zero(float v) { return std::fabs(v) < 8.0f * std::numeric_limits<float>::denorm_min(); }

engine::runtime* rt_or_null() { return engine::runtime::current_or_null(); }

}  // namespace

camera_mgr& camera_mgr::instance() {
  static camera_mgr inst;
  return inst;
}

// The lookup fails quietly when no runtime exists yet; set_camera_parent or re_init can then be
// called later.
camera_mgr::camera_mgr() { set_camera_parent(); }

// --- the parent ------------------------------------------------------------------

void camera_mgr::re_init() {
  // stop_tween returns early without the parent, so the handle may be dropped only after it has
  // run.
  stop_tween();
  obj_camera_parent_.reset();
  set_camera_parent();
}

void camera_mgr::reset() {
  stop_tween();
  obj_camera_parent_.reset();
}

bool camera_mgr::set_camera_parent() {
  // A live handle is kept without a new search; to take another tagged object, go through re_init,
  // which clears the handle first.
  if (obj_camera_parent_) return true;
  engine::runtime* rt = rt_or_null();
  if (!rt) return false;
  obj_camera_parent_ = engine::ref<engine::game_object>(rt->find_with_tag(TAG_CAMERA_PARENT));
  return static_cast<bool>(obj_camera_parent_);
}

// --- shake -----------------------------------------------------------------------

bool camera_mgr::can_shake(float in_amount, float in_time) const {
  if (!obj_camera_parent_) return false;
  if (in_amount <= 0.0f || in_time <= 0.0f) return false;
  return !ns_popup::popup_mgr::instance().is_show_anything();
}

// For a delayed request, true means that it was scheduled, not that a shake will follow: can_shake
// runs again when the delay ends and may refuse, for example because a popup has opened meanwhile.
// A shake already running is stopped at once, not when the delayed one starts.
bool camera_mgr::shake(float in_amount, float in_time, int in_vibrato, float in_delay) {
  if (!can_shake(in_amount, in_time)) return false;
  stop_shake();
  if (in_delay > 0.0f) {
    // Real time: game speed and pause do not hold it back. The call is not
    // kept: a later stop leaves it pending, and it checks again when due.
    auto t = engine::tween::delayed_call(in_delay, [this, in_amount, in_time, in_vibrato] {
      do_shake_internal(in_amount, in_time, in_vibrato);
    });
    if (t) t->set_ignore_time_scale(true);
    return true;
  }
  do_shake_internal(in_amount, in_time, in_vibrato);
  return true;
}

bool camera_mgr::do_shake_internal(float in_amount, float in_time, int in_vibrato) {
  if (!can_shake(in_amount, in_time)) return false;
  // Out-of-range values are trimmed, not refused: an amount of 3 shakes with strength 2, a vibrato
  // of 5 becomes 10 and one of 900 becomes 500. The z strength is 0, so depth is left alone.
  const float strength = std::clamp(in_amount, 0.0f, SHAKE_STRENGTH_MAX);
  const int vibrato = std::clamp(in_vibrato, SHAKE_VIBRATO_MIN, SHAKE_VIBRATO_MAX);
  // A running shake (a delayed one that came due over another) ends first.
  if (tweener_shake_ && tweener_shake_->is_active()) tweener_shake_->kill(false);
  tweener_shake_ = engine::tween::shake_position(obj_camera_parent_.get(), in_time, {strength, strength, 0.0f},
                                                 vibrato, SHAKE_RANDOMNESS, true);
  if (!tweener_shake_) return false;
  tweener_shake_->on_complete([this] { reset_camera_pos(); });
  return true;
}

bool camera_mgr::is_shake_ing() const { return tweener_shake_ && tweener_shake_->is_active(); }

bool camera_mgr::stop_shake() {
  // The pointer is still held after a shake has run out, so the first call afterwards resets the
  // camera once more and returns true; is_shake_ing tells whether one is active.
  if (!tweener_shake_) return false;
  if (tweener_shake_->is_active()) tweener_shake_->kill(false);
  tweener_shake_.reset();
  reset_camera_pos();
  return true;
}

bool camera_mgr::stop_tween() {
  if (!obj_camera_parent_) return false;
  if (engine::camera* c = camera()) {
    // This ends tweens on the camera object itself. The shake targets the parent and is therefore
    // stopped separately below.
    if (engine::runtime* rt = rt_or_null()) engine::tween_manager::of(*rt).kill_target(&c->owner());
  }
  stop_shake();
  // stop_shake resets the position only when it held a tween, so this call covers a camera that
  // was moved without any shake.
  reset_camera_pos();
  return true;
}

void camera_mgr::reset_camera_pos() {
  // The parent first: the camera's world x is then measured from rest.
  if (engine::game_object* parent = obj_camera_parent_.get()) parent->transform().set_local_position({0.0f, 0.0f, 0.0f});
  if (engine::camera* c = camera()) {
    engine::vec3 p = c->owner().transform().position();
    // Only x returns to 0; y and z keep the values just read.
    p.x = 0.0f;
    c->owner().transform().set_position(p);
  }
}

// --- move events -----------------------------------------------------------------

bool camera_mgr::dispatch_move(float in_move_elapsed, float in_duration, float in_delay, engine::ease in_ease,
                               bool in_is_scroll_auto_after_complete) {
  // The threshold is around 1e-44, so in practice only a distance of exactly 0 is dropped; a tiny
  // move such as 0.0001 is still raised.
  if (is_zero(in_move_elapsed)) return false;
  return event_move.raise(in_move_elapsed, in_duration, in_delay, in_ease, in_is_scroll_auto_after_complete);
}

bool camera_mgr::dispatch_move_yoyo(float in_move_elapsed, float in_time_go, float in_time_ready, float in_time_back) {
  if (is_zero(in_move_elapsed)) return false;
  return event_move_yoyo.raise(in_move_elapsed, in_time_go, in_time_ready, in_time_back);
}

// --- geometry ----------------------------------------------------------------------

float camera_mgr::calc_height_half(const engine::camera* in_camera) {
  return in_camera ? in_camera->orthographic_size : 0.0f;
}
float camera_mgr::calc_height(const engine::camera* in_camera) { return calc_height_half(in_camera) * 2.0f; }
float camera_mgr::calc_width_half(const engine::camera* in_camera) {
  return in_camera ? in_camera->aspect() * in_camera->orthographic_size : 0.0f;
}
float camera_mgr::calc_width(const engine::camera* in_camera) { return calc_width_half(in_camera) * 2.0f; }

std::optional<lib_area::rect> camera_mgr::make_rect(const engine::camera* in_camera) {
  if (!in_camera) return std::nullopt;
  // The local position leaves out the parent's offset, so the rectangle holds still during a
  // shake. With size 5.5, aspect 2 and the camera at (1, 0), it spans -10 to 12 across and -5.5 to
  // 5.5 upwards.
  const engine::vec3 p = in_camera->owner().transform().local_position();
  const float hw = in_camera->aspect() * in_camera->orthographic_size;
  const float hh = in_camera->orthographic_size;
  return lib_area::rect(p.x - hw, p.x + hw, p.y + hh, p.y - hh);
}

float camera_mgr::calc_camera_btm(const engine::camera* in_camera) {
  auto r = make_rect(in_camera);
  return r ? r->bottom() : 0.0f;
}

engine::vec2 camera_mgr::screen_size() const {
  if (engine::camera* c = camera()) return c->target_size();
  // Without a camera, a 16:9 size stands in, so calc_size still has a usable aspect ratio.
  return {1280.0f, 720.0f};
}

float camera_mgr::calc_size(float in_width) const {
  if (in_width < 1.0f) return 0.0f;
  const engine::vec2 s = screen_size();
  if (s.y <= 0.0f) return 0.0f;
  // Width divided by aspect gives the visible height, and the orthographic size is half of that: a
  // width of 16 at 1280 by 720 gives 9, then 4.5.
  return in_width / (s.x / s.y) * 0.5f;
}

namespace {

// Measures the distance between two viewport points in the local units of a UI rectangle, by
// taking them through world and screen space first. A failed conversion gives 0, and the absolute
// difference makes the order of the points irrelevant.
float view_extent_ui(const engine::ui::rect_transform* in_rt, const engine::camera* in_camera, engine::vec3 a,
                     engine::vec3 b, bool in_x) {
  if (!in_rt || !in_camera) return 0.0f;
  const engine::vec3 sa = in_camera->world_to_screen_point(in_camera->viewport_to_world_point(a));
  const engine::vec3 sb = in_camera->world_to_screen_point(in_camera->viewport_to_world_point(b));
  engine::vec2 la, lb;
  if (!engine::ui::screen_point_to_local_point_in_rectangle(*in_rt, sa.xy(), la)) return 0.0f;
  if (!engine::ui::screen_point_to_local_point_in_rectangle(*in_rt, sb.xy(), lb)) return 0.0f;
  return in_x ? std::fabs(la.x - lb.x) : std::fabs(la.y - lb.y);
}

}  // namespace

float camera_mgr::calc_width_ui(const engine::ui::rect_transform* in_rt, const engine::camera* in_camera) const {
  return view_extent_ui(in_rt, in_camera, {0.0f, 0.5f, 0.0f}, {1.0f, 0.5f, 0.0f}, true);
}
float camera_mgr::calc_width_ui(const engine::ui::rect_transform* in_rt) const { return calc_width_ui(in_rt, camera()); }
float camera_mgr::calc_height_ui(const engine::ui::rect_transform* in_rt, const engine::camera* in_camera) const {
  return view_extent_ui(in_rt, in_camera, {0.5f, 1.0f, 0.0f}, {0.5f, 0.0f, 0.0f}, false);
}
float camera_mgr::calc_height_ui(const engine::ui::rect_transform* in_rt) const {
  return calc_height_ui(in_rt, camera());
}

// --- the main camera ----------------------------------------------------------------

engine::camera* camera_mgr::camera() const {
  engine::runtime* rt = rt_or_null();
  return rt ? engine::camera::main(*rt) : nullptr;
}

// A result of 0 can mean a missing camera as well as an edge at 0, here and in the three getters
// below; camera_rect tells the two apart by being empty.
float camera_mgr::camera_left() const {
  auto r = camera_rect();
  return r ? r->left() : 0.0f;
}
float camera_mgr::camera_right() const {
  auto r = camera_rect();
  return r ? r->right() : 0.0f;
}
float camera_mgr::camera_top() const {
  auto r = camera_rect();
  return r ? r->top() : 0.0f;
}
float camera_mgr::camera_bottom() const {
  auto r = camera_rect();
  return r ? r->bottom() : 0.0f;
}

float camera_mgr::camera_x() const {
  engine::camera* c = camera();
  return c ? c->owner().transform().position().x : 0.0f;
}
void camera_mgr::set_camera_x(float v) {
  if (engine::camera* c = camera()) {
    // The whole position is read and written back so that the other two axes survive the change.
    engine::vec3 p = c->owner().transform().position();
    p.x = v;
    c->owner().transform().set_position(p);
  }
}
float camera_mgr::camera_y() const {
  engine::camera* c = camera();
  return c ? c->owner().transform().position().y : 0.0f;
}
void camera_mgr::set_camera_y(float v) {
  if (engine::camera* c = camera()) {
    engine::vec3 p = c->owner().transform().position();
    p.y = v;
    c->owner().transform().set_position(p);
  }
}
float camera_mgr::camera_local_x() const {
  engine::camera* c = camera();
  return c ? c->owner().transform().local_position().x : 0.0f;
}
// Sets x relative to the parent, whose own offset still counts towards where the camera ends up in
// the world.
void camera_mgr::set_camera_local_x(float v) {
  if (engine::camera* c = camera()) {
    engine::vec3 p = c->owner().transform().local_position();
    p.x = v;
    c->owner().transform().set_local_position(p);
  }
}
float camera_mgr::camera_local_y() const {
  engine::camera* c = camera();
  return c ? c->owner().transform().local_position().y : 0.0f;
}
void camera_mgr::set_camera_local_y(float v) {
  if (engine::camera* c = camera()) {
    engine::vec3 p = c->owner().transform().local_position();
    p.y = v;
    c->owner().transform().set_local_position(p);
  }
}

float camera_mgr::orthographic_size() const {
  engine::camera* c = camera();
  return c ? c->orthographic_size : 0.0f;
}

void camera_mgr::set_orthographic_size(float v) {
  engine::camera* c = camera();
  if (!c) return;
  c->orthographic_size = v;
  // Reached only when a camera took the size. The flag stays true until
  // set_did_set_orthographic_size clears it.
  did_set_orthographic_size_ = true;
}

float camera_mgr::orthographic_size_convert() const {
  if (orthographic_size_default_ <= 0.0f) return 0.0f;
  const float current = orthographic_size();
  if (current <= 0.0f) return orthographic_size_default_;
  return current / orthographic_size_default_;
}

float camera_mgr::ortho_size_normal() const {
  // The layout is asked on each call, so the answer follows a change of mode: 5.5 or 10, which
  // shows 11 or 20 world units of height.
  return game_mgr::instance().is_mode_horizontal() ? camera_enum::ORTHO_SIZE_NORMAL_PC
                                                   : camera_enum::ORTHO_SIZE_NORMAL_MOBILE;
}
float camera_mgr::ortho_size_normal_unit() const {
  return game_mgr::instance().is_mode_horizontal() ? camera_enum::ORTHO_SIZE_NORMAL_UNIT_PC
                                                   : camera_enum::ORTHO_SIZE_NORMAL_UNIT_MOBILE;
}
float camera_mgr::ortho_size_battle() const {
  return game_mgr::instance().is_mode_horizontal() ? camera_enum::ORTHO_SIZE_BATTLE_PC
                                                   : camera_enum::ORTHO_SIZE_BATTLE_MOBILE;
}
float camera_mgr::ortho_size_battle_unit() const {
  // In horizontal layouts this equals the plain battle size of 2; in portrait it is 6 against 4, a
  // wider view.
  return game_mgr::instance().is_mode_horizontal() ? camera_enum::ORTHO_SIZE_BATTLE_UNIT_PC
                                                   : camera_enum::ORTHO_SIZE_BATTLE_UNIT_MOBILE;
}

}  // namespace ns_camera
