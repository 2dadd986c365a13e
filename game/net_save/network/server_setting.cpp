#include "game/net_save/network/server_setting.h"

#include <cstdlib>
#include <fstream>

#include "engine/media/storage.h"

namespace ns_network {

namespace {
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
bool is_local_host(std::string_view host) { return host == "127.0.0.1" || host == "localhost" || host == "[::1]"; }
}  // namespace

void server_setting::set_override(std::string in_address) { override_address() = std::move(in_address); }

bool server_setting::is_acceptable(std::string_view a, std::string* out_why) {
  auto fail = [out_why](std::string why) {
    if (out_why) *out_why = std::move(why);
    return false;
  };
  if (a.size() > 512) return fail("the server address is too long");
  for (char c : a)
    if (static_cast<unsigned char>(c) <= 0x20 || c == '"' || c == '\\' || c == '{' || c == '}')
      return fail("the server address holds a character not allowed in a URL");
  std::string_view rest;
  bool tls = false;
  if (a.rfind("https://", 0) == 0) {
    rest = a.substr(8);
    tls = true;
  } else if (a.rfind("http://", 0) == 0) {
    rest = a.substr(7);
  } else {
    return fail("the server address must start with https://");
  }
  const auto slash = rest.find('/');
  if (slash == std::string_view::npos || slash == 0) return fail("the server address has no host");
  std::string_view host = rest.substr(0, slash);
  if (const auto colon = host.rfind(':'); colon != std::string_view::npos && host.back() != ']')
    host = host.substr(0, colon);
  if (!tls && !is_local_host(host)) return fail("plain http is allowed only for a server on this machine");
  const std::string_view path = rest.substr(slash);
  constexpr std::string_view suffix = "/game_server/";
  if (path.size() < suffix.size() || path.substr(path.size() - suffix.size()) != suffix)
    return fail("the server address must end in /game_server/");
  return true;
}

std::optional<std::string> server_setting::base_address(std::string* out_why) {
  std::string a = override_address();
  if (a.empty()) {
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
