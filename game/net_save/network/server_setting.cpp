/*
 * Finds the base address of the game server and releases it only once it passes the address rules.
 * The process override is tried first, then the environment variable, then the data folder's file,
 * and the first text that is not empty decides. A text that then breaks a rule ends the search
 * with its reason; later sources are not tried. The rules form two layers: one for any server
 * address, and on top of it the required path ending.
 */
#include "game/net_save/network/server_setting.h"

#include <cstdlib>
#include <fstream>

#include "engine/core/url_rules.h"
#include "engine/media/storage.h"
#include "engine/net/url.h"

namespace ns_network {

namespace {
// A function-local static is built on first use, so a call made during static initialisation finds
// it ready.
std::string& override_address() {
  static std::string a;
  return a;
}
std::string trim(std::string s) {
  const auto b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return {};
  const auto e = s.find_last_not_of(" \t\r\n");
  return s.substr(b, e - b + 1);
}
}  // namespace

// Kept as given: unlike the texts from the environment and the file, an override is not trimmed.
void server_setting::set_override(std::string in_address) { override_address() = std::move(in_address); }

bool server_setting::is_acceptable_server_url(std::string_view a, std::string_view in_what, std::string* out_why) {
  const std::string what(in_what);
  auto fail = [out_why](std::string why) {
    if (out_why) *out_why = std::move(why);
    return false;
  };
  if (a.size() > 512) return fail(what + " is too long");
  std::string why;
  if (!engine::url_rules::is_openable(a, &why)) return fail(what + " is not acceptable: " + why);
  // Read as the HTTP client reads it: the host checked is the host connected to.
  const auto url = engine::net::parse_url(a, &why);
  if (!url) return fail(what + " is not acceptable: " + why);
  if (url->has_user_info) return fail(what + " must not hold a user name or password");
  if (url->scheme != "https" && url->scheme != "http") return fail(what + " must start with https://");
  if (url->scheme == "http" && !engine::net::is_loopback_host(url->host))
    return fail("plain http is allowed only for a server on this machine");
  if (!url->query.empty() || !url->fragment.empty()) return fail(what + " must not hold a query");
  return true;
}

bool server_setting::is_acceptable(std::string_view a, std::string* out_why) {
  if (!is_acceptable_server_url(a, "the server address", out_why)) return false;
  constexpr std::string_view suffix = "/game_server/";
  // Needs no test before the dereference: the check above has already parsed the same text with
  // success.
  const std::string path = engine::net::parse_url(a)->path;
  // The size test must come first. The suffix has 13 characters, so a path of "/x/" would make 3 -
  // 13 wrap to a huge position, and compare would throw.
  if (path.size() < suffix.size() || path.compare(path.size() - suffix.size(), suffix.size(), suffix) != 0) {
    if (out_why) *out_why = "the server address must end in /game_server/";
    return false;
  }
  return true;
}

std::optional<std::string> server_setting::base_address(std::string* out_why) {
  std::string a = override_address();
  if (a.empty()) {
    // A variable holding nothing but blanks trims to an empty text, so the file is still
    // consulted.
    if (const char* env = std::getenv(ENV_NAME)) a = trim(env);
  }
  if (a.empty()) {
    const auto dir = engine::storage::data_dir();
    if (!dir.empty()) {
      std::ifstream in(dir / FILE_NAME);
      std::string line;
      if (in && std::getline(in, line)) a = trim(line);
    }
  }
  if (a.empty()) {
    if (out_why) *out_why = "no server address is configured";
    return std::nullopt;
  }
  if (!is_acceptable(a, out_why)) return std::nullopt;
  return a;
}

}  // namespace ns_network
