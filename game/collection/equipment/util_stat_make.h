// Rolling the stats of a new equipment item from the ranges of its grade.
#pragma once

#include <memory>
#include <vector>

#include "game/collection/equipment/equipment_data.h"

namespace ns_equipment {

using stat_list = std::vector<std::shared_ptr<ns_unit::stat_data>>;
using stat_range_list = std::vector<std::shared_ptr<ns_unit::stat_minmax_data>>;

class util_stat_make {
 public:
  static constexpr const char* TAG = "ns_equipment.util_stat_make";
  // The rolled stats of a new item of that kind and grade; null when no
  // stat was drawn (no ranges are set for any grade yet).
  static std::unique_ptr<stat_list> make_stat(equipment_enum::type in_type, equipment_enum::grade in_grade);
  // The roll itself: each range is drawn at most once, in random order,
  // until the grade's stat count is reached or the ranges run out.
  static std::unique_ptr<stat_list> make_stat_using_range_list(equipment_enum::grade in_grade,
                                                               stat_range_list in_ranges);
  // 1 to 7 for grades D to ARTIFACT; -1 otherwise.
  static int get_stat_count(equipment_enum::grade in_grade);
  static std::unique_ptr<stat_range_list> make_stat_range_list(equipment_enum::type in_type,
                                                              equipment_enum::grade in_grade);
  static std::unique_ptr<stat_range_list> make_stat_range_list_weapon(equipment_enum::grade in_grade);
  static std::unique_ptr<stat_range_list> make_stat_range_list_necklace(equipment_enum::grade) { return nullptr; }
  static std::unique_ptr<stat_range_list> make_stat_range_list_ring(equipment_enum::grade) { return nullptr; }
  static std::unique_ptr<stat_range_list> make_stat_range_list_helmet(equipment_enum::grade) { return nullptr; }
  static bool make_stat_range_atk(equipment_enum::grade, stat_range_list*) { return false; }
  static bool make_stat_range_hp(equipment_enum::grade, stat_range_list*) { return false; }
  static bool make_stat_range_internal(ns_unit::stat_enum::index in_index, float in_min, float in_max,
                                       stat_range_list* io_list);
};

}  // namespace ns_equipment
