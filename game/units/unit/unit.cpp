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

bool unit::init_brain() {
  if (!brain_) brain_ = std::make_unique<brain_abstract>(this);
  return true;
}

bool unit::init_markers() {
  // The template's markers are read once and removed.
  const std::pair<const char*, engine::vec2*> markers[] = {
      {"hurt_pos", &hurt_pos_}, {"damage_string_pos", &damage_string_pos_}, {"slash_pos", &slash_pos_}};
  for (auto& [name, out] : markers) {
    if (auto* m = owner().find_child(name)) {
      const auto p = m->transform().local_position();
      *out = engine::vec2{p.x, p.y};
      rt().destroy(m);
    }
  }
  return true;
}

bool unit::init(const unit_make_data* in_make_data, bool in_is_reuse) {
  if (!in_make_data) return false;
  if (!in_is_reuse) {
    if (data() && data()->did_init()) return false;
    transform_parent_ = owner().find_child("transform_parent");
    if (!transform_parent_) transform_parent_ = &owner();
    model_controller_ = owner().get_component_in_children<unit_model_controller_abstract>(true);
    model_obj_ = owner().get_component_in_children<model_obj_abstract>(true);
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
  if (!in_is_reuse) init_hp_gauge();
  return true;
}

bool unit::init_hp_gauge() {
  engine::game_object* bar = owner().find_child("hp_gauge");
  if (!ui_ || !bar) return false;
  return ui_->init_hp_gauge(team() == 0 ? 0 : 1, bar);
}

bool unit::do_knock_back(float in_offset) { return model_obj_ && model_obj_->knock_back_real(this, in_offset); }

bool unit::add_event() {
  if (did_add_event_ || !brain_ || !model_controller_ || !model_controller_->did_init()) return false;
  did_add_event_ = true;
  unit_model_controller_abstract::events ev;
  engine::ref<unit> self(this);
  ev.attack_ani_end = [self] {
    if (self) self->on_attack_ani_end();
  };
  ev.skill_ani_end = [self] {
    if (self) self->on_skill_ani_end();
  };
  ev.hurt_ani_end = [self] {
    if (self) self->on_hurt_ani_end();
  };
  ev.dead_ani_end = [self] {
    if (self) self->on_dead_ani_end();
  };
  ev.appear_ani_end = [self] {
    if (self) self->on_appear_ani_end();
  };
  model_controller_->set_events(std::move(ev));
  if (auto* c = brain_->cooltime()) {
    c->event_cooltime_end.add(this, &unit::on_cooltime_end);
    c->event_cooltime_1sec_passed.add(this, &unit::on_cooltime_1sec_passed);
    c->event_cooltime_passed.add(this, &unit::on_cooltime_passed);
  }
  return true;
}

bool unit::remove_event() {
  if (!did_add_event_) return false;
  did_add_event_ = false;
  if (model_controller_) model_controller_->clear_events();
  if (auto* c = brain_ ? brain_->cooltime() : nullptr) {
    c->event_cooltime_end.remove(this, &unit::on_cooltime_end);
    c->event_cooltime_1sec_passed.remove(this, &unit::on_cooltime_1sec_passed);
    c->event_cooltime_passed.remove(this, &unit::on_cooltime_passed);
  }
  return true;
}

void unit::on_cooltime_end(cooltime_type in_type, int, const obj_list&) {
  switch (in_type) {
    case cooltime_type::NONE:
    case cooltime_type::ATTACK: return;
    case cooltime_type::TWINKLE: reset_twinkle(); return;
    case cooltime_type::SKILL_ANI_END_FORCE:
      if (is_state_skill_use()) set_basic_state();
      return;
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

bool unit::is_attack_cooltime_ok() const {
  const auto* s = stat();
  return s && s->attack_speed() >= 0.01f && !is_exist_cooltime(cooltime_type::ATTACK);
}

bool unit::is_stun_ing() const {
  constexpr int BUFF_TIE_UP = 1;  // the tie-up buff row
  auto* p = unit_play_data();
  return p && p->has_buff(BUFF_TIE_UP);
}

bool unit::reset(bool in_need_reset_detail) {
  if (!brain_ || !data()) return false;
  data()->set_is_tuto_ing(false);
  stop_move();
  reset_dir();
  if (model_controller_) model_controller_->reset();
  if (model_obj_) model_obj_->reset();
  ani_idle(true, true);
  set_hp_gauge_visible(true);
  reset_cooltime();
  reset_buff();
  data()->reset();
  if (!in_need_reset_detail) return true;
  if (!reset_stat()) return false;
  add_attack_cooltime();
  refresh_hp_gauge();
  data()->set_did_reset(true);
  return true;
}

bool unit::dead(bool in_is_direct, bool in_is_enable_dead_list, bool in_is_enable_do_before_dead,
                unit_enum::dead_reason in_reason) {
  if (!brain_) return false;
  if (is_dead() && (is_state_dead() || is_state_dead_ani())) return false;
  // The abilities' before-death hook: it never revives.
  if (in_is_enable_do_before_dead) util_ability_before_dead::instance().use_ability(this);
  brain_->dead(in_is_enable_dead_list, in_reason);
  set_hp_gauge_visible(false);
  ns_seam::ask<battle_side_questions>().reset_skill_obj_buff(team());
  return in_is_direct ? set_state_dead() : set_state_dead_ani();
}

bool unit::stop_move() {
  bool any = false;
  if (move_sequence_) {
    any = move_sequence_->is_active();
    move_sequence_->kill();
    move_sequence_.reset();
  }
  return engine::tween_manager::of(rt()).kill_target(&owner()) > 0 || any;
}

void unit::dispose() {
  remove_event();
  stop_move();
  if (brain_) brain_->dispose();
  brain_.reset();
  if (ui_) ui_->dispose();
  ui_.reset();
  model_obj_.reset();
  model_controller_.reset();
}

bool unit::set_state(state_type in_state, int in_check_current_state) {
  return brain_ ? brain_->change_state(in_state, in_check_current_state) : false;
}

bool unit::set_state_hurt(bool in_is_force) {
  if (!brain_ || !is_hurt_enable()) return false;
  if (!in_is_force && is_state_skill_use()) return false;
  if (is_playing_hurt()) return ani_hurt();
  return set_state(state_type::HURT);
}

bool unit::is_hurt_enable() const {
  if (!brain_ || !did_reset() || !owner().active_in_hierarchy() || is_for_capture() || is_dead()) return false;
  return current_state_type() != -1 && !is_state_appear();
}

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

bool unit::reset_basic_state(state_type in_state, bool in_is_change, bool in_is_change_force) {
  if (!brain_ || !data()) return false;
  data()->set_basic_state(in_state);
  set_visible(true);
  if (in_is_change && (in_is_change_force || is_action_enable_state())) set_basic_state();
  return true;
}

bool unit::add_hp(int in_value) {
  if (in_value <= 0 || !brain_ || is_dead() || (unit_play_data() && unit_play_data()->is_hp_max())) return false;
  if (!brain_->add_hp(in_value)) return false;
  refresh_hp_gauge();
  return true;
}

bool unit::add_hp_ratio(float in_ratio) {
  if (!(in_ratio > 0.0f) || !brain_ || is_dead() || (unit_play_data() && unit_play_data()->is_hp_max())) return false;
  if (!brain_->add_hp_ratio(in_ratio)) return false;
  refresh_hp_gauge();
  return true;
}

bool unit::sub_hp(int in_value) {
  if (in_value <= 0 || !brain_ || is_dead() || !brain_->sub_hp(in_value)) return false;
  refresh_hp_gauge();
  return true;
}

bool unit::hurt(int in_damage) {
  if (in_damage <= 0) return false;
  sub_hp(in_damage);
  refresh_hp_gauge();
  return true;
}

bool unit::add_mp(int in_value) {
  if (in_value <= 0 || !brain_ || is_dead() || (unit_play_data() && unit_play_data()->is_mp_max())) return false;
  if (!brain_->add_mp(in_value)) return false;
  refresh_mp_gauge();
  return true;
}

bool unit::sub_mp(int in_value) {
  if (!brain_ || !brain_->sub_mp(in_value)) return false;
  refresh_mp_gauge();
  return true;
}

bool unit::set_hp_gauge_visible(bool in_is_visible) {
  using scene_type = ns_scene::scene_enum::type;
  const scene_type scene = ns_seam::ask<ns_scene::scene_questions>().current_scene_type();
  bool enable = !is_for_capture() && (scene != scene_type::GAME || team() == 1);
  hp_gauge_visible_ =
      in_is_visible && enable && scene != scene_type::GAME_CONTROL && scene != scene_type::DUNGEON_MAZE;
  if (ui_) ui_->set_hp_gauge_visible(hp_gauge_visible_);
  return true;
}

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

bool unit::reset_buff() {
  auto* s = stat();
  return s && s->reset_buff(true, true);
}

bool unit::set_twinkle() {
  if (!model_obj_) return false;
  // A hurt ends the appear tint; a second hurt restarts the hurt tint.
  if (auto removed = remove_cooltime(cooltime_type::TWINKLE_APPEAR); removed && !removed->empty()) reset_twinkle_appear();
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
  const float s = in_scale < 0.0f ? 0.0f : in_scale;
  transform().set_local_scale(engine::vec3{s, s, s});
  return true;
}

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

bool unit::set_target(unit* in_target) {
  if (!brain_ || !data() || !unit_mgr::instance().is_hurt_enable(in_target)) return false;
  data()->set_target_id(in_target->data() ? in_target->id() : -1);
  return true;
}

unit* unit::target_unit() const {
  const int tid = target_id();
  if (tid < 0) return nullptr;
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

bool unit::ani_idle(bool in_is_force, bool in_use_blending) {
  if (!model_controller_ || (!in_is_force && is_dead())) return false;
  reset_effect();
  set_effect_idle_visible(true);
  return model_controller_->ani_idle(in_is_force, in_use_blending);
}
bool unit::ani_hurt() { return model_controller_ ? model_controller_->ani_hurt() : false; }
bool unit::ani_dead() { return model_controller_ ? model_controller_->ani_dead() : false; }
bool unit::ani_skill() {
  if (!model_controller_ || is_dead()) return false;
  return model_controller_->ani_skill();
}
bool unit::is_playing_hurt() const {
  return model_controller_ && model_controller_->is_ani_ing_hurt();
}
bool unit::ani_attack_start() { return model_controller_ ? model_controller_->ani_attack(false) : false; }
bool unit::ani_dodge() { return model_controller_ && !is_dead() ? model_controller_->ani_dodge() : false; }

bool unit::hide(bool) {
  stop_ani();
  return set_visible(false);
}

bool unit::show(bool) {
  const bool shown = set_visible(true);
  resume_ani();
  ani_idle(true, false);
  return shown;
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

bool unit::stop_ani() { return model_controller_ ? model_controller_->stop() : false; }
bool unit::resume_ani() { return model_controller_ ? model_controller_->resume() : false; }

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

bool unit::set_pos(engine::vec2 in_pos) {
  // Depth follows height: lower on the field draws in front.
  transform().set_position(engine::vec3{in_pos.x, in_pos.y, in_pos.y});
  return true;
}

engine::vec2 unit::pos() const {
  const auto p = transform().position();
  return {p.x, p.y};
}

engine::vec2 unit::pos_center() const {
  auto p = pos();
  if (data()) p.y += data()->rect_height_half();
  return p;
}

bool unit::set_flip(bool in_is_flip) {
  if (!data() || !transform_parent_ || data()->dir_default() == game_enum::dir::NONE) return false;
  data()->set_rect_flip(in_is_flip);
  auto s = transform_parent_->transform().local_scale();
  const float mag = s.x < 0.0f ? -s.x : s.x;
  s.x = in_is_flip ? -mag : mag;
  transform_parent_->transform().set_local_scale(s);
  return true;
}

bool unit::look_at(const unit* in_target) {
  if (!in_target || !data()) return false;
  const float x = pos().x, tx = in_target->pos().x;
  if (x == tx) return false;
  const auto facing = x > tx ? game_enum::dir::LEFT : game_enum::dir::RIGHT;
  data()->set_target_dir(facing);
  return set_flip(facing != data()->dir_default());
}

bool unit::name_set(const std::string& in_name) {
  owner().set_name(in_name);
  return true;
}

void unit::on_skill_ani_end() {
  if (is_state_skill_use()) set_basic_state();
}

void unit::on_dead_ani_end() {
  if (is_state_dead_ani()) set_state_dead();
}

void unit::on_hurt_ani_end() {
  if (!is_dead()) {
    set_basic_state();
    return;
  }
  if (!ani_dead() && is_state_dead_ani()) set_state_dead();
}

}  // namespace ns_unit
