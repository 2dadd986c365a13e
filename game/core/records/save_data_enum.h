// Save types and the constants of the saved-data framework.
#pragma once

namespace ns_save_data {

struct save_data_enum {
  // The delay of a single save, seconds.
  static constexpr float SAVE_DELAY = 0.1f;
  static constexpr int LOAD_ANS_STR_INDEX = 4;

  enum class load_type : int { NORMAL = 0 };
  enum class recent_state : int { CLIENT = 0, SERVER = 1, SAME = 2 };
  enum class db_state : int { NORMAL = 0, USE_CLIENT = 1, USE_SERVER = 2 };

  // Values are fixed; a gap in the numbers is not a missing member.
  enum class type : int {
    NONE = -1,
    GAME = 0,
    USER = 1,
    NOTI_LOCAL = 2,
    SAVE_DATA_INFO = 3,
    SETTING = 4,
    PET = 10,
    PET_DUNGEON_MAZE = 11,
    PET_DUNGEON_MAZE_STARTING = 12,
    PARTY = 20,
    PARTY_PRESET = 21,
    SKILL = 30,
    TRAINER = 40,
    EQUIPMENT = 50,
    EQUIPMENT_EQUIP = 51,
    EQUIPMENT_PRESET = 52,
    STAGE = 60,
    DUNGEON_MAZE = 61,
    TUTORIAL = 70,
    RECORD = 71,
    STORY = 72,
    AD = 74,
    IAP_CONDITION = 75,
    CHAT_BLOCK = 76,
    MISSION_DAILY = 80,
    MISSION_WEEKLY = 81,
    MISSION_REPEAT = 82,
    ACHIEVEMENT = 83,
    QUEST = 84,
    TROPHY = 85,
    END = 86,
  };

  // The member name in lower case ("game", "save_data_info"); empty for NONE
  // and values without a member.
  static const char* type_name(type in_type);
};

}  // namespace ns_save_data
