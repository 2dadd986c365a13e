/*
 * Drives sprite units whose clips report their moments by name. A request such as ani_attack goes
 * through ani_start, and on success ani_sub passes the same kind of animation to the attached
 * parts. The state between calls is ani_name_current_: ani_start sets it, stop empties it, and the
 * end message empties it before do_after_ani_end picks what follows. onAttack can be reached from
 * the clip's own message, from the end of an attack clip or from the next attack request.
 */
#include "game/fx/unit/unit_model_controller_sprite.h"

#include "game/core/log_mgr.h"
#include "game/core/scene_helpers/anim_helpers.h"

namespace ns_unit {

// --- attached part -------------------------------------------------------------------

bool unit_model_controller_sprite_sub::init() {
  // Both awake and the body's init_controller_sub_list call this, in either order. The later call
  // returns here, so it cannot hide a part that is already showing.
  if (did_init_) return false;
  did_init_ = true;
  if (auto* r = owner().get_component<engine::sprite_renderer>()) renderer_ = engine::ref<engine::sprite_renderer>(r);
  if (auto* a = owner().get_component<engine::animator>()) animator_ = engine::ref<engine::animator>(a);
  // The part starts hidden. Within this class ani_start is what shows it again, once a clip has
  // really started.
  hide();
  return true;
}

// Reads the template's flags and does not ask the animator. A flag set without a matching clip
// passes here and fails later, in ani_start.
bool unit_model_controller_sprite_sub::has_ani(unit_model_controller_abstract::ani_type in_type) const {
  using t = unit_model_controller_abstract::ani_type;
  switch (in_type) {
    case t::IDLE: return has_ani_idle_;
    case t::ATTACK: return has_ani_attack_;
    case t::SKILL: return has_ani_skill_;
    case t::SIDE: return has_ani_side_;
  }
  return false;
}

// A body animation that the part does not follow hides it, instead of leaving it in its last pose.
// A part with only has_ani_attack_ set vanishes when the body goes idle and comes back with the
// next attack.
bool unit_model_controller_sprite_sub::ani_do(unit_model_controller_abstract::ani_type in_type,
                                              const std::string& in_name, float in_speed) {
  if (in_name.empty() || !has_ani(in_type)) {
    hide();
    return false;
  }
  return ani_start(in_name, false, false, false, in_speed);
}

bool unit_model_controller_sprite_sub::ani_start(const std::string& in_name, bool, bool, bool, float in_speed) {
  // The negated comparison refuses NaN as well as zero and negative speeds.
  if (!(in_speed > 0.0f) || !animator_) return false;
  if (!util_ani::instance().ani_play(animator_.get(), in_name, in_speed, false)) {
    log_mgr::instance().log(TAG, "ani_start fail. not exist : " + in_name);
    return false;
  }
  // Name and visibility change only after the clip has started, so a missing clip leaves both as
  // they were.
  ani_name_current_ = in_name;
  show();
  return true;
}

// The part does not save a speed of its own in stop; the body hands over the one it saved. The
// name that stop cleared stays empty until the next ani_start.
bool unit_model_controller_sprite_sub::resume(float in_speed) {
  if (!(in_speed > 0.0f) || !animator_) return false;
  animator_->speed = in_speed;
  return true;
}

bool unit_model_controller_sprite_sub::stop() {
  if (!animator_) return false;
  ani_name_current_.clear();
  animator_->speed = 0.0f;
  return true;
}

// The part's end handler is empty, yet the message counts as handled. What follows a clip is
// decided by the body.
bool unit_model_controller_sprite_sub::on_message(std::string_view in_name, const std::any&) {
  if (in_name != "onAniEnd") return false;
  onAniEnd();
  return true;
}

// --- body ---------------------------------------------------------------------------------

bool unit_model_controller_sprite::init(unit* in_unit) {
  // The base goes first and its answer decides: when it refuses, the renderer, the animator and
  // the parts are left alone.
  const bool ok = unit_model_controller_abstract::init(in_unit);
  if (ok) init_internal();
  return ok;
}

bool unit_model_controller_sprite::init() {
  const bool ok = unit_model_controller_abstract::init();
  if (ok) init_internal();
  return ok;
}

void unit_model_controller_sprite::init_internal() {
  // Each handle stays empty when the object lacks the component. set_flip and ani_start test for
  // that and return false.
  if (auto* r = owner().get_component<engine::sprite_renderer>()) renderer_ = engine::ref<engine::sprite_renderer>(r);
  if (auto* a = owner().get_component<engine::animator>()) animator_ = engine::ref<engine::animator>(a);
  init_controller_sub_list();
}

void unit_model_controller_sprite::init_controller_sub_list() {
  for (auto& s : controller_sub_list_) {
    // The list may hold empty references, so every loop over it tests the entry. The result is
    // ignored because a part that has already woken answers false.
    if (s) s->init();
  }
}

bool unit_model_controller_sprite::set_flip(bool b) {
  if (!renderer_) return false;
  renderer_->flip_x = b;
  return true;
}

// Puts back what stop saved. If "charge" was running at speed 1.0, stop saves both values, and
// resume writes the name back and gives 1.0 to the body and its parts.
bool unit_model_controller_sprite::resume() {
  if (animator_ && speed_reserved_ > 0.0f) animator_->speed = speed_reserved_;
  resume_sub(speed_reserved_);
  ani_name_current_ = ani_name_reserved_;
  return true;
}

bool unit_model_controller_sprite::stop() {
  if (!animator_) return false;
  // Speed and name have to be saved before the lines below overwrite them, or resume would restore
  // nothing.
  speed_reserved_ = animator_->speed;
  ani_name_reserved_ = ani_name_current_;
  // While stopped the name is empty, so is_playing answers false and ani_start would accept the
  // same clip again.
  ani_name_current_.clear();
  animator_->speed = 0.0f;
  stop_sub();
  return true;
}

// The three unnamed flags, looping and blending among them, have no effect here. A name that is
// already current is refused, so repeated requests do not restart a clip; to replay it the name
// must be cleared first, as onAniEnd does.
bool unit_model_controller_sprite::ani_start(const std::string& in_name, bool, bool, bool, float in_speed) {
  if (!(in_speed > 0.0f) || !animator_ || in_name.empty() || in_name == ani_name_current_) return false;
  // A running skill is not cut short by another clip. The lock opens when the name is cleared, for
  // instance by onAniEnd or stop.
  if (is_ani_ing_skill()) {
    log_mgr::instance().log(TAG(), "ani_start fail. skill_ing. new ani : " + in_name);
    return false;
  }
  if (!util_ani::instance().ani_play(animator_.get(), in_name, in_speed, false)) return false;
  // Recorded only after a successful play. A failed clip therefore does not block its own next try
  // through the same-name test above.
  ani_name_current_ = in_name;
  return true;
}

bool unit_model_controller_sprite::ani_idle(bool, bool) {
  // When idle is already current this returns before ani_sub, so the parts are not restarted while
  // the body plays on.
  if (!ani_start(ANI_NAME_IDLE, false, false, false, ANI_SPEED_DEFAULT)) return false;
  ani_sub(ani_type::IDLE, ANI_NAME_IDLE, 1.0f, "");
  return true;
}

bool unit_model_controller_sprite::ani_attack(bool in_is_critical) {
  // An attack still marked as pending is delivered before the next one starts, because the flag
  // and is_critical_ hold one attack only. This happens even if the new attack is then refused.
  if (do_attack_reserved_) onAttack();
  const bool ok = ani_attack_internal(in_is_critical);
  // A refused attack must leave no pending mark and must not change is_critical_.
  if (ok) {
    is_critical_ = in_is_critical;
    do_attack_reserved_ = true;
  }
  return ok;
}

// The replaceable half of an attack: it picks and plays the clip, while ani_attack keeps the
// bookkeeping. The critical flag makes no difference here, but it does in the hero.
bool unit_model_controller_sprite::ani_attack_internal(bool) {
  if (!ani_start(ANI_NAME_ATTACK, false, false, false, ANI_SPEED_ACTION)) return false;
  ani_sub(ani_type::ATTACK, ANI_NAME_ATTACK, 1.0f, "");
  return true;
}

unit_model_controller_abstract::pos_list unit_model_controller_sprite::make_bullet_pos_list() const {
  return world_points(game_obj_bullet_pos_list_);
}

bool unit_model_controller_sprite::has_ani(const std::string& in_name) const {
  return animator_ && util_ani::instance().has_ani(animator_.get(), in_name);
}

// True means that the list has entries, not that a part was really hidden.
bool unit_model_controller_sprite::hide_sub() {
  if (controller_sub_list_.empty()) return false;
  for (auto& s : controller_sub_list_) {
    if (s) s->hide();
  }
  return true;
}

bool unit_model_controller_sprite::ani_sub(ani_type in_type, const std::string& in_name, float in_speed,
                                           const std::string& in_weapon_name) {
  if (controller_sub_list_.empty() || in_name.empty()) return false;
  for (auto& s : controller_sub_list_) {
    if (!s) continue;
    // Only weapon parts use the weapon name, and only when one is given. The hero's idle sends
    // "idle1" to a backpack and "idle2" to a weapon; with an empty weapon name both get the body's
    // name.
    const bool weapon = s->type() == unit_model_controller_sprite_sub::sub_type::WEAPON && !in_weapon_name.empty();
    s->ani_do(in_type, weapon ? in_weapon_name : in_name, in_speed);
  }
  return true;
}

// Each part refuses a speed of zero, so passing on a speed_reserved_ that was never set changes
// nothing.
bool unit_model_controller_sprite::resume_sub(float in_speed) {
  if (controller_sub_list_.empty()) return false;
  for (auto& s : controller_sub_list_) {
    if (s) s->resume(in_speed);
  }
  return true;
}

bool unit_model_controller_sprite::stop_sub() {
  if (controller_sub_list_.empty()) return false;
  for (auto& s : controller_sub_list_) {
    if (s) s->stop();
  }
  return true;
}

void unit_model_controller_sprite::onSkill() { dispatch_skill(-1); }

void unit_model_controller_sprite::onAniEnd() {
  // Copied and cleared before the follow-up runs. If "idle1" were still current, ani_start would
  // refuse to play it again and the hero's idle would not repeat.
  const std::string name = ani_name_current_;
  // Nothing is current after stop or after an end already handled, so a late or repeated message
  // has no effect.
  if (name.empty()) return;
  ani_name_current_.clear();
  do_after_ani_end(name);
}

bool unit_model_controller_sprite::on_message(std::string_view in_name, const std::any&) {
  if (in_name == "onAniEnd") {
    onAniEnd();
  } else if (in_name == "onSkill") {
    onSkill();
  } else if (in_name == "onAttack") {
    onAttack();
  } else {
    return false;
  }
  return true;
}

bool unit_model_controller_sprite::do_after_ani_end(const std::string& in_name) {
  if (in_name.empty()) return false;
  if (is_ani_attack(in_name)) {
    // Comes before the end notice, so whoever hears that the attack has ended finds onAttack
    // already called, whether or not the clip sent that message itself.
    onAttack();
    dispatch_attack_ani_end();
  } else if (is_ani_skill(in_name)) {
    dispatch_skill_ani_end();
  } else if (in_name == ANI_NAME_HURT) {
    dispatch_hurt_ani_end();
  } else if (in_name == ANI_NAME_DODGE) {
    // A dodge is not reported to anyone; it goes straight to idle. The call is virtual, so a hero
    // gets its own idle.
    ani_idle(false, true);
  } else if (in_name == ANI_NAME_DEAD) {
    dispatch_dead_ani_end();
  } else {
    // Names without a special follow-up are only reported. In this class that includes the plain
    // "idle".
    dispatch_ani_end(in_name);
  }
  return true;
}

// --- hero ------------------------------------------------------------------------------------

bool unit_model_controller_sprite_hero::do_after_ani_end(const std::string& in_name) {
  if (in_name.empty()) return false;
  // Idle and side repeat because they are started again here at each end. The "|| true" makes the
  // answer mean that the end was dealt with, even if the next clip could not start.
  if (is_ani_idle(in_name)) return ani_idle(false, false) || true;
  if (is_ani_ready_in(in_name)) return ani_idle_ready_in() || true;
  if (is_ani_ready_out(in_name)) return ani_idle(false, true) || true;
  if (is_ani_side(in_name)) return ani_side() || true;
  return unit_model_controller_sprite::do_after_ani_end(in_name);
}

bool unit_model_controller_sprite_hero::ani_idle(bool, bool in_use_blending) {
  if (!ani_start(ANI_NAME_IDLE_1, false, in_use_blending, false, ANI_SPEED_DEFAULT)) return false;
  ani_sub(ani_type::IDLE, ANI_NAME_IDLE_1, 1.0f, ANI_NAME_IDLE_2);
  return true;
}

// The same body pose as ani_idle, but without a weapon name, so weapon parts play "idle1" as well.
// When that clip ends, ani_idle takes over and gives them "idle2".
bool unit_model_controller_sprite_hero::ani_idle_ready_in() {
  if (!ani_start(ANI_NAME_IDLE_1, false, false, false, ANI_SPEED_DEFAULT)) return false;
  ani_sub(ani_type::IDLE, ANI_NAME_IDLE_1, 1.0f, "");
  return true;
}

std::string unit_model_controller_sprite_hero::ani_attack_normal() {
  // From 0 the counter goes to 1 and gives "attack1"; the next call reaches 2, resets to 0 and
  // gives "attack2". Since the names differ, a second normal attack can interrupt the first, which
  // ani_start would refuse under the same name.
  if (++ani_count_attack_ < 2) return ANI_NAME_ATTACK_1;
  ani_count_attack_ = 0;
  return ANI_NAME_ATTACK_2;
}

bool unit_model_controller_sprite_hero::ani_attack_internal(bool in_is_critical) {
  // A critical attack does not touch the counter, so the alternation goes on afterwards where it
  // was.
  const std::string name = in_is_critical ? ANI_NAME_CRITICAL : ani_attack_normal();
  if (!ani_start(name, false, false, false, ANI_SPEED_ACTION)) return false;
  ani_sub(ani_type::ATTACK, name, 1.0f, "");
  return true;
}

bool unit_model_controller_sprite_hero::ani_ready_in() {
  if (!ani_start(ANI_NAME_READY_IN, false, false, false, ANI_SPEED_DEFAULT)) return false;
  // The ready poses are passed on as the IDLE kind, so a part that follows idle follows them too.
  ani_sub(ani_type::IDLE, ANI_NAME_READY_IN, 1.0f, "");
  return true;
}

bool unit_model_controller_sprite_hero::ani_ready_out() {
  if (!ani_start(ANI_NAME_READY_OUT, false, false, false, ANI_SPEED_DEFAULT)) return false;
  ani_sub(ani_type::IDLE, ANI_NAME_READY_OUT, 1.0f, "");
  return true;
}

bool unit_model_controller_sprite_hero::ani_side() {
  // ani_start ignores the looping flag given here; the pose repeats through do_after_ani_end.
  if (!ani_start(ANI_NAME_SIDE, true, false, false, ANI_SPEED_DEFAULT)) return false;
  ani_sub(ani_type::SIDE, ANI_NAME_SIDE, 1.0f, "");
  return true;
}

}  // namespace ns_unit
