// Model controllers of units drawn by frame animations: a sprite renderer
// and an animator with named states. The clips report their moments by
// calling onAniEnd, onSkill and onAttack by name (as messages to the
// object).
//
// unit_model_controller_sprite plays "idle", "charge", "hurt", "dodge" and
// "die"; unit_model_controller_sprite_hero adds two idle poses, alternating
// attacks, ready poses and a side pose; unit_model_controller_sprite_sub is
// an attached part (a weapon or a backpack) with its own animator that
// follows some kinds of body animation.
#pragma once

#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/motion/animator.h"
#include "engine/render/sprite_renderer.h"
#include "game/units/unit/unit_model.h"

namespace ns_unit {

// Takes its orders from the body controller that lists it: ani_do chooses between playing and
// hiding, while resume and stop copy the body's pause. The renderer and animator are those found
// on its own object, so its clips run separately from the body's.
class unit_model_controller_sprite_sub : public engine::component {
 public:
  static constexpr const char* TAG = "ns_unit.unit_model_controller_sprite_sub";
  enum class sub_type : int { WEAPON = 0, BACKPACK = 1 };

  // Set on the template.
  sub_type type_ = sub_type::WEAPON;
  // These four flags choose the kinds of body animation that the part follows. All start as false,
  // and a part whose template sets none of them is hidden by each ani_do.
  bool has_ani_idle_ = false;
  bool has_ani_attack_ = false;
  bool has_ani_skill_ = false;
  bool has_ani_side_ = false;

  void awake() override { init(); }
  bool init();
  bool ani_do(unit_model_controller_abstract::ani_type in_type, const std::string& in_name, float in_speed);
  // Only the name and the speed count; the three flags are accepted but not used.
  bool ani_start(const std::string& in_name, bool in_is_loop, bool in_use_blending, bool in_not_blend_same_ani,
                 float in_speed);
  bool has_ani(unit_model_controller_abstract::ani_type in_type) const;
  bool resume(float in_speed);
  bool stop();
  // Visibility is the active state of the whole object, not of the renderer alone.
  void show() { owner().set_active(true); }
  void hide() { owner().set_active(false); }
  void onAniEnd() {}
  bool on_message(std::string_view in_name, const std::any& in_arg) override;
  sub_type type() const { return type_; }
  const std::string& ani_name_current() const { return ani_name_current_; }
  // Has no effect before init has found a renderer, and the value is not kept for later. The same
  // holds for set_sorting_layer.
  void set_sorting_order(int v) {
    if (renderer_) renderer_->set_order_in_layer(v);
  }
  void set_sorting_layer(const std::string& v) {
    if (renderer_) renderer_->set_sorting_layer(v);
  }

 private:
  engine::ref<engine::sprite_renderer> renderer_;
  engine::ref<engine::animator> animator_;
  // The clip last started by ani_start. Only stop empties it; the end of a clip does not.
  std::string ani_name_current_;
  bool did_init_ = false;
};

// Serves as the base for sprite units with other clips. The hero replaces the name tests, the
// attack choice and the follow-ups, and inherits ani_start, stop, resume and the state they keep.
class unit_model_controller_sprite : public unit_model_controller_abstract {
 public:
  // These texts must equal the state names in the animator, because they are handed to util_ani as
  // they are. The attack state is "charge" and the death state is "die".
  static constexpr const char* ANI_NAME_IDLE = "idle";
  static constexpr const char* ANI_NAME_ATTACK = "charge";
  static constexpr const char* ANI_NAME_HURT = "hurt";
  static constexpr const char* ANI_NAME_DODGE = "dodge";
  static constexpr const char* ANI_NAME_DEAD = "die";
  // Idle and pose clips use the default speed; attack, hurt, dodge and death use the action speed.
  // Both must stay above 0, or ani_start refuses the clip.
  static constexpr float ANI_SPEED_DEFAULT = 1.0f;
  static constexpr float ANI_SPEED_ACTION = 1.0f;

