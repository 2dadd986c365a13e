/*
 * Tracks with one flag whether a listener has joined its events, so repeated hooks join or leave
 * once. The result of add_event and remove_event is true only when the flag really changed, and
 * overrides rely on that to decide whether to touch their own events. Scene components also join
 * the bus's check event, which lets them leave early.
 */
#include "game/core/custom_callback/custom_callback.h"

#include "game/core/event/game_event_mgr.h"

namespace ns_custom::callback {

bool CustomCallback::add_event() {
  if (did_add_event_) return false;
  did_add_event_ = true;
  return true;
}

bool CustomCallback::remove_event() {
  if (!did_add_event_) return false;
  did_add_event_ = false;
  return true;
}

// A virtual call, so a derived remove_event leaves its own events too.
void CustomCallback::dispose() { remove_event(); }

void SceneObjectCustomCallback::on_enable() { add_event(); }

void SceneObjectCustomCallback::on_disable() {
  if (!dont_remove_event_when_disable_) remove_event();
}

// Leaves even when the component was told to keep listening while disabled.
void SceneObjectCustomCallback::on_destroy() { dispose(); }

bool SceneObjectCustomCallback::add_event() {
  if (did_add_event_) return false;
  did_add_event_ = true;
  game_event_mgr::instance().event_remove_event_check.add(this, &SceneObjectCustomCallback::check_remove_event);
  return true;
}

bool SceneObjectCustomCallback::remove_event() {
  if (!did_add_event_) return false;
  did_add_event_ = false;
  game_event_mgr::instance().event_remove_event_check.remove(this, &SceneObjectCustomCallback::check_remove_event);
  return true;
}

void SceneObjectCustomCallback::dispose() { remove_event(); }

void SceneObjectCustomCallback::check_remove_event() {
  // The scene object is on its way out (destroyed but not yet released):
  // leave everything now rather than waiting for the hooks.
  bool gone = destroy_pending();
  // Climbs from the owner through its parents and stops at the first one pending destruction.
  for (const engine::game_object* o = &owner(); o && !gone; o = o->parent()) gone = o->destroy_pending();
  if (gone) remove_event();
}

}  // namespace ns_custom::callback
