// Matchups between creature types: the grade of an attacking type against a
// defending type, kept per attacking type as the matchup table gives it.
#pragma once

#include <array>

#include "game/battle/property/property_enum.h"

namespace ns_property {

class property_mgr {
 public:
  static constexpr const char* TAG = "ns_property.property_mgr";
  using result = property_enum::result;
  static property_mgr& instance();

  // The grade of the attacking type's row for the defending type; NONE when
  // either type is NONE, out of range, or the attacking type has no row.
  result calc_result(int in_attack_type, int in_defence_type) const {
    if (!in_range(in_attack_type) || !in_range(in_defence_type)) return result::NONE;
    const auto& row = rows_[static_cast<std::size_t>(in_attack_type)];
    if (!row.present) return result::NONE;
    return row.cells[static_cast<std::size_t>(in_defence_type)];
  }
  // GOOD when the creature and the skill share their type, BAD when the
  // creature's type is weak against the skill's, else NORMAL.
  property_enum::compatibility calc_compatibility(int in_unit_type, int in_skill_type) const {
    if (in_unit_type == in_skill_type) return property_enum::compatibility::GOOD;
    if (calc_result(in_unit_type, in_skill_type) == result::WEAK) return property_enum::compatibility::BAD;
    return property_enum::compatibility::NORMAL;
  }

  // Fills the row of an attacking type (the matchup table's loader calls
  // it); cells without an entry hold NONE.
  bool set_row(int in_attack_type, const std::array<result, property_enum::COUNT>& in_cells);
  void reset();

 private:
  property_mgr() { reset(); }
  static bool in_range(int t) { return t >= 0 && t < property_enum::COUNT; }

  struct row_data {
    bool present = false;
    std::array<result, property_enum::COUNT> cells{};
  };
  std::array<row_data, property_enum::COUNT> rows_{};
};

}  // namespace ns_property