  // Set on the template.
  std::vector<engine::ref<unit_model_controller_sprite_sub>> controller_sub_list_;
  std::vector<engine::ref<engine::game_object>> game_obj_bullet_pos_list_;

  bool init(unit* in_unit) override;
  bool init() override;
  // Colour, alpha and, further down, speed cannot be set from outside on this kind: the overrides
  // return false and change nothing.
  bool set_color(engine::color) override { return false; }
  bool set_alpha(float) override { return false; }
  bool set_flip(bool b) override;
  bool resume() override;
  bool stop() override;
  bool ani_start(const std::string& in_name, bool in_is_loop, bool in_use_blending, bool in_not_blend_same_ani,
                 float in_speed) override;
  bool ani_idle(bool in_is_force, bool in_use_blending) override;
  // Plays on the body only. As with hurt and dodge, ani_sub is not called, so the attached parts
  // go on as they were; hide_sub is the separate way to take them off.
  bool ani_dead() override { return ani_start(ANI_NAME_DEAD, false, false, false, ANI_SPEED_ACTION); }
  bool ani_attack(bool in_is_critical) override;
  // Answers true without starting a clip, so the current name and the parts stay as they are.
  bool ani_skill() override { return true; }
  bool ani_hurt() override { return ani_start(ANI_NAME_HURT, false, false, false, ANI_SPEED_ACTION); }
  bool ani_appear() override { return false; }
  // This class has no ready poses, so the three ready requests fall back to idle. The hero
  // overrides all of them.
  bool ani_idle_ready_in() override { return ani_idle(false, true); }
  bool ani_ready_in() override { return ani_idle(false, true); }
  bool ani_ready_out() override { return ani_idle(false, true); }
  bool ani_dodge() override { return ani_start(ANI_NAME_DODGE, false, false, false, ANI_SPEED_ACTION); }
  bool set_speed(float) override { return false; }
  pos_list get_bullet_pos_list() override { return make_bullet_pos_list(); }
  // The world points of the template's bullet anchors; none without any.
  pos_list make_bullet_pos_list() const;
  bool has_ani(const std::string& in_name) const override;
  bool hide_sub() override;
  const char* TAG() const override { return "ns_unit.unit_model_controller_sprite"; }
  std::string ani_name_current() const override { return ani_name_current_; }
  // Changes the record without playing anything. Setting it to empty lets ani_start accept the
  // same clip again.
  void set_ani_name_current(const std::string& v) override { ani_name_current_ = v; }
  bool is_playing(const std::string& in_name) const override {
    // Without the test for empty, a stopped controller would seem to be playing an empty name.
    return !in_name.empty() && ani_name_current_ == in_name;
  }
  // Goes through the virtual name test, as the attack and skill checks do, so a subclass with
  // other clip names needs to override only the tests.
  bool is_ani_ing_idle() const override { return is_ani_idle(ani_name_current_); }
  bool is_ani_ing_attack() const override { return is_ani_attack(ani_name_current_); }
  bool is_ani_ing_skill() const override { return is_ani_skill(ani_name_current_); }
  bool is_ani_ing_hurt() const override { return false; }
  void set_sorting_order(int v) override {
    if (renderer_) renderer_->set_order_in_layer(v);
  }
  void set_sorting_layer(const std::string& v) override {
    if (renderer_) renderer_->set_sorting_layer(v);
  }

  // Clip moments.
  void onSkill();
  void onAniEnd();
  bool on_message(std::string_view in_name, const std::any& in_arg) override;

  // Gets the name that has just ended, after onAniEnd has cleared the current one. An override may
  // therefore start any clip, including the one that ended.
  virtual bool do_after_ani_end(const std::string& in_name);
  virtual bool ani_attack_internal(bool in_is_critical);
  virtual bool is_ani_idle(const std::string& in_name) const { return !in_name.empty() && in_name == ANI_NAME_IDLE; }
  virtual bool is_ani_attack(const std::string& in_name) const {
    return !in_name.empty() && in_name == ANI_NAME_ATTACK;
  }
  // No name counts as a skill here, so the skill lock in ani_start takes effect only where a
  // subclass recognises such names.
  virtual bool is_ani_skill(const std::string&) const { return false; }
  bool is_ani_hurt(const std::string& in_name) const { return in_name == ANI_NAME_HURT; }

