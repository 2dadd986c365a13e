/*
 * Turns a state value into its text by indexing a fixed array, with an empty string for values
 * outside the table.
 */
#include "game/turn_battle/frame/enums_control.h"

namespace ns_scene_control {

const char* enums_control::name(state_type in_type) {
  // Position is the key: TURN_MY is 18, so its text must be the nineteenth entry. A state added
  // before END needs its string at the same place, or later names shift.
  static constexpr const char* names[] = {
      "IDLE",          "BRIDGE",           "SETTING",        "MAKE_MY_TEAM",
      "MAKE_ENEMY_TEAM", "MAKE_ETC",       "UNIT_HOME_MY",   "APPEAR_ENEMY",
      "APPEAR_BOSS",   "APPEAR_TRAINER_MY", "APPEAR_TRAINER_ENEMY", "TALK",
      "DISAPPEAR_TRAINER_BOTH", "APPEAR_UNIT_BOTH", "READY", "BATTLE",
      "BATTLE_ANI_ATK", "BATTLE_ANI_DEF",  "TURN_MY",        "TURN_ENEMY_READY",
      "TURN_ENEMY",    "TURN_RESULT_WIN_ATK", "TURN_RESULT_WIN_DEF", "TURN_RESULT_DRAW",
      "TURN_RESULT_DAMAGE", "TURN_RESULT_DAMAGE_BOTH", "CLEAR", "FAIL",
      "NEXT_STAGE",    "CAPTURE_START",    "CAPTURE_ING",    "CAPTURE_SUCC",
      "CAPTURE_FAIL",  "PET_CHANGE_MY",    "PET_CHANGE_ANI", "ESCAPE"};
  const int i = static_cast<int>(in_type);
  if (i < 0 || i >= static_cast<int>(state_type::END)) return "";
  return names[i];
}

}  // namespace ns_scene_control
