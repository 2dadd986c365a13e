// The calculators behind the creature records: the stat roll and the size
// factor it gives, the level curve, and the stat refresh of a creature.
#pragma once

#include <optional>

#include "game/core/value_records.h"
#include "game/units/pet/pet_data.h"
#include "game/units/stat/unit_stat.h"

namespace ns_ability {
class ability_container;
}

namespace ns_unit::pet {

class pet_info;

class util_stat_base {
 public:
  static constexpr const char* TAG = "ns_unit.pet.util_stat_base";
  static constexpr float SCALE_OFFSET_MIN = 0.7f;
  static constexpr float SCALE_OFFSET_MAX = 1.3f;

  // Rolls the record's stat base and sets its size factor; false without
  // record, stat base, row or row base stat.
  bool make_stat(pet_info* in_record, bool in_is_strong) const;
  // value + r for r uniform in [min, max] ([0, max] when strong), at least 1;
  // 0 for a value of 0 or less, the value itself for a max of 0 or less.
  int calc_value(int in_value, int in_offset_min, int in_offset_max, bool in_is_strong) const;
  // 0.7 for the unluckiest roll, 1.3 for the luckiest; 1 without inputs.
  float make_scale_offset(const unit_base_stat* in_base_stat, const unit_base_stat_fix* in_stat_base) const;
  int calc_value_total_min(const unit_base_stat* in_base_stat) const;
  int calc_value_total_max(const unit_base_stat* in_base_stat) const;
  int calc_value_total(const unit_base_stat_fix* in_stat_base) const;

 private:
  static int species_total(const unit_base_stat& in_base_stat);
};

class util_lv {
 public:
  static constexpr const char* TAG = "ns_unit.pet.util_lv";
  int get_exp_need(int in_lv) const;
  // The level of a total experience. Experience at or past the last row's
  // total is the top level (with no next total), so a creature that keeps
  // gaining experience at the top stays there.
  std::optional<level_data> make_level_data(int in_exp) const;
  std::optional<level_data> make_level_data_internal(const pet_data_lv* in_row, const pet_data_lv* in_next,
                                                     int in_exp) const;
  int get_lv(int in_exp) const;
  int lv_max() const;
};

class util_stat {
 public:
  static constexpr const char* TAG = "ns_unit.pet.util_stat";
  bool reset_stat(int in_team, int in_pet_index, unit_stat* in_stat, const unit_base_stat_fix* in_stat_base, int in_lv,
                  int in_awakening, bool in_is_boss) const;
  bool base_stat(int in_pet_index, int in_team, unit_stat* in_stat, const unit_base_stat_fix* in_stat_base, int in_lv,
                 int in_awakening, bool in_is_boss) const {
    return reset_stat(in_team, in_pet_index, in_stat, in_stat_base, in_lv, in_awakening, in_is_boss);
  }
  bool refresh_stat(int in_pet_index, unit_stat* in_stat, const unit_base_stat_fix* in_stat_base,
                    const ns_ability::ability_container* in_ability_data, int in_scene_type, int in_team,
                    int in_unit_id, bool in_use_global_buff, int in_lv, int in_awakening, bool in_is_boss) const;
  // Clears the container; no team-wide abilities are filed in the system.
  bool refresh_ability(int in_pet_index, ns_ability::ability_container* in_ability_data, int in_scene_index,
                       int in_team, int in_unit_id, bool in_use_global_buff, int in_lv, int in_awakening) const;
};

}  // namespace ns_unit::pet
