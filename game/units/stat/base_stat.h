// Base stats: the table values of one creature kind (unit_base_stat, one per
// table row) and the individually rolled base of one creature
// (unit_base_stat_fix, saved with its record).
#pragma once

#include <vector>

#include "game/units/stat/stat_enum.h"

namespace ns_unit {

// One projectile set entry of a unit kind.
class unit_bullet_info {
 public:
  explicit unit_bullet_info(int in_bullet_index = -1) : bullet_index_(in_bullet_index) {}
  int bullet_index() const { return bullet_index_; }

 private:
  int bullet_index_ = -1;
};

class unit_base_stat {
 public:
  enum class dir : int { LEFT = 0, RIGHT = 1 };

  unit_base_stat() { init(); }
  bool init();
  // Appends one projectile entry; false for index -1.
  bool push_bullet_info(int in_bullet_index);
  // Whether a table row names a usable skill ("sk_i" >= 0, "sk_r", "sk_p",
  // "sk_c" > 0); stores nothing.
  template <class ROW>
  static bool load_skill(const ROW& in_row) {
    return in_row.sk_i >= 0 && in_row.sk_r > 0 && in_row.sk_p > 0 && in_row.sk_c > 0;
  }
  // The base / per-level field of ATTACK, DEFENSE, SKILL_ATTACK,
  // SKILL_DEFENSE, HP, MP or AGILITY; -1 for NONE; 0 otherwise.
  int get_base_stat(stat_enum::index in_index) const;
  int get_lv_inc_stat(stat_enum::index in_index) const;

  int base_attack = 0;
  int base_skill_attack = 0;
  int base_defense = 0;
  int base_skill_defense = 0;
  int base_hp = 0;
  int base_mp = 0;
  int base_agility = 0;
  int lv_inc_attack = 0;
  int lv_inc_skill_attack = 0;
  int lv_inc_defense = 0;
  int lv_inc_skill_defense = 0;
  int lv_inc_hp = 0;
  int lv_inc_mp = 0;
  int lv_inc_agility = 0;
  float attack_speed = 0.0f;
  float critical_prob = 0.0f;
  float critical_ratio = 0.0f;
  float dodge_prob = 0.0f;
  dir default_dir = dir::RIGHT;
  float knock_back_distance = 0.0f;
  float shake_time = 0.0f;

  const std::vector<unit_bullet_info>& bullet_info_list() const { return bullet_info_list_; }

  // The roll ranges of an individual creature, the same for every kind.
  static constexpr int base_offset_min = -5;
  static constexpr int base_offset_max = 5;
  static constexpr int lv_inc_offset_min = -3;
  static constexpr int lv_inc_offset_max = 3;
  // Base stats carry no skill.
  static constexpr int skill_index = -1;
  static constexpr float skill_ratio = 0.0f;
  static constexpr float skill_prob = 0.0f;
  static constexpr float skill_cooltime = 0.0f;
  static constexpr float skill_duration = 0.0f;
  static constexpr float skill_range = 0.0f;
  static constexpr float skill_range_circle = 0.0f;
  static constexpr int skill_target_type = -1;

 private:
  std::vector<unit_bullet_info> bullet_info_list_;
};

// The rolled base of one creature: every value -1 until rolled.
class unit_base_stat_fix {
 public:
  static constexpr const char* TAG = "ns_unit.unit_base_stat_fix";

  bool clone(const unit_base_stat_fix* in_source);
  // All five base values above 0 (the increases do not count).
  bool is_valid() const {
    return base_attack > 0 && base_defense > 0 && base_hp > 0 && base_mp > 0 && base_agility > 0;
  }
  // The field of ATTACK, DEFENSE, HP, MP or AGILITY; -1 for NONE; 0 otherwise.
  int get_base_stat(stat_enum::index in_index) const;
  int get_lv_inc_stat(stat_enum::index in_index) const;

  bool operator==(const unit_base_stat_fix&) const = default;

  int base_attack = -1;
  int base_defense = -1;
  int base_hp = -1;
  int base_mp = -1;
  int base_agility = -1;
  int lv_inc_attack = -1;
  int lv_inc_defense = -1;
  int lv_inc_hp = -1;
  int lv_inc_mp = -1;
  int lv_inc_agility = -1;
};

}  // namespace ns_unit
