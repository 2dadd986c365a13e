// The execution of the turn battle's commands: a skill with its MP cost and
// its buff, a wait, a stun, a dodge and a defence. Stateless; the controller
// owns one.
#pragma once

#include <memory>
#include <vector>

#include "game/core/enums/battle_enum.h"
#include "game/core/enums/team_enum.h"

namespace ns_unit {
class unit;
}
namespace ns_skill {
class skill_info;
}

namespace ns_scene_control {

class util_control {
 public:
  static constexpr const char* TAG = "ns_scene_control.util_control";
  using team_type = ns_team::team_enum::team_type;
  using E = ns_battle::battle_enum;
  static constexpr const char* CUT_TEXT_ATTACK = "Here you go!!";
  static constexpr const char* CUT_TEXT_DEFENSE = "Never give up!!";
  // The seconds a non-skill defence command waits before the clash.
  static constexpr float DEFENSE_ETC_DELAY = E::COMMAND_ETC_ANI_TIME;
  static constexpr float TURN_PASS_DELAY = 1.5f;

  // A skill used as the attack or the answer. Refused without side, skill or
  // living unit, when the target side has none, and when the MP does not
  // cover it or its buff cannot be made: then nothing is spent.
  bool do_skill_internal(team_type in_team, ns_skill::skill_info* in_skill, E::command_turn in_command_turn) const;
  bool do_skill_attack(team_type in_team, ns_skill::skill_info* in_skill) const {
    return do_skill_internal(in_team, in_skill, E::command_turn::ATTACK);
  }
  bool do_skill_defense(team_type in_team, ns_skill::skill_info* in_skill) const {
    return do_skill_internal(in_team, in_skill, E::command_turn::DEFENSE);
  }
  // The attacker waits (the turn passes) or the defender waits for the hit.
  bool do_wait(team_type in_team_attack, team_type in_team_wait, const ns_skill::skill_info* in_skill_attack) const;
  bool do_wait_internal(ns_unit::unit* in_unit) const;
  bool do_stun(team_type in_team_attack, team_type in_team_stun) const;
  bool do_dodge(team_type in_team_attack, team_type in_team_defense, const ns_skill::skill_info* in_skill_attack) const;
  bool do_defense(team_type in_team_attack, team_type in_team_defense,
                  const ns_skill::skill_info* in_skill_attack) const;
  // Whether the unit could pay the cost now (the rule of unit::sub_mp).
  static bool can_pay_mp(const ns_unit::unit* in_unit, int in_mp);
};

}  // namespace ns_scene_control
