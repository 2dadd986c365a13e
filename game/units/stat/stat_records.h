// Small stat records: one modifier entry, one stat amount, the roll range of
// one stat, and a set of five ratios.
#pragma once

#include "game/units/stat/stat_enum.h"

namespace ns_unit {

// One modifier of a stat item, tagged with the id of whoever added it. In a
// flat list the ratio holds the flat amount.
class unit_stat_buff_info {
 public:
  unit_stat_buff_info() = default;
  unit_stat_buff_info(int in_id, float in_ratio) : id_(in_id), ratio_(in_ratio) {}
  // A copy; a missing source gives id -1 and ratio 0.
  explicit unit_stat_buff_info(const unit_stat_buff_info* in_source) {
    if (in_source) {
      id_ = in_source->id_;
      ratio_ = in_source->ratio_;
    }
  }
  int id() const { return id_; }
  float ratio() const { return ratio_; }

 private:
  int id_ = -1;
  float ratio_ = 0.0f;
};

// One stat amount (equipment stats).
class stat_data {
 public:
  stat_data() = default;
  stat_data(stat_enum::index in_index, float in_value) : index_(in_index), value_(in_value) {}
  stat_enum::index index() const { return index_; }
  float value() const { return value_; }
  void set_value(float v) { value_ = v; }
  bool is_valid() const { return index_ != stat_enum::index::NONE && value_ != 0.0f; }

 private:
  stat_enum::index index_ = stat_enum::index::NONE;
  float value_ = 0.0f;
};

// The roll range of one stat.
class stat_minmax_data {
 public:
  stat_minmax_data() = default;
  stat_minmax_data(stat_enum::index in_index, float in_min, float in_max)
      : index_(in_index), value_min_(in_min), value_max_(in_max) {}
  stat_enum::index index() const { return index_; }
  float value_min() const { return value_min_; }
  float value_max() const { return value_max_; }
  // A uniform draw in [min, max] from the game's random source; min when
  // both ends are equal.
  float value_random() const;

 private:
  stat_enum::index index_ = stat_enum::index::NONE;
  float value_min_ = 0.0f;
  float value_max_ = 0.0f;
};

class unit_stat_ratio {
 public:
  unit_stat_ratio(float in_attack, float in_skill_attack, float in_defense, float in_skill_defense, float in_hp)
      : attack_ratio_(in_attack),
        skill_attack_ratio_(in_skill_attack),
        defense_ratio_(in_defense),
        skill_defense_ratio_(in_skill_defense),
        hp_ratio_(in_hp) {}
  float attack_ratio() const { return attack_ratio_; }
  float skill_attack_ratio() const { return skill_attack_ratio_; }
  float defense_ratio() const { return defense_ratio_; }
  float skill_defense_ratio() const { return skill_defense_ratio_; }
  float hp_ratio() const { return hp_ratio_; }

 private:
  float attack_ratio_;
  float skill_attack_ratio_;
  float defense_ratio_;
  float skill_defense_ratio_;
  float hp_ratio_;
};

}  // namespace ns_unit
