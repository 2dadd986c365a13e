/*
 * Plays the capsule's skeletal animations and turns the ends of some of them into battle events.
 * The ani_ methods go through play, and when the model reports a completion onAniComplete compares
 * the name and calls capsule_mgr, whose listeners carry the capture on. That report arrives only
 * while add_event has joined the model, so joining comes before any animation whose end matters.
 * Flight is separate: do_move hands the object to the tween manager.
 */
#include "game/battle/capsule/capsule.h"

#include <vector>

#include "engine/core/object.h"
#include "engine/motion/tween.h"
#include "game/battle/capsule/capsule_mgr.h"

namespace ns_capsule {

bool capsule::init() { return model_skeleton_mono::init(); }

bool capsule::add_event() {
  if (!model_) return false;
  if (!model_skeleton_mono::add_event()) return false;
  model_->event_event.add(this, &capsule::onAniEvent);
  model_->event_complete.add(this, &capsule::onAniComplete);
  return true;
}

// The base class decides whether anything was joined; the model check covers a model that is
// already gone by then.
bool capsule::remove_event() {
  if (!model_skeleton_mono::remove_event()) return false;
  if (model_) {
    model_->event_event.remove(this, &capsule::onAniEvent);
    model_->event_complete.remove(this, &capsule::onAniComplete);
  }
  return true;
}

bool capsule::refresh() { return ani_close_idle(); }

bool capsule::play(const char* in_name, bool in_is_loop) { return play_ani(in_name, in_is_loop, false, true); }

bool capsule::ani_close_idle() { return play(ANI_NAME_CLOSE_IDLE, true); }
bool capsule::ani_close_to_open() { return play(ANI_NAME_CLOSE_TO_OPEN, false); }
bool capsule::ani_open_idle() { return play(ANI_NAME_OPEN_IDLE, true); }
bool capsule::ani_open_to_close() { return play(ANI_NAME_OPEN_TO_CLOSE, false); }
bool capsule::ani_capture_succ() { return play(ANI_NAME_CAPTURE_SUCC, false); }
bool capsule::ani_capture_fail() { return play(ANI_NAME_CAPTURE_FAIL, false); }
bool capsule::ani_close_disappear() { return play(ANI_NAME_CLOSE_DISAPPEAR, false); }

void capsule::show() { owner().set_active(true); }
void capsule::hide() { owner().set_active(false); }

// Any earlier tween on this object is killed first, so two flights never pull at it together. From
// (0, 0, 0) to (4, 2, 0) the raised midpoint is (2, 7, 0): half of each sum, plus MOVE_HEIGHT on
// y.
bool capsule::do_move(engine::vec3 in_from, engine::vec3 in_to, float in_duration) {
  engine::game_object& obj = owner();
  obj.transform().set_position(in_from);
  engine::tween_manager::current().kill_target(&obj);
  const engine::vec3 mid{(in_from.x + in_to.x) * 0.5f, (in_from.y + in_to.y) * 0.5f + MOVE_HEIGHT,
                         (in_from.z + in_to.z) * 0.5f};
  auto t = engine::tween::path(&obj, std::vector<engine::vec3>{mid, in_to}, in_duration);
  if (!t) return false;
  t->set_ease(engine::ease::linear);
  return true;
}

engine::vec3 capsule::position() const { return owner().transform().position(); }

engine::vec3 capsule::position_center() const {
  engine::vec3 p = position();
  p.y += 1.0f;
  return p;
}

void capsule::onAniEvent(const std::string& /*in_name*/, int /*in_value*/) {
  // Skeleton events of the capsule carry nothing the battle needs.
}

void capsule::onAniComplete(const std::string& in_name, bool /*in_is_loop*/) {
  // A capsule hidden before its animation ended must not push the battle forward.
  if (!owner().active_in_hierarchy() || in_name.empty()) return;
  auto& mgr = capsule_mgr::instance();
  if (in_name == ANI_NAME_OPEN_TO_CLOSE) {
    mgr.dispatch_capsule_closed();
  } else if (in_name == ANI_NAME_CAPTURE_SUCC) {
    mgr.dispatch_ani_end_capture(true);
  } else if (in_name == ANI_NAME_CAPTURE_FAIL) {
    mgr.dispatch_ani_end_capture(false);
  } else if (in_name == ANI_NAME_CLOSE_DISAPPEAR) {
    // Hiding only deactivates the object; capsule_mgr still holds it as current until it is
    // disposed.
    hide();
  }
}

}  // namespace ns_capsule
