// The language keys of the mail box and of the offline rewards.
#pragma once

namespace ns_message_box {

// Keeps the language keys as named constants, so that each key is spelled in one place. The values
// are keys to look a text up by, not words to show: the templates, for example, pass MAIL and
// MAIL_TAKE through txt() for the box title and the take button.
struct mail_text {
  static constexpr const char* MAIL = "MAIL";
  static constexpr const char* MAIL_RECORD = "MAIL_RECORD";
  static constexpr const char* MESSAGE_BOX_EMPTY = "MESSAGE_BOX_EMPTY";
  static constexpr const char* LOAD_INFO_ING = "LOAD_INFO_ING";
  static constexpr const char* REVIEW_TITLE = "REVIEW_TITLE";
  static constexpr const char* REWARD = "REWARD";
  static constexpr const char* RUBY = "RUBY";
  static constexpr const char* TIME_TAKE = "TIME_TAKE";
  static constexpr const char* TIME_EXPIRED = "TIME_EXPIRED";
  static constexpr const char* TIME_EXPIRATION_PERIOD = "TIME_EXPIRATION_PERIOD";
  static constexpr const char* TIME_REMAIN = "TIME_REMAIN";
  static constexpr const char* PICK_KEY_RECORD_DESC = "PICK_KEY_RECORD_DESC";
  static constexpr const char* MSG_FAIRY_CAUTION = "MSG_FAIRY_CAUTION";
  static constexpr const char* MSG_FAIRY_DESC_1 = "MSG_FAIRY_DESC_1";
  static constexpr const char* MSG_FAIRY_DESC_2 = "MSG_FAIRY_DESC_2";
  static constexpr const char* MAIL_TAKE = "MAIL_TAKE";
  static constexpr const char* MAIL_TAKE_ALL = "MAIL_TAKE_ALL";
  static constexpr const char* MAIL_BTN = "MAIL_BTN";
  static constexpr const char* MAXIMUM = "MAXIMUM";
  static constexpr const char* CONFIRM = "CONFIRM";
  // The key differs from the constant's name here; the lookup needs the value,
  // OFFLINE_REWARD_TITLE.
  static constexpr const char* OFFLINE_TITLE = "OFFLINE_REWARD_TITLE";
};

}  // namespace ns_message_box
