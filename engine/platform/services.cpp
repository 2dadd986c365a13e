/*
 * Answers store requests at once with a fixed "not available" result, and keeps notifications and
 * link requests in lists that can be read back. Links pass a rule check and then a replaceable
 * opener, which by default is SDL. Battery readings go from SDL through battery_from(), which
 * turns out-of-range values into -1.
 */
#include "engine/platform/services.h"

#include "engine/core/url_rules.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

namespace engine::platform {
namespace {

// RFC 3986 unreserved characters stay; every other byte is %XX.
std::string percent_encode(std::string_view text) {
  static constexpr char k_hex[] = "0123456789ABCDEF";
  std::string out;
  for (const char ch : text) {
    // A negative char would be an invalid argument to isalnum() and a wrong index after the shift.
    // A space, 0x20, gives digits 2 and 0, so %20.
    const auto c = static_cast<unsigned char>(ch);
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += k_hex[c >> 4];
      out += k_hex[c & 15];
    }
  }
  return out;
}


}  // namespace

services::services() : opener_([](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }) {}

void services::sign_in(const std::function<void(const sign_in_result&)>& done) {
  // The defaults already say not signed in and guest, so only the reason is filled in.
  sign_in_result r;
  r.error = "no store account service on this platform";
  if (done) done(r);
}

void services::show_rewarded_ad(const std::function<void(ad_result)>& done) {
  if (done) done(ad_result::not_available);
}

void services::buy(const std::string& product_id, const std::function<void(const purchase_result&)>& done) {
  purchase_result r;
  r.product_id = product_id;
  r.error = "purchases are not available on this platform";
  if (done) done(r);
}

void services::schedule_notification(local_notification n) {
  // Dropping the old entry first keeps ids unique; a rescheduled notification moves to the end of
  // the list.
  cancel_notification(n.id);
  notifications_.push_back(std::move(n));
}

void services::cancel_notification(int id) {
  notifications_.erase(std::remove_if(notifications_.begin(), notifications_.end(),
                                      [id](const local_notification& n) { return n.id == id; }),
                       notifications_.end());
}

bool services::open_url(const std::string& url) {
  opened_urls_.push_back(url);
  // The rule check runs before the opener, so a replacement set by set_url_opener() sees only
  // accepted URLs. An empty opener yields false instead of throwing.
  if (!engine::url_rules::is_openable(url)) return false;
  return opener_ && opener_(url);
}

std::string services::mailto(std::string_view address, std::string_view subject, std::string_view body) {
  std::string out = "mailto:" + std::string(address);
  char sep = '?';
  if (!subject.empty()) {
    // std::string is needed here, since a char plus a literal would be pointer arithmetic. Subject
    // "Hi you" with body "ok" gives ?subject=Hi%20you&body=ok; a body alone starts with '?'.
    out += sep + std::string("subject=") + percent_encode(subject);
    sep = '&';
  }
  if (!body.empty()) out += sep + std::string("body=") + percent_encode(body);
  return out;
}

battery_info services::battery() {
  int seconds = -1, percent = -1;
  power_state state = power_state::unknown;
  switch (SDL_GetPowerInfo(&seconds, &percent)) {
    case SDL_POWERSTATE_ON_BATTERY: state = power_state::on_battery; break;
    case SDL_POWERSTATE_NO_BATTERY: state = power_state::no_battery; break;
    case SDL_POWERSTATE_CHARGING: state = power_state::charging; break;
    case SDL_POWERSTATE_CHARGED: state = power_state::charged; break;
    default: state = power_state::unknown; break;
  }
  return battery_from(state, seconds, percent);
}

battery_info services::battery_from(power_state state, int seconds, int percent) {
  battery_info b;
  b.state = state;
  // 0 and 100 are real readings and are kept; 101 becomes -1. The state is passed on unchanged
  // either way.
  b.percent = percent >= 0 && percent <= 100 ? percent : -1;
  b.seconds = seconds >= 0 ? seconds : -1;
  return b;
}

}  // namespace engine::platform
