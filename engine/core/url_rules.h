// The one rule every URL opener follows (the platform's browser opener and
// the input system's): which schemes may be handed to the system, and which
// characters a URL may hold at all.
#pragma once

#include <string>
#include <string_view>

namespace engine::url_rules {

// At most this long.
inline constexpr std::size_t MAX_URL_BYTES = 2048;

// True for an http, https or mailto URL of printable ASCII without spaces,
// quotes, angle brackets, backslashes, braces, '|', '^' or '`' (anything
// else must be percent-encoded), whose http or https address names a host
// and no user name or password; otherwise false with the reason.
bool is_openable(std::string_view url, std::string* why = nullptr);

}  // namespace engine::url_rules
