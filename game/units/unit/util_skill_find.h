// The choice of a creature's skill in the turn battle: the enemy's attack
// (a random usable skill), the answer to an attack (the best usable skill
// for the clash) and the player's recommended skill.
#pragma once

#include <vector>

namespace ns_skill {
class skill_info;
}

namespace ns_unit {

class unit;

class util_skill_find {
 public:
  static constexpr const char* TAG = "ns_unit.util_skill_find";

  ns_skill::skill_info* find_skill(unit* in_src, unit* in_target, const ns_skill::skill_info* in_skill_attack,
                                   int in_team, bool in_is_attack_only) const;
  ns_skill::skill_info* find_skill_attack(unit* in_src, unit* in_target, int in_team, bool in_is_attack_only) const;
  ns_skill::skill_info* find_skill_defense(unit* in_src, unit* in_target, const ns_skill::skill_info* in_skill_attack,
                                           bool in_is_attack_only) const;
  // Best first: with an attacking skill the defender's clash result (WIN_DEF,
  // DRAW, WIN_ATK), else the type matchup against the target type (NONE,
  // STRONG ... WEAK); then higher power, then lower MP cost.
  bool sort_skill(unit* in_attack_unit, unit* in_defence_unit, const ns_skill::skill_info* in_skill_attack,
                  int in_target_type, std::vector<ns_skill::skill_info*>* in_list) const;
};

}  // namespace ns_unit
