#include "engine/core/url_rules.h"

#include <cctype>

namespace engine::url_rules {

bool is_openable(std::string_view url, std::string* why) {
  auto fail = [why](const char* reason) {
    if (why) *why = reason;
    return false;
  };
  if (url.empty()) return fail("empty URL");
  if (url.size() > MAX_URL_BYTES) return fail("URL too long");
  for (char ch : url) {
    const auto c = static_cast<unsigned char>(ch);
    if (c <= 0x20 || c >= 0x7f) return fail("URL holds a space, a control character or a byte that is not ASCII");
    if (std::string_view("\"'<>\\{}|^`").find(ch) != std::string_view::npos)
      return fail("URL holds a character that must be percent-encoded");
  }
  const std::size_t colon = url.find(':');
  if (colon == std::string_view::npos) return fail("URL has no scheme");
  std::string scheme;
  for (char c : url.substr(0, colon)) scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (scheme == "mailto") return colon + 1 < url.size() ? true : fail("mailto URL without an address");
  if (scheme != "http" && scheme != "https") return fail("only http, https and mailto URLs are opened");
  if (url.substr(colon, 3) != "://") return fail("URL has no host");
  // The authority: up to the path, the query or the fragment. A user name or
  // password before the host ("user:pw@host") is never handed on, as the
  // server addresses refuse it.
  const std::string_view authority = url.substr(colon + 3, url.find_first_of("/?#", colon + 3) - (colon + 3));
  if (authority.find('@') != std::string_view::npos) return fail("URL holds a user name or password");
  if (authority.empty() || authority.front() == ':') return fail("URL has no host");
  return true;
}

}  // namespace engine::url_rules
