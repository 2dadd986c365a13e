// The chat's kinds and constants: rooms, channels, what a fetch adds, the
// kinds of messages, the send window and the poll periods, the rank colours.
#pragma once

namespace ns_chat {

struct chat_enum {
  // Rows the chat popup asks for per request.
  static constexpr int SERVER_LOAD_COUNT_ONE_TIME = 20;
  // The send window: its length in seconds, the sends it allows, and how
  // many identical texts may follow each other.
  static constexpr float SPAM_RESET_TIME = 10.0f;
  static constexpr int SPAM_COUNT_MAX = 3;
  static constexpr int SPAM_SAME_COUNT_MAX = 3;
  // The chat line's poll: its usual period, and the period right after it
  // showed a new message.
  static constexpr float REFRESH_TIME_NORMAL = 10.0f;
  static constexpr float REFRESH_TIME_FAST = 3.0f;
  // The lowest equipment grade whose making would be announced.
  static constexpr int SYSTEM_MSG_ENABLE_GRADE_EQUIPMENT = 6;
  // Name colours by rank: 1, 2, 3, 4 to 10, 11 to 30, every other rank.
  static constexpr const char* STR_COLOR_RANK_TYPE_1 = "#FF0900";
  static constexpr const char* STR_COLOR_RANK_TYPE_2 = "#FF7000";
  static constexpr const char* STR_COLOR_RANK_TYPE_3 = "#F5FF00";
  static constexpr const char* STR_COLOR_RANK_TYPE_4 = "#AAFFB6";
  static constexpr const char* STR_COLOR_RANK_TYPE_5 = "#A8C2C8";
  static constexpr const char* STR_COLOR_RANK_NORMAL = "#FFFFFF";

  // The room: the public one is the only one kept on this device.
  enum class type : int {
    NORMAL = 0,
    GUILD = 1,
  };
  enum class channel : int {
    NONE = -1,
    ENG = 0,
    KR = 1,
    CN = 2,
    JP = 3,
    GER = 4,
    FR = 5,
    POR = 6,
    SPN = 7,
    THAILAND = 8,
    VIETNAM = 9,
    END = 10,
  };
  // What a fetch asks for: rows older than the oldest shown, the newest
  // rows, or the one newest row for the chat line.
  enum class add_type : int {
    NONE = -1,
    FIRST = 0,
    LAST = 1,
    BRIEF = 2,
  };
  enum class msg_type : int {
    NORMAL = 0,
    SYSTEM = 1,
    NOTICE = 2,
  };
  enum class system_msg_type : int {
    EQUIPMENT_MAKE = 0,
    EQUIPMENT_LEVELUP = 1,
    SKILL_MAKE = 2,
    SKILL_LEVELUP = 3,
  };
};

}  // namespace ns_chat
