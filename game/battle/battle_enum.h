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
  // Which skill wins a clash.
  enum class turn_result : int { NONE = -1, WIN_ATK = 0, DRAW = 1, WIN_DEF = 2 };

  // The chance of a critical hit, and its damage factor.
  static constexpr float CRITICAL_PROB = 0.0f;
  static constexpr float CRITICAL_RATIO = 1.2f;
};

}  // namespace ns_battle
