// Small text helpers shared by the core utilities: the default text of a
// float or double (shortest form that reads back to the same value) and a
// positional "{0} {1}" formatter.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace core_text {

// Shortest round-trip text of a float ("0.5", "1234567", "1e+20"); "NaN",
// "Infinity" and "-Infinity" for the special values.
std::string float_text(float v);
std::string double_text(double v);

// Replaces {0}, {1} ... in `pattern` by the given arguments; braces that do
// not name an argument stay as written.
std::string format(std::string_view pattern, const std::vector<std::string>& args);

// Every occurrence of `from` replaced by `to` (an empty `from` changes nothing).
std::string replace_all(std::string_view text, std::string_view from, std::string_view to);

}  // namespace core_text
