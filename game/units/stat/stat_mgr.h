// The stat manager: fronts the stat refresh and a few stat calculations
// (DPS, the attack cooldown from attack speed).
#pragma once

#include <map>
#include <memory>
#include <string>

#include "game/units/stat/util_stat.h"
#include "game/units/stat/util_str.h"

namespace ns_ability {
class ability_container;
}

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
  bool buff_using_ability(unit_stat* in_stat, const ns_ability::ability_container* in_container, int in_scene_index,
                          int in_team, int in_unit_type, int in_unit_index) const;
  // Stats have no icon.
  const void* get_stat_icon(stat_enum::index /*in_index*/) const { return nullptr; }

  // --- texts --------------------------------------------------------------------
  // Every stat outside 0 to 6 except NORMAL_ATTACK_TYPE and DPS counts in
  // percent.
  bool is_percent_unit(stat_enum::index in_index) const;
  // Percent units: the attack speed in seconds to two decimals, all others
  // times 100 to two decimals; other stats rounded half to even.
  float convert_value_for_viewing(stat_enum::index in_index, float in_value, bool in_is_attack_speed_sec) const;
  std::string str_percent(float in_value) const;
  std::string str_sec(float in_value) const;
  // The colour of a difference: red where it is worse.
  std::string str_diff_color(stat_enum::index in_index, float in_value, bool in_is_attack_speed_sec) const;
  // The name of a bonus source; only DEFAULT has one.
  std::string str_buff_name(stat_enum::buff_type in_type) const;

  std::string str_name(stat_enum::index i) const { return util_str_ ? util_str_->str_name(i) : std::string(); }
  std::string str_name_brief(stat_enum::index i) const {
    return util_str_ ? util_str_->str_name_brief(i) : std::string();
  }
  std::string str_unit(stat_enum::index i, bool in_sec) const {
    return util_str_ ? util_str_->str_unit(i, in_sec) : std::string();
  }
  std::string str_value(stat_enum::index i, float v, bool in_sec) const {
    return util_str_ ? util_str_->str_value(i, v, in_sec) : std::string();
  }
  std::string str_stat(stat_enum::index i, float v, bool in_title, bool in_sec) const {
    return util_str_ ? util_str_->str_stat(i, v, in_title, in_sec) : std::string();
  }
  std::string str_stat(stat_enum::index i, float in_min, float in_max, bool in_title, bool in_sec) const {
    return util_str_ ? util_str_->str_stat(i, in_min, in_max, in_title, in_sec) : std::string();
  }
  std::string str_diff_stat_using_value(stat_enum::index i, float d) const {
    return util_str_ ? util_str_->str_diff_stat_using_value(i, d) : std::string();
  }
  std::string str_attack(float v) const { return util_str_ ? util_str_->str_attack(v) : std::string(); }
  std::string str_defense(float v) const { return util_str_ ? util_str_->str_defense(v) : std::string(); }
  std::string str_hp(float v) const { return util_str_ ? util_str_->str_hp(v) : std::string(); }
  std::string str_attack_speed(float v) const { return util_str_ ? util_str_->str_attack_speed(v) : std::string(); }
  std::string str_critical(float v) const { return util_str_ ? util_str_->str_critical(v) : std::string(); }
  std::string str_level_using_type(int t, int v) const {
    return util_str_ ? util_str_->str_level_using_type(t, v) : std::string();
  }
  std::string str_reinforcement(int v) const { return util_str_ ? util_str_->str_reinforcement(v) : std::string(); }
  std::string str_reinforcement2(int v) const { return util_str_ ? util_str_->str_reinforcement2(v) : std::string(); }
  std::string str_level(int v) const { return util_str_ ? util_str_->str_level(v) : std::string(); }
  std::string str_transcedence(int v) const { return util_str_ ? util_str_->str_transcedence(v) : std::string(); }
  std::string str_level_name(int v, const std::string& n) const {
    return util_str_ ? util_str_->str_level_name(v, n) : std::string();
  }

  const util_stat* get_util_stat() const { return util_stat_.get(); }
  const util_stat_add* get_util_stat_add() const { return util_stat_add_.get(); }

 private:
  stat_mgr() { init(); }

  std::unique_ptr<util_stat> util_stat_;
  std::unique_ptr<util_stat_add> util_stat_add_;
  std::unique_ptr<util_str> util_str_;
};

}  // namespace ns_unit
