// The model controller of units drawn by the skeletal runtime: plays the
// unit's named animations on its own skeletal model (and on the secondary
// models that mirror it), turns the skeleton's "attack" and "skill" events
// and the animations' completions into the controller's eight events, and
// finds bullet and hit positions on the rig's bones.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "game/fx/model/model_skeleton.h"
#include "game/units/unit/unit_model.h"

namespace ns_unit {

// A secondary skeletal model that follows the main one (a weapon, a mount).
class unit_model_controller_skeleton_sub : public engine::component {
 public:
  static constexpr const char* TAG = "ns_unit.unit_model_controller_skeleton_sub";

  bool init() { return init_model(&owner()); }
  bool init_model(engine::game_object* in_obj);
  bool resume();
  bool stop();
  bool set_color(engine::color c);
  bool set_alpha(float a);
  bool set_flip(bool b);
  bool set_speed(float v);
  bool ani_start(const std::string& in_name, bool in_is_loop, bool in_use_blending, bool in_not_blend_same_ani,
                 float in_speed);
  engine::skeleton_renderer* skeleton_animation() const { return model_ ? model_->animation() : nullptr; }
  ns_model::model_skeleton* model() const { return model_.get(); }

 private:
  std::unique_ptr<ns_model::model_skeleton> model_;
};

class unit_model_controller_skeleton : public unit_model_controller_abstract {
 public:
  static constexpr const char* ANI_NAME_IDLE = "idle";
  static constexpr const char* ANI_NAME_APPEAR = "appear";
  static constexpr const char* ANI_NAME_WALK = "walk";

  // Set on the template.
  std::vector<engine::ref<unit_model_controller_skeleton_sub>> sub_list_;
  std::vector<engine::ref<engine::game_object>> game_obj_bullet_pos_list_;

  using unit_model_controller_abstract::init;
  bool init(unit* in_unit) override;
  bool add_event() override;
  bool remove_event() override;
  void dispose() override;

  bool set_color(engine::color c) override;
  bool set_alpha(float a) override;
  bool set_flip(bool b) override;
  bool resume() override;
  bool stop() override;
  bool ani_start(const std::string& in_name, bool in_is_loop, bool in_use_blending, bool in_not_blend_same_ani,
                 float in_speed) override;
  bool ani_idle(bool in_is_force, bool in_use_blending) override;
  bool ani_dead() override;
  bool ani_attack(bool in_is_critical) override;
  bool ani_skill() override;
  bool ani_hurt() override;
  bool ani_appear() override;
  bool ani_walk() override;
  bool set_speed(float in_speed) override;
  pos_list get_bullet_pos_list() override;
  void bullet_pos_list_into(pos_list& out) override;
  pos_list get_skill_bullet_pos_list() override;
  engine::vec2 get_hit_pos() override { return bone_pos(hit_bone_); }
  engine::vec2 get_skill_hit_pos() override { return bone_pos(skill_hit_bone_); }
  bool has_ani(const std::string& in_name) const override { return model_ && model_->has_ani(in_name); }
  const char* TAG() const override { return "ns_unit.unit_model_controller_skeleton"; }
  std::string ani_name_current() const override { return model_ ? model_->current_ani_name() : std::string(); }
  bool is_playing(const std::string& in_name) const override {
    return !in_name.empty() && ani_name_current() == in_name;
  }
  bool is_ani_ing_idle() const override { return ani_name_current() == ANI_NAME_IDLE; }
  bool is_ani_ing_hurt() const override { return ani_name_current() == ANI_NAME_HURT; }
  bool is_ani_ing_skill() const override { return ani_name_current() == ANI_NAME_SKILL; }
  bool is_ani_ing_attack() const override {
    const std::string n = ani_name_current();
    return !n.empty() && n == ANI_NAME_ATTACK;
  }
  void set_sorting_order(int in_order) override {
    if (model_) model_->set_sorting_order(in_order);
  }
  void set_sorting_layer(const std::string& in_name) override {
    if (model_) model_->set_sorting_layer(in_name);
  }

  engine::skeleton_renderer* skeleton_animation() const { return model_ ? model_->animation() : nullptr; }
  ns_model::model_skeleton* model() const { return model_.get(); }

 private:
  static constexpr const char* ANI_NAME_ATTACK = "attack";
  static constexpr const char* ANI_NAME_SKILL = "skill";
  static constexpr const char* ANI_NAME_HURT = "damage";
  static constexpr const char* ANI_NAME_DEAD = "death";
  static constexpr const char* EVENT_ATTACK = "attack";
  static constexpr const char* EVENT_SKILL = "skill";

  bool init_model(engine::game_object* in_obj);
  void init_sub_list();
  // The rig's bones that exist: bullet1 .. bullet5, skill_bullet1 ..
  // skill_bullet5, "hit" and "skill_hit".
  bool init_bullet_bone_list();
  bool init_skill_bullet_bone_list();
  bool init_hit_bone();
  bool init_skill_hit_bone();
  // The world points of the template's bullet anchors; none without any.
  pos_list make_bullet_pos_list() const;
  // The secondary models follow the main one; false without any.
  bool sub_resume();
  bool sub_stop();
  bool sub_set_color(engine::color c);
  bool sub_set_alpha(float a);
  bool sub_set_flip(bool b);
  bool sub_set_speed(float v);
  bool sub_ani_start(const std::string& in_name, bool in_is_loop, bool in_use_blending, bool in_not_blend_same_ani,
                     float in_speed);
  void onEvent(const std::string& in_name, int in_value);
  void onComplete(const std::string& in_name, bool in_is_loop);
  pos_list bone_pos_list(const std::vector<std::string>& in_bones) const;
  // The world positions of the bones the model has, added to the end of `out`.
  void append_bone_points(const std::vector<std::string>& in_bones, std::vector<engine::vec2>& out) const;
  engine::vec2 bone_pos(const std::string& in_bone) const;
  template <class F>
  bool each_sub(F&& f);

  std::unique_ptr<ns_model::model_skeleton> model_;
  // Names of the bones that exist (the model resolves them per pose).
  std::vector<std::string> bullet_bone_list_;
  std::vector<std::string> skill_bullet_bone_list_;
  std::string hit_bone_;
  std::string skill_hit_bone_;
};

}  // namespace ns_unit
