// The battle manager: the rule keeper of a battle. It answers which of two
// clashing skills wins and how much damage a hit does, and the questions
// about sides that every battle asks.
#pragma once

#include <memory>
#include <optional>

#include "game/battle/battle_rules.h"
#include "game/core/enums/team_enum.h"

namespace ns_unit {
class unit_stat;
}

namespace ns_battle {

class battle_mgr {
 public:
  static constexpr const char* TAG = "ns_battle.battle_mgr";
  using team_type = ns_team::team_enum::team_type;
  static battle_mgr& instance();

  bool init();

  // Which skill wins the clash; DRAW without the clash rules.
  battle_enum::turn_result calc_skill_result(const ns_skill::skill_info* in_attack_skill,
                                             const ns_skill::skill_info* in_defence_skill,
                                             std::optional<int> in_attack_unit_property,
                                             std::optional<int> in_defence_unit_property) const;
  // A hit of one creature on another: attack from the attacker's stats,
  // defence from the defender's, power and type from the skill. With
  // in_need_critical the critical flag is drawn (never, at a chance of 0).
  std::optional<ns_unit::damage_data> calc_damage(const ns_unit::unit_stat* in_attack_stat,
                                                  const ns_unit::unit_stat* in_defence_stat,
                                                  const ns_skill::skill_info* in_attack_skill, int in_defence_type,
                                                  bool in_need_critical) const;
  std::optional<ns_unit::damage_data> calc_damage(int in_attack, int in_defence,
                                                  const ns_skill::skill_info* in_attack_skill, int in_defence_type,
                                                  bool in_is_critical) const;
  std::optional<ns_unit::damage_data> calc_damage(int in_attack, int in_defence, int in_power, int in_attack_type,
                                                  int in_defence_type, bool in_is_critical) const;

  // ENEMY_TEAM for MY_TEAM, MY_TEAM for every other value.
  static team_type get_opponent_team_type(team_type in_team) {
    return in_team == team_type::MY_TEAM ? team_type::ENEMY_TEAM : team_type::MY_TEAM;
  }
  static bool is_cpu(team_type in_team) { return in_team == team_type::ENEMY_TEAM; }

  // The sleep-mode popup is live.
  bool is_sleep_ing() const;

 private:
  battle_mgr() { init(); }

  std::unique_ptr<util_damage> util_damage_;
  std::unique_ptr<util_skill_result> util_skill_result_;
};

}  // namespace ns_battle
