// Enumerations of the battle.
#pragma once

namespace ns_battle {

// Gives the battle code its shared vocabulary: the outcomes, commands and display states as scoped
// enumerations, and the tuning numbers as compile-time constants. It holds no state. The same name
// can have another value in another enumeration, for example DODGE is 3 as a command, 2 as a hurt
// result and 10 as a display state, so a number must not be carried from one to another by a cast.
struct battle_enum {
  // The controller's verdict after a turn.
  enum class end_result : int {
    // Zero is the error, so a value-initialised verdict reads as ERROR and not as a running
    // battle.
    ERROR = 0,
    ING = 1,
    PET_CHANGE_MY = 2,
    PET_CHANGE_ENEMY = 3,
    GAME_END_WIN = 4,
    GAME_END_LOSE = 5,
  };
  // Which skill wins a clash.
  enum class turn_result : int { NONE = -1, WIN_ATK = 0, DRAW = 1, WIN_DEF = 2 };
  // Which half of a turn runs.
  enum class command_turn : int { ATTACK = 0, DEFENSE = 1 };
  // END equals the number of real commands, 0 to 7, so it can size a table indexed by command;
  // NONE is -1 and must not be used as an index.
  enum class command_type : int {
    NONE = -1, SKILL = 0, SKILL_LIST = 1, DEFENSE = 2, DODGE = 3, WAIT = 4, CHANGE = 5, ESCAPE = 6, STUN = 7, END = 8,
  };
  // WIN is 0 here, so a zeroed value already reads as a victory.
  enum class battle_result : int { WIN = 0, LOSE = 1, DRAW = 2 };
  enum class hurt_result : int { NORMAL = 0, CRITICAL = 1, DODGE = 2, FAIL = 3 };
  enum class capture_state : int { NONE = 0, START = 1, ING = 2, SUCC = 3, FAIL = 4 };
  enum class escape_state : int { NONE = 0, START = 1, SUCC = 2, FAIL = 3 };
  // The display state of the battle description.
  enum class state : int {
    IDLE = 0, COMMAND_MY = 1, COMMAND_ENEMY = 2, TURN_RESULT_DRAW = 3, TURN_RESULT_DRAW_DAMAGE = 4,
    TURN_RESULT_WIN_DEF = 5, TURN_RESULT_DAMAGE = 6, TURN_RESULT_DODGE = 7, SKILL_USE = 8, DEFENSE = 9, DODGE = 10,
    WAIT = 11, STUN = 12, CAPTURE_START = 13, CAPTURE_FAIL = 14, APPEAR = 15, APPEAR_TRAINER = 16,
    ESCAPE_START = 17, ESCAPE_SUCC = 18, ESCAPE_FAIL = 19,
  };
  enum class command_ui_type : int { NONE = 0, NORMAL = 1, SKILL = 2 };

  static constexpr int MP_NEED_DEFENSE = 2;
  static constexpr int MP_NEED_DODGE = 0;
  static constexpr int MP_ADD_WAIT = 4;
  static constexpr int MP_ADD_WAIT_AI = 12;
  static constexpr int MP_ADD_TURN = 2;
  static constexpr float DODGE_PROB = 0.1f;
  static constexpr float DEFENSE_RATIO = 0.3f;
  static constexpr float SKILL_READY_TIME = 0.1f;
  static constexpr float BATTLE_RESULT_DELAY = 1.5f;
  static constexpr float COMMAND_ETC_ANI_TIME = 1.0f;
  static constexpr float TURN_END_DELAY = 1.0f;
  static constexpr float UNIT_MOVE_TIME = 0.5f;
  static constexpr float UNIT_MOVE_TIME_BASE = 0.3f;
  static constexpr float UNIT_MOVE_TIME_BATTLE_RESULT = 0.3f;
  static constexpr float BATTLE_EFFECT_SCALE = 1.5f;
  static constexpr float SKILL_MOVE_DURATION_FOR_DAMAGE = 0.3f;
  static constexpr float SKILL_MOVE_DURATION_BEFORE_TARGET = 0.2f;
  static constexpr int SKILL_EXP_ADD_THIS_BATTLE_MAX = 6;

  // The chance of a critical hit, and its damage factor.
  static constexpr float CRITICAL_PROB = 0.0f;
  // As a factor, 1.2 turns a damage of 100 into 120.
  static constexpr float CRITICAL_RATIO = 1.2f;
};

}  // namespace ns_battle
