/*
 * Connects the circle's model animation to the pet change: its show event is passed to pet_mgr,
 * and the end of its normal animation hides the object. Both handlers do nothing while the circle
 * is inactive or disabled. The model must exist before add_event is called.
 */
#include "game/battle/summon_circle/summon_circle.h"

#include "engine/core/object.h"
#include "game/units/pet/pet_mgr.h"

namespace ns_summon_circle {

bool summon_circle::add_event() {
  // Without a model nothing is registered, not even the base's events; a refusal by the base also
  // leaves both handlers off.
  if (!model_) return false;
  if (!model_skeleton_mono::add_event()) return false;
  model_->event_event.add(this, &summon_circle::onAniEvent);
  model_->event_complete.add(this, &summon_circle::onAniComplete);
  return true;
}

bool summon_circle::remove_event() {
  if (!model_skeleton_mono::remove_event()) return false;
  if (model_) {
    model_->event_event.remove(this, &summon_circle::onAniEvent);
    model_->event_complete.remove(this, &summon_circle::onAniComplete);
  }
  return true;
}

void summon_circle::show() { owner().set_active(true); }
void summon_circle::hide() { owner().set_active(false); }
bool summon_circle::ani_normal() { return play_ani(ANI_NAME_NORMAL, false, false, true); }
engine::vec3 summon_circle::position() const { return owner().transform().position(); }
void summon_circle::set_position(engine::vec3 in_position) { owner().transform().set_position(in_position); }

void summon_circle::onAniEvent(const std::string& in_name, int /*in_value*/) {
  if (!is_active_and_enabled() || in_name != EVENT_NAME_UNIT_SHOW) return;
  ns_unit::pet::pet_mgr::instance().dispatch_change_ani_appear();
}

void summon_circle::onAniComplete(const std::string& in_name, bool /*in_is_loop*/) {
  if (!is_active_and_enabled() || in_name != ANI_NAME_NORMAL) return;
  hide();
}

}  // namespace ns_summon_circle
