// What the pet screens ask of the maze above them: the start level and the
// revive reward. The maze installs them; unset, the start level follows the
// trainer level by the maze's rule and a revive is refused. The battle
// team's members the screens read from the battle below them directly.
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

  // The level every starting candidate of the maze is shown at.
  std::function<int()> pet_start_lv;
  // The maze's revive reward: the pet gets in_ratio % of its maximum HP back,
  // the player is told, rebirth_succ follows and the run is saved.
  std::function<bool(ns_unit::unit_play_data* in_data, int in_ratio)> take_reward_rebirth;

  static pet_screen_hooks& get();
  // Back to unset (tests).
  static void reset() { get() = pet_screen_hooks(); }

  int get_pet_start_lv() const;
  bool do_take_reward_rebirth(ns_unit::unit_play_data* in_data, int in_ratio) const {
    return take_reward_rebirth ? take_reward_rebirth(in_data, in_ratio) : false;
  }
};

// The battle data of the side's battle team in list order; empty outside a
// battle scene. The team owns it: holders keep the list index and look it up
// again with battle_play_data_of.
std::vector<ns_unit::unit_play_data*> battle_play_data(ns_team::team_enum::team_type in_team);
// The battle data of a list index in the side's battle team; null without.
ns_unit::unit_play_data* battle_play_data_of(ns_team::team_enum::team_type in_team, int in_list_index);

// The maze's start level by trainer level: above 12 gives 5, above 9 gives
// 4, above 6 gives 3, below 4 gives 1, else 2.
int pet_start_lv_of_trainer_lv(int in_trainer_lv);

}  // namespace ns_pet
