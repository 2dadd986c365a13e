// Enumerations of the battle.
#pragma once

namespace ns_battle {

struct battle_enum {
  // The controller's verdict after a turn.
  enum class end_result : int {
    ERROR = 0,
    ING = 1,
    PET_CHANGE_MY = 2,
    PET_CHANGE_ENEMY = 3,
    GAME_END_WIN = 4,
    GAME_END_LOSE = 5,
  };
};

}  // namespace ns_battle
