// The display texts of stats: names (full and brief), values with their
// unit, value ranges, differences and level labels. Every word comes from
// the language tables; the stat manager owns one and forwards to it.
#pragma once

#include <string>

#include "game/units/stat/stat_enum.h"

namespace ns_unit {

class util_str {
 public:
  static constexpr const char* TAG = "ns_unit.util_str";
  using index = stat_enum::index;

  std::string str_name(index in_index) const;
  std::string str_name_brief(index in_index) const;
  // "%" for percent-unit stats, the lower-case seconds word for the attack
  // speed in seconds, else empty.
  std::string str_unit(index in_index, bool in_is_attack_speed_sec) const;
  std::string str_value(index in_index, float in_value, bool in_is_attack_speed_sec) const;
  // "{name} {value}{unit}", or "{value}{unit}" without the title.
  std::string str_stat(index in_index, float in_value, bool in_with_title, bool in_is_attack_speed_sec) const;
  // A range "{min}~{max}{unit}" (one value when both are equal).
  std::string str_stat(index in_index, float in_min, float in_max, bool in_with_title,
                       bool in_is_attack_speed_sec) const;
  // "(+d)" or "(-d)", with "%" for percent-unit stats; empty for 0.
  std::string str_diff_stat_using_value(index in_index, float in_diff) const;
  std::string str_attack(float in_value) const;
  std::string str_defense(float in_value) const;
  std::string str_hp(float in_value) const;
  std::string str_attack_speed(float in_value) const;
  std::string str_critical(float in_value) const;
  std::string str_level_using_type(int in_lv_type, int in_value) const;
  // "+3".
  std::string str_reinforcement(int in_value) const;
  std::string str_reinforcement2(int) const { return {}; }
  // The level label ("Lv.3").
  std::string str_level(int in_value) const;
  // "{label} : {value}".
  std::string str_transcedence(int in_value) const;
  // "{level} {name}".
  std::string str_level_name(int in_value, const std::string& in_name) const;

 private:
  std::string str_titled(const char* in_key, float in_value) const;
};

}  // namespace ns_unit
