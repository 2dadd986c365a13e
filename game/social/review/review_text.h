// The language keys of the survey offer, the review request and the inquiry form.
#pragma once

namespace ns_review {

// Holds the text keys as compile-time constants, used by the survey popup's builder and by the
// inquiry mail titles.
struct review_text {
  // Name and key differ here: SURVEY_TITLE holds "SURVEY_CONFIRM_TITLE", and the REVIEW_ constants
  // hold "REVIEW_REQUEST_" keys.
  static constexpr const char* SURVEY_TITLE = "SURVEY_CONFIRM_TITLE";
  static constexpr const char* SURVEY_DESC = "SURVEY_CONFIRM_DESC";
  static constexpr const char* SURVEY_BTN = "SURVEY_CONFIRM_BTN";
  static constexpr const char* SURVEY = "SURVEY";
  static constexpr const char* REVIEW_TITLE = "REVIEW_REQUEST_TITLE";
  static constexpr const char* REVIEW_DESC = "REVIEW_REQUEST_DESC";
  static constexpr const char* REVIEW_BTN = "REVIEW_REQUEST_BTN";
  static constexpr const char* INQUIRY_MAIL_TITLE_ACCOUNT = "INQUIRY_MAIL_TITLE_ACCOUNT";
  static constexpr const char* INQUIRY_MAIL_TITLE_PURCHASE = "INQUIRY_MAIL_TITLE_PURCHASE";
  static constexpr const char* INQUIRY_MAIL_TITLE_PROPOSAL = "INQUIRY_MAIL_TITLE_PROPOSAL";
  // This key and INQUIRY_DECLARATION lack the MAIL_TITLE part of the other four, yet all six serve
  // as mail titles.
  static constexpr const char* INQUIRY_BUG = "INQUIRY_BUG";
  static constexpr const char* INQUIRY_DECLARATION = "INQUIRY_DECLARATION";
  static constexpr const char* INQUIRY_MAIL_TITLE_ETC = "INQUIRY_MAIL_TITLE_ETC";
};

}  // namespace ns_review
