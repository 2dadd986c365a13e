// Chat channels.
#pragma once

namespace ns_chat {

struct chat_enum {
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
};

}  // namespace ns_chat