  float speed_reserved() const { return speed_reserved_; }
  const std::string& ani_name_reserved() const { return ani_name_reserved_; }
  // Null before init and when the object has no animator.
  engine::animator* animator() const { return animator_.get(); }
  engine::sprite_renderer* renderer() const { return renderer_.get(); }

 protected:
  bool ani_sub(ani_type in_type, const std::string& in_name, float in_speed, const std::string& in_weapon_name);
  bool resume_sub(float in_speed);
  bool stop_sub();

 private:
  void init_internal();
  void init_controller_sub_list();

  engine::ref<engine::sprite_renderer> renderer_;
  engine::ref<engine::animator> animator_;
  // The animator's speed at the last stop, kept for resume; 0 until stop has run.
  float speed_reserved_ = 0.0f;
  // The clip taken to be playing. Empty before the first clip, after an end and while stopped.
  std::string ani_name_current_;
  std::string ani_name_reserved_;
};

// Clip ends drive a small cycle: "ready1", "ready2" and "dodge" lead to "idle1", while "idle1" and
// "side" start themselves again. Attack, hurt and death ends are passed to the base, which reports
// them.
class unit_model_controller_sprite_hero : public unit_model_controller_sprite {
 public:
  static constexpr const char* ANI_NAME_IDLE_1 = "idle1";
  // Sent to weapon parts while the body plays "idle1"; the hero's own methods do not start the
  // body with it.
  static constexpr const char* ANI_NAME_IDLE_2 = "idle2";
  static constexpr const char* ANI_NAME_ATTACK_1 = "attack1";
  static constexpr const char* ANI_NAME_ATTACK_2 = "attack2";
  static constexpr const char* ANI_NAME_CRITICAL = "attack3";
  static constexpr const char* ANI_NAME_READY_IN = "ready1";
  static constexpr const char* ANI_NAME_READY_OUT = "ready2";
  static constexpr const char* ANI_NAME_SIDE = "side";

  bool do_after_ani_end(const std::string& in_name) override;
  bool ani_idle(bool in_is_force, bool in_use_blending) override;
  bool ani_idle_ready_in() override;
  bool ani_attack_internal(bool in_is_critical) override;
  bool ani_ready_in() override;
  bool ani_ready_out() override;
  bool ani_side() override;
  bool is_ani_idle(const std::string& in_name) const override {
    // An empty name equals none of these texts, so the base's separate test for empty is not
    // needed.
    return in_name == ANI_NAME_IDLE_1 || in_name == ANI_NAME_IDLE_2;
  }
  bool is_ani_attack(const std::string& in_name) const override {
    return in_name == ANI_NAME_ATTACK_1 || in_name == ANI_NAME_ATTACK_2 || in_name == ANI_NAME_CRITICAL;
  }
  const char* TAG() const override { return "ns_unit.unit_model_controller_sprite_hero"; }
  int ani_count_attack() const { return ani_count_attack_; }

 private:
  // The next normal attack: "attack1", then "attack2", and again.
  std::string ani_attack_normal();
  static bool is_ani_ready_in(const std::string& in_name) { return in_name == ANI_NAME_READY_IN; }
  static bool is_ani_ready_out(const std::string& in_name) { return in_name == ANI_NAME_READY_OUT; }
  static bool is_ani_side(const std::string& in_name) { return in_name == ANI_NAME_SIDE; }

  // Normal attacks asked for since the last "attack2": 0 or 1 between calls.
  int ani_count_attack_ = 0;
  int ani_idle_count_ = 0;
};

}  // namespace ns_unit
