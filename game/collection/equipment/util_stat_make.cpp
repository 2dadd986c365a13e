/*
 * Rolls the stats of a new item from its kind and grade. make_stat checks both, asks
 * make_stat_range_list for the candidate ranges, and hands them to make_stat_using_range_list,
 * which draws from them at random. get_stat_count sets how many draws a grade gets, and a null
 * list at any stage ends the roll with null. No state is kept between calls.
 */
#include "game/collection/equipment/util_stat_make.h"

#include "game/core/util_mgr.h"

namespace ns_equipment {

int util_stat_make::get_stat_count(equipment_enum::grade in_grade) {
  // The count follows the numeric order of the grades, so inserting or reordering a grade shifts
  // the counts; value 0 gives 1 stat and value 3 gives 4.
  const int g = static_cast<int>(in_grade);
  return g >= 0 && g <= static_cast<int>(equipment_enum::grade::ARTIFACT) ? g + 1 : -1;
}

std::unique_ptr<stat_range_list> util_stat_make::make_stat_range_list(equipment_enum::type in_type,
                                                                     equipment_enum::grade in_grade) {
  if (in_type == equipment_enum::type::NONE) return nullptr;
  // Every kind rolls from the weapon ranges of its grade.
  return make_stat_range_list_weapon(in_grade);
}

std::unique_ptr<stat_range_list> util_stat_make::make_stat_range_list_weapon(equipment_enum::grade in_grade) {
  const int g = static_cast<int>(in_grade);
  if (g < 0 || g > static_cast<int>(equipment_enum::grade::ARTIFACT)) return nullptr;
  // The list is empty but not null: null means the grade is out of range, while an empty list
  // makes the draw loop end at once and the roll come out null.
  return std::make_unique<stat_range_list>();
}

bool util_stat_make::make_stat_range_internal(ns_unit::stat_enum::index in_index, float in_min, float in_max,
                                              stat_range_list* io_list) {
  // Nothing is appended unless both the stat and the list are valid, so a false answer leaves the
  // list as it was.
  if (in_index == ns_unit::stat_enum::index::NONE || !io_list) return false;
  io_list->push_back(std::make_shared<ns_unit::stat_minmax_data>(in_index, in_min, in_max));
  return true;
}

std::unique_ptr<stat_list> util_stat_make::make_stat(equipment_enum::type in_type, equipment_enum::grade in_grade) {
  if (in_type == equipment_enum::type::NONE || in_grade == equipment_enum::grade::NONE) return nullptr;
  if (get_stat_count(in_grade) < 1) return nullptr;
  auto ranges = make_stat_range_list(in_type, in_grade);
  if (!ranges) return nullptr;
  return make_stat_using_range_list(in_grade, std::move(*ranges));
}

std::unique_ptr<stat_list> util_stat_make::make_stat_using_range_list(equipment_enum::grade in_grade,
                                                                     stat_range_list in_ranges) {
  int remaining = get_stat_count(in_grade);
  if (remaining < 1) return nullptr;
  std::unique_ptr<stat_list> out;
  while (!in_ranges.empty()) {
    // The drawn number is used directly as an index, so the upper bound has to be exclusive.
    const int pos = util_mgr::instance().random_value(0, static_cast<int>(in_ranges.size()));
    // Copying the pointer keeps the range alive after its entry is erased below.
    auto range = in_ranges[static_cast<std::size_t>(pos)];
    // An absent entry stays in the list and still counts as a draw.
    if (range) {
      in_ranges.erase(in_ranges.begin() + pos);
      if (!out) out = std::make_unique<stat_list>();
      out->push_back(std::make_shared<ns_unit::stat_data>(range->index(), range->value_random()));
    }
    // With a count of 3 and five ranges, three draws are made and two ranges stay unused; with two
    // ranges the loop ends when the list is empty.
    if (--remaining <= 0) break;
  }
  return out;
}

}  // namespace ns_equipment
