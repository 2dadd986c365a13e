/*
 * Works out each outside address when it is asked for, an environment variable first and a
 * built-in default second, and hands a page to the opener only after its address passes the https
 * check.
 */
#include "game/social/review/link_setting.h"

#include <cstdlib>

#include "engine/core/url_rules.h"
#include "game/core/game_mgr.h"
#include "game/core/log_mgr.h"
#include "game/core/logic_enums.h"

namespace ns_review {

namespace {

std::string setting(const char* in_env, std::string in_default) {
  const char* v = std::getenv(in_env);
  // A variable set to an empty text counts as unset; the null test must come first, since the
  // second test reads a character.
  return v && *v ? std::string(v) : std::move(in_default);
}

}  // namespace

std::string link_setting::survey_url_kr() { return setting("CM_SURVEY_URL_KR", logic::enums::URL_SURVEY_KR); }
std::string link_setting::survey_url() { return setting("CM_SURVEY_URL", logic::enums::URL_SURVEY_ENG); }
std::string link_setting::store_url() { return setting("CM_STORE_URL", logic::enums::URL_KEL_VARN()); }

bool link_setting::is_https(std::string_view in_url) {
  constexpr std::string_view scheme = "https://";
  return in_url.size() > scheme.size() && in_url.substr(0, scheme.size()) == scheme &&
         engine::url_rules::is_openable(in_url);
}

bool link_setting::open_https(const std::string& in_url) {
  if (!is_https(in_url)) {
    log_mgr::instance().log_warning("ns_review.link_setting", "not an https address, not opened: " + in_url);
    return false;
  }
  return game_mgr::instance().open_url(in_url);
}

}  // namespace ns_review
