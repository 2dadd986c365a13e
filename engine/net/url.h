// URLs read the way the HTTP client reads them: with libcurl's own URL
// parser, so a check of the host is a check of the host connected to.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine::net {

struct url_parts {
  std::string scheme;  // lower case
  std::string host;    // as curl connects to it ("[::1]" for IPv6)
  std::string port;    // empty when none was written
  std::string path;
  std::string query;
  std::string fragment;
  bool has_user_info = false;  // "user@" or "user:secret@" before the host
};

// The parts of an absolute URL; none, with the reason, for what curl does
// not take as one.
std::optional<url_parts> parse_url(std::string_view url, std::string* why = nullptr);

// True for a host name or address of this machine: "localhost" (and names
// under it), 127.0.0.0/8 and ::1.
bool is_loopback_host(std::string_view host);

}  // namespace engine::net
