// The scene component on a skill object template: it binds the request,
// keeps where its flight goes, turns along the flight and flips to the
// caster's facing. Each kind shows a move its own way: a sprite or a
// skeletal animation flies by moving its transform, a particle system is
// aimed and its particle speed set so the particles cover the distance, a
// line stretches its end point, the unit kind moves the casting unit itself,
// and a status item (a running buff's mark) stays where it is.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/motion/particles.h"
#include "engine/motion/tween.h"
#include "engine/render/draw.h"
#include "engine/render/sprite_renderer.h"
#include "game/battle/skill_obj/skill_obj_data.h"
#include "game/core/game_enum.h"
#include "game/units/skill/skill_enum.h"

namespace ns_unit {
class unit;
}

namespace ns_skill_obj {

class skill_obj_item_abstract : public engine::component {
 public:
  using obj_type_enum = ns_skill::skill_enum::object_type;

  // Set on the template: the facing it is drawn for.
  game_enum::dir dir_default_ = game_enum::dir::LEFT;

  void awake() override { init(); }
  void update() override { update_rotation(); }

  // Once; later calls answer false.
  virtual bool init();
  // Turns the object along its flight while need_udpate_rotation is on.
  virtual bool update_rotation();
  virtual bool reset_pos(engine::vec3 in_position);
  // Local scale x becomes its absolute value, negated when flipping.
  virtual bool set_flip(bool in_is_flip);
  // Snaps to the target and stops turning.
  virtual void onMoveObjComplete(engine::vec3 in_target);
  virtual bool move(engine::vec3 in_target, float in_duration, bool in_is_battle_move) = 0;
  virtual bool do_lose() { return true; }
  virtual bool do_process_after_set_info() { return true; }
  virtual const char* TAG() const = 0;
  virtual obj_type_enum obj_type() const = 0;
  virtual engine::vec3 position() const;
  virtual void set_position(engine::vec3 in_position);
  virtual engine::vec3 position_target() const { return position_target_; }
  virtual void set_position_target(engine::vec3 in_position) { position_target_ = in_position; }
  // Degrees about z.
  virtual float rotation() const;
  virtual void set_rotation(float in_degrees);
  // skill_enum::style as int: the row's, -1 without data or row.
  virtual int style() const;

  // Refuses data without skill info or table row.
  bool set_info(skill_obj_data_ptr in_data);
  bool reset_rotation() {
    set_rotation(0.0f);
    return true;
  }
  bool refresh_dir(game_enum::dir in_unit_dir) { return set_flip(in_unit_dir != dir_default_); }

  game_enum::dir dir_default() const { return dir_default_; }
  const skill_obj_data_ptr& skill_obj_data() const { return skill_obj_data_; }
  std::shared_ptr<ns_skill::skill_data> skill_data() const {
    return skill_obj_data_ ? skill_obj_data_->skill_data() : nullptr;
  }
  int team() const { return skill_obj_data_ ? skill_obj_data_->team_from() : -1; }
  bool is_pos_root() const { return skill_obj_data_ && skill_obj_data_->is_pos_root(); }
  bool is_type_buff() const { return skill_obj_data_ && skill_obj_data_->is_type_buff(); }
  int buff_type() const { return skill_obj_data_ ? skill_obj_data_->buff_type() : -1; }
  int property() const;
  // The fighting unit of the item's side (not necessarily unit_from).
  ns_unit::unit* unit() const;
  ns_unit::unit* unit_target() const { return skill_obj_data_ ? skill_obj_data_->unit_target() : nullptr; }
  bool need_udpate_rotation() const { return need_udpate_rotation_; }
  void set_need_udpate_rotation(bool in_value) { need_udpate_rotation_ = in_value; }
  bool did_init() const { return did_init_; }

 protected:
  // A linear move of the object's own transform that calls
  // onMoveObjComplete at the end (sprite and skeleton kinds).
  bool move_transform(engine::vec3 in_target, float in_duration);

  skill_obj_data_ptr skill_obj_data_;
  bool did_init_ = false;
  engine::vec3 position_target_{};
  bool need_udpate_rotation_ = false;
};

class skill_obj_item_sprite : public skill_obj_item_abstract {
 public:
  bool move(engine::vec3 in_target, float in_duration, bool) override { return move_transform(in_target, in_duration); }
  const char* TAG() const override { return "ns_skill_obj.skill_obj_item_sprite"; }
  obj_type_enum obj_type() const override { return obj_type_enum::SPRITE; }
};

class skill_obj_item_skeleton : public skill_obj_item_abstract {
 public:
  bool move(engine::vec3 in_target, float in_duration, bool) override { return move_transform(in_target, in_duration); }
  const char* TAG() const override { return "ns_skill_obj.skill_obj_item_skeleton"; }
  obj_type_enum obj_type() const override { return obj_type_enum::SKELETON; }
};

class skill_obj_item_particle : public skill_obj_item_abstract {
 public:
  // Degrees: the tilt the system is aimed with.
  static constexpr float ROT_Y = 60.0f;
  // Set on the template.
  engine::ref<engine::particle_system> particle_system_;

