/*
 * Reads numbers and trailing limits out of script words, and writes strings as JSON. The number
 * readers set their output only on success, so a caller's default survives a failure.
 * text_and_limit builds on trim and parse_count, and json_quoted wraps json_string.
 */
#include "app/script/script_text.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <sstream>

namespace app::script {

std::string trim(const std::string& s) {
  std::size_t a = 0, b = s.size();
  while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
  while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
  return s.substr(a, b - a);
}

bool parse_count(const std::string& s, long long max, long long& out) {
  // Eighteen digits fit a long long, so overflow is ruled out before parsing.
  if (s.empty() || s.size() > 18) return false;
  long long v = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // from_chars stops quietly at the first character it can't use, so the end test is what rejects
  // "12x".
  if (ec != std::errc() || end != s.data() + s.size() || v < 0 || v > max) return false;
  out = v;
  return true;
}

bool parse_offset(const std::string& s, float max, float& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  const double v = std::strtod(s.c_str(), &end);
  // strtod accepts "inf" and "nan" and returns infinity on overflow, hence the finite test.
  if (!end || *end != '\0' || !std::isfinite(v) || std::fabs(v) > max) return false;
  out = static_cast<float>(v);
  return true;
}

bool text_and_limit(const std::string& in_written, long long max, std::string& out_text, long long& io_limit) {
  out_text = in_written;
  if (const auto sp = out_text.find_last_of(" \t"); sp != std::string::npos) {
    const std::string last = out_text.substr(sp + 1);
    // A last word of digits and minus signs counts as an attempted number: "wait 30" gives "wait"
    // and 30, while "wait 5-3" fails instead of becoming text. A lone "30" has no space before it
    // and stays text.
    if (!last.empty() &&
        std::all_of(last.begin(), last.end(), [](char c) { return c == '-' || std::isdigit(static_cast<unsigned char>(c)); })) {
      if (!parse_count(last, max, io_limit)) return false;
      out_text = trim(out_text.substr(0, sp));
    }
  }
  return true;
}

void json_string(std::ostream& o, const std::string& s) {
  o << '"';
  // Unsigned, so UTF-8 bytes from 0x80 up aren't taken for control characters and pass through
  // unchanged.
  for (unsigned char c : s) {
    switch (c) {
      case '"': o << "\\\""; break;
      case '\\': o << "\\\\"; break;
      case '\n': o << "\\n"; break;
      case '\r': o << "\\r"; break;
      case '\t': o << "\\t"; break;
      default:
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          o << buf;
        } else {
          o << static_cast<char>(c);
        }
    }
  }
  o << '"';
}

std::string json_quoted(const std::string& s) {
  std::ostringstream o;
  json_string(o, s);
  return o.str();
}

}  // namespace app::script
