// A creature standing on a battle field: the scene component that the
// battle scenes move, animate, hurt and kill. It holds little of its own:
// its brain (state machine and identity), its model, and the markers of its
// template. The numbers of the fight live in the play data of its battle
// side, found through its side and list index; a unit without play data
// counts as dead. Every operation checks its holders and answers false, 0,
// -1 or nothing when one is missing.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/motion/tween.h"
#include "game/core/obj_list.h"
#include "game/units/unit/brain.h"
#include "game/units/unit/unit_enum.h"
#include "game/units/unit/unit_view.h"

namespace ns_skill {
class skill_info;
}

namespace ns_unit {

class unit_make_data;
class unit_model_controller_abstract;
class unit_play_view;
class unit_stat;

class unit : public engine::component {
 public:
  using state_type = unit_enum::state_type;
  using cooltime_type = ns_cooltime::cooltime_enum::type;
  // The hurt and appear tints and the knock-back of a hurt and of a death.
  static constexpr float TWINKLE_DURATION = 0.7f;
  static constexpr float TWINKLE_APPEAR_DURATION = 1.3f;
  static constexpr float KNOCK_BACK_HURT = 1.0f;
  static constexpr float KNOCK_BACK_DEAD = 2.0f;

  ~unit() override;

  // Life cycle.
  virtual bool init(const unit_make_data* in_make_data, bool in_is_reuse);
  bool init_brain();
  virtual bool reset(bool in_need_reset_detail);
  virtual bool reset_stat() { return true; }
  virtual bool reset_dir() { return true; }
  bool dead(bool in_is_direct, bool in_is_enable_dead_list, bool in_is_enable_do_before_dead,
            unit_enum::dead_reason in_reason);
  virtual void dispose();
  virtual const char* tag() const { return "ns_unit.unit"; }
  bool add_event();
  bool remove_event();

  // States.
  bool set_state(state_type in_state, int in_check_current_state = -1);
  bool set_state_idle() { return set_state(state_type::IDLE); }
  bool set_state_idle_cooltime() { return set_state(state_type::IDLE_COOLTIME); }
  bool set_state_ready() { return set_state(state_type::READY); }
  bool set_state_wandering() { return set_state(state_type::WANDERING); }
  bool set_state_appear() { return set_state(state_type::APPEAR); }
  bool set_state_stun() { return set_state(state_type::STUN); }
  bool set_state_use_skill() { return set_state(state_type::USE_SKILL); }
  bool set_state_dead() { return is_dead() && set_state(state_type::DEAD); }
  bool set_state_dead_ani() { return is_dead() && set_state(state_type::DEAD_ANI); }
  bool set_state_hurt(bool in_is_force);
  bool reset_state() { return brain_ ? brain_->reset_state() : false; }
  bool set_basic_state();
  bool reset_basic_state(state_type in_state, bool in_is_change, bool in_is_change_force);
  int current_state_type() const { return brain_ ? brain_->current_state_type() : -1; }
  bool is_state(state_type in_state) const { return brain_ && brain_->is_state(in_state); }
  bool is_state_dead() const { return is_state(state_type::DEAD); }
  bool is_state_dead_ani() const { return is_state(state_type::DEAD_ANI); }
  bool is_state_appear() const { return is_state(state_type::APPEAR); }
  bool is_state_skill_use() const { return is_state(state_type::USE_SKILL); }
  bool is_action_enable_state() const { return brain_ && brain_->is_action_enable_state(); }
  state_type basic_state() const { return data() ? data()->basic_state() : state_type::NONE; }
  bool is_hurt_enable() const;
  bool update_brain(float in_time_elapsed, bool in_need_update_cooltime) {
    return brain_ ? brain_->update(in_time_elapsed, in_need_update_cooltime) : false;
  }
  bool is_stun_ing() const;

