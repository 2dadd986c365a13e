// The names the event trace reports for the states of every traced machine.
// Script runs and tests wait on them (wait_event "state" lines), so a state
// added to or moved in a machine's table must leave every name as it stands:
// each list below is its machine's enumeration from 0.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/scenes/stage/scene_game.h"
#include "game/scenes/startup/scene_intro.h"
#include "game/scenes/startup/scene_login.h"
#include "game/scenes/startup/scene_setting.h"
#include "game/turn_battle/frame/enums_control.h"

namespace {

struct machine {
  const char* trace;
  const char* (*name)(int);
  std::vector<std::string> names;
};

const std::vector<machine>& machines() {
  static const std::vector<machine> all = {
      {"battle",
       &ns_scene_control::enums_control::state_name,
       {"IDLE",
        "BRIDGE",
        "SETTING",
        "MAKE_MY_TEAM",
        "MAKE_ENEMY_TEAM",
        "MAKE_ETC",
        "UNIT_HOME_MY",
        "APPEAR_ENEMY",
        "APPEAR_BOSS",
        "APPEAR_TRAINER_MY",
        "APPEAR_TRAINER_ENEMY",
        "TALK",
        "DISAPPEAR_TRAINER_BOTH",
        "APPEAR_UNIT_BOTH",
        "READY",
        "BATTLE",
        "BATTLE_ANI_ATK",
        "BATTLE_ANI_DEF",
        "TURN_MY",
        "TURN_ENEMY_READY",
        "TURN_ENEMY",
        "TURN_RESULT_WIN_ATK",
        "TURN_RESULT_WIN_DEF",
        "TURN_RESULT_DRAW",
        "TURN_RESULT_DAMAGE",
        "TURN_RESULT_DAMAGE_BOTH",
        "CLEAR",
        "FAIL",
        "NEXT_STAGE",
        "CAPTURE_START",
        "CAPTURE_ING",
        "CAPTURE_SUCC",
        "CAPTURE_FAIL",
        "PET_CHANGE_MY",
        "PET_CHANGE_ANI",
        "ESCAPE"}},
      {"login",
       &ns_scene_login::enums::state_name,
       {"ACCOUNT_MAKE",
        "BASIC_INFO_GET",
        "DATA_LOAD",
        "ENTER_ANI",
        "ENTER_GAME",
        "PLATFORM_LOGIN",
        "RESOURCE_LOAD",
        "SOUND_LOAD",
        "LANG_LOAD",
        "SAVE_DATA_LOAD",
        "SAVE_DATA_BASIC_LOAD",
        "LOGIN",
        "REGISTER",
        "SERVICE_TERMS_CHECK",
        "NICKNAME_MAKE",
        "SERVER_SAVE_DATA_LOAD",
        "LANG_LOAD_AFTER_SERVER_SAVE_DATA_LOAD",
        "INPUT_READY",
        "ASSET_LOAD",
        "PRE_PROCESS"}},
      {"game",
       &ns_scene_game::enums::state_name,
       {"IDLE", "BRIDGE", "MAKE_MY_TEAM", "MAKE_ENEMY_TEAM", "MAKE_ETC", "RESET_MY_TEAM", "RESET_STAT_MY_TEAM",
        "READY", "BATTLE", "CLEAR", "SETTING", "STAGE_CHANGE"}},
      {"intro", &ns_scene_intro::enums::state_name, {"IDLE", "BRIDGE", "SETTING", "READY"}},
      {"setting", &ns_scene_setting::enums::state_name, {"TRAINER_SELECT", "NICKNAME_MAKE", "PET_SELECT"}},
  };
  return all;
}

TEST(state_names, every_traced_state_keeps_its_name) {
  for (const auto& m : machines()) {
    for (std::size_t t = 0; t < m.names.size(); ++t) EXPECT_EQ(m.name(static_cast<int>(t)), m.names[t]) << m.trace << " " << t;
    // No type outside the machine has a name (the trace shows its number).
    EXPECT_STREQ(m.name(-1), "") << m.trace;
    EXPECT_STREQ(m.name(1000), "") << m.trace;
  }
}

}  // namespace
