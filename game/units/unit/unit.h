// A creature standing on a battle field: the scene component that the
// battle scenes move, animate, hurt and kill. It holds little of its own:
// its brain (state machine and identity), its model, and the markers of its
// template. The numbers of the fight live in the play data of its battle
// side, found through its side and list index; a unit without play data
// counts as dead. Every operation checks its holders and answers false, 0,
// -1 or nothing when one is missing.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/motion/tween.h"
#include "game/core/geometry/lib_area.h"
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
  // Real seconds between two facing refreshes of a wandering unit.
  static constexpr float REFRESH_DIR_INTERVAL = 0.1f;

  ~unit() override;

  // Life cycle.
  virtual bool init(const unit_make_data* in_make_data, bool in_is_reuse);
  bool init_brain();
  // After the unit's own set-up: the brain makes the real-time attack.
  bool init_after() { return brain_ && brain_->init_after(this); }
  virtual bool reset(bool in_need_reset_detail);
  virtual bool reset_stat() { return true; }
  virtual bool reset_dir() { return true; }
  bool dead(bool in_is_direct, bool in_is_enable_dead_list, bool in_is_enable_do_before_dead,
            unit_enum::dead_reason in_reason);
  virtual void dispose();
  virtual const char* tag() const { return "ns_unit.unit"; }
  bool add_event();
  bool remove_event();
  bool dispatch_loaded() const { return true; }
  // The pool's item answers: a unit is never the same index as another.
  bool is_same_index(int /*in_index*/) const { return false; }
  engine::game_object* get_game_obj() { return &owner(); }

  // States.
  bool set_state(state_type in_state, int in_check_current_state = -1);
  bool set_state_idle() { return set_state(state_type::IDLE); }
  bool set_state_idle_cooltime() { return set_state(state_type::IDLE_COOLTIME); }
  bool set_state_ready() { return set_state(state_type::READY); }
  bool set_state_wandering() { return set_state(state_type::WANDERING); }
  bool set_state_appear() { return set_state(state_type::APPEAR); }
  bool set_state_stun() { return set_state(state_type::STUN); }
  bool set_state_use_skill() { return set_state(state_type::USE_SKILL); }
  // Only for a living unit with an attack object.
  bool set_state_attack() { return !is_dead() && unit_attack() && set_state(state_type::ATTACK); }
  // The brain's skill payment, which always refuses.
  bool set_state_skill(int in_slot) { return brain_ && brain_->set_state_skill(this, in_slot); }
  bool set_state_dead() { return is_dead() && set_state(state_type::DEAD); }
  bool set_state_dead_ani() { return is_dead() && set_state(state_type::DEAD_ANI); }
  bool set_state_hurt(bool in_is_force);
  bool reset_state() { return brain_ ? brain_->reset_state() : false; }
  state<unit>* get_state(state_type in_type) const { return brain_ ? brain_->get_state(in_type) : nullptr; }
  bool set_basic_state();
  bool reset_basic_state(state_type in_state, bool in_is_change, bool in_is_change_force);
  int current_state_type() const { return brain_ ? brain_->current_state_type() : -1; }
  bool is_state(state_type in_state) const { return brain_ && brain_->is_state(in_state); }
  bool is_state_dead() const { return brain_ && brain_->is_state_dead(); }
  bool is_state_dead_ani() const { return brain_ && brain_->is_state_dead_ani(); }
  bool is_state_attack() const { return brain_ && brain_->is_state_attack(); }
  bool is_state_appear() const { return brain_ && brain_->is_state_appear(); }
  bool is_state_skill_use() const { return brain_ && brain_->is_state_skill_use(); }
  bool is_state_skill_ing() const { return brain_ && brain_->is_state_skill_ing(); }
  bool is_state_wandering() const { return brain_ && brain_->is_state_wandering(); }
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
  virtual void onCooltimeEnd(cooltime_type in_type, int in_cooltime_id, const obj_list& in_info_list);
  virtual void onCooltime1SecPassed(cooltime_type, float, int) {}
  virtual void onCooltimePassed(cooltime_type, float, int) {}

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
  // Both true without a brain.
  bool is_hp_max() const { return !brain_ || brain_->is_hp_max(); }
  bool is_mp_max() const { return !brain_ || brain_->is_mp_max(); }
  float hp_ratio() const { return brain_ ? brain_->hp_ratio() : 0.0f; }
  // Skill costs are the turn battle's: every slot is affordable and free.
  bool has_mp(int /*in_slot*/) const { return true; }
  int get_skill_mp(int /*in_slot*/) const { return 0; }
  virtual bool refresh_hp_gauge() {
    ++hp_gauge_refresh_count_;
    if (ui_) ui_->refresh_hp_gauge(hp(), hp_prev(), hp_max());
    return true;
  }
  // The world bar of the template ("hp_gauge") joins the display by side.
  bool init_hp_gauge();
  virtual bool refresh_mp_gauge() { return true; }
  // Shown only where the world bar carries HP (not in the turn-based
  // scenes, whose HUD does).
  bool set_hp_gauge_visible(bool in_is_visible);
  // Not for a capture figure; in the real-time scene only on the enemy's side.
  bool is_hp_gauge_enable() const;
  bool is_hp_gauge_visible() const { return hp_gauge_visible_; }
  int hp_gauge_refresh_count() const { return hp_gauge_refresh_count_; }

  // The fight.
  virtual bool do_after_hurt(unit* in_unit_from);
  // A boss shakes the camera after its attack.
  virtual bool do_after_attack();
  // Clears the stat's buffs.
  bool reset_buff();
  // The buff icons over the unit, with their particles; false without a
  // display or when nothing changed.
  engine::game_object* buff_get(int in_buff_index) const { return ui_ ? ui_->buff_get(in_buff_index) : nullptr; }
  virtual bool buff_show(int in_buff_index, float in_ratio);
  virtual bool buff_hide(int in_buff_index);
  int buff_shield_hurt() const { return ui_ ? ui_->buff_shield_hurt() : 0; }
  // Status recovery, stuns and buff icons of the real-time mode: nothing to do.
  bool recover_status(int /*in_buff_index*/) { return false; }
  bool stun() { return false; }
  bool refresh_buff_show() { return false; }
  bool buff_end(cooltime_type /*in_cooltime_type*/, int /*in_id*/) { return false; }
  bool do_kill_succ();
  int kill_count() const;
  int lv() const;
  std::unique_ptr<std::vector<ns_skill::skill_info*>> make_skill_enable_list(bool in_is_attack_only) const;
  // The skill in that slot of the battle record; null for none.
  ns_skill::skill_info* get_skill_info_using_order(int in_slot) const;
  // False for a negative slot or an empty one.
  bool is_skill_type_buff(int in_slot) const;
  bool is_skill_auto() const { return true; }
  // The stat's attack; 0 without a target.
  virtual std::int64_t calc_atk(const unit* in_target) const;
  virtual bool print_stat() const { return false; }
  bool is_dead() const { return !brain_ || brain_->is_dead(); }
  virtual bool is_for_capture() const { return false; }
  virtual bool is_boss() const { return false; }

  // Target.
  bool set_target(unit* in_target);
  unit* target_unit() const;
  int target_id() const { return data() ? data()->target_id() : -1; }
  int target_dir() const { return data() ? static_cast<int>(data()->target_dir()) : -1; }
  int team_for_find_target() const { return team(); }

  // The real-time attack (none in the turn-based scenes).
  unit_attack_abstract* unit_attack() const { return brain_ ? brain_->unit_attack() : nullptr; }
  bool attack() {
    auto* a = unit_attack();
    return a && a->attack_ready();
  }
  bool reset_unit_attack() {
    auto* a = unit_attack();
    return a && a->reset();
  }
  float attack_speed() const;

  // Animation: forwards to the model; false without one. The actions are
  // refused for a dead unit (idle only unless forced).
  bool ani_idle(bool in_is_force, bool in_use_blending);
  bool ani_walk();
  bool ani_using_name(const std::string& in_name, bool in_is_loop, bool in_use_blending, bool in_not_blend_same_ani);
  bool ani_appear();
  virtual bool ani_attack_start(bool in_is_critical);
  virtual bool ani_skill();
  bool ani_hurt();
  bool ani_dodge();
  bool ani_dead();
  bool ani_resume();
  bool ani_stop();
  // Resumes and plays idle (no fade).
  bool ani_after_show();
  bool set_model_alpha(float in_value);
  bool set_model_color(float in_r, float in_g, float in_b, float in_a);
  // The model's speed from calc_model_speed, when that is above 0.
  bool refresh_model_speed();
  virtual float calc_model_speed() const { return 1.0f; }
  bool set_sorting_order(int in_order);
  bool set_sorting_layer(const std::string& in_layer);
  engine::vec2 get_hit_pos() const;
  engine::vec2 get_skill_hit_pos() const;
  std::optional<std::vector<engine::vec2>> get_bullet_pos_list() const;
  std::optional<std::vector<engine::vec2>> get_skill_bullet_pos_list() const;
  bool is_hurt_ani_ing() const;
  bool is_skill_ani_ing() const;
  bool is_attack_ani_ing() const;
  bool is_normal_ani_ing() const;
  // A hurt, skill or attack animation is playing.
  bool is_ani_ing() const { return is_hurt_ani_ing() || is_skill_ani_ing() || is_attack_ani_ing(); }
  bool is_action_ani_ing() const { return is_ani_ing(); }
  bool has_appear_ani() const;
  // The real-time mode's scripted move: not used, refused.
  bool model_move(float /*in_x*/, float /*in_y*/, float /*in_duration*/, state_type /*in_state_after_move*/,
                  bool /*in_is_force*/) {
    return false;
  }

  // Visibility. The unit's own object stays active so that it keeps its
  // events; its body (or model) carries the visibility.
  bool set_visible(bool in_is_visible);
  bool is_visible() const;
  // Hiding stops the animation; showing resumes it at idle. Neither fades.
  bool hide(bool in_is_use_tween);
  bool show(bool in_is_use_tween);
  // The model's object alone.
  bool model_show();
  bool model_hide();
  // The fades in and out; false without a model.
  bool appear(float in_duration);
  bool disappear(float in_duration);
  // A fade in or out of the creature is still running.
  bool is_fading() const;

  // Placement: the position is the foot point; the setters that place the
  // unit as a whole, and those of y, keep z equal to the world y, so lower
  // units draw in front.
  engine::vec3 position() const;
  void set_position(engine::vec3 in_pos);
  void set_position_world(engine::vec3 in_pos);
  engine::vec3 position_local() const;
  void set_position_local(engine::vec3 in_pos);
  float x() const { return position().x; }
  void set_x(float in_x);
  float y() const { return position().y; }
  void set_y(float in_y);
  float z() const { return position().z; }
  void set_z(float in_z);
  float local_x() const { return position_local().x; }
  void set_local_x(float in_x);
  float local_y() const { return position_local().y; }
  void set_local_y(float in_y);
  float world_x() const { return x(); }
  float world_y() const { return y(); }
  float world_center_y() const { return world_y() + height_half(); }
  float center_x() const { return x(); }
  float center_y() const { return y() + height_half(); }
  // (x, y + half height, z).
  engine::vec3 pos_center() const;
  bool refresh_pos_z();
  static float calc_pos_z(float in_value) { return in_value; }
  engine::vec3 scale_vec() const;
  void set_scale_vec(engine::vec3 in_scale);
  // Stops every tween on the unit (its moves, the wandering included).
  bool kill_tween();
  // A looping move (wandering) that kill_tween ends as well.
  void set_move_sequence(engine::tween_ptr in_sequence) { move_sequence_ = std::move(in_sequence); }

  // Geometry of the body rect around the foot point; 0 without a rect.
  float width() const { return data() ? data()->rect_width() : 0.0f; }
  float width_half() const { return data() ? data()->rect_width_half() : 0.0f; }
  float height() const { return data() ? data()->rect_height() : 0.0f; }
  float height_half() const { return data() ? data()->rect_height_half() : 0.0f; }
  float left() const { return x() - width_half(); }
  float right() const { return x() + width_half(); }
  float top() const { return y() + height(); }
  float bottom() const { return y(); }
  // The body's edges in the world, one object updated in place.
  const lib_area::rect& rect();
  // The body rect as the template gives it (local, none without).
  const std::optional<lib_area::rect_center>& rect_using_collider() const;
  // The hit rect in the world: the template's, else the body's centred half
  // its height above the foot point; none without brain or record.
  std::optional<lib_area::rect_center> rect_hit() const;
  // The body rect placed at the foot point; none without a body rect.
  std::optional<lib_area::rect_center> area_rect_btm() const;

  // Facing. LEFT and RIGHT only; with in_is_reset the body flips when the
  // direction differs from the model's own (where flipping is enabled).
  bool set_dir(game_enum::dir in_dir, bool in_is_reset);
  // A wandering pet turns to where it moved, at most once per 0.1 s of real time.
  bool refresh_dir();
  // The body's x scale: negative when flipped.
  bool set_parent_dir(bool in_is_flip);
  bool is_flip_enable() const { return data() && data()->dir_default() != game_enum::dir::NONE; }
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

  // Colour: the render object's material (white, and ignored, without one).
  lib_material::material* material() const { return model_obj_ ? model_obj_->material() : nullptr; }
  engine::color color() const { return model_obj_ ? model_obj_->color() : engine::color::white(); }
  void set_color(engine::color in_color) {
    if (model_obj_) model_obj_->set_color(in_color);
  }
  virtual engine::color default_color() const { return engine::color::white(); }
  static float show_alpha() { return 1.0f; }
  virtual int skin_index() const { return -1; }
  virtual bool is_ingame_ui_enable() const { return false; }

  // Identity.
  int id() const { return data() ? data()->id() : -1; }
  int team() const { return data() ? static_cast<int>(data()->team()) : -1; }
  int make_type() const { return data() ? static_cast<int>(data()->make_type()) : 0; }
  int maker_id() const { return data() ? data()->maker_id() : -1; }
  bool is_tuto_ing() const { return data() && data()->is_tuto_ing(); }
  void set_is_tuto_ing(bool in_value) {
    if (data()) data()->set_is_tuto_ing(in_value);
  }
  int unit_sub_type() const { return data() ? data()->unit_sub_type() : -1; }
  int name_sub_type() const { return data() ? data()->name_sub_type() : -1; }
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
  ns_ability::ability_container* ability_container() const { return brain_ ? brain_->ability_container() : nullptr; }
  bool name_set(const std::string& in_name);

  // Template markers (local positions; zero when absent).
  engine::vec2 hurt_pos() const { return hurt_pos_; }
  engine::vec2 damage_string_pos() const { return damage_string_pos_; }
  engine::vec2 slash_pos() const { return slash_pos_; }
  unit_model_controller_abstract* model_controller() const { return model_controller_.get(); }
  model_obj_abstract* model_obj() const { return model_obj_.get(); }
  engine::game_object* model_obj_transform() const { return model_obj_ ? &model_obj_->owner() : nullptr; }
  // Destroys the render object's scene object.
  bool dispose_model_obj();
  ui_scene_abstract* ui_scene() const { return ui_.get(); }
  engine::game_object* transform_parent() const { return transform_parent_; }
  // A boss of the enemy's side shows the boss gauge.
  bool is_boss_gauge_using() const { return is_boss() && team() == 1; }

  // The talk bubble over the unit, made from the template "prefab/etc/talk".
  bool make_talk();
  bool dispose_talk();
  engine::game_object* talk() const { return talk_.get(); }
  bool is_talk_enable() const { return is_talk_enable_; }
  void set_is_talk_enable(bool in_value) { is_talk_enable_ = in_value; }
  bool show_bubble_msg(int /*in_type*/) { return false; }

  // Animation ends from the model.
  virtual void onAttackAniEnd() { set_basic_state(); }
  void onSkillAniEnd();
  void onDeadAniEnd();
  void onHurtAniEnd();
  void onAppearAniEnd() { set_basic_state(); }
  // The tutorial's talk icons: hidden at a step, destroyed at its end.
  void onTalkIconHide();
  void onTalkIconDispose();

  // Engine calls.
  void on_enable() override {
    add_event();
    reset_effect();
  }
  void on_disable() override { remove_event(); }
  void on_destroy() override { dispose(); }
  // The wandering facing, then the x it stood at for the next frame.
  void update() override;

 protected:
  bool init_markers();

  engine::game_object* transform_parent_ = nullptr;
  engine::ref<unit_model_controller_abstract> model_controller_;
  engine::ref<model_obj_abstract> model_obj_;
  std::unique_ptr<ui_scene_abstract> ui_;
  engine::vec2 hurt_pos_{};
  engine::vec2 damage_string_pos_{};
  engine::vec2 slash_pos_{};
  engine::ref<engine::game_object> talk_;
  std::unique_ptr<brain_abstract> brain_;
  lib_area::rect rect_;
  bool is_talk_enable_ = false;
  float pos_x_prev_ = 0.0f;
  float refresh_dir_last_time_ = 0.0f;
  engine::tween_ptr move_sequence_;
  bool did_add_event_ = false;
  bool visible_self_ = true;
  bool hp_gauge_visible_ = false;
  int hp_gauge_refresh_count_ = 0;
  float target_scale_ = 1.0f;
};

}  // namespace ns_unit
