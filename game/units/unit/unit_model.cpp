#include "game/units/unit/unit_model.h"

#include "engine/core/runtime.h"

namespace ns_unit {

void unit_model_controller_abstract::notify_end(const std::string& in_name) {
  // Copies: a handler may change the subscription.
  const events ev = events_;
  if (in_name == ANI_ATTACK && ev.attack_ani_end) ev.attack_ani_end();
  if (in_name == ANI_SKILL && ev.skill_ani_end) ev.skill_ani_end();
  if (in_name == ANI_HURT && ev.hurt_ani_end) ev.hurt_ani_end();
  if (in_name == ANI_DEAD && ev.dead_ani_end) ev.dead_ani_end();
  if (in_name == ANI_APPEAR && ev.appear_ani_end) ev.appear_ani_end();
  if (ev.ani_end) ev.ani_end(in_name);
}

bool unit_model_clip::ani_idle(bool in_is_force, bool) {
  if (!in_is_force && current_ == ANI_IDLE && !stopped_) return false;
  return play(ANI_IDLE);
}

bool unit_model_clip::play(const std::string& in_name) {
  if (!has_clip(in_name)) return false;
  current_ = in_name;
  time_ = 0.0f;
  stopped_ = false;
  return true;
}

void unit_model_clip::update() {
  if (stopped_ || current_.empty()) return;
  auto it = clips_.find(current_);
  if (it == clips_.end() || it->second.is_loop) return;
  time_ += rt().time().delta_time * speed_;
  if (time_ < it->second.length) return;
  // The clip ended: the model rests in idle when it has one, then reports.
  const std::string ended = current_;
  if (has_clip(ANI_IDLE)) {
    current_ = ANI_IDLE;
    time_ = 0.0f;
  } else {
    current_.clear();
  }
  notify_end(ended);
}

}  // namespace ns_unit
