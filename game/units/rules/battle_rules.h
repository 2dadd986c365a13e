// The two rules of every turn: which of two clashing skills wins, and how
// much damage a hit does. Both are single-precision arithmetic in the order
// written below, and neither allocates. They read only records and tables,
// so the units call them directly; the battle manager holds one of each and
// answers the battle's own questions with them.
#pragma once

#include <optional>

#include "game/core/enums/battle_enum.h"
#include "game/units/unit/damage_data.h"

namespace ns_skill {
class skill_info;
}
namespace ns_unit {
class unit_stat;
}

namespace ns_battle {

class util_skill_result {
 public:
  static constexpr float OFFSET_POWER = 0.1f;
  static constexpr float MAX_POWER = 6.0f;
  static constexpr float OFFSET_LV = 0.15f;
  static constexpr float MAX_LV = 4.5f;
  static constexpr float SCORE_PROPERTY_STRONG = 4.0f;
  static constexpr float SCORE_PROPERTY_STRONG_SOME = 2.4f;
  static constexpr float SCORE_PROPERTY_WEAK_SOME = -2.4f;
  static constexpr float SCORE_PROPERTY_WEAK = -4.0f;
  static constexpr float SCORE_PROPERTY_COMPATABILITY_GOOD = 0.9f;
  static constexpr float SCORE_PROPERTY_COMPATIBILITY_BAD = -0.9f;
  static constexpr float SCORE_TOTAL_STANDARD_WIN_ATK = 0.8f;
  static constexpr float SCORE_TOTAL_STANDARD_WIN_DEF = -2.0f;

  // What the clash reads of one side: its skill (null for none) and the
  // creature type of the unit using it (none without a unit).
  struct side {
    const ns_skill::skill_info* skill = nullptr;
    std::optional<int> unit_property;
  };

  // The score of the attacker's skill against the defender's:
  // ((power + level) + type) + compatibility.
  float calc_score(const side& in_attack, const side& in_defence) const;
  // No attack skill: WIN_DEF; no defence skill: WIN_ATK; a buff-type attack
  // skill: WIN_DEF; a buff-type defence skill: WIN_ATK; else the score above
  // 0.8 wins for the attacker, below -2.0 for the defender, else DRAW.
  battle_enum::turn_result calc_result(const side& in_attack, const side& in_defence) const;

  // The score from the numbers themselves.
  static float calc_score(int in_power_diff, int in_lv_diff, int in_attack_skill_type, int in_defence_skill_type,
                          std::optional<int> in_attack_unit_type, std::optional<int> in_defence_unit_type);
  static battle_enum::turn_result result_of_score(float in_score);
};

class util_damage {
 public:
  // None when attack, defence or power is 0 or less. Else, in single
  // precision, floor(attack / defence x (type ratio x power)) as a whole
  // number, x 1.2 when critical, floored again and at least 1.
  std::optional<ns_unit::damage_data> calc_damage(int in_attack, int in_defence, int in_power, int in_attack_type,
                                                  int in_defence_type, bool in_is_critical) const;
  // Power and attack type from the skill; none without a skill.
  std::optional<ns_unit::damage_data> calc_damage(int in_attack, int in_defence, const ns_skill::skill_info* in_skill,
                                                  int in_defence_type, bool in_is_critical) const;
  // The hit of a creature's skill on another: the attacker's attack, the
  // defender's defence. With in_need_critical the critical roll draws one
  // number from the game's random source (also when it cannot succeed), so
  // that a battle replays from its seed; without it nothing is drawn. None
  // without both stats and the skill (nothing is drawn then either).
  std::optional<ns_unit::damage_data> calc_damage(const ns_unit::unit_stat* in_attack_stat,
                                                  const ns_unit::unit_stat* in_defence_stat,
                                                  const ns_skill::skill_info* in_skill, int in_defence_type,
                                                  bool in_need_critical) const;
  static float damage_ratio(int in_attack_type, int in_defence_type);
};

}  // namespace ns_battle
