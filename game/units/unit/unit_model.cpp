/*
 * Turns the moments of a model's animations into callbacks and events, and steps the clip model
 * that produces them. update() adds scaled frame time to the running clip; at its end it settles
 * the next clip first, and then notify_end() maps the ended name to its own event and to the
 * catch-all. An attack is reserved beforehand by a flag, which onAttack() takes down as it raises
 * the attack with its bullet positions. Callbacks may start a clip, reserve an attack or change
 * the subscription, so state is settled or copied before they run.
 */
#include "game/core/game_mgr.h"
#include "game/units/unit/unit_model.h"

#include "engine/core/lent_vector.h"
#include "engine/core/runtime.h"
#include "game/units/unit/unit.h"

namespace ns_unit {

// Shares did_init_ with the overload without a unit: once that one has run, this call answers
// false and unit_ stays null.
bool unit_model_controller_abstract::init(unit* in_unit) {
  if (did_init_ || !in_unit) return false;
  did_init_ = true;
  unit_ = in_unit;
  set_dont_remove_when_disable();
  add_event();
  return true;
}

bool unit_model_controller_abstract::init() {
  if (did_init_) return false;
  did_init_ = true;
  set_dont_remove_when_disable();
  add_event();
  return true;
}

bool unit_model_controller_abstract::reset() {
  set_speed(1.0f);
  set_color(engine::color::white());
  return true;
}

void unit_model_controller_abstract::onAttack() {
  if (!do_attack_reserved_) return;
  // The list's storage is borrowed for this attack (a listener may start
  // another one) and goes back for the next.
  engine::lent_vector<engine::vec2> kept;
  pos_list positions(std::move(*kept));
  bullet_pos_list_into(positions);
  const bool critical = is_critical_;
  // Cleared before the listeners run: one that reserves the next attack sets these flags again,
  // and clearing them afterwards would lose it.
  do_attack_reserved_ = false;
  is_critical_ = false;
  dispatch_attack(critical, positions);
  if (positions) *kept = std::move(*positions);
}

bool unit_model_controller_abstract::dispatch_attack(bool in_is_critical, const pos_list& in_list) {
  return event_attack.raise(in_is_critical, in_list);
}

bool unit_model_controller_abstract::dispatch_ani_end(const std::string& in_name) {
  if (in_name.empty()) return false;
  const auto fn = events_.ani_end;
  if (fn) fn(in_name);
  return event_ani_end.raise(in_name) || static_cast<bool>(fn);
}

// Each end reaches the unit's own subscription and then the listener list.
#define CM_DISPATCH_END(name, field)                      \
  bool unit_model_controller_abstract::name() {           \
    const auto fn = events_.field;                        \
    if (fn) fn();                                         \
    return event_##field.raise() || static_cast<bool>(fn); \
  }
CM_DISPATCH_END(dispatch_attack_ani_end, attack_ani_end)
CM_DISPATCH_END(dispatch_skill_ani_end, skill_ani_end)
CM_DISPATCH_END(dispatch_dead_ani_end, dead_ani_end)
CM_DISPATCH_END(dispatch_hurt_ani_end, hurt_ani_end)
CM_DISPATCH_END(dispatch_appear_ani_end, appear_ani_end)
#undef CM_DISPATCH_END

bool unit_model_controller_abstract::dispatch_skill(int in_value) { return event_skill.raise(in_value); }

int unit_model_controller_abstract::unit_type() const { return unit_ ? unit_->unit_type() : -1; }
std::string unit_model_controller_abstract::unit_name() const { return unit_ ? unit_->unit_name() : std::string(); }

unit_model_controller_abstract::pos_list unit_model_controller_abstract::world_points(
    const std::vector<engine::ref<engine::game_object>>& in_anchors) {
  std::vector<engine::vec2> out;
  append_world_points(in_anchors, out);
  if (out.empty()) return std::nullopt;
  return out;
}

void unit_model_controller_abstract::append_world_points(
    const std::vector<engine::ref<engine::game_object>>& in_anchors, std::vector<engine::vec2>& out) {
  for (const auto& o : in_anchors) {
    if (!o) continue;
    const engine::vec3 p = o->transform().position();
    out.push_back(engine::vec2{p.x, p.y});
  }
}

void unit_model_controller_abstract::notify_end(const std::string& in_name) {
  if (in_name == ANI_ATTACK) {
    // Raises an attack that is still reserved before its end is told; if an animation moment
    // already raised it, the flag is down and this does nothing.
    onAttack();
    dispatch_attack_ani_end();
  } else if (in_name == ANI_SKILL) {
    dispatch_skill_ani_end();
  } else if (in_name == ANI_HURT) {
    dispatch_hurt_ani_end();
  } else if (in_name == ANI_DEAD) {
    dispatch_dead_ani_end();
  } else if (in_name == ANI_APPEAR) {
    dispatch_appear_ani_end();
  }
  // Every end also reaches the unit's catch-all.
  if (events_.ani_end) {
    // Called through a copy, because the callback may replace or clear events_ while it runs.
    const auto fn = events_.ani_end;
    fn(in_name);
  }
  event_ani_end.raise(in_name);
}

bool unit_model_clip::ani_idle(bool in_is_force, bool) {
  if (!in_is_force && current_ == ANI_IDLE && !stopped_) return false;
  return play(ANI_IDLE);
}

bool unit_model_clip::play(const std::string& in_name) {
  // An unknown name leaves the running clip untouched; a known one starts from zero, even if it is
  // already playing.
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
  // With speed 2 and frames of 0.1 s, a clip of 0.5 s goes 0.2, 0.4, 0.6 and ends on the third
  // frame; the surplus is dropped.
  time_ += game_mgr::instance().time_elapsed() * speed_;
  if (time_ < it->second.length) return;
  // The clip ended: the model rests in idle when it has one, then reports.
  const std::string ended = current_;
  // Done before the report, so a clip started by a listener is not overwritten by idle.
  if (has_clip(ANI_IDLE)) {
    current_ = ANI_IDLE;
    time_ = 0.0f;
  } else {
    current_.clear();
  }
  notify_end(ended);
}

}  // namespace ns_unit
