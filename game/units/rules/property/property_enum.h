// Creature types and matchup grades.
#pragma once

namespace ns_property {

// The numbers count as much as the names: an index addresses a grid row or cell, and property_mgr
// mirrors a grade as 4 minus its value, so STRONG (0) becomes WEAK (4).
struct property_enum {
  enum class index : int {
    NONE = -1, NORMAL = 0, FIRE = 1, WATER = 2, ELECTRIC = 3, GRASS = 4, ICE = 5,
    FIGHT = 6, POISON = 7, GROUND = 8, BUG = 9, LIGHT = 10, DARK = 11, END = 12,
  };
  // From the attacker's view.
  enum class result : int { NONE = -1, STRONG = 0, STRONG_SOME = 1, DRAW = 2, WEAK_SOME = 3, WEAK = 4, END = 5 };
  enum class compatibility : int { GOOD = 0, NORMAL = 1, BAD = 2 };

  static constexpr float DAMAGE_RATIO_STRONG = 2.0f;
  static constexpr float DAMAGE_RATIO_STRONG_SOME = 1.5f;
  static constexpr float DAMAGE_RATIO_WEAK_SOME = 0.5f;
  static constexpr float DAMAGE_RATIO_WEAK = 0.1f;
  // Equal to index::END; it sizes the arrays and bounds the loops over types.
  static constexpr int COUNT = 12;
};

}  // namespace ns_property
