// Matchups between creature types: the grade of an attacking type against a
// defending type, its mirror image, how well a creature uses a skill, and
// the types' icons and texts. The grades live in the type records of
// "data_property"; this manager keeps a flat copy of them, refreshed when
// the result table loads, so that the battle rules read a cell directly.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/render/sprite.h"
#include "game/units/rules/property/property_enum.h"

namespace ns_property {

class property_data;

class property_mgr {
 public:
  static constexpr const char* TAG = "ns_property.property_mgr";
  using result = property_enum::result;
  enum class compare_type : int { SKILL = 0, PET = 1 };
  static property_mgr& instance() {
    static property_mgr inst;
    return inst;
  }

  // The type record at that position of "data_property"; null when none.
  std::shared_ptr<property_data> get_data(int in_type) const;

  // The grade of the attacking type's row for the defending type; NONE when
  // either type is NONE, out of range, the attacking type has no row or the
  // table gave no grade for that cell (the damage rule reads NONE as no
  // advantage).
  result calc_result(int in_attack_type, int in_defence_type) const {
    if (!in_range(in_attack_type) || !in_range(in_defence_type)) return result::NONE;
    const auto& row = rows_[static_cast<std::size_t>(in_attack_type)];
    if (!row.present) return result::NONE;
    return row.cells[static_cast<std::size_t>(in_defence_type)];
  }
  // The same matchup from the defender's view: STRONG and WEAK swap, so do
  // STRONG_SOME and WEAK_SOME; DRAW and NONE stay.
  result calc_result_inverse(int in_attack_type, int in_defence_type) const {
    const int r = static_cast<int>(calc_result(in_attack_type, in_defence_type));
    if (r >= 0 && r <= 4) return static_cast<result>(4 - r);
    return static_cast<result>(r);
  }
  // GOOD when the creature and the skill share their type, BAD when the
  // creature's type is weak against the skill's, else NORMAL.
  property_enum::compatibility calc_compatibility(int in_unit_type, int in_skill_type) const {
    if (in_unit_type == in_skill_type) return property_enum::compatibility::GOOD;
    if (calc_result(in_unit_type, in_skill_type) == result::WEAK) return property_enum::compatibility::BAD;
    return property_enum::compatibility::NORMAL;
  }
  // The lowest defending type against which the attacking type gets that
  // grade; -1 when none does or either argument is -1.
  int find_property(result in_result, int in_attack_type) const;

  // Texts: the localized name ("PROPERTY_NONE" for no type), the name in
  // the "PROPERTY_NAME" title, and the explanation of a grade.
  std::string str_name(int in_type) const;
  std::string str_name_with_title(int in_type) const;
  std::string str_advantage(result in_result, compare_type in_type) const;
  std::string str_advantage_pet(result in_result) const;
  std::string str_advantage_skill(result in_result) const;
  // The icon's sprite name in the common atlas; empty outside 0 ... 11.
  static std::string get_pic_name(int in_type);
  // The type's icon from the common atlas; none outside 0 ... 11 or when
  // the atlas lacks it.
  std::shared_ptr<engine::sprite> get_pic(int in_type) const;
  // Opens the matchup table popup; the popup manager's answer.
  bool show_matchup(bool in_is_battle) const;

  // Fills the row of an attacking type; cells without an entry hold NONE.
  bool set_row(int in_attack_type, const std::array<result, property_enum::COUNT>& in_cells);
  // Copies every type record's grades (the result table calls it).
  void refresh_from_table();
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
