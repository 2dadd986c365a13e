// The scripted player of a turn battle: the first living pet of the player's
// side answers with the strongest attack it can use now, else any skill it
// can use, else a wait. Shared by the scene tests and the scene benchmarks.
#pragma once

#include "game/battle/battle_event_mgr.h"
#include "game/units/skill/skill_info.h"
#include "game/units/unit/unit.h"
#include "game/units/unit/unit_mgr.h"

namespace cm_test {

inline void answer_strongest_attack() {
  using ns_battle::battle_enum;
  using team_type = ns_team::team_enum::team_type;
  ns_unit::unit* mine = ns_unit::unit_mgr::instance().get_alive_unit(0);
  if (!mine) return;
  auto list = mine->make_skill_enable_list(true);
  if (!list || list->empty()) list = mine->make_skill_enable_list(false);
  ns_skill::skill_info* pick = nullptr;
  if (list)
    for (auto* s : *list)
      if (!pick || s->power() > pick->power()) pick = s;
  auto& events = ns_battle::battle_event_mgr::instance();
  if (pick)
    events.dispatch_command_select(team_type::MY_TEAM, battle_enum::command_type::SKILL, pick);
  else
    events.dispatch_command_select(team_type::MY_TEAM, battle_enum::command_type::WAIT, nullptr);
}

}  // namespace cm_test
