/*
 * Turns the camera manager's move events into position tweens on a camera's object. A plain move
 * acts on camera_ and changes only y; an out-and-back move acts on the manager's own camera and
 * also drives x to 0. The handlers subscribed in add_event drop events while the component is not
 * active and enabled, then hand over to the do_ methods, where a false result means that no tween
 * was started.
 */
#include "game/fx/camera/camera_move.h"

#include <cmath>
#include <limits>

#include "engine/core/runtime.h"
#include "engine/motion/tween.h"
#include "game/core/log_mgr.h"
#include "game/fx/camera/camera_mgr.h"

namespace ns_camera {

namespace {
// The limit is eight times the smallest denormal, about 1.1e-44, so a distance of 0.0001 still
// counts as a move.
bool is_zero(float v) { return std::fabs(v) < 8.0f * std::numeric_limits<float>::denorm_min(); }
}  // namespace

void camera_move::awake() { init(); }

void camera_move::init() {
  if (did_init_) return;
  did_init_ = true;
  if (!camera_) log_mgr::instance().log_error(TAG, "init. camera null");
}

bool camera_move::add_event() {
  // The base class decides first: when it refuses, nothing is subscribed. remove_event follows the
  // same pattern, so the handlers come and go in step with the base.
  if (!SceneObjectCustomCallback::add_event()) return false;
  camera_mgr::instance().event_move.add(this, &camera_move::onMove);
  camera_mgr::instance().event_move_yoyo.add(this, &camera_move::onMoveYoyo);
  return true;
}

bool camera_move::remove_event() {
  if (!SceneObjectCustomCallback::remove_event()) return false;
  camera_mgr::instance().event_move.remove(this, &camera_move::onMove);
  camera_mgr::instance().event_move_yoyo.remove(this, &camera_move::onMoveYoyo);
  return true;
}

void camera_move::onMove(float in_move_elapsed, float in_duration, float in_delay, engine::ease in_ease,
                         bool in_is_scroll_auto) {
  if (!is_active_and_enabled()) return;
  do_move(in_move_elapsed, in_duration, in_delay, in_ease, in_is_scroll_auto);
}

void camera_move::onMoveYoyo(float in_move_elapsed, float in_time_go, float in_time_ready, float in_time_back) {
  if (!is_active_and_enabled()) return;
  do_move_yoyo(in_move_elapsed, in_time_go, in_time_ready, in_time_back);
}

bool camera_move::do_move(float in_move_elapsed, float in_duration, float in_delay, engine::ease in_ease,
                          bool in_is_scroll_auto_after_complete) {
  engine::camera* cam = camera_.get();
  if (!cam || is_zero(in_move_elapsed)) return false;
  engine::game_object* obj = &cam->owner();
  const engine::vec3 p = obj->transform().position();
  // The target is absolute, worked out from the position at the time of the call: from y 2 a
  // distance of -0.5 ends at 1.5, with x and z kept.
  auto t = engine::tween::move(obj, {p.x, p.y + in_move_elapsed, p.z}, in_duration);
  if (!t) return false;
  t->set_delay(in_delay).set_ease(in_ease);
  t->on_complete([this, in_is_scroll_auto_after_complete] { onMoveComplete(in_is_scroll_auto_after_complete); });
  return true;
}

void camera_move::onMoveComplete(bool /*in_is_scroll_auto_after_complete*/) {}

bool camera_move::do_move_yoyo(float in_move_elapsed, float in_time_go, float in_time_ready, float in_time_back) {
  if (in_time_go < 0.0f || in_time_ready < 0.0f || in_time_back < 0.0f || is_zero(in_move_elapsed)) return false;
  engine::camera* main = camera_mgr::instance().camera();
  if (!main) return false;
  engine::game_object* obj = &main->owner();
  const engine::vec3 p = obj->transform().position();
  auto seq = engine::tween::make_sequence();
  // Both targets are fixed before the sequence runs, so from y 1 with a distance of 3 the camera
  // goes to 4, waits in_time_ready and returns to 1.
  auto go = engine::tween::move(obj, {0.0f, p.y + in_move_elapsed, p.z}, in_time_go);
  go->set_ease(engine::ease::in_out_cubic);
  auto back = engine::tween::move(obj, {0.0f, p.y, p.z}, in_time_back);
  back->set_ease(engine::ease::in_out_cubic);
  seq->append(go).append_interval(in_time_ready).append(back);
  engine::ref<engine::game_object> target(obj);
  // The callback holds a ref and asks it again at the end, since the object may be gone by then.
  seq->on_complete([target] {
    if (engine::game_object* o = target.get()) {
      engine::vec3 q = o->transform().position();
      q.x = 0.0f;
      o->transform().set_position(q);
    }
  });
  return true;
}

}  // namespace ns_camera
