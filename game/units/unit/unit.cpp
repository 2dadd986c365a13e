/*
 * Ties a unit's brain, model, gauges and play data together behind one set of calls. init finds
 * the parts under the unit's object, builds the brain and subscribes to events; reset then makes
 * the unit ready for play, and dispose undoes the subscriptions before dropping the parts.
 * Requests such as hurt or skill become state changes in the brain, the states play clips through
 * the model controller, and the end of a clip or cooldown comes back through the on... handlers,
 * which usually return the unit to its basic state. HP and MP changes go through the brain to the
 * play data, then the gauge is refreshed.
 */
#include "game/core/scene/scene_questions.h"
#include "game/core/seam/seam.h"
#include "game/units/unit/unit.h"

#include "engine/core/runtime.h"
#include "engine/motion/tween.h"
#include "game/units/ability/util_ability.h"
#include "game/units/skill/skill_info.h"
#include "game/units/stat/unit_stat.h"
#include "game/core/seam/seam.h"
#include "game/units/unit/unit_effect_questions.h"
#include "game/units/unit/unit_look_questions.h"
#include "game/core/seam/seam.h"
#include "game/units/unit/battle_side_questions.h"
#include "game/units/unit/unit_make_data.h"
#include "game/units/unit/unit_mgr.h"
#include "game/units/unit/unit_model.h"
#include "game/units/unit/unit_play_view.h"