  // Cooldowns: forwards to the brain's list.
  int add_cooltime(cooltime_type in_type, float in_duration, bool in_is_buff_type) {
    return brain_ ? brain_->add_cooltime(in_type, in_duration, in_is_buff_type) : -1;
  }
  int add_cooltime(cooltime_type in_type, float in_duration, bool in_is_buff_type, bool in_is_unique,
                   bool in_use_dispatch_1sec_passed, bool in_use_dispatch_passed, bool in_is_reset_force) {
    return brain_ ? brain_->add_cooltime(in_type, in_duration, in_is_buff_type, in_is_unique,
                                         in_use_dispatch_1sec_passed, in_use_dispatch_passed, in_is_reset_force)
                  : -1;
  }
  bool add_cooltime_bool(cooltime_type in_type, float in_duration, bool in_is_buff_type) {
    return add_cooltime(in_type, in_duration, in_is_buff_type) >= 0;
  }
  bool add_cooltime_bool(cooltime_type in_type, float in_duration, bool in_is_buff_type, bool in_is_unique,
                         bool in_use_dispatch_1sec_passed, bool in_use_dispatch_passed, bool in_is_reset_force) {
    return add_cooltime(in_type, in_duration, in_is_buff_type, in_is_unique, in_use_dispatch_1sec_passed,
                        in_use_dispatch_passed, in_is_reset_force) >= 0;
  }
  bool is_exist_cooltime(cooltime_type in_type) const { return brain_ && brain_->is_exist_cooltime(in_type); }
  float get_remain_cooltime(cooltime_type in_type) const {
    return brain_ ? brain_->get_remain_cooltime(in_type) : -1.0f;
  }
  std::optional<std::vector<int>> remove_cooltime(cooltime_type in_type) {
    return brain_ ? brain_->remove_cooltime(in_type) : std::nullopt;
  }
  bool update_cooltime(float in_time_elapsed, cooltime_type in_type) {
    return brain_ && brain_->update_cooltime(in_time_elapsed, in_type);
  }
  bool update_cooltime_buff(float in_time_elapsed) { return brain_ && brain_->update_cooltime_buff(in_time_elapsed); }
  bool reset_cooltime() { return brain_ && brain_->reset_cooltime(); }
  bool add_attack_cooltime() { return brain_ && brain_->add_attack_cooltime(); }
  // An attack speed of at least 0.01 and no ATTACK cooldown running.
  bool is_attack_cooltime_ok() const;
  // The end of one of the unit's cooldowns.
  virtual void on_cooltime_end(cooltime_type in_type, int in_cooltime_id, const obj_list& in_info_list);
  virtual void on_cooltime_1sec_passed(cooltime_type, float, int) {}
  virtual void on_cooltime_passed(cooltime_type, float, int) {}

  // HP and MP.
  bool add_hp(int in_value);
  bool add_hp_ratio(float in_ratio);
  bool sub_hp(int in_value);
  bool hurt(int in_damage);
  bool add_mp(int in_value);
  bool sub_mp(int in_value);
  int hp() const { return brain_ ? brain_->hp() : 0; }
  int hp_prev() const { return brain_ ? brain_->hp_prev() : 0; }
  int hp_max() const { return brain_ ? brain_->hp_max() : 0; }
  int mp() const { return brain_ ? brain_->mp() : 0; }
  int mp_max() const { return brain_ ? brain_->mp_max() : 0; }
  virtual bool refresh_hp_gauge() {
    ++hp_gauge_refresh_count_;
    if (ui_) ui_->refresh_hp_gauge(hp(), hp_prev(), hp_max());
    return true;
  }
  // The world bar of the template ("hp_gauge") joins the display by side.
  bool init_hp_gauge();
  virtual bool refresh_mp_gauge() { return true; }
  bool set_hp_gauge_visible(bool in_is_visible);
  bool is_hp_gauge_visible() const { return hp_gauge_visible_; }
  int hp_gauge_refresh_count() const { return hp_gauge_refresh_count_; }

  // The fight.
  virtual bool do_after_hurt(unit* in_unit_from);
  // A boss shakes the camera after its attack.
  virtual bool do_after_attack();
  // Clears the stat's buffs.
  bool reset_buff();
  bool do_kill_succ();
  int kill_count() const;
  int lv() const;
  std::unique_ptr<std::vector<ns_skill::skill_info*>> make_skill_enable_list(bool in_is_attack_only) const;
  // The skill in that slot of the battle record; null for none.
  ns_skill::skill_info* get_skill_info_using_order(int in_slot) const;
  bool is_dead() const { return !brain_ || brain_->is_dead(); }
  virtual bool is_for_capture() const { return false; }
  virtual bool is_boss() const { return false; }

  // Target.
  bool set_target(unit* in_target);
  unit* target_unit() const;
  int target_id() const { return data() ? data()->target_id() : -1; }

  // Animation.
  bool ani_idle(bool in_is_force, bool in_use_blending);
  bool ani_hurt();
  bool ani_dead();
  bool ani_skill();
  bool is_playing_hurt() const;
  bool stop_ani();
  bool resume_ani();
  bool set_visible(bool in_is_visible);
  bool is_visible() const;
  // The turn battle's looks: the attack's start, the dodge (not when dead),
  // hiding (animation stopped) and showing (idle again) without a fade, and
  // the fades in and out; false without a model.
  bool ani_attack_start();
  bool ani_dodge();
  bool hide(bool in_use_tween);
  bool show(bool in_use_tween);
  bool appear(float in_duration);
  bool disappear(float in_duration);
  // A fade in or out of the creature is still running.
  bool is_fading() const;

