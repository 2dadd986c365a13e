// The skill table "data_skill" and its level curve "data_skill_lv". Skill
// rows are found by their "i" (a search in file order); level rows by their
// position.
#pragma once

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "game/units/skill/skill_data.h"
#include "game/core/json/local_data_abstract.h"
#include "game/core/records/level_table.h"

namespace ns_skill {

class local_data : public local_json_data::local_data_abstract<skill_data, json_data> {
 public:
  static constexpr const char* TABLE_NAME = "data_skill";
  static local_data& instance() {
    static local_data inst;
    return inst;
  }
  const char* TAG() const override { return "ns_skill.local_data"; }

  // The first row, in file order, whose "i" equals the index; null for a
  // negative index or no match.
  std::shared_ptr<skill_data> get_data_using_skill_index(int in_index) const;
  // The same row without sharing ownership (for the rules of every turn).
  const skill_data* find_data(int in_index) const {
    if (in_index < 0 || !data()) return nullptr;
    if (in_index < DENSE_INDEX_MAX)
      return static_cast<std::size_t>(in_index) < first_row_dense_.size()
                 ? first_row_dense_[static_cast<std::size_t>(in_index)]
                 : nullptr;
    return find_data_sparse(in_index);
  }
  void dispose() override {
    local_data_abstract::dispose();
    ++skill_tables_version();
    first_row_.clear();
    first_row_dense_.clear();
    first_position_.clear();
  }
  // Every row rebuilds its language texts; false when the table has no rows.
  bool reset_str() override;
  // The indexes of the enabled, non-unique rows of that type and grade with
  // MP and power of 1 or more, in file order; buff skills only when allowed,
  // and for a boss only the WEAPON, BEAM and STATUS styles. None when no row
  // qualifies.
  std::optional<std::vector<int>> make_skill_normal_index_list(int in_property, skill_enum::grade in_grade,
                                                               bool in_is_enable_type_buff, bool in_is_boss) const;

 protected:
  data_ptr make_data(const json_data& in_data) override;
  // Indexes the first row of every skill index for the look-up.
  bool load_complete() override;

 private:
  local_data() : local_data_abstract(TABLE_NAME) {}
  const skill_data* find_data_sparse(int in_index) const;
  std::unordered_map<int, const skill_data*> first_row_;
  // The same rows by index for the indexes below DENSE_INDEX_MAX, which is
  // every skill the tables have: the look-up of every clash and hit.
  static constexpr int DENSE_INDEX_MAX = 1 << 16;
  std::vector<const skill_data*> first_row_dense_;
  std::unordered_map<int, int> first_position_;
};

class local_data_lv : public level_table::local_data_levels<skill_data_lv> {
 public:
  static constexpr const char* TABLE_NAME = "data_skill_lv";
  static local_data_lv& instance() {
    static local_data_lv inst;
    return inst;
  }
  const char* TAG() const override { return "ns_skill.local_data_lv"; }
  // A skill's level: past the last row it stays at the top level.
  static constexpr level_table::past_last_row PAST_LAST_ROW = level_table::past_last_row::last_level;
  int get_lv(int in_exp) const { return curve().get_lv(in_exp, PAST_LAST_ROW); }
  void dispose() override {
    local_data_levels::dispose();
    ++skill_tables_version();
  }

 protected:
  bool load_complete() override {
    ++skill_tables_version();
    return local_data_levels::load_complete();
  }

 private:
  local_data_lv() : local_data_levels(TABLE_NAME) {}
};

}  // namespace ns_skill
