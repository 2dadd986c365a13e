// The states of the turn-battle machine, the same in both turn-battle scenes.
// Each has one row in the machine's table (brain_control.cpp): its name in
// the event trace and the class the brain makes for it.
#pragma once

namespace ns_scene_control {

struct enums_control {
  enum class state_type : int {
    NONE = -1,
    IDLE = 0,
    BRIDGE = 1,
    SETTING = 2,
    MAKE_MY_TEAM = 3,
    MAKE_ENEMY_TEAM = 4,
    MAKE_ETC = 5,
    UNIT_HOME_MY = 6,
    APPEAR_ENEMY = 7,
    APPEAR_BOSS = 8,
    APPEAR_TRAINER_MY = 9,
    APPEAR_TRAINER_ENEMY = 10,
    TALK = 11,
    DISAPPEAR_TRAINER_BOTH = 12,
    APPEAR_UNIT_BOTH = 13,
    READY = 14,
    BATTLE = 15,
    BATTLE_ANI_ATK = 16,
    BATTLE_ANI_DEF = 17,
    TURN_MY = 18,
    TURN_ENEMY_READY = 19,
    TURN_ENEMY = 20,
    TURN_RESULT_WIN_ATK = 21,
    TURN_RESULT_WIN_DEF = 22,
    TURN_RESULT_DRAW = 23,
    TURN_RESULT_DAMAGE = 24,
    TURN_RESULT_DAMAGE_BOTH = 25,
    CLEAR = 26,
    FAIL = 27,
    NEXT_STAGE = 28,
    CAPTURE_START = 29,
    CAPTURE_ING = 30,
    CAPTURE_SUCC = 31,
    CAPTURE_FAIL = 32,
    PET_CHANGE_MY = 33,
    PET_CHANGE_ANI = 34,
    ESCAPE = 35,
    END = 36,
  };

  // The member name ("TURN_MY"), from the machine's table; empty outside 0..35.
  static const char* name(state_type in_type);
  static const char* state_name(int in_type) { return name(static_cast<state_type>(in_type)); }
};

using state_type = enums_control::state_type;
constexpr int to_int(state_type in_type) { return static_cast<int>(in_type); }

}  // namespace ns_scene_control
