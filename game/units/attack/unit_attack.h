// A unit's normal attack in the real-time mode: made once per brain by
// util_attack_make (only in the real-time GAME scene: the player's units
// attack, every other unit has an attack that does nothing). An attack
// plays the unit's attack animation or, without one, hits at once: one
// projectile request per firing position, or a direct hit.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "game/units/stat/base_stat.h"
#include "game/units/unit/unit_enum.h"

namespace ns_unit {

class unit;
class unit_target_data;

class unit_attack_abstract {
 public:
  using bullet_pos_list = std::vector<engine::vec2>;
  using bullet_info_list = std::vector<unit_bullet_info>;

  explicit unit_attack_abstract(ns_unit::unit* in_unit) : unit_(in_unit) {}
  virtual ~unit_attack_abstract() = default;

  virtual bool attack_ready() = 0;
  virtual bool attack_start(bool in_is_critical, const bullet_pos_list* in_bullet_pos_list) = 0;
  virtual bool reset() { return true; }
  virtual void dispose() { unit_ = nullptr; }
  virtual const char* TAG() const = 0;
  void init() {}

  ns_unit::unit* unit() const { return unit_; }
  unit_enum::attack_state attack_state() const { return attack_state_; }
  void set_attack_state(unit_enum::attack_state v) { attack_state_ = v; }

 protected:
  ns_unit::unit* unit_ = nullptr;
  unit_enum::attack_state attack_state_ = unit_enum::attack_state::NONE;
};

class unit_attack_none : public unit_attack_abstract {
 public:
  static constexpr const char* TAG_SPECIFIC = "ns_unit.unit_attack_none";
  using unit_attack_abstract::unit_attack_abstract;
  bool attack_ready() override { return false; }
  bool attack_start(bool, const bullet_pos_list*) override { return false; }
  const char* TAG() const override { return TAG_SPECIFIC; }
};

class unit_attack_normal : public unit_attack_abstract {
 public:
  static constexpr const char* TAG_SPECIFIC = "ns_unit.unit_attack_normal";
  using unit_attack_abstract::unit_attack_abstract;

  // False for no unit or a dead one; else the attack animation starts.
  bool attack_ready() override;
  bool attack_ani_start();
  bool attack_start(bool in_is_critical, const bullet_pos_list* in_bullet_pos_list) override;
  bool attack_start_internal(bool in_is_critical, const bullet_info_list* in_bullet_info_list,
                             const bullet_pos_list* in_bullet_pos_list);
  virtual int get_bullet_count(const bullet_pos_list* in_bullet_pos_list) const;
  // One request per firing position, the attack sound after the first.
  virtual bool attack_using_bullet(const bullet_info_list* in_bullet_info_list,
                                   const bullet_pos_list* in_bullet_pos_list, bool in_is_critical);
  // One direct hit from the unit's centre.
  bool attack_direct(bool in_is_critical);
  // The entry at the index, or the first when the index is past the end;
  // null for a negative index or no entries.
  static const unit_bullet_info* get_bullet_info_exist(int in_index, const bullet_info_list* in_list);
  static const unit_bullet_info* get_bullet_info(int in_index, const bullet_info_list* in_list);
  // A target record of the unit's target; null when none is found.
  std::shared_ptr<const unit_target_data> make_target_data() const;
  bool attack_sound(int in_bullet_index) const;
  const char* TAG() const override { return TAG_SPECIFIC; }
};

// Picks a unit's attack: none outside the GAME scene.
class util_attack_make {
 public:
  static constexpr const char* TAG = "ns_unit.util_attack_make";
  std::unique_ptr<unit_attack_abstract> make_unit_attack(ns_unit::unit* in_unit) const;
  std::unique_ptr<unit_attack_abstract> make_unit_attack_common(ns_unit::unit* in_unit) const;
};

}  // namespace ns_unit
