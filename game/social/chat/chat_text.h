// The language keys of the chat.
#pragma once

namespace ns_chat {

// Gives text keys compile-time names, so a misspelt name stops the build, while a misspelt string
// inside the quotes still compiles. Every value repeats its member's name except BAN, whose string
// is "CHAT_BAN", so a key can't be derived from the member name in general. The members are static
// pointers to literals: no object is needed, nothing is allocated and nothing has to be released.
// Compare keys by their characters, since == on two const char pointers compares addresses.
struct chat_text {
  static constexpr const char* ERROR_NONE = "ERROR_NONE";
  static constexpr const char* CONFIRM = "CONFIRM";
  static constexpr const char* CALC_ING = "CALC_ING";
  static constexpr const char* CHAT_CHANNEL_CN = "CHAT_CHANNEL_CN";
  static constexpr const char* LANG_CN_BRIEF = "LANG_CN_BRIEF";
  static constexpr const char* CHAT_SPAM_NOTICE = "CHAT_SPAM_NOTICE";
  // A key of its own, although CHAT_SPAM_NOTICE is its prefix; a lookup has to match whole strings
  // to keep the two apart.
  static constexpr const char* CHAT_SPAM_NOTICE_SAME = "CHAT_SPAM_NOTICE_SAME";
  // "BAN" is the account suspension's title; blocking a sender has its own.
  static constexpr const char* BAN = "CHAT_BAN";
  // Only BAN carries the added CHAT_ prefix. This value stays "BAN_CONFIRM", so a search for
  // "CHAT_BAN" does not find the related keys.
  static constexpr const char* BAN_CONFIRM = "BAN_CONFIRM";
  static constexpr const char* BAN2 = "BAN2";
  static constexpr const char* BAN_SUCC_NOTICE = "BAN_SUCC_NOTICE";
  static constexpr const char* BAN_CANCEL = "BAN_CANCEL";
  static constexpr const char* BAN_CANCEL_CONFIRM = "BAN_CANCEL_CONFIRM";
  static constexpr const char* BAN_CANCEL_SUCC_NOTICE = "BAN_CANCEL_SUCC_NOTICE";
  static constexpr const char* REPORT_SUCC_NOTICE = "REPORT_SUCC_NOTICE";
  static constexpr const char* REPORT_CONFIRM = "REPORT_CONFIRM";
  static constexpr const char* BAN_AUTO_MSG = "BAN_AUTO_MSG";
  static constexpr const char* CHAT_BLOCK_NOTICE = "CHAT_BLOCK_NOTICE";
  static constexpr const char* CHAT_CHANNEL = "CHAT_CHANNEL";
  // Separate from CHAT_CHANNEL; the trailing 2 is part of the key, as it is in BAN2.
  static constexpr const char* CHAT_CHANNEL2 = "CHAT_CHANNEL2";
  static constexpr const char* CHAT_CHANNEL_CHANGE_CONFIRM = "CHAT_CHANNEL_CHANGE_CONFIRM";
  static constexpr const char* CHAT_CHANNEL_CHANGE_NOTI = "CHAT_CHANNEL_CHANGE_NOTI";
  static constexpr const char* LANG_SELECT_SAME_NOTICE = "LANG_SELECT_SAME_NOTICE";
  static constexpr const char* CHAT_EMPTY = "CHAT_EMPTY";
  static constexpr const char* CHAT_MANAGE_HELP = "CHAT_MANAGE_HELP";
  static constexpr const char* CHAT_INPUT_HELP = "CHAT_INPUT_HELP";
  static constexpr const char* CHAT_SYSTEM_MSG_EQUIPMENT_MAKE = "CHAT_SYSTEM_MSG_EQUIPMENT_MAKE";
  static constexpr const char* CHAT_SYSTEM_MSG_EQUIPMENT_LEVELUP = "CHAT_SYSTEM_MSG_EQUIPMENT_LEVELUP";
  // Screen labels.
  static constexpr const char* CHAT_TITLE = "CHAT_TITLE";
  static constexpr const char* CHAT_BLOCK_LIST = "CHAT_BLOCK_LIST";
  static constexpr const char* CHAT_BLOCK_EMPTY = "CHAT_BLOCK_EMPTY";
  static constexpr const char* CHAT_MANAGE = "CHAT_MANAGE";
  static constexpr const char* CHAT_SEND = "CHAT_SEND";
  static constexpr const char* CHAT_HIDDEN = "CHAT_HIDDEN";
  static constexpr const char* CHAT_INPUT_HINT = "CHAT_INPUT_HINT";
  static constexpr const char* CHAT_BLOCK_ME_TITLE = "CHAT_BLOCK_ME_TITLE";
  static constexpr const char* CHAT_INQUIRY = "CHAT_INQUIRY";
  static constexpr const char* REPORT_BTN = "REPORT_BTN";
  // Not interchangeable with REPORT_BTN: the two strings differ, so each needs its own text entry.
  static constexpr const char* REPORT = "REPORT";
  static constexpr const char* CHAT_HIDE_BTN = "CHAT_HIDE_BTN";
  static constexpr const char* CHAT_SHOW_BTN = "CHAT_SHOW_BTN";
  static constexpr const char* CHAT_SAMPLE_NAME = "CHAT_SAMPLE_NAME";
};

}  // namespace ns_chat
