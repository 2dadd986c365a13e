// Reading single fields of a server answer, which is outside input: every
// index is checked against the answer's length and every number parsed
// strictly.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace lib_network {

// The field as a whole number: -1 when the answer has no such field, 0 when
// the field is not a whole number in range.
inline int answer_int(const std::vector<std::string>& in_fields, std::size_t in_index) {
  if (in_index >= in_fields.size()) return -1;
  const std::string& s = in_fields[in_index];
  if (s.empty() || s.size() > 11) return 0;
  std::size_t i = (s[0] == '-' || s[0] == '+') ? 1 : 0;
  if (i == s.size()) return 0;
  long long v = 0;
  for (; i < s.size(); ++i) {
    if (s[i] < '0' || s[i] > '9') return 0;
    v = v * 10 + (s[i] - '0');
  }
  if (s[0] == '-') v = -v;
  if (v < INT32_MIN || v > INT32_MAX) return 0;
  return static_cast<int>(v);
}

// The field's text; empty when the answer has no such field.
inline std::string answer_text(const std::vector<std::string>& in_fields, std::size_t in_index) {
  return in_index < in_fields.size() ? in_fields[in_index] : std::string();
}

}  // namespace lib_network
