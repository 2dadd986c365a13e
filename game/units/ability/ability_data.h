// One row of the ability table "data_ability": an ability's kind, sub-kind,
// effect, base ability, description and flags. The table itself belongs to
// the battle; the records that units and pets hold read rows through
// ability_rows, which the table installs.
#pragma once

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "game/units/ability/ability_enum.h"

namespace ns_ability {

// A row as written; a missing key keeps its default.
class json_data {
 public:
  int i = -1;
  std::string d;
  int t = -1;
  int s_t = -1;
  int b_i = -1;
  int i_g_w_b = -1;
  int e_t = -1;
  int i_p = -1;
  int i_s = -1;
  int b_a = -1;

  void from_json(const nlohmann::json& in_row);
};

class ability_data {
 public:
  static constexpr const char* TAG = "ns_ability.ability_data";

  // False for a null row; otherwise copies it and reads the description.
  bool load(const json_data* in_row);
  // The description in the current language (empty for a missing key).
  bool reset_str();

  int index() const { return index_; }
  const std::string& desc() const { return desc_; }
  const std::string& desc_lang() const { return desc_lang_; }
  int type() const { return type_; }
  int sub_type() const { return sub_type_; }
  int effect_type() const { return effect_type_; }
  int base_index() const { return base_index_; }
  bool is_percent_ratio() const { return is_percent_ratio_; }
  bool is_sub_type() const { return is_sub_type_; }
  int buff_atk_type() const { return buff_atk_type_; }
  bool is_global_buff_without_global_index() const { return is_global_buff_without_base_index_; }
  // A team-wide buff: flagged so, or derived from a base ability.
  bool is_global_buff() const { return is_global_buff_without_base_index_ || base_index_ != -1; }
  bool is_infinity() const { return false; }

 private:
  int index_ = -1;
  std::string desc_;
  std::string desc_lang_;
  int type_ = -1;
  int sub_type_ = -1;
  int effect_type_ = -1;
  int base_index_ = -1;
  bool is_percent_ratio_ = true;
  bool is_sub_type_ = false;
  bool is_global_buff_without_base_index_ = false;
  int buff_atk_type_ = -1;
};

// Where the records below the battle find an ability's row: the ability
// table installs its look-up at start-up; until then no row exists.
class ability_rows {
 public:
  using source = std::function<const ability_data*(int in_index)>;
  // The row of an ability index, or null.
  static const ability_data* find(int in_index);
  // A null function restores "no rows".
  static void set_source(source in_source);
};

}  // namespace ns_ability
