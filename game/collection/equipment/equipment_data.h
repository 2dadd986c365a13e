// Equipment: the kinds and grades, the table "data_equipment" and its rows.
// The table is not among those start-up loads: the feature stays dormant
// until something loads it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/core/json/local_data_abstract.h"
#include "game/units/stat/stat_records.h"

namespace ns_equipment {

struct equipment_enum {
  enum class type : int { NONE = -1, WEAPON = 0, NECKLACE = 1, RING = 2, HELMET = 3, END = 4 };
  enum class grade : int { NONE = -1, D = 0, C = 1, B = 2, A = 3, S = 4, SS = 5, ARTIFACT = 6, END = 7 };
  // The abilities equipment grants (members of the ability list, by name).
  enum class ability : int {
    NONE = -1,
    ATK_ADD_HERO,
    ATK_ADD_SOLDIER,
    ATK_ADD_SKILL,
    GOLD_ADD,
    CRITICAL_RATIO_ADD_GLOBAL,
    CRITICAL_RATIO_ADD_X_GLOBAL,
    ATK_ADD_HERO_2,
    GOLD_ADD_2,
  };

  static constexpr int COMPOSE_NEED_COUNT = 5;
  static constexpr int TRANSCEDENCE_NEED_COUNT = 1;
  static constexpr grade GRADE_LAST = grade::ARTIFACT;
  static constexpr int STAR_MAX = 4;
  static constexpr int LV_MIN = 1;
  static constexpr int LV_MAX_BASE_DEFAULT = 150;
  static constexpr int LV_MAX_ADD_USING_TRANSCEDENCE_DEFAULT = 50;
  static constexpr int TRANSCENDENCE_ABILITY_COST_TYPE = -1;  // no currency
  static constexpr int INVENTORY_INDEX_MIN = 0;
  static constexpr int INVENTORY_INDEX_MAX = 10000;
  // The kinds in their order.
  static constexpr type TYPES[] = {type::WEAPON, type::NECKLACE, type::RING, type::HELMET};
};

// Two kinds are equal when their values are; the hash of a kind is its value.
struct equipment_type_comparer {
  bool operator()(equipment_enum::type a, equipment_enum::type b) const { return a == b; }
  std::size_t operator()(equipment_enum::type a) const { return static_cast<std::size_t>(static_cast<int>(a)); }
};

using ability_list = std::vector<equipment_enum::ability>;

// One row of "data_equipment" as written.
class json_data {
 public:
  int i = -1;
  std::string n;
  int t = -1;
  int g = -1;
  int l = -1;
  void from_json(const nlohmann::json& in_row);
  nlohmann::json to_json() const;
};

class equipment_data {
 public:
  static constexpr const char* TAG = "ns_equipment.equipment_data";
  bool load(const json_data& in_row);
  bool reset_str();

  int index() const { return index_; }
  const std::string& name() const { return name_; }
  equipment_enum::type type() const { return type_; }
  equipment_enum::grade grade() const { return grade_; }
  int star() const { return star_; }
  // The row's rank within its kind: star + grade x 4 - 1; -1 without a grade.
  int type_order() const { return type_order_; }
  const ability_list& ability_equip_list() const { return ability_equip_list_; }
  const ability_list& ability_have_list() const { return ability_have_list_; }
  // 1 for kinds named with the second wording (necklace, ring, helmet).
  int name_sub_type() const;
  // 1 to 7 for grades D to ARTIFACT; -1 otherwise.
  int grade_value() const;

 private:
  void make_ability_list();

  int index_ = -1;
  std::string name_;
  std::string name_lang_;
  equipment_enum::type type_ = equipment_enum::type::NONE;
  equipment_enum::grade grade_ = equipment_enum::grade::NONE;
  int star_ = -1;
  int type_order_ = -1;
  ability_list ability_equip_list_;
  ability_list ability_have_list_;
};

// The roll ranges of an item's stats; nothing makes one yet.
class equipment_stat_range_data {
 public:
  virtual ~equipment_stat_range_data() = default;
  int index() const { return index_; }
  const ns_unit::stat_minmax_data& stat() const { return stat_; }
  int add_stat_count_min() const { return add_stat_count_min_; }
  int add_stat_count_max() const { return add_stat_count_max_; }
  const std::vector<ns_unit::stat_minmax_data>& add_stat_list() const { return add_stat_list_; }
  // The main stat when its index matches, else the first additional stat
  // with that index; null for NONE or none.
  const ns_unit::stat_minmax_data* get_stat_data(ns_unit::stat_enum::index in_index) const;

 protected:
  int index_ = -1;
  ns_unit::stat_minmax_data stat_;
  int add_stat_count_min_ = 0;
  int add_stat_count_max_ = 0;
  std::vector<ns_unit::stat_minmax_data> add_stat_list_;
};

using data_list = std::vector<std::shared_ptr<equipment_data>>;

// The level cap values of the formula table: 0 or less means the table
// gives none and the defaults (150, 50 per transcendence) apply.
struct equipment_formula {
  static int& lv_max_base_setting() {
    static int v = 0;
    return v;
  }
  static int& lv_max_add_transcedence_setting() {
    static int v = 0;
    return v;
  }
  static int lv_max_base() {
    return lv_max_base_setting() > 0 ? lv_max_base_setting() : equipment_enum::LV_MAX_BASE_DEFAULT;
  }
  static int lv_max_add_transcedence() {
    return lv_max_add_transcedence_setting() > 0 ? lv_max_add_transcedence_setting()
                                                 : equipment_enum::LV_MAX_ADD_USING_TRANSCEDENCE_DEFAULT;
  }
};

class local_data : public local_json_data::local_data_abstract<equipment_data, json_data> {
 public:
  static constexpr const char* TABLE_NAME = "data_equipment";
  static local_data& instance();
  const char* TAG() const override { return "ns_equipment.local_data"; }

  // The rows that match (NONE matches every value) in table order; none
  // when the table has no rows.
  std::optional<data_list> get_data_list_using_type_grade(equipment_enum::type in_type,
                                                          equipment_enum::grade in_grade) const;
  std::optional<data_list> get_data_list_using_grade(equipment_enum::grade in_grade) const {
    return get_data_list_using_type_grade(equipment_enum::type::NONE, in_grade);
  }
  std::optional<data_list> get_data_list_using_type(equipment_enum::type in_type) const {
    return get_data_list_using_type_grade(in_type, equipment_enum::grade::NONE);
  }
  std::shared_ptr<equipment_data> get_data_using_type(equipment_enum::type in_type, int in_type_order) const;
  std::shared_ptr<equipment_data> get_data_using_level(equipment_enum::type in_type, equipment_enum::grade in_grade,
                                                       int in_level) const;
  bool reset_str() override;

 protected:
  data_ptr make_data(const json_data& in_data) override;

 private:
  // Registered without its file name: start-up leaves the table empty, and
  // only a caller that hands it the rows fills it.
  local_data() : local_data_abstract(std::string()) {}
};

}  // namespace ns_equipment