  // Placement and facing: the position is the foot point and z follows y.
  bool set_pos(engine::vec2 in_pos);
  engine::vec2 pos() const;
  engine::vec2 pos_center() const;
  // Stops every move of the unit where it stands.
  bool stop_move();
  // A looping move (wandering) that stop_move ends as well.
  void set_move_sequence(engine::tween_ptr in_sequence) { move_sequence_ = std::move(in_sequence); }
  bool set_flip(bool in_is_flip);
  bool look_at(const unit* in_target);
  // Tints and knock-back through the model object.
  bool do_knock_back(float in_offset);
  bool set_twinkle();
  bool set_twinkle_appear();
  bool reset_twinkle() { return model_obj_ && model_obj_->reset_twinkle(); }
  bool reset_twinkle_appear() { return model_obj_ && model_obj_->reset_twinkle_appear(); }
  // The scale the states hold the unit at (the scale it was made at).
  float target_scale() const { return target_scale_; }
  void set_target_scale(float in_scale) { target_scale_ = in_scale < 0.0f ? 0.0f : in_scale; }
  bool set_scale(float in_scale);
  bool apply_target_scale() { return set_scale(target_scale_); }
  bool is_bullet_using() const { return data() && data()->is_bullet_using(); }
  // Where a skill of a style starts (the zero vector for a plain unit).
  virtual engine::vec3 find_pos(int /*in_style*/) const { return {}; }

  // Effect objects around the model (the pet shows its own).
  bool reset_effect();
  virtual bool set_effect_idle_visible(bool) { return true; }
  virtual bool set_effect_heal_visible(bool) { return true; }
  virtual bool set_effect_defense_visible(bool) { return true; }
  virtual bool set_effect_charge_visible(bool) { return true; }

  // Identity.
  int id() const { return data() ? data()->id() : -1; }
  int team() const { return data() ? static_cast<int>(data()->team()) : -1; }
  int unit_type() const { return data() ? static_cast<int>(data()->unit_type()) : -1; }
  int unit_index() const { return data() ? data()->unit_index() : -1; }
  int unit_list_index() const { return data() ? data()->unit_list_index() : -1; }
  int property() const { return data() ? data()->property() : -1; }
  bool did_reset() const { return data() && data()->did_reset(); }
  std::string unit_name() const { return brain_ ? brain_->name() : std::string(); }
  bool is_ai() const { return team() == 1; }
  unit_data* data() const { return brain_ ? brain_->data() : nullptr; }
  brain_abstract* brain() const { return brain_.get(); }
  unit_play_view* unit_play_data() const { return brain_ ? brain_->unit_play_data() : nullptr; }
  unit_stat* stat() const { return brain_ ? brain_->stat() : nullptr; }
  bool name_set(const std::string& in_name);

  // Template markers (local positions; zero when absent).
  engine::vec2 hurt_pos() const { return hurt_pos_; }
  engine::vec2 damage_string_pos() const { return damage_string_pos_; }
  engine::vec2 slash_pos() const { return slash_pos_; }
  unit_model_controller_abstract* model_controller() const { return model_controller_.get(); }
  model_obj_abstract* model_obj() const { return model_obj_.get(); }
  ui_scene_abstract* ui_scene() const { return ui_.get(); }
  engine::game_object* transform_parent() const { return transform_parent_; }

  // Animation ends from the model.
  void on_attack_ani_end() { set_basic_state(); }
  void on_skill_ani_end();
  void on_dead_ani_end();
  void on_hurt_ani_end();
  void on_appear_ani_end() { set_basic_state(); }

  // Engine calls.
  void on_enable() override {
    add_event();
    reset_effect();
  }
  void on_disable() override { remove_event(); }
  void on_destroy() override { dispose(); }

 protected:
  bool init_markers();

  engine::game_object* transform_parent_ = nullptr;
  engine::ref<unit_model_controller_abstract> model_controller_;
  engine::ref<model_obj_abstract> model_obj_;
  std::unique_ptr<ui_scene_abstract> ui_;
  engine::vec2 hurt_pos_{};
  engine::vec2 damage_string_pos_{};
  engine::vec2 slash_pos_{};
  std::unique_ptr<brain_abstract> brain_;
  engine::tween_ptr move_sequence_;
  bool did_add_event_ = false;
  bool visible_self_ = true;
  bool hp_gauge_visible_ = false;
  int hp_gauge_refresh_count_ = 0;
  float target_scale_ = 1.0f;
};

}  // namespace ns_unit
