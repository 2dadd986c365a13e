/*
 * Drives a unit through its states: entry starts an animation or a timer, the step advances
 * cooldowns or applies the target scale again, and exit undoes what must not outlast the state.
 * States change by calling back into the unit, with set_basic_state() as the usual way out and
 * set_state_dead() at the end of dying. Null units are tolerated throughout.
 */
#include "game/units/unit/unit_states.h"
#include "game/units/unit/util_unit.h"

#include "engine/motion/tween.h"
#include "game/core/event/game_event_mgr.h"
#include "game/core/random/random_source.h"
#include "game/units/unit/unit.h"
#include "game/units/unit/unit_mgr.h"

namespace ns_unit {

namespace {
using cooltime_type = ns_cooltime::cooltime_enum::type;

void advance_cooltimes(unit* o, float in_time_elapsed) {
  if (o) o->update_cooltime(in_time_elapsed, cooltime_type::NONE);
}
void hold_scale(unit* o) {
  if (o) o->apply_target_scale();
}
}  // namespace

void state_idle::execute(unit* o, float) { hold_scale(o); }
void state_idle_cooltime::execute(unit* o, float in_time_elapsed) { advance_cooltimes(o, in_time_elapsed); }
void state_ready::execute(unit* o, float in_time_elapsed) { advance_cooltimes(o, in_time_elapsed); }
void state_skill::execute(unit* o, float) { hold_scale(o); }
void state_disappear::execute(unit* o, float) { hold_scale(o); }
void state_hurt::execute(unit* o, float in_time_elapsed) { advance_cooltimes(o, in_time_elapsed); }
void state_wandering::execute(unit* o, float in_time_elapsed) { advance_cooltimes(o, in_time_elapsed); }

void state_idle::enter(unit* o) {
  if (o) o->ani_idle(true, true);
}
void state_idle_cooltime::enter(unit* o) {
  if (o) o->ani_idle(true, true);
}
void state_ready::enter(unit* o) {
  if (o) o->ani_idle(false, true);
}
void state_skill::enter(unit* o) {
  if (o) o->ani_idle(true, true);
}
void state_disappear::enter(unit* o) {
  if (o) o->ani_idle(true, true);
}
void state_wandering::enter(unit* o) {
  if (!o) return;
  o->ani_idle(true, true);
  // Sideways back and forth around the current x, for ever.
  auto& rnd = game_random::global();
  const float distance = rnd.range_float(MOVE_DISTANCE_MIN, MOVE_DISTANCE_MAX);
  const float duration = rnd.range_float(MOVE_DURATION_MIN, MOVE_DURATION_MAX);
  const int side = rnd.range_int(0, 2);
  auto& obj = o->owner();
  const auto p = obj.transform().position();
  // With x at 2 and a distance of 1, side 1 goes to 3 and then 1; any other side goes to 1 and
  // then 3. The second leg covers twice the distance in the same duration, so it runs twice as
  // fast.
  const float first = side == 1 ? p.x + distance : p.x - distance;
  const float second = side == 1 ? p.x - distance : p.x + distance;
  auto seq = engine::tween::make_sequence();
  auto leg1 = engine::tween::move(&obj, {first, p.y, p.z}, duration);
  leg1->set_ease(engine::ease::linear);
  auto leg2 = engine::tween::move(&obj, {second, p.y, p.z}, duration);
  leg2->set_ease(engine::ease::linear);
  seq->append(leg1);
  seq->append(leg2);
  // Yoyo plays every second pass backwards, which brings the unit back to its starting x without a
  // jump.
  seq->set_loops(-1, engine::loop_type::yoyo);
  // The unit holds the endless sequence so that exit() can end it through kill_tween().
  o->set_move_sequence(seq);
}

void state_wandering::exit(unit* o) {
  if (o) o->kill_tween();
}

void state_attack::execute(unit* o, float in_time_elapsed) {
  if (!o) return;
  advance_cooltimes(o, in_time_elapsed);
  // Only the real-time attack object attacks from here; a unit without one
  // (every unit of the turn battles) goes back to rest.
  o->set_basic_state();
}

void state_attack::exit(unit* o) {
  // A unit using a bullet skips the move back to its base.
  if (!o || o->is_bullet_using()) return;
  unit_mgr::instance().move_unit_base(o, TIME_MOVE_BASE, 0.5f, 0.0f);
}

void state_dead::enter(unit* o) {
  if (!o || !o->data()) return;
  o->reset_buff();
  o->reset_cooltime();
  // Idle is set before the stop, since the stop has to act on the idle animation and not on the
  // one that was playing.
  o->ani_idle(false, true);
  o->ani_stop();
  o->set_visible(false);
}

void state_dead_ani::enter(unit* o) {
  // Cleared on every entry, or a second death would start with the time of the first.
  total_time = 0.0f;
  is_time_up = false;
  if (!o) return;
  o->do_knock_back(unit::KNOCK_BACK_DEAD);
  // Without a hurt animation there is nothing to wait for, so the unit goes straight to the dead
  // state.
  if (!o->ani_hurt()) o->set_state_dead();
}

void state_dead_ani::execute(unit* o, float in_time_elapsed) {
  if (!o) return;
  // Checked before the timer, so a unit that regained HP while falling returns to its basic state
  // even on the step that would reach the limit.
  if (!o->is_dead()) {
    o->set_basic_state();
    return;
  }
  if (is_time_up) return;
  total_time += in_time_elapsed;
  if (total_time >= MAX_DURATION) {
    // Set before the state change so that further steps cannot request it again. With steps of 0.5
    // s the fourth one gets here.
    is_time_up = true;
    o->set_state_dead();
  }
}

void state_use_skill::enter(unit* o) {
  if (!o) return;
  // The forced end of a skill animation that never reports its end.
  o->add_cooltime(cooltime_type::SKILL_ANI_END_FORCE, SKILL_ANI_END_FORCE_TIME, false, true, false, false, true);
  game_event_mgr::instance().dispatch_unit_attack();
  if (!o->ani_skill()) o->set_basic_state();
}

// This step is what lets the forced-end cooldown added on entry run down.
void state_use_skill::execute(unit* o, float in_time_elapsed) { advance_cooltimes(o, in_time_elapsed); }

void state_use_skill::exit(unit* o) {
  if (o) o->remove_cooltime(cooltime_type::SKILL_ANI_END_FORCE);
}

void state_hurt::enter(unit* o) {
  if (o && !o->ani_hurt()) o->set_basic_state();
}

void state_stun::enter(unit* o) {
  if (!o) return;
  o->ani_stop();
  // The attack cooldown is dropped, not paused, so it does not carry on after the stun.
  o->remove_cooltime(cooltime_type::ATTACK);
}
void state_stun::execute(unit* o, float in_time_elapsed) {
  // Only the buff cooldowns advance here; the full update is left out while the unit is stunned.
  if (o) o->update_cooltime_buff(in_time_elapsed);
}
void state_stun::exit(unit* o) {
  if (!o) return;
  // Undoes the ani_stop() of entry before the follow-up to the ended buff runs.
  o->ani_resume();
  util_unit::instance().do_after_buff_state_end(o);
}

void state_appear::enter(unit* o) {
  did_next_state = false;
  time = 0.0f;
  if (!o) return;
  if (o->is_dead()) {
    // A unit already at its death gets neither the scale nor the appear flash.
    o->dead(true, false, false, unit_enum::dead_reason::NORMAL);
    return;
  }
  o->apply_target_scale();
  o->set_twinkle_appear();
}

void state_appear::exit(unit* o) { hold_scale(o); }

void state_appear::execute(unit* o, float in_time_elapsed) {
  if (!o || did_next_state) return;
  time += in_time_elapsed;
  if (time >= MAX_TIME) {
    did_next_state = true;
    o->set_basic_state();
  }
}

}  // namespace ns_unit
