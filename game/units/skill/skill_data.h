// The rows of the skill table "data_skill" and of its level curve
// "data_skill_lv".
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "game/core/records/level_table.h"

#include "game/units/skill/skill_enum.h"

namespace ns_skill {

// One row of "data_skill" as written; a missing key keeps its default.
class json_data {
 public:
  int i = -1;
  std::string n;
  int n_s_t = -1;
  std::string d;
  std::string fn;
  std::string fn_obj;
  int sty = -1;
  int pp = -1;
  int g = -1;
  int uq = -1;
  int mp = -1;
  int pw = -1;
  float p = 0.0f;
  int t_t = -1;
  int i_p_r = 0;
  int b_i = -1;
  int en = -1;

  void from_json(const nlohmann::json& in_row);
  nlohmann::json to_json() const;
};

class skill_data {
 public:
  static constexpr const char* TAG = "ns_skill.skill_data";

  bool load(const json_data* in_data);
  // The name and description texts of the current language.
  bool reset_str();

  int index() const { return index_; }
  const std::string& name() const { return name_; }
  const std::string& name_lang() const { return name_lang_; }
  int name_sub_type() const { return name_sub_type_; }
  const std::string& desc() const { return desc_; }
  const std::string& filename_obj() const { return filename_obj_; }
  skill_enum::style style() const { return style_; }
  int property() const { return property_; }
  skill_enum::grade grade() const { return grade_; }
  bool is_unique() const { return is_unique_; }
  int mp() const { return mp_; }
  int power() const { return power_; }
  float prob() const { return prob_; }
  skill_enum::target_type target_type() const { return target_type_; }
  bool is_pos_root() const { return is_pos_root_; }
  int buff_index() const { return buff_index_; }
  bool is_enable() const { return is_enable_; }

  // Enabled, index 0 or more, MP and power above 0.
  bool is_valid() const { return is_enable_ && index_ >= 0 && mp_ > 0 && power_ > 0; }
  // BUFF 0 or DEBUFF 1 of the buff row the skill applies; -1 without one.
  int buff_type() const;
  bool is_type_buff() const { return buff_type() != -1; }
  skill_enum::action_type action_type() const {
    return buff_type() == -1 ? skill_enum::action_type::ATTACK : skill_enum::action_type::BUFF;
  }
  bool is_precent_ratio() const { return true; }
  // WEAPON, BEAM or STATUS.
  bool is_proper_boss() const {
    const int s = static_cast<int>(style_);
    return s >= 0 && s <= 4 && ((0x15 >> s) & 1) != 0;
  }

  // Who answers the buff type of a buff row: the buff manager installs it;
  // until then every skill reads as having no buff.
  static void set_buff_type_source(std::function<int(int)> in_source);

 private:
  int index_ = -1;
  std::string name_;
  std::string name_lang_;
  int name_sub_type_ = -1;
  std::string desc_;
  std::string desc_lang_;
  std::string filename_obj_;
  skill_enum::style style_ = skill_enum::style::NONE;
  int property_ = -1;
  skill_enum::grade grade_ = skill_enum::grade::NONE;
  bool is_unique_ = false;
  int mp_ = -1;
  int power_ = -1;
  float prob_ = 0.0f;
  skill_enum::target_type target_type_ = skill_enum::target_type::NONE;
  bool is_pos_root_ = false;
  int buff_index_ = -1;
  bool is_enable_ = true;
};

// One row of the level table as read.
using json_data_lv = level_table::json_row;

class skill_data_lv : public level_table::level_row {
 public:
  static constexpr const char* TAG = "ns_skill.skill_data_lv";
};

// Moves on whenever the skill table, its level curve or the table a skill's
// buff type comes from is loaded or let go, or that source is set: what was
// worked out from them holds while it stays the same.
inline std::uint32_t& skill_tables_version() {
  static std::uint32_t version = 0;
  return version;
}

}  // namespace ns_skill
