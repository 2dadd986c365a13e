// The small pieces of text work the script driver shares: trimming a line,
// reading its numbers strictly and writing JSON strings.
#pragma once

#include <iosfwd>
#include <string>

namespace app::script {

// `s` without the white space at either end.
std::string trim(const std::string& s);
// A whole number in [0, max]: digits only, no sign, no overflow.
bool parse_count(const std::string& s, long long max, long long& out);
// A finite number with |v| <= max.
bool parse_offset(const std::string& s, float max, float& out);
// `s` as a quoted JSON string.
void json_string(std::ostream& o, const std::string& s);
std::string json_quoted(const std::string& s);

}  // namespace app::script
