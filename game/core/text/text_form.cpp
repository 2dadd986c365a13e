/*
 * Turns floating-point numbers into text and fills in or rewrites text patterns. The number
 * functions share one template; format and replace_all move left to right and build a new string,
 * so text they insert is not searched again.
 */
#include "game/core/text/text_form.h"

#include <charconv>
#include <cmath>

namespace core_text {

namespace {
template <class F>
std::string shortest(F v) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v < 0 ? "-Infinity" : "Infinity";
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof(buf), v);
  std::string out(buf, res.ptr);
  return out;
}
}  // namespace

std::string float_text(float v) { return shortest(v); }
std::string double_text(double v) { return shortest(v); }

std::string format(std::string_view pattern, const std::vector<std::string>& args) {
  std::string out;
  out.reserve(pattern.size() + 16);
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    char c = pattern[i];
    if (c == '{') {
      std::size_t j = i + 1;
      std::size_t n = 0;
      bool digits = false;
      while (j < pattern.size() && pattern[j] >= '0' && pattern[j] <= '9') {
        n = n * 10 + static_cast<std::size_t>(pattern[j] - '0');
        digits = true;
        ++j;
        if (n > 1000) break;
      }
      // With two arguments {1} is replaced, while {2}, {} and {x} fail this test: their opening
      // brace is copied and the rest follows as plain text.
      if (digits && j < pattern.size() && pattern[j] == '}' && n < args.size()) {
        out += args[n];
        i = j;
        continue;
      }
    }
    out += c;
  }
  return out;
}

std::string replace_all(std::string_view text, std::string_view from, std::string_view to) {
  // An empty search text would match at pos without moving it, so the loop below would never end.
  if (from.empty()) return std::string(text);
  std::string out;
  std::size_t pos = 0;
  while (true) {
    std::size_t hit = text.find(from, pos);
    if (hit == std::string_view::npos) break;
    out.append(text.substr(pos, hit - pos));
    out.append(to);
    pos = hit + from.size();
  }
  out.append(text.substr(pos));
  return out;
}

}  // namespace core_text
