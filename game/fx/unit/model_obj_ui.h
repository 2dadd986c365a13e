// The interface twin of the unit render object: a creature drawn as an
// interface image, with the same hurt and appear flashes and fades on a
// private copy of the image's material, a knock-back of the unit, a short
// attack lunge and a short knock-back sequence, both as local moves of the
// image that return to its rest position.
#pragma once

#include <memory>
#include <optional>

#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/motion/tween.h"
#include "engine/ui/image.h"
#include "game/core/scene_helpers/atlas_material.h"
#include "game/fx/unit/model_flash_part.h"

namespace ns_unit {

class unit;

class model_obj_ui : public engine::component, public model_flash_part {
 public:
  static constexpr const char* TAG = "ns_unit.model_obj_ui";
  enum class move_state : int { NONE = 0, KNOCK_BACK = 1, KNOCK_BACK_REAL = 2, ATTACK_MOVE = 3 };

  bool init(engine::game_object* in_parent);
  bool reset();
  bool knock_back_real(unit* in_unit, float in_offset);
  bool knock_back_little(int in_unit_type);
  bool attack_move(unit* in_unit);
  bool set_twinkle(float in_duration);
  bool set_twinkle_appear(float in_duration);
  bool reset_twinkle();
  bool reset_twinkle_appear();
  bool appear(float in_duration);
  bool disappear(float in_duration);
  bool appear_equipment(float in_duration);

  engine::vec3 pos_local() const { return get_pos_local(); }
  void set_pos_local(engine::vec3 v) { owner().transform().set_local_position(v); }
  engine::vec3 pos_local_default() const { return pos_local_default_; }
  void set_pos_local_default(engine::vec3 v) { pos_local_default_ = v; }
  move_state current_move_state() const { return current_move_state_; }
  void set_current_move_state(move_state s) { current_move_state_ = s; }
  lib_material::material* material() const { return material_.get(); }
  engine::color color() const;
  void set_color(engine::color c);

  void update() override { check_exception_material(); }
  void on_destroy() override { stop_tween(); }

 private:
  void check_exception_material();
  engine::vec3 get_pos_local() const { return owner().transform().local_position(); }
  void stop_tween();
  // No move; tweens stopped and no move.
  void reset_move_state() { current_move_state_ = move_state::NONE; }
  void reset_move();
  bool stop_attack_move();
  bool stop_knock_back();
  // The ends of the knock-backs and of the lunge.
  void onKnockBackRealComplete() { reset_move_state(); }
  void onKnockBackLittleComplete() { stop_knock_back(); }
  void onAttackMoveComplete() { stop_attack_move(); }
  void reset_pos() { set_pos_local(pos_local_default_); }
  void tint(engine::color c, float in_fade);
  engine::tween_ptr tween_value(float* in_value, float in_from, float in_to, float in_duration, bool in_is_tint);

  move_state current_move_state_ = move_state::NONE;
  engine::ref<engine::ui::image> img_;
  std::shared_ptr<lib_material::material> material_;
  engine::sequence_ptr sequence_attack_move_;
  engine::vec3 pos_local_default_{0.0f, 0.0f, 0.0f};
  engine::ref<engine::game_object> game_obj_parent_;
  bool did_init_ = false;
  float value_tint_ = 0.0f;
  float value_alpha_ = 1.0f;
};

}  // namespace ns_unit
