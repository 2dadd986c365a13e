// The mail box's constants: mail types, mail states and limits.
#pragma once

namespace ns_message_box {

struct message_box_enum {
  // The longest one-line description of a list row before it is cut.
  static constexpr int DESC_BRIEF_LENGTH_MAX = 45;
  // The most mail numbers one take-all request carries.
  static constexpr int TAKE_ALL_COUNT_MAX = 100;
  static constexpr int UNLOCK_STAGE_DEFAULT = 70;

  // 0-9 are made by the server, 100-110 by the client's add requests, IAP
  // marks a purchase mail.
  enum class type : int {
    NONE = -1,
    DUNGEON_ORDEAL_RESULT = 0,
    REWARD_NORMAL = 1,
    TOURNAMENT_RESULT = 2,
    PVP_RESULT = 3,
    RANKING_NEWBIE_RESULT = 4,
    IAP_CONDITION = 5,
    DUNGEON_ORDEAL_REMAIN_RESULT = 6,
    PASS_SEASON_REMAIN_RESULT = 7,
    DUNGEON_ORDEAL_PLAY = 8,
    DUNGEON_ORDEAL_COLLECT = 9,
    FAIRY_REWARD_AD = 100,
    FAIRY_REWARD = 101,
    EVENT_ROUTINE_DAILY_REWARD = 102,
    EVENT_ROUTINE_REWARD = 103,
    EVENT_PASS_REMAIN_RESULT = 104,
    SHOP_BUY_PRODUCT = 105,
    ATTENDANCE_REWARD = 106,
    COLLAB_SEASON_REWARD = 107,
    ATTENDANCE_REWARD_COLLAB = 108,
    FISHING_EVENT_REWARD_LV = 109,
    FISHING_EVENT_REWARD_COUNT = 110,
    IAP = 10001,
  };

  // NORMAL: opened; NEW: not opened yet; RECEIVED: taken (a record);
  // PASSED: expired (a record).
  enum class state : int { NONE = -1, NORMAL = 0, NEW = 1, RECEIVED = 2, PASSED = 3, END = 4 };

  static bool is_record_state(int in_state) {
    return in_state == static_cast<int>(state::RECEIVED) || in_state == static_cast<int>(state::PASSED);
  }
};

}  // namespace ns_message_box
