// The stat refresh: table base stats, the rolled base of a creature and its
// level become the origins of its stats, with the dungeon-maze rule for
// enemy HP applied last.
#pragma once

#include "game/units/stat/base_stat.h"
#include "game/units/stat/unit_stat.h"

namespace ns_unit {

class util_stat {
 public:
  // Enemy HP in the maze: chapter 1 and lower, and as a boss.
  static constexpr float HP_RATIO_CHAPTER_FIRST = 0.6f;
  static constexpr float HP_RATIO_BOSS = 1.5f;

  // From the rolled base. False (stat untouched) for a level of 0 or less,
  // unit type -1, or a missing stat, table base or rolled base.
  bool refresh_stat(int in_team, int in_unit_type, unit_stat* in_stat, const unit_base_stat* in_base_stat,
                    const unit_base_stat_fix* in_stat_base, int in_lv, int in_awakening, bool in_is_boss) const;
  // The same with the five stats taken from the table base stats.
  bool refresh_stat(int in_team, int in_unit_type, unit_stat* in_stat, const unit_base_stat* in_base_stat, int in_lv,
                    int in_awakening, bool in_is_boss) const;
  // Enemy HP in the dungeon maze; true for a present stat.
  bool refresh_stat_after(int in_team, unit_stat* in_stat, bool in_is_boss) const;
  // One origin: 0 for a base of 0 or less; the base at level 1 or without a
  // positive increase; else base + increase x (level - 1).
  int calc_value(int in_base, int in_inc, int in_lv) const;
};

// A level formula kept for completeness.
class util_stat_add {
 public:
  int calc_value_internal(int in_base, int in_inc, int in_lv) const;
  int calc_value(int in_origin, int in_base, int in_base_add, int in_inc, int in_lv) const;
  float calc_buff_ratio_using_awakening(int /*in_unit_type*/, int /*in_lv*/) const { return 0.0f; }
};

}  // namespace ns_unit