  bool init() override;
  bool update_rotation() override { return false; }
  bool set_flip(bool) override { return false; }
  void onMoveObjComplete(engine::vec3) override { need_udpate_rotation_ = false; }
  bool move(engine::vec3 in_target, float in_duration, bool in_is_battle_move) override;
  const char* TAG() const override { return "ns_skill_obj.skill_obj_item_particle"; }
  obj_type_enum obj_type() const override { return obj_type_enum::PARTICLE; }
  float rotation() const override { return 0.0f; }
  void set_rotation(float) override {}
  engine::particle_system* particle_system() const { return particle_system_.get(); }
};

class skill_obj_item_line : public skill_obj_item_abstract {
 public:
  static constexpr int LINE_INDEX_START = 0;
  static constexpr int LINE_INDEX_TARGET = 1;
  // Set on the template.
  float scroll_speed_ = 5.0f;
  float head_pos_ratio_ = 0.9f;
  engine::ref<engine::line_renderer> line_renderer_;
  engine::ref<engine::game_object> game_obj_head_;
  engine::ref<engine::game_object> game_obj_tail_;

  bool init() override;
  void update() override;
  bool update_rotation() override { return false; }
  bool reset_pos(engine::vec3 in_position) override;
  bool set_flip(bool) override { return false; }
  void onMoveObjComplete(engine::vec3) override { need_udpate_rotation_ = false; }
  bool move(engine::vec3 in_target, float in_duration, bool in_is_battle_move) override;
  const char* TAG() const override { return "ns_skill_obj.skill_obj_item_line"; }
  obj_type_enum obj_type() const override { return obj_type_enum::LINE; }
  engine::vec3 position() const override { return get_point(LINE_INDEX_START); }
  void set_position(engine::vec3 in_position) override { set_point(LINE_INDEX_START, in_position); }
  engine::vec3 position_target() const override { return get_point(LINE_INDEX_TARGET); }
  void set_position_target(engine::vec3 in_position) override { set_point(LINE_INDEX_TARGET, in_position); }
  float rotation() const override { return 0.0f; }
  void set_rotation(float) override {}

  engine::line_renderer* line_renderer() const { return line_renderer_.get(); }
  float scroll_speed() const { return scroll_speed_; }
  float head_pos_ratio() const { return head_pos_ratio_; }
  // Puts the tail object at the start, turned like the head.
  bool set_tail_pos();

 private:
  // World positions of the line's points (the renderer draws them in its
  // object's space); a missing renderer or a bad index reads zero.
  engine::vec3 get_point(int in_index) const;
  bool set_point(int in_index, engine::vec3 in_position);
  float line_angle() const;
  engine::line_renderer* material_line_ = nullptr;
};

class skill_obj_item_status : public skill_obj_item_abstract {
 public:
  bool move(engine::vec3, float, bool) override { return true; }
  const char* TAG() const override { return "ns_skill_obj.skill_obj_item_status"; }
  obj_type_enum obj_type() const override { return obj_type_enum::SKELETON; }
  int buff_id() const { return buff_id_; }
  void set_buff_id(int in_id) { buff_id_ = in_id; }

 private:
  int buff_id_ = -1;
};

class skill_obj_item_unit : public skill_obj_item_abstract {
 public:
  static constexpr const char* SORTING_LAYER_SKILL = "skill";
  static constexpr const char* SORTING_LAYER_DEFAULT = "character_pet";

  void on_enable() override { on_enable_item(); }
  void on_disable() override;
  void on_destroy() override;
  bool do_process_after_set_info() override;
  bool do_lose() override;
  bool set_flip(bool) override { return false; }
  void onMoveObjComplete(engine::vec3) override { need_udpate_rotation_ = false; }
  bool move(engine::vec3 in_target, float in_duration, bool in_is_battle_move) override;
  const char* TAG() const override { return "ns_skill_obj.skill_obj_item_unit"; }
  obj_type_enum obj_type() const override { return obj_type_enum::UNIT; }
  engine::vec3 position() const override;
  void set_position(engine::vec3 in_position) override;
  float rotation() const override;
  void set_rotation(float in_degrees) override;
  // The when-enabled step: the unit draws on the skill layer.
  virtual void on_enable_item();

 private:
  bool set_parent();
  void set_layer_skill();
  void restore_layer();
  bool did_set_layer_ = false;
  // Without a model hook: the unit's drawing parts and the layers they had.
  std::vector<std::pair<engine::ref<engine::drawable>, std::string>> saved_layers_;
};

class skill_obj_item_unit_booster : public skill_obj_item_unit {
 public:
  const char* TAG() const override { return "ns_skill_obj.skill_obj_item_unit_booster"; }
  int style() const override { return static_cast<int>(ns_skill::skill_enum::style::BOOSTER); }
};

class skill_obj_item_unit_slash : public skill_obj_item_unit {
 public:
  const char* TAG() const override { return "ns_skill_obj.skill_obj_item_unit_slash"; }
  int style() const override { return static_cast<int>(ns_skill::skill_enum::style::SLASH); }
};

}  // namespace ns_skill_obj