namespace ns_unit {

namespace {
}  // namespace

unit::~unit() = default;

// Keeps a brain that already exists, along with its states, cooldowns and identity record.
bool unit::init_brain() {
  if (!brain_) brain_ = std::make_unique<brain_abstract>(this);
  return true;
}

bool unit::init_markers() {
  // The template's markers are read once and removed.
  const std::pair<const char*, engine::vec2*> markers[] = {
      {"hurt_pos", &hurt_pos_}, {"damage_string_pos", &damage_string_pos_}, {"slash_pos", &slash_pos_}};
  // A marker the template lacks leaves its member at the value it had. Positions are local to the
  // marker's parent and only x and y are kept.
  for (auto& [name, out] : markers) {
    if (auto* m = owner().find_child(name)) {
      const auto p = m->transform().local_position();
      *out = engine::vec2{p.x, p.y};
      rt().destroy(m);
    }
  }
  return true;
}

// The first call finds the parts and wires them; a reused unit skips that and only takes new base
// info, so it must have been through a first init or it fails for want of a brain. A second
// first-time init is refused by the did_init flag.
bool unit::init(const unit_make_data* in_make_data, bool in_is_reuse) {
  if (!in_make_data) return false;
  if (!in_is_reuse) {
    if (data() && data()->did_init()) return false;
    transform_parent_ = owner().find_child("transform_parent");
    // Without a separate child the unit's own object stands in for it. set_visible and is_visible
    // test for this case, because they must not switch the unit's own object off.
    if (!transform_parent_) transform_parent_ = &owner();
    model_controller_ = owner().get_component_in_children<unit_model_controller_abstract>(true);
    model_obj_ = owner().get_component_in_children<model_obj_abstract>(true);
    // The brain comes before the controller's init and add_event. add_event needs the brain's
    // cooldown list and a controller that reports did_init, and otherwise subscribes to nothing.
    init_brain();
    if (model_controller_) model_controller_->init(this);
    // The render object is bound here, so hurt flashes and fades show.
    if (model_obj_ && !model_obj_->did_init()) model_obj_->init(&owner());
    ui_ = ns_seam::ask<unit_look_questions>().make_ui_scene();
    init_markers();
    add_event();
  }
  if (!brain_ || !data()->set_base_info(in_make_data)) return false;
  brain_->set_unit_info(this);
  data()->set_did_init(true);
  // The gauge depends on the team, so it is made after the base info is set. A reused unit makes
  // no second one.
  if (!in_is_reuse) init_hp_gauge();
  return true;
}

bool unit::init_hp_gauge() {
  engine::game_object* bar = owner().find_child("hp_gauge");
  if (!ui_ || !bar) return false;
  // Team 0 gets gauge kind 0, and any other team number gets kind 1.
  return ui_->init_hp_gauge(team() == 0 ? 0 : 1, bar);
}

bool unit::do_knock_back(float in_offset) { return model_obj_ && model_obj_->knock_back_real(this, in_offset); }

// The did_add_event_ flag keeps a second call from subscribing twice. When a part is missing the
// flag stays false, so a later call can still succeed.
bool unit::add_event() {
  if (did_add_event_ || !brain_ || !model_controller_ || !model_controller_->did_init()) return false;
  did_add_event_ = true;
  unit_model_controller_abstract::events ev;
  // The callbacks hold this reference and test it before the call, so a clip that ends after the
  // unit has gone does nothing.
  engine::ref<unit> self(this);
  ev.attack_ani_end = [self] {
    if (self) self->onAttackAniEnd();
  };
  ev.skill_ani_end = [self] {
    if (self) self->onSkillAniEnd();
  };
  ev.hurt_ani_end = [self] {
    if (self) self->onHurtAniEnd();
  };
  ev.dead_ani_end = [self] {
    if (self) self->onDeadAniEnd();
  };
  ev.appear_ani_end = [self] {
    if (self) self->onAppearAniEnd();
  };
  model_controller_->set_events(std::move(ev));
  if (auto* c = brain_->cooltime()) {
    c->event_cooltime_end.add(this, &unit::onCooltimeEnd);
    c->event_cooltime_1sec_passed.add(this, &unit::onCooltime1SecPassed);
    c->event_cooltime_passed.add(this, &unit::onCooltimePassed);
  }
  // The manager is shared by the units and holds these handlers by object and method. Any event
  // added here needs the matching remove in remove_event.
  auto& units = unit_mgr::instance();
  units.event_talk_icon_hide.add(this, &unit::onTalkIconHide);
  units.event_talk_icon_dispose.add(this, &unit::onTalkIconDispose);
  return true;
}

// Needs the controller and the brain's cooldown list still in place, which is why dispose calls it
// first. The flag makes a repeated call harmless.
bool unit::remove_event() {
  if (!did_add_event_) return false;
  did_add_event_ = false;
  if (model_controller_) model_controller_->clear_events();
  if (auto* c = brain_ ? brain_->cooltime() : nullptr) {
    c->event_cooltime_end.remove(this, &unit::onCooltimeEnd);
    c->event_cooltime_1sec_passed.remove(this, &unit::onCooltime1SecPassed);
    c->event_cooltime_passed.remove(this, &unit::onCooltimePassed);
  }
  auto& units = unit_mgr::instance();
  units.event_talk_icon_hide.remove(this, &unit::onTalkIconHide);
  units.event_talk_icon_dispose.remove(this, &unit::onTalkIconDispose);
  return true;
}

// An inactive unit ignores the request, so its bubble stays as it was.
void unit::onTalkIconHide() {
  if (is_active_and_enabled() && talk_) talk_->set_active(false);
}

void unit::onTalkIconDispose() {
  if (is_active_and_enabled()) dispose_talk();
}

// Decides what a finished cooldown does to the unit. ATTACK needs no action because
// is_attack_cooltime_ok asks the list when an attack is wanted.
void unit::onCooltimeEnd(cooltime_type in_type, int, const obj_list&) {
  switch (in_type) {
    case cooltime_type::NONE:
    case cooltime_type::ATTACK: return;
    case cooltime_type::TWINKLE: reset_twinkle(); return;
    // A second way out of USE_SKILL beside onSkillAniEnd. The state test in both means that once
    // one has moved the unit on, the other does nothing.
    case cooltime_type::SKILL_ANI_END_FORCE:
      if (is_state_skill_use()) set_basic_state();
      return;
    // The unit may have been hurt or started an attack since the cooldown began, so only one that
    // is still waiting is sent back to its basic state.
    case cooltime_type::STATE_CHANGE_IDLE_COOLTIME_TO_BASIC:
      if (is_state(state_type::IDLE_COOLTIME)) set_basic_state();
      return;
    default:
      // The cooldowns of abilities (the appear tint's among the rest) end
      // with their ability's hook; the tint times itself out.
      util_ability_use::instance().use_ability_when_cooltime_end(this, static_cast<int>(in_type));
      return;
  }
}

// An attack speed below 0.01 means the unit can't attack at all: with 0.005 the answer is false
// even when no cooldown is running. A unit without stats can't attack either.
bool unit::is_attack_cooltime_ok() const {
  const auto* s = stat();
  return s && s->attack_speed() >= 0.01f && !is_exist_cooltime(cooltime_type::ATTACK);
}

// Answers from the buff in the play data, not from the STUN state of the machine, so the two can
// differ for a time.
bool unit::is_stun_ing() const {
  constexpr int BUFF_TIE_UP = 1;  // the tie-up buff row
  auto* p = unit_play_data();
  return p && p->has_buff(BUFF_TIE_UP);
}

// The short form restores the look, gauge, cooldowns, buffs and record. The detailed form also
// restores stats and the attack, and only it sets did_reset, which is_hurt_enable requires. If
// reset_stat fails, the rest of the detailed part is skipped.
bool unit::reset(bool in_need_reset_detail) {
  if (!brain_ || !data()) return false;
  data()->set_is_tuto_ing(false);
  // Running tweens are stopped before direction, model and alpha are restored, or they could go on
  // changing what is set here.
  kill_tween();
  reset_dir();
  if (model_controller_) model_controller_->reset();
  if (model_obj_) model_obj_->reset();
  set_model_alpha(1.0f);
  // Forced, because the unit may still count as dead at this point and an unforced idle would be
  // refused.
  ani_idle(true, true);
  set_hp_gauge_visible(is_hp_gauge_enable());
  reset_cooltime();
  reset_buff();
  // Without this, the move to a new place would look like a step, and refresh_dir could turn a
  // wandering pet towards it.
  pos_x_prev_ = world_x();
  brain_->reset_play_stat();
  data()->reset();
  if (!in_need_reset_detail) return true;
  if (!reset_stat()) return false;
  reset_unit_attack();
  // Must follow reset_cooltime above, which would otherwise wipe the new attack cooldown.
  add_attack_cooltime();
  refresh_model_speed();
  refresh_hp_gauge();
  data()->set_did_reset(true);
  return true;
}

// Takes a unit into death once.
bool unit::dead(bool in_is_direct, bool in_is_enable_dead_list, bool in_is_enable_do_before_dead,
                unit_enum::dead_reason in_reason) {
  if (!brain_) return false;
  // HP at 0 alone does not refuse the call. A hit can bring HP to 0 while the state is still HURT,
  // and the unit then has to pass through here to reach a death state; only one already in DEAD or
  // DEAD_ANI is turned away.
  if (is_dead() && (is_state_dead() || is_state_dead_ani())) return false;
  // The abilities' before-death hook: it never revives.
  if (in_is_enable_do_before_dead) util_ability_before_dead::instance().use_ability(this);
  // HP becomes 0 before the state changes, so the death state starts with is_dead() true and
  // set_basic_state can no longer pull the unit back.
  brain_->dead(in_is_enable_dead_list, in_reason);
  set_hp_gauge_visible(false);
  ns_seam::ask<battle_side_questions>().reset_skill_obj_buff(team());
  // The direct way enters the final state at once. The other plays the death clip first, and
  // onDeadAniEnd or onHurtAniEnd completes it.
  return in_is_direct ? set_state_dead() : set_state_dead_ani();
}

// Stops the unit's own move sequence and the tweens that target its object. Whether the sequence
// was active is read before it is killed, so the result tells if anything was really stopped.
bool unit::kill_tween() {
  bool any = false;
  if (move_sequence_) {
    any = move_sequence_->is_active();
    move_sequence_->kill();
    move_sequence_.reset();
  }
  return engine::tween_manager::of(rt()).kill_target(&owner()) > 0 || any;
}

// Events go first, while the controller and the cooldown list still exist, and the brain goes
// last. After that brain-based queries give their fallbacks, such as an attack speed of 0.
void unit::dispose() {
  remove_event();
  kill_tween();
  dispose_model_obj();
  dispose_talk();
  if (ui_) ui_->dispose();
  ui_.reset();
  model_controller_.reset();
  if (brain_) brain_->dispose();
  brain_.reset();
}

bool unit::dispose_model_obj() {
  if (!model_obj_) return false;
  rt().destroy(&model_obj_->owner());
  model_obj_.reset();
  return true;
}

bool unit::make_talk() {
  if (talk_) return true;
  static constexpr const char* PATH = "prefab/etc/talk";
  if (!rt().templates().has(PATH)) return false;
  engine::game_object* bubble = rt().instantiate(PATH, &owner());
  if (!bubble) return false;
  bubble->transform().set_local_position(engine::vec3{0.0f, 0.8f, 0.0f});
  talk_ = bubble;
  return true;
}

bool unit::dispose_talk() {
  if (!talk_) return false;
  rt().destroy(talk_.get());
  talk_.reset();
  return true;
}

bool unit::set_state(state_type in_state, int in_check_current_state) {
  return brain_ ? brain_->change_state(in_state, in_check_current_state) : false;
}

// A skill in use is not broken off by a hurt unless forced. When the hurt clip is already playing
// it is only started again and the state is left alone, so quick hits don't enter HURT anew each
// time.
bool unit::set_state_hurt(bool in_is_force) {
  if (!brain_ || !is_hurt_enable()) return false;
  if (!in_is_force && is_state_skill_use()) return false;
  if (is_hurt_ani_ing()) return ani_hurt();
  return set_state(state_type::HURT);
}

// Requires a finished detailed reset, an active object and a living unit that is not made for
// capture. A current state of -1 means no state is running, and a unit still appearing can't be
// hurt.
bool unit::is_hurt_enable() const {
  if (!brain_ || !did_reset() || !owner().active_in_hierarchy() || is_for_capture() || is_dead()) return false;
  return current_state_type() != -1 && !is_state_appear();
}

// Only these four states may serve as a resting state; with another stored, such as ATTACK,
// nothing changes and the result is false. A dead unit is kept out of them.
bool unit::set_basic_state() {
  if (!brain_ || is_dead()) return false;
  switch (basic_state()) {
    case state_type::IDLE:
    case state_type::IDLE_COOLTIME:
    case state_type::READY:
    case state_type::WANDERING: return set_state(basic_state());
    default: return false;
  }
}

// The new resting state is stored even when the unit can't enter it yet. Storing WANDERING without
// force during HURT leaves the unit in HURT; when the hurt clip ends, onHurtAniEnd calls
// set_basic_state and the unit starts to wander. True therefore does not mean that the state has
// changed.
bool unit::reset_basic_state(state_type in_state, bool in_is_change, bool in_is_change_force) {
  if (!brain_ || !data()) return false;
  data()->set_basic_state(in_state);
  set_visible(true);
  if (in_is_change && (in_is_change_force || is_action_enable_state())) set_basic_state();
  return true;
}

// False when nothing was healed, which includes a unit at full HP, so callers can tell a wasted
// heal.
bool unit::add_hp(int in_value) {
  if (in_value <= 0 || !brain_ || is_dead() || brain_->is_hp_max()) return false;
  if (!brain_->add_hp(in_value)) return false;
  refresh_hp_gauge();
  return true;
}

bool unit::add_hp_ratio(float in_ratio) {
  // Written as a negated comparison so that a NaN ratio is refused along with 0 and negative ones.
  if (!(in_ratio > 0.0f) || !brain_ || is_dead() || brain_->is_hp_max()) return false;
  if (!brain_->add_hp_ratio(in_ratio)) return false;
  refresh_hp_gauge();
  return true;
}

// Lowers HP and the gauge only. Entering a death state is left to dead().
bool unit::sub_hp(int in_value) {
  if (in_value <= 0 || !brain_ || is_dead() || !brain_->sub_hp(in_value)) return false;
  refresh_hp_gauge();
  return true;
}

// True says that the damage was above 0, not that HP was lost: the result of sub_hp is not passed
// on.
bool unit::hurt(int in_damage) {
  if (in_damage <= 0) return false;
  sub_hp(in_damage);
  refresh_hp_gauge();
  return true;
}

bool unit::add_mp(int in_value) {
  if (in_value <= 0 || !brain_ || is_dead() || brain_->is_mp_max()) return false;
  if (!brain_->add_mp(in_value)) return false;
  refresh_mp_gauge();
  return true;
}

// Has no test for death of its own, because the brain already refuses a unit that is not alive.
bool unit::sub_mp(int in_value) {
  if (!brain_ || !brain_->sub_mp(in_value)) return false;
  refresh_mp_gauge();
  return true;
}

bool unit::set_hp_gauge_visible(bool in_is_visible) {
  using scene_type = ns_scene::scene_enum::type;
  const scene_type scene = ns_seam::ask<ns_scene::scene_questions>().current_scene_type();
  // These two scenes hide the gauge whatever the caller asks. The outcome is remembered even when
  // the unit has no UI.
  hp_gauge_visible_ = in_is_visible && scene != scene_type::GAME_CONTROL && scene != scene_type::DUNGEON_MAZE;
  if (ui_) ui_->set_hp_gauge_visible(hp_gauge_visible_);
  return true;
}

bool unit::is_hp_gauge_enable() const {
  if (is_for_capture()) return false;
  const auto scene = ns_seam::ask<ns_scene::scene_questions>().current_scene_type();
  // In the GAME scene only team 1 shows gauges; in other scenes both sides do. A unit made for
  // capture has been ruled out above.
  return scene != ns_scene::scene_enum::type::GAME || team() == 1;
}

// Reactions for a unit that survived the hit. Since the hurt state is not forced, a unit using a
// skill carries on with it but still flashes and is knocked back.
bool unit::do_after_hurt(unit*) {
  if (is_dead()) return false;
  set_state_hurt(false);
  set_twinkle();
  do_knock_back(KNOCK_BACK_HURT);
  return true;
}

bool unit::do_after_attack() {
  if (is_boss()) {
    ns_seam::ask<unit_effect_questions>().camera_shake(0.2f, 0.2f, 60, 0.0f);
  }
  return true;
}

// Without stats it stops before the UI, so the buff marks stay too. The result is that of the
// stats.
bool unit::reset_buff() {
  auto* s = stat();
  if (!s) return false;
  const bool ok = s->reset_buff(true, true);
  if (ui_) ui_->reset_buff();
  return ok;
}

// The particle follows only when the UI accepted the buff, so the two appear together. buff_hide
// keeps the same pairing.
bool unit::buff_show(int in_buff_index, float in_ratio) {
  if (!ui_ || !ui_->buff_show(in_buff_index, this, in_ratio)) return false;
  ns_seam::ask<unit_effect_questions>().show_particle_buff(this, in_buff_index);
  return true;
}

bool unit::buff_hide(int in_buff_index) {
  if (!ui_ || !ui_->buff_hide(in_buff_index)) return false;
  ns_seam::ask<unit_effect_questions>().hide_particle_buff(this, in_buff_index);
  return true;
}

bool unit::set_twinkle() {
  if (!model_obj_) return false;
  // A hurt ends the appear tint; a second hurt restarts the hurt tint.
  if (auto removed = remove_cooltime(cooltime_type::TWINKLE_APPEAR); removed && !removed->empty()) reset_twinkle_appear();
  // A unique entry that restarts when already running, so each new hit gives the flash its full
  // length. When it runs out, onCooltimeEnd calls reset_twinkle; if it can't be added, the flash
  // isn't started, as nothing would end it.
  if (!add_cooltime_bool(cooltime_type::TWINKLE, TWINKLE_DURATION, false, true, false, true, true)) return false;
  return model_obj_->set_twinkle(TWINKLE_DURATION);
}

bool unit::set_twinkle_appear() {
  if (!model_obj_) return false;
  if (!add_cooltime_bool(cooltime_type::TWINKLE_APPEAR, TWINKLE_APPEAR_DURATION, false, true, false, true, true))
    return false;
  return model_obj_->set_twinkle_appear(TWINKLE_APPEAR_DURATION);
}

bool unit::set_scale(float in_scale) {
  // A negative scale would mirror the unit, so -0.5 becomes 0.
  const float s = in_scale < 0.0f ? 0.0f : in_scale;
  set_scale_vec(engine::vec3{s, s, s});
  return true;
}

engine::vec3 unit::scale_vec() const { return transform().local_scale(); }
void unit::set_scale_vec(engine::vec3 in_scale) { transform().set_local_scale(in_scale); }

bool unit::do_kill_succ() {
  auto* p = unit_play_data();
  return p && p->do_kill();
}

int unit::kill_count() const {
  auto* p = unit_play_data();
  return p ? p->kill_count() : 0;
}

int unit::lv() const {
  auto* p = unit_play_data();
  // Here -1 marks missing play data, while kill_count answers 0 in that case.
  return p ? p->lv() : -1;
}

std::unique_ptr<std::vector<ns_skill::skill_info*>> unit::make_skill_enable_list(bool in_is_attack_only) const {
  auto* p = unit_play_data();
  return p ? p->make_skill_enable_list(in_is_attack_only) : nullptr;
}

ns_skill::skill_info* unit::get_skill_info_using_order(int in_slot) const {
  const unit_play_view* p = unit_play_data();
  return p ? p->get_skill_info_using_order(in_slot) : nullptr;
}

bool unit::is_skill_type_buff(int in_slot) const {
  if (in_slot < 0) return false;
  const ns_skill::skill_info* s = get_skill_info_using_order(in_slot);
  return s && s->is_type_buff();
}

// The target only has to exist; its defense plays no part in the number. The cast drops any
// fraction of the attack value.
std::int64_t unit::calc_atk(const unit* in_target) const {
  const unit_stat* s = stat();
  return in_target && s ? static_cast<std::int64_t>(s->attack()) : 0;
}

float unit::attack_speed() const { return brain_ ? brain_->attack_speed() : 0.0f; }

// Keeps the target's id and not its pointer. target_unit looks the id up again on each call, so a
// target that has left its side is simply not found.
bool unit::set_target(unit* in_target) {
  if (!brain_ || !data() || !unit_mgr::instance().is_hurt_enable(in_target)) return false;
  data()->set_target_id(in_target->data() ? in_target->id() : -1);
  return true;
}

unit* unit::target_unit() const {
  const int tid = target_id();
  if (tid < 0) return nullptr;
  // Team 0 looks among side 1 and any other team among side 0, so a target on the unit's own side
  // would not be found by its id.
  const int opponent = team() == 0 ? 1 : 0;
  return ns_seam::ask<battle_side_questions>().get_unit_using_id(opponent, tid);
}

bool unit::reset_effect() {
  set_effect_idle_visible(false);
  set_effect_heal_visible(false);
  set_effect_defense_visible(false);
  set_effect_charge_visible(false);
  return true;
}

// Without force a dead unit is refused, so a late call can't replace its death clip. The other
// effects are cleared before the idle effect is shown, which leaves that one alone visible.
bool unit::ani_idle(bool in_is_force, bool in_use_blending) {
  if (!model_controller_ || (!in_is_force && is_dead())) return false;
  reset_effect();
  set_effect_idle_visible(true);
  return model_controller_->ani_idle(in_is_force, in_use_blending);
}
// There is no walking clip of its own: walking plays the idle clip, blended in.
bool unit::ani_walk() { return model_controller_ && !is_dead() && ani_idle(false, true); }
bool unit::ani_using_name(const std::string& in_name, bool in_is_loop, bool in_use_blending,
                          bool in_not_blend_same_ani) {
  return model_controller_ && model_controller_->ani_start(in_name, in_is_loop, in_use_blending,
                                                           in_not_blend_same_ani, 1.0f);
}
bool unit::ani_appear() { return model_controller_ && !is_dead() && model_controller_->ani_appear(); }
bool unit::ani_attack_start(bool in_is_critical) {
  return model_controller_ && !is_dead() && model_controller_->ani_attack(in_is_critical);
}
bool unit::ani_skill() { return model_controller_ && !is_dead() && model_controller_->ani_skill(); }
// Unlike the attack and skill clips, this one is not refused for a dead unit. ani_dead likewise
// can't test for death, since dead() sets HP to 0 before its clip starts.
bool unit::ani_hurt() { return model_controller_ && model_controller_->ani_hurt(); }
bool unit::ani_dodge() { return model_controller_ && !is_dead() && model_controller_->ani_dodge(); }
bool unit::ani_dead() { return model_controller_ && model_controller_->ani_dead(); }
bool unit::ani_resume() { return model_controller_ && model_controller_->resume(); }
bool unit::ani_stop() { return model_controller_ && model_controller_->stop(); }
// Resumes first, because ani_stop may have halted the controller before the new clip is asked for.
bool unit::ani_after_show() {
  ani_resume();
  return ani_idle(false, true);
}
bool unit::set_model_alpha(float in_value) { return model_controller_ && model_controller_->set_alpha(in_value); }
bool unit::set_model_color(float in_r, float in_g, float in_b, float in_a) {
  return model_controller_ && model_controller_->set_color(engine::color{in_r, in_g, in_b, in_a});
}
bool unit::refresh_model_speed() {
  const float speed = calc_model_speed();
  // A speed of 0 or less is not passed on, so the controller keeps the one it has.
  return model_controller_ && speed > 0.0f && model_controller_->set_speed(speed);
}
bool unit::set_sorting_order(int in_order) {
  if (!model_controller_) return false;
  model_controller_->set_sorting_order(in_order);
  return true;
}
bool unit::set_sorting_layer(const std::string& in_layer) {
  if (!model_controller_) return false;
  model_controller_->set_sorting_layer(in_layer);
  return true;
}
engine::vec2 unit::get_hit_pos() const { return model_controller_ ? model_controller_->get_hit_pos() : engine::vec2{}; }
engine::vec2 unit::get_skill_hit_pos() const {
  return model_controller_ ? model_controller_->get_skill_hit_pos() : engine::vec2{};
}
std::optional<std::vector<engine::vec2>> unit::get_bullet_pos_list() const {
  return model_controller_ ? model_controller_->get_bullet_pos_list() : std::nullopt;
}
std::optional<std::vector<engine::vec2>> unit::get_skill_bullet_pos_list() const {
  return model_controller_ ? model_controller_->get_skill_bullet_pos_list() : std::nullopt;
}
bool unit::is_hurt_ani_ing() const { return model_controller_ && model_controller_->is_ani_ing_hurt(); }
bool unit::is_skill_ani_ing() const { return model_controller_ && model_controller_->is_ani_ing_skill(); }
bool unit::is_attack_ani_ing() const { return model_controller_ && model_controller_->is_ani_ing_attack(); }
bool unit::is_normal_ani_ing() const { return model_controller_ && model_controller_->is_ani_ing_idle(); }
bool unit::has_appear_ani() const {
  return model_controller_ && model_controller_->has_ani(unit_model_controller_abstract::ANI_APPEAR);
}

bool unit::hide(bool) {
  ani_stop();
  return set_visible(false);
}

// Undoes hide: the object is made visible before the controller resumes and starts a clip on it.
// Idle is forced and unblended, so it starts even on a dead unit and doesn't mix with the pose
// from before hiding.
bool unit::show(bool) {
  const bool shown = set_visible(true);
  ani_resume();
  ani_idle(true, false);
  return shown;
}

bool unit::model_show() {
  if (!model_obj_) return false;
  model_obj_->owner().set_active(true);
  return true;
}

bool unit::model_hide() {
  if (!model_obj_) return false;
  model_obj_->owner().set_active(false);
  return true;
}

bool unit::appear(float in_duration) {
  if (!model_obj_) return false;
  // Shown first, then faded in from nothing: a fade-out ends with the unit's
  // object hidden, hide() with its model.
  owner().set_active(true);
  show(false);
  return model_obj_->appear(in_duration);
}
bool unit::is_fading() const { return model_obj_ && model_obj_->is_ani_ing_alpha(); }
bool unit::disappear(float in_duration) { return model_obj_ ? model_obj_->disappear(in_duration, true) : false; }

// Picks what carries the visibility: a separate transform_parent if there is one, else the
// controller's object if it is not the unit's own, else just a flag. is_visible goes through the
// same choices in the same order, so change both together.
bool unit::set_visible(bool in_is_visible) {
  if (!transform_parent_ || transform_parent_ == &owner()) {
    // The unit's own object stays active so that it keeps its events; the
    // model's object carries the visibility.
    if (model_controller_ && &model_controller_->owner() != &owner()) {
      model_controller_->owner().set_active(in_is_visible);
      return true;
    }
    visible_self_ = in_is_visible;
    return true;
  }
  transform_parent_->set_active(in_is_visible);
  return true;
}

bool unit::is_visible() const {
  if (transform_parent_ && transform_parent_ != &owner()) return transform_parent_->active_self();
  if (model_controller_ && &model_controller_->owner() != &owner()) return model_controller_->owner().active_self();
  return visible_self_;
}

engine::vec3 unit::position() const { return transform().position(); }
void unit::set_position(engine::vec3 in_pos) { transform().set_position(in_pos); }
// The z passed in doesn't last: it is worked out again from the world y. Use plain set_position to
// keep a chosen z.
void unit::set_position_world(engine::vec3 in_pos) {
  set_position(in_pos);
  refresh_pos_z();
}
engine::vec3 unit::position_local() const { return transform().local_position(); }
void unit::set_position_local(engine::vec3 in_pos) {
  transform().set_local_position(in_pos);
  refresh_pos_z();
}
void unit::set_x(float in_x) {
  auto p = position();
  p.x = in_x;
  set_position(p);
}
void unit::set_y(float in_y) {
  auto p = position();
  p.y = in_y;
  // Depth follows height on the field, so y and z are set in one go. set_x leaves z alone, as
  // depth does not depend on x.
  p.z = calc_pos_z(in_y);
  set_position(p);
}
void unit::set_z(float in_z) {
  auto p = position();
  p.z = in_z;
  set_position(p);
}
void unit::set_local_x(float in_x) {
  auto p = position_local();
  p.x = in_x;
  transform().set_local_position(p);
}
void unit::set_local_y(float in_y) {
  auto p = position_local();
  p.y = in_y;
  // The local z takes the local y itself and doesn't go through calc_pos_z: a local y of 1.5 gives
  // a local z of 1.5.
  p.z = in_y;
  transform().set_local_position(p);
}
engine::vec3 unit::pos_center() const {
  const auto p = position();
  return {p.x, p.y + height_half(), p.z};
}
bool unit::refresh_pos_z() {
  set_z(calc_pos_z(world_y()));
  return true;
}

// Returns the unit's own rectangle, filled anew on each call. A caller that needs the old values
// after the next call has to copy them.
const lib_area::rect& unit::rect() {
  rect_.set_left(left());
  rect_.set_right(right());
  rect_.set_top(top());
  rect_.set_bottom(bottom());
  return rect_;
}

const std::optional<lib_area::rect_center>& unit::rect_using_collider() const {
  // A lasting empty value, so that a reference can be returned even when there is no data.
  static const std::optional<lib_area::rect_center> none;
  return data() ? data()->rect() : none;
}

// The stored hit box is relative to the unit and is moved to its position. Without one the body
// size is used, with the centre raised by half the height because the unit's position is at its
// feet: at x 2, y 1 with a half height of 1 the centre is (2, 1 + 1) = (2, 2).
std::optional<lib_area::rect_center> unit::rect_hit() const {
  if (!brain_ || !data()) return std::nullopt;
  if (const auto& hit = data()->rect_hit())
    return lib_area::rect_center(x() + hit->center_x(), y() + hit->center_y(), hit->width(), hit->height());
  return lib_area::rect_center(x(), y() + height_half(), width(), height());
}

std::optional<lib_area::rect_center> unit::area_rect_btm() const {
  if (!data() || !data()->rect()) return std::nullopt;
  const auto& r = *data()->rect();
  return lib_area::rect_center(x() + r.center_x(), y() + r.center_y(), r.width(), r.height());
}

// Refuses NONE and the direction already held, so true means a real turn. Without in_is_reset only
// the direction is recorded and the model is not turned.
bool unit::set_dir(game_enum::dir in_dir, bool in_is_reset) {
  using dir = game_enum::dir;
  if (in_dir != dir::LEFT && in_dir != dir::RIGHT) return false;
  if (!brain_ || !data() || in_dir == data()->target_dir()) return false;
  if (in_is_reset) {
    // The art faces its default direction, so only the other one needs mirroring: with default
    // LEFT, a turn to RIGHT flips. When flipping is not allowed the direction is still stored, but
    // the model keeps its normal side.
    const bool is_flip = in_dir != data()->dir_default() && is_flip_enable();
    set_parent_dir(is_flip);
    // The collider box is mirrored with the model, so an off-centre box stays on the right side of
    // the body.
    data()->set_rect_flip(is_flip);
  }
  data()->set_target_dir(in_dir);
  return true;
}

// Turns a wandering pet the way it last moved, at most once per interval. A last time of 0 means
// it has not run yet, so the first check isn't delayed.
bool unit::refresh_dir() {
  if (unit_type() != static_cast<int>(unit_enum::unit_type::PET) || !is_state_wandering()) return false;
  const float now = static_cast<float>(rt().time().realtime_since_startup);
  if (refresh_dir_last_time_ > 0.0f && now - refresh_dir_last_time_ < REFRESH_DIR_INTERVAL) return false;
  refresh_dir_last_time_ = now;
  const float x_now = world_x();
  // Moving from x 3.0 to 2.5 gives LEFT. Standing still gives NONE, which set_dir refuses, so the
  // pet keeps its facing.
  const auto facing = pos_x_prev_ > x_now   ? game_enum::dir::LEFT
                      : pos_x_prev_ < x_now ? game_enum::dir::RIGHT
                                            : game_enum::dir::NONE;
  return set_dir(facing, true);
}

bool unit::set_parent_dir(bool in_is_flip) {
  if (!transform_parent_) return false;
  auto s = transform_parent_->transform().local_scale();
  // The sign is set from the size and not toggled, so repeated calls agree: a scale of 2 flipped
  // twice stays -2, and unflipped it is 2 again.
  const float mag = s.x < 0.0f ? -s.x : s.x;
  s.x = in_is_flip ? -mag : mag;
  transform_parent_->transform().set_local_scale(s);
  return true;
}

void unit::update() {
  refresh_dir();
  // Stored after refresh_dir, which needs the x of the previous update; the other way round every
  // step would look like standing still.
  pos_x_prev_ = world_x();
}

bool unit::name_set(const std::string& in_name) {
  owner().set_name(in_name);
  return true;
}

void unit::onSkillAniEnd() {
  if (is_state_skill_use()) set_basic_state();
}

// The state test ignores a death clip that ends when the unit is no longer in DEAD_ANI, for
// example after a reset to another state.
void unit::onDeadAniEnd() {
  if (is_state_dead_ani()) set_state_dead();
}

// A living unit goes back to its basic state. One that died during the clip goes on to the death
// clip.
void unit::onHurtAniEnd() {
  if (!is_dead()) {
    set_basic_state();
    return;
  }
  // If the death clip can't start, no end event would follow to finish DEAD_ANI, so the unit is
  // moved to the final state at once.
  if (!ani_dead() && is_state_dead_ani()) set_state_dead();
}

}  // namespace ns_unit
