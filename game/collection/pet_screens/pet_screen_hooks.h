// What the pet screens ask of the battle scenes above them: the battle data
// of a side's party (the battle team's members, in list order), the maze's
// start level and the maze's revive reward. The turn-based battle and the
// maze install them when they exist; unset, there is no battle data (the
// battle-pet lists fail), the start level follows the trainer level by the
// maze's rule and a revive is refused.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "game/core/enums/team_enum.h"

namespace ns_unit {
class unit_play_data;
}
namespace ns_unit::pet {
class pet_info;
}

namespace ns_pet {

using pet_info_ptr = std::shared_ptr<ns_unit::pet::pet_info>;

struct pet_screen_hooks {
  using team_type = ns_team::team_enum::team_type;

  // The battle data of the side's battle team in list order; empty outside
  // a battle scene. The team owns it: holders keep the list index and look
  // it up again.
  std::function<std::vector<ns_unit::unit_play_data*>(team_type in_team)> battle_play_data;
  // The battle data of a list index in the side's battle team; null without.
  std::function<ns_unit::unit_play_data*(team_type in_team, int in_list_index)> find_play_data;
  // The level every starting candidate of the maze is shown at.
  std::function<int()> pet_start_lv;
  // The maze's revive reward: the pet gets in_ratio % of its maximum HP back,
  // the player is told, rebirth_succ follows and the run is saved.
  std::function<bool(ns_unit::unit_play_data* in_data, int in_ratio)> take_reward_rebirth;

  static pet_screen_hooks& get();
  // Back to unset (tests).
  static void reset() { get() = pet_screen_hooks(); }

  std::vector<ns_unit::unit_play_data*> get_battle_play_data(team_type in_team) const {
    return battle_play_data ? battle_play_data(in_team) : std::vector<ns_unit::unit_play_data*>{};
  }
  ns_unit::unit_play_data* get_play_data(team_type in_team, int in_list_index) const {
    return find_play_data && in_list_index >= 0 ? find_play_data(in_team, in_list_index) : nullptr;
  }
  int get_pet_start_lv() const;
  bool do_take_reward_rebirth(ns_unit::unit_play_data* in_data, int in_ratio) const {
    return take_reward_rebirth ? take_reward_rebirth(in_data, in_ratio) : false;
  }
};

// The maze's start level by trainer level: above 12 gives 5, above 9 gives
// 4, above 6 gives 3, below 4 gives 1, else 2.
int pet_start_lv_of_trainer_lv(int in_trainer_lv);

}  // namespace ns_pet
