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
// "TEXT [N]": the text, and the number of its last word when that word is
// a number (a frame limit up to `max`; `io_limit` is left as it is
// otherwise). False when that number is malformed or out of range.
bool text_and_limit(const std::string& in_written, long long max, std::string& out_text, long long& io_limit);
// `s` as a quoted JSON string.
void json_string(std::ostream& o, const std::string& s);
std::string json_quoted(const std::string& s);

}  // namespace app::script
