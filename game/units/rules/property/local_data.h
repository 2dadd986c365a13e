// The creature-type tables: "data_property" (one row per type, at the
// position equal to its index) and "data_property_result" (one row per
// attacking type: the grade against each defending type). The result table
// is read after the type table and copies its cells into the type records,
// which keep the matchup once the result rows are released.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/units/rules/property/property_enum.h"
#include "game/core/data_struct.h"
#include "game/core/json/local_data_abstract.h"

namespace ns_property {

// One row of "data_property".
class json_data {
 public:
  int i = -1;
  std::string n;
  void from_json(const nlohmann::json& in_row);
};

// One row of "data_property_result": p_a and p_d_0 ... p_d_11.
class json_data_result {
 public:
  int p_a = -1;
  std::array<int, property_enum::COUNT> p_d{};
  json_data_result() { p_d.fill(-1); }
  void from_json(const nlohmann::json& in_row);
};

// One creature type and its matchup against every defending type.
class property_data {
 public:
  static constexpr const char* TAG = "ns_property.property_data";
  using result = property_enum::result;

  bool load(const json_data* in_row);
  bool reset_str();

  // The grade against a defending type; NONE when the table gave none.
  result get_result(int in_defence_type) const;
  // Ignored when either is -1.
  void add_result_item(int in_defence_type, int in_result);

  int index() const { return index_; }
  const std::string& name() const { return name_; }
  const std::string& name_lang() const { return name_lang_; }
  const data_struct<int, int>& result_items() const { return result_items_; }

 private:
  int index_ = -1;
  std::string name_;
  std::string name_lang_;
  data_struct<int, int> result_items_;
};

// One row of the result table while it loads.
class property_result_data {
 public:
  static constexpr const char* TAG = "ns_property.property_result_data";
  bool load(const json_data_result* in_row);
  int property_attack() const { return property_attack_; }
  // Holds the -1 cells too.
  int get_result(int in_defence_type) const;
  void add_result_item(int in_defence_type, int in_result);
  const std::vector<int>& index_list() const { return result_items_.index_list(); }

 private:
  int property_attack_ = -1;
  data_struct<int, int> result_items_;
};

// A skill placed on the matchup table popup.
class property_data_matchup {
 public:
  property_data_matchup(bool in_is_attack, int in_property_def, int in_property_skill, int in_skill_index)
      : is_attack_(in_is_attack),
        property_def_(in_property_def),
        property_skill_(in_property_skill),
        skill_index_(in_skill_index) {}
  bool is_attack() const { return is_attack_; }
  int property_def() const { return property_def_; }
  int property_skill() const { return property_skill_; }
  int skill_index() const { return skill_index_; }
  int property_proper() const { return is_attack_ ? property_def_ : property_skill_; }

 private:
  const bool is_attack_;
  const int property_def_;
  const int property_skill_;
  const int skill_index_;
};

class local_data : public local_json_data::local_data_abstract<property_data, json_data> {
 public:
  static constexpr const char* TABLE_NAME = "data_property";
  static local_data& instance();
  const char* TAG() const override { return "ns_property.local_data"; }
  // Every type re-reads its name; false when the table has no rows.
  bool reset_str() override;

 protected:
  data_ptr make_data(const json_data& in_data) override;

 private:
  local_data() : local_data_abstract(TABLE_NAME) {}
};

class local_data_result : public local_json_data::local_data_abstract<property_result_data, json_data_result> {
 public:
  static constexpr const char* TABLE_NAME = "data_property_result";
  static local_data_result& instance();
  const char* TAG() const override { return "ns_property.local_data_result"; }

 protected:
  // Copies the row's cells into the type record of its attacking type; a row
  // whose attacking type has no record is dropped.
  data_ptr make_data(const json_data_result& in_data) override;
  // Hands the finished type records to the matchup grid.
  bool load_complete() override;

 private:
  local_data_result();
};

// Loads the type table, then the result table (a table already loaded is
// kept; the result table is read again whenever the type table loads). A
// missing or empty table is logged by name; false then.
bool load_tables();

}  // namespace ns_property
