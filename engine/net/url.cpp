/*
 * Splits URLs with libcurl's parser and tells whether a host name means this machine. parse_url()
 * reads the parts one by one from a single parsed handle, and is_loopback_host() works on text
 * alone, so it can take the host that parse_url() returns.
 */
#include "engine/net/url.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>

namespace engine::net {
namespace {

struct url_deleter {
  void operator()(CURLU* u) const { curl_url_cleanup(u); }
};

std::optional<std::string> part(CURLU* u, CURLUPart which) {
  char* value = nullptr;
  // curl reports a part that was not written as an error, which becomes nullopt; that is how an
  // absent user name is told from a present one.
  if (curl_url_get(u, which, &value, 0) != CURLUE_OK || !value) return std::nullopt;
  std::string out(value);
  curl_free(value);
  return out;
}

}  // namespace

std::optional<url_parts> parse_url(std::string_view url, std::string* why) {
  auto fail = [why](std::string reason) {
    if (why) *why = std::move(reason);
    return std::optional<url_parts>();
  };
  // c_str() below would end at the zero byte, and curl would then judge a shorter URL than the
  // caller passed.
  if (url.find('\0') != std::string_view::npos) return fail("the URL holds a zero byte");
  std::unique_ptr<CURLU, url_deleter> u(curl_url());
  if (!u) return fail("out of memory");
  const std::string text(url);
  // With no flags set, curl demands a scheme, so example.com/x is refused rather than guessed to
  // be http.
  const CURLUcode rc = curl_url_set(u.get(), CURLUPART_URL, text.c_str(), 0);
  if (rc != CURLUE_OK) return fail(std::string("not a URL: ") + curl_url_strerror(rc));
  url_parts p;
  p.scheme = part(u.get(), CURLUPART_SCHEME).value_or("");
  std::transform(p.scheme.begin(), p.scheme.end(), p.scheme.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  p.host = part(u.get(), CURLUPART_HOST).value_or("");
  p.port = part(u.get(), CURLUPART_PORT).value_or("");
  p.path = part(u.get(), CURLUPART_PATH).value_or("");
  p.query = part(u.get(), CURLUPART_QUERY).value_or("");
  p.fragment = part(u.get(), CURLUPART_FRAGMENT).value_or("");
  p.has_user_info = part(u.get(), CURLUPART_USER).has_value() || part(u.get(), CURLUPART_PASSWORD).has_value() ||
                    part(u.get(), CURLUPART_OPTIONS).has_value();
  if (p.host.empty()) return fail("the URL has no host");
  return p;
}

bool is_loopback_host(std::string_view host) {
  std::string h(host);
  std::transform(h.begin(), h.end(), h.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (!h.empty() && h.back() == '.') h.pop_back();
  // The suffix includes its dot, so a.localhost matches and notlocalhost does not.
  if (h == "localhost" || (h.size() > 10 && h.compare(h.size() - 10, 10, ".localhost") == 0)) return true;
  if (h == "[::1]" || h == "::1") return true;
  // 127.x.y.z, four decimal parts.
  int parts = 0;
  std::size_t i = 0;
  bool first_is_127 = false;
  // `<=` lets the loop see an empty last part: 127.0.0.1.. has lost one dot above, and the other
  // must still make it fail.
  while (i <= h.size()) {
    const std::size_t dot = h.find('.', i);
    const std::string p = h.substr(i, dot == std::string::npos ? std::string::npos : dot - i);
    // The length and digit tests come before std::stoi, which would throw on empty or non-numeric
    // text.
    if (p.empty() || p.size() > 3 || p.find_first_not_of("0123456789") != std::string::npos || std::stoi(p) > 255)
      return false;
    if (parts == 0) first_is_127 = p == "127";
    ++parts;
    if (dot == std::string::npos) break;
    i = dot + 1;
  }
  return parts == 4 && first_is_127;
}

}  // namespace engine::net
