// A hit request of the real-time attack: who attacks whom, with which
// projectile (-1: a direct hit without one), from where, after which delay
// and with which kinds of attack and damage. The attack classes build it
// and the projectile manager carries it to its end; the units on both ends
// are checked handles.
#pragma once

#include <memory>
#include <optional>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "game/core/geometry/lib_area.h"
#include "game/units/attack/unit_target_data.h"
#include "game/units/unit/unit_enum.h"

namespace ns_unit {
class unit;
}

namespace ns_bullet {

class bullet_obj_data {
 public:
  using attack_type = ns_unit::unit_enum::attack_type;
  using damage_type = ns_unit::unit_enum::damage_type;
  using attack_source = ns_unit::unit_enum::attack_source;

  // A start coordinate of zero is replaced by the source unit's own.
  bullet_obj_data(ns_unit::unit* in_unit_from, std::shared_ptr<const ns_unit::unit_target_data> in_target_data,
                  bool in_is_critical, int in_bullet_index, bool in_use_hurt_ani, attack_type in_attack_type,
                  damage_type in_damage_type, float in_start_x, float in_start_y, float in_delay,
                  float in_shake_time, bool in_is_real, attack_source in_attack_source);

  // The attacker, or null once it was destroyed.
  ns_unit::unit* unit_from() const { return unit_from_.get(); }
  const ns_unit::unit_target_data* target_data() const { return target_data_.get(); }
  int bullet_index() const { return bullet_index_; }
  engine::vec2 start_pos() const { return start_pos_; }
  float start_pos_x() const { return start_pos_.x; }
  float start_pos_y() const { return start_pos_.y; }
  bool is_critical() const { return is_critical_; }
  float delay() const { return delay_; }
  bool use_hurt_ani() const { return use_hurt_ani_; }
  float shake_time() const { return shake_time_; }
  const std::optional<lib_area::rect_center>& hit_rect() const { return hit_rect_; }
  void set_hit_rect(std::optional<lib_area::rect_center> v) { hit_rect_ = v; }
  attack_type get_attack_type() const { return attack_type_; }
  damage_type get_damage_type() const { return damage_type_; }
  bool is_real() const { return is_real_; }
  attack_source get_attack_source() const { return attack_source_; }

  // The target unit (null without a target or once it was destroyed).
  ns_unit::unit* unit_target() const { return target_data_ ? target_data_->unit() : nullptr; }
  engine::vec2 hurt_pos() const { return target_data_ ? target_data_->hurt_pos() : engine::vec2{}; }

 private:
  engine::ref<ns_unit::unit> unit_from_;
  std::shared_ptr<const ns_unit::unit_target_data> target_data_;
  int bullet_index_ = -1;
  engine::vec2 start_pos_{};
  bool is_critical_ = false;
  float delay_ = 0.0f;
  bool use_hurt_ani_ = false;
  float shake_time_ = 0.0f;
  std::optional<lib_area::rect_center> hit_rect_;
  attack_type attack_type_ = attack_type::NONE;
  damage_type damage_type_ = damage_type::NONE;
  bool is_real_ = false;
  attack_source attack_source_ = attack_source::NONE;
};

// The attack and damage kinds and the attack source of a request.
class util_bullet {
 public:
  static constexpr const char* TAG = "ns_bullet.util_bullet";
  // SKILL for a skill attack, else SUB for a sub attack, else NORMAL.
  static ns_unit::unit_enum::attack_type get_attack_type(const ns_unit::unit* in_unit_from, bool in_is_skill_attack,
                                                         bool in_is_sub_attack);
  static ns_unit::unit_enum::damage_type get_damage_type(const ns_unit::unit* /*in_unit_from*/,
                                                         bool /*in_is_skill_attack*/, int /*in_bullet_index*/) {
    return ns_unit::unit_enum::damage_type::NORMAL;
  }
  // PET for a pet, NONE for any other unit type.
  static ns_unit::unit_enum::attack_source get_attack_source(int in_unit_type);
};

}  // namespace ns_bullet
