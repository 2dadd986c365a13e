// The outside addresses the survey, the review request and the inquiry open:
// settings of the deployment, read from the environment, with this build's
// placeholders (reserved domains) when unset. The survey and store pages must
// be https addresses; anything else is not opened.
//
//   CM_SURVEY_URL_KR   the survey form for Korean players
//   CM_SURVEY_URL      the survey form for every other language
//   CM_STORE_URL       the game's store page
//   CM_SUPPORT_MAIL    the support mail address of the inquiry form (read by
//                      game_mgr.send_mail)
#pragma once

#include <string>
#include <string_view>

namespace ns_review {

struct link_setting {
  static std::string survey_url_kr();
  static std::string survey_url();
  static std::string store_url();
  // An https address of printable characters that a browser may be handed.
  static bool is_https(std::string_view in_url);
  // Opens an https address through the platform's opener; false (nothing
  // opened) for any other address.
  static bool open_https(const std::string& in_url);
};

}  // namespace ns_review
