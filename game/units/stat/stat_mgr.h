// The stat manager: fronts the stat refresh and a few stat calculations
// (DPS, the attack cooldown from attack speed).
#pragma once

#include <map>
#include <memory>
#include <string>

#include "game/units/stat/util_stat.h"

namespace ns_unit {

class stat_mgr {
 public:
  static constexpr const char* TAG = "ns_unit.stat_mgr";
  static stat_mgr& instance();

  bool init();

  bool refresh_stat(int in_team, int in_unit_type, unit_stat* in_stat, const unit_base_stat* in_base_stat,
                    const unit_base_stat_fix* in_stat_base, int in_lv, int in_awakening, bool in_is_boss) const;
  bool refresh_stat(int in_team, int in_unit_type, unit_stat* in_stat, const unit_base_stat* in_base_stat, int in_lv,
                    int in_awakening, bool in_is_boss) const;

  // 0 when the attack speed is 0 or less; else attack / speed rounded half
  // to even.
  float calc_dps(int in_attack, float in_attack_speed) const;
  // -1 when the speed is 0 or less; else 100 / speed.
  float convert_attack_speed(float in_attack_speed) const;
  // Adds the amount to the dictionary's value of the index (0 when absent).
  bool stat_buff_add(std::map<stat_enum::index, float>* in_dict, stat_enum::index in_index, float in_amount) const;

  // Runs the ability stat appliers, which change nothing in the turn battle;
  // true when both the stat and the container are present.
  template <class CONTAINER>
  bool buff_using_ability(unit_stat* in_stat, const CONTAINER* in_container, int /*in_scene_index*/, int /*in_team*/,
                          int /*in_unit_type*/, int /*in_unit_index*/) const {
    return in_stat && in_container;
  }
  // The display name of a stat (a language text); empty for the stats
  // that have none.
  std::string str_name(stat_enum::index in_index) const;
  // Stats have no icon.
  const void* get_stat_icon(stat_enum::index /*in_index*/) const { return nullptr; }

  const util_stat* get_util_stat() const { return util_stat_.get(); }
  const util_stat_add* get_util_stat_add() const { return util_stat_add_.get(); }

 private:
  stat_mgr() { init(); }

  std::unique_ptr<util_stat> util_stat_;
  std::unique_ptr<util_stat_add> util_stat_add_;
};

}  // namespace ns_unit
