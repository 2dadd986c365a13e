// The rows of the creature table "data_pet" and of its level curve
// "data_pet_lv". A creature kind's row position is its pet index.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/core/records/level_table.h"

#include "game/units/unit/unit_local_data.h"

namespace ns_unit::pet {

// One "data_pet" row as written: the unit keys and the creature's own.
class json_data : public unit_json_data {
 public:
  void from_json(const nlohmann::json& in_row) override;
  nlohmann::json to_json() const override;

  std::string j;
  int pp = -1;
  int dr = 0;
  int sk_1 = -1, sk_2 = -1, sk_3 = -1;
  int sk_4 = -1;
  int bs = -1;
  int en = -1;
  int a_c_1 = -1, a_c_2 = -1;
};

class pet_data : public unit_local_data {
 public:
  static constexpr const char* TAG = "ns_unit.pet.pet_data";

  // The creature keys of a row (the unit keys are read by the base).
  bool load(const json_data* in_row);
  bool reset_str() override {
    unit_local_data::reset_str();
    return true;
  }

  // Enabled, index 0 or more and a creature type.
  bool is_valid() const { return is_enable_ && index_ >= 0 && property_ != -1; }
  bool is_appear_chapter(int in_chapter) const;
  bool check_exception() const { return true; }

  int property() const { return property_; }
  const std::vector<int>& skill_property_list() const { return skill_property_list_; }
  int skill_index_unique() const { return skill_index_unique_; }
  bool is_boss() const { return is_boss_; }
  bool is_enable() const { return is_enable_; }
  const std::vector<int>& appear_chapter_list() const { return appear_chapter_list_; }

 private:
  int property_ = -1;
  std::vector<int> skill_property_list_;
  int skill_index_unique_ = -1;
  bool is_boss_ = false;
  bool is_enable_ = true;
  std::vector<int> appear_chapter_list_;
};

// One row of the level table as read.
using json_data_lv = level_table::json_row;

class pet_data_lv : public level_table::level_row {
 public:
  static constexpr const char* TAG = "ns_unit.pet.pet_data_lv";
};

}  // namespace ns_unit::pet
