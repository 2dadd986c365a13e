// The render object of a unit's drawn model: a private copy of the unit
// shader's material on the model's renderer, through which it shows the red
// hurt flash, the white appear flash, fades in and out with a white flash,
// and the white equipment flash; it also knocks the whole unit back, away
// from the other side.
//
// model_controller gathers every render object and sorting-layer part under
// a unit and fans calls out to them.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/motion/tween.h"
#include "engine/render/draw.h"
#include "game/core/scene_helpers/atlas_material.h"
#include "game/fx/unit/model_flash_part.h"
#include "game/units/unit/unit_enum.h"
#include "game/units/unit/unit_view.h"

namespace ns_unit {

class unit_layer;
class unit_model_controller_abstract;

class model_obj : public model_obj_abstract, public model_flash_part {
 public:
  static constexpr const char* TAG = "ns_unit.model_obj";
  enum class move_state : int { NONE = 0, KNOCK_BACK = 1, KNOCK_BACK_REAL = 2 };

  bool init();
  bool init(engine::game_object* in_parent) override;
  bool did_init() const override { return did_init_; }
  bool reset() override;
  bool knock_back_real(unit* in_unit, float in_offset) override;
  bool set_twinkle(float in_duration) override;
  bool set_twinkle_appear(float in_duration) override;
  bool reset_twinkle() override;
  bool reset_twinkle_appear() override;
  bool appear(float in_duration) override;
  bool disappear(float in_duration, bool in_is_hide_parent) override;
  bool appear_equipment(float in_duration);

  lib_material::material* material() const override { return material_.get(); }
  engine::color color() const override;
  void set_color(engine::color c) override;
  move_state current_move_state() const { return current_move_state_; }
  void set_current_move_state(move_state s) { current_move_state_ = s; }
  bool is_ani_ing_alpha() const override { return is_ani_ing_alpha_; }
  void set_is_ani_ing_alpha(bool v) { is_ani_ing_alpha_ = v; }
  engine::game_object* game_obj_parent() const { return game_obj_parent_.get(); }

  void update() override { update_alpha(); }
  void late_update() override { apply_material(); }
  void on_destroy() override { stop_tween(); }

 private:
  friend class model_controller;
  bool find_material();
  void apply_material();
  void update_alpha();
  void stop_tween();
  // Tweens stopped and no move; the move state alone; the ends of the two
  // knock-backs.
  void reset_move();
  void reset_move_state() { current_move_state_ = move_state::NONE; }
  void onKnockBackRealComplete() { reset_move_state(); }
  void onKnockBackLittleComplete() { stop_knock_back(); }
  bool stop_knock_back();
  bool stop_twinkle();
  bool stop_twinkle_appear();
  void set_twinkle_internal(float in_fade);
  void set_twinkle_appear_internal(float in_fade);
  void onUpdateTint();
  void onUpdateAlpha();
  void onAppearStep1();
  void onAppearEquipmentStep1(float in_duration);
  void onDisappearComplete(bool in_is_hide_parent);
  engine::tween_ptr tween_value(float* in_value, float in_from, float in_to, float in_duration, bool in_is_tint);

  engine::ref<engine::drawable> renderer_;
  std::shared_ptr<lib_material::material> material_;
  engine::ref<engine::game_object> game_obj_parent_;
  bool did_init_ = false;
  bool is_ani_ing_alpha_ = false;
  move_state current_move_state_ = move_state::NONE;
  float value_tint_ = 0.0f;
  float value_alpha_ = 1.0f;
};

class model_controller : public engine::component {
 public:
  static constexpr const char* TAG = "ns_unit.model_controller";

  unit_enum::model_controller_type type_ = unit_enum::model_controller_type::BASE;

  bool init(unit* in_unit);
  // The steps of init: the model controller's own init with the unit, then
  // every render object and every sorting-layer part found below.
  bool init_unit_model_controller(unit* in_unit);
  bool init_model_obj_list(engine::game_object* in_unit_obj);
  bool init_layer_list();
  bool refresh_sorting_order(int in_order_base);
  bool set_layer(const std::string& in_name);
  bool model_obj_reset();
  bool model_obj_knock_back_real(unit* in_unit, float in_offset);
  bool model_obj_set_twinkle(float in_duration);
  bool model_obj_reset_twinkle();
  bool model_obj_set_twinkle_appear(float in_duration);
  bool model_obj_reset_twinkle_appear();
  bool model_obj_appear(float in_duration);
  bool model_obj_disappear(float in_duration, bool in_is_hide_parent);
  model_obj* get_model_obj(int in_index) const;
  void set_model_obj_color(engine::color c);
  engine::color model_obj_color() const;

  unit_enum::model_controller_type type() const { return type_; }
  unit_model_controller_abstract* unit_model_controller() const { return unit_model_controller_.get(); }
  bool did_add_event() const { return did_add_event_; }
  void set_did_add_event(bool v) { did_add_event_ = v; }
  bool did_init() const { return did_init_; }

 protected:
  engine::ref<unit_model_controller_abstract> unit_model_controller_;

 private:
  template <class F>
  bool each_model_obj(F&& f);

  std::vector<engine::ref<unit_layer>> layer_list_;
  std::vector<engine::ref<model_obj>> model_obj_list_;
  bool did_add_event_ = false;
  bool did_init_ = false;
};

}  // namespace ns_unit
