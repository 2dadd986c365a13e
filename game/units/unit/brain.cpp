/*
 * Assembles the parts a unit thinks with and passes work between them. The constructor's init
 * makes the state machine, the ability container, the identity record, the cooldown list and the
 * attack maker, and the attack object follows later through init_unit_attack. Each step stores
 * whether cooldowns may run and then updates the machine, whose states can advance the cooldown
 * list under that flag. HP, MP and stat calls look up the side's play data through the identity
 * record, so without the record or the play data they fall back to a null, zero or false answer,
 * and the unit counts as dead.
 */
#include "game/core/scene/scene_questions.h"
#include "game/core/seam/seam.h"
#include "game/core/state/state_table.h"
#include "game/units/unit/brain.h"

#include "game/units/stat/stat_mgr.h"
#include "game/units/stat/unit_stat.h"

#include "game/units/unit/unit.h"
#include "game/core/seam/seam.h"
#include "game/units/unit/battle_side_questions.h"
#include "game/units/unit/unit_play_view.h"
#include "game/units/unit/unit_states.h"

namespace ns_unit {

namespace {

using state_type = unit_enum::state_type;

// The machine's table: every state of a unit and its class (the units' machine
// is not traced; the names are for reading).
constexpr auto unit_states = make_state_table<unit, state_type>({
    {state_type::IDLE, "IDLE", make_state_of<state_idle>},
    {state_type::IDLE_COOLTIME, "IDLE_COOLTIME", make_state_of<state_idle_cooltime>},
    {state_type::ATTACK, "ATTACK", make_state_of<state_attack>},
    {state_type::DEAD, "DEAD", make_state_of<state_dead>},
    {state_type::DEAD_ANI, "DEAD_ANI", make_state_of<state_dead_ani>},
    {state_type::READY, "READY", make_state_of<state_ready>},
    {state_type::SKILL, "SKILL", make_state_of<state_skill>},
    {state_type::USE_SKILL, "USE_SKILL", make_state_of<state_use_skill>},
    {state_type::HURT, "HURT", make_state_of<state_hurt>},
    {state_type::STUN, "STUN", make_state_of<state_stun>},
    {state_type::APPEAR, "APPEAR", make_state_of<state_appear>},
    {state_type::DISAPPEAR, "DISAPPEAR", make_state_of<state_disappear>},
    {state_type::WANDERING, "WANDERING", make_state_of<state_wandering>},
});
// The helper is filled from this table and make_state picks from it by type number, so a new
// state_type needs its row here, at the same place as in the enumeration, or the build stops.
static_assert(unit_states.follows_enum(), "one row for each state_type, in the enumeration's order");

}  // namespace

// Runs from the constructor, so an override in a derived class is not reached by that call. The
// state helper must exist before init_state, which adds the states to it. The results of the steps
// are not looked at.
bool brain_abstract::init(unit* in_owner) {
  init_state_helper(in_owner);
  init_state();
  init_ability_data();
  init_data();
  init_cooltime();
  util_attack_make_ = std::make_unique<util_attack_make>();
  return true;
}

bool brain_abstract::init_state_helper(unit* in_owner) {
  state_helper_ = std::make_unique<state_helper<unit>>(in_owner);
  return true;
}

bool brain_abstract::init_state() {
  if (!state_helper_) return false;
  unit_states.add_to(*state_helper_);
  return true;
}

bool brain_abstract::init_ability_data() {
  ability_container_ = std::make_unique<ns_ability::ability_container>();
  return true;
}

bool brain_abstract::init_data() {
  data_ = std::make_unique<unit_data>();
  return true;
}

bool brain_abstract::init_cooltime() {
  cooltime_ = std::make_unique<ns_cooltime::cooltime>();
  return true;
}

// One attack object for the life of the brain: a second call returns false and keeps the first, so
// false does not mean that the unit has no attack. The maker may also answer null, which is
// reported as false too.
bool brain_abstract::init_unit_attack(unit* in_unit) {
  if (!util_attack_make_ || !in_unit || unit_attack_) return false;
  unit_attack_ = util_attack_make_->make_unit_attack(in_unit);
  return unit_attack_ != nullptr;
}

std::unique_ptr<state<unit>> brain_abstract::make_state(int in_type) { return unit_states.make(in_type); }

// Records the death only and changes no state; unit::dead picks DEAD or DEAD_ANI afterwards.
// Without play data the reason and the flag are still stored and the result is true.
bool brain_abstract::dead(bool in_is_enable_dead_list, unit_enum::dead_reason in_reason) {
  if (!data_) return false;
  if (auto* p = unit_play_data()) p->set_hp(0);
  data_->set_dead_reason(in_reason);
  data_->set_is_enable_dead_list(in_is_enable_dead_list);
  return true;
}

// The identity record goes first, so while the other parts are disposed the play data can't be
// found any more: hp() gives 0 and is_dead() gives true. Each part is tested for null, so a second
// call does nothing.
void brain_abstract::dispose() {
  if (data_) data_->dispose();
  data_.reset();
  if (cooltime_) cooltime_->dispose();
  cooltime_.reset();
  if (ability_container_) ability_container_->dispose();
  ability_container_.reset();
  if (state_helper_) state_helper_->dispose();
  state_helper_.reset();
  if (unit_attack_) unit_attack_->dispose();
  unit_attack_.reset();
}

// The states a unit may be moved out of without force. HURT, STUN, APPEAR, DEAD and DEAD_ANI are
// refused, and so is -1, the answer without a state helper. unit::reset_basic_state relies on this
// to leave a hurt or stunned unit alone.
bool brain_abstract::is_action_enable_state() const {
  switch (static_cast<state_type>(current_state_type())) {
    case state_type::IDLE:
    case state_type::IDLE_COOLTIME:
    case state_type::ATTACK:
    case state_type::READY:
    case state_type::SKILL:
    case state_type::USE_SKILL:
    case state_type::DISAPPEAR:
    case state_type::WANDERING: return true;
    default: return false;
  }
}

// The flag is stored before the machine steps, so cooldown updates made by a state during this
// step already follow the new value.
bool brain_abstract::update(float in_time_elapsed, bool in_need_update_cooltime) {
  if (!data_ || !state_helper_) return false;
  data_->set_need_update_cooltime(in_need_update_cooltime);
  return update_state(in_time_elapsed);
}

bool brain_abstract::update_state(float in_time_elapsed) {
  if (!state_helper_) return false;
  state_helper_->update(in_time_elapsed);
  return true;
}

bool brain_abstract::set_state_skill(unit* in_unit, int in_slot) {
  if (!data_ || !in_unit || in_slot < 0 || is_dead()) return false;
  // The turn battle pays for its skills itself; the brain's own payment
  // never succeeds, so no state changes here.
  return false;
}

// Gives -1 without a list. The bool forms in the header count 0 and above as success, so 0 is a
// valid result and not a failure.
int brain_abstract::add_cooltime(cooltime_type in_type, float in_duration, bool in_is_buff_type, bool in_is_unique,
                                 bool in_use_dispatch_1sec_passed, bool in_use_dispatch_passed,
                                 bool in_is_reset_force) {
  if (!cooltime_) return -1;
  return cooltime_->add_item(in_type, in_duration, in_is_buff_type, in_is_unique, in_use_dispatch_1sec_passed,
                             in_use_dispatch_passed, in_is_reset_force, {});
}

bool brain_abstract::update_cooltime(float in_time_elapsed, cooltime_type in_type) {
  if (!cooltime_ || !data_ || !data_->need_update_cooltime()) return false;
  return cooltime_->update(in_time_elapsed, in_type, false);
}

bool brain_abstract::update_cooltime_buff(float in_time_elapsed) {
  if (!cooltime_ || !data_ || !data_->need_update_cooltime()) return false;
  return cooltime_->update(in_time_elapsed, cooltime_type::NONE, true);
}

// The scene is asked before the unit, so outside the GAME scene even a dead unit gets true. In the
// GAME scene a missing stat, a dead unit or a duration of 0 or less gives false. The entry is
// unique with a forced reset, so a running attack cooldown starts over and no second one is added.
bool brain_abstract::add_attack_cooltime() {
  if (ns_seam::ask<ns_scene::scene_questions>().current_scene_type() != ns_scene::scene_enum::type::GAME) return true;
  auto* s = stat();
  if (!data_ || !s || is_dead()) return false;
  const float duration = stat_mgr::instance().convert_attack_speed(s->attack_speed());
  if (duration <= 0.0f) return false;
  return add_cooltime(cooltime_type::ATTACK, duration, false, true, false, false, true) >= 0;
}

// A record whose team or list index is below 0 yields null, because play_data refuses such
// numbers. Ask again on each use and don't keep the pointer: the side can drop the play data of a
// list index.
unit_play_view* brain_abstract::unit_play_data() const {
  if (!data_) return nullptr;
  return ns_seam::ask<battle_side_questions>().play_data(static_cast<int>(data_->team()), data_->unit_list_index());
}

unit_stat* brain_abstract::stat() const {
  auto* p = unit_play_data();
  return p ? p->stat() : nullptr;
}
int brain_abstract::hp() const {
  auto* p = unit_play_data();
  return p ? p->hp() : 0;
}
int brain_abstract::hp_prev() const {
  auto* p = unit_play_data();
  return p ? p->hp_prev() : 0;
}
int brain_abstract::hp_max() const {
  auto* p = unit_play_data();
  return p ? p->hp_max() : 0;
}
int brain_abstract::mp() const {
  auto* p = unit_play_data();
  return p ? p->mp() : 0;
}
int brain_abstract::mp_max() const {
  auto* p = unit_play_data();
  return p ? p->mp_max() : 0;
}
bool brain_abstract::is_hp_max() const {
  auto* p = unit_play_data();
  return p && p->is_hp_max();
}
bool brain_abstract::is_mp_max() const {
  auto* p = unit_play_data();
  return p && p->is_mp_max();
}
float brain_abstract::hp_ratio() const {
  auto* p = unit_play_data();
  return p ? p->hp_ratio() : 0.0f;
}
float brain_abstract::attack_speed() const {
  auto* s = stat();
  return s ? s->attack_speed() : 0.0f;
}
// Missing play data counts as dead. Callers that return early on is_dead() are therefore also
// covered against a unit that has no battle state.
bool brain_abstract::is_dead() const {
  auto* p = unit_play_data();
  return !p || !p->is_alive();
}
// The changes to HP and MP from here on are refused for a unit that is not alive, so healing
// through the brain can't bring a dead unit back.
bool brain_abstract::add_hp(int in_value) {
  auto* p = unit_play_data();
  return p && p->is_alive() && p->add_hp(in_value, false);
}
bool brain_abstract::add_hp_ratio(float in_ratio) {
  auto* p = unit_play_data();
  return p && p->is_alive() && p->add_hp_ratio(in_ratio, false);
}
bool brain_abstract::sub_hp(int in_value) {
  auto* p = unit_play_data();
  return p && p->is_alive() && p->sub_hp(in_value);
}
bool brain_abstract::add_mp(int in_value) {
  auto* p = unit_play_data();
  return p && p->is_alive() && p->add_mp(in_value);
}
bool brain_abstract::sub_mp(int in_value) {
  auto* p = unit_play_data();
  return p && p->is_alive() && p->sub_mp(in_value);
}

}  // namespace ns_unit
