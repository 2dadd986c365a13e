/*
 * Holds the one matchup table shared by the whole process: storing a row replaces it completely
 * and marks it present, and a reset empties every row.
 */
#include "game/battle/property/property_mgr.h"

namespace ns_property {

property_mgr& property_mgr::instance() {
  static property_mgr inst;
  return inst;
}

bool property_mgr::set_row(int in_attack_type, const std::array<result, property_enum::COUNT>& in_cells) {
  if (!in_range(in_attack_type)) return false;
  rows_[static_cast<std::size_t>(in_attack_type)] = row_data{true, in_cells};
  return true;
}

void property_mgr::reset() {
  for (auto& r : rows_) {
    r.present = false;
    r.cells.fill(result::NONE);
  }
}

}  // namespace ns_property
