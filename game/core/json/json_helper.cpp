/*
 * Turns JSON text into the rows of its "infos" array. The from_file templates fetch a text through
 * read_resource or read_local and hand it to parse_collection, which runs quote_exponent_numbers
 * before the parser, because after parsing the digits as written would be gone. A step that fails
 * gives nullopt, without a reason.
 */
#include "game/core/json/json_helper.h"

#include "engine/core/resources.h"
#include "engine/core/runtime.h"

json_helper& json_helper::instance() {
  static json_helper inst;
  return inst;
}

// One pass with i as the cursor: strings are copied whole, number tokens are measured and then
// copied or quoted, and other characters go through singly. {"a":1.5e+20,"b":2} becomes
// {"a":"1.5e+20","b":2}.
std::string json_helper::quote_exponent_numbers(std::string_view in_json) {
  std::string out;
  out.reserve(in_json.size() + 16);
  const std::size_t n = in_json.size();
  std::size_t i = 0;
  auto is_digit = [](char c) { return c >= '0' && c <= '9'; };
  while (i < n) {
    const char c = in_json[i];
    if (c == '"') {
      // Copy the whole string, escapes included.
      const std::size_t start = i++;
      while (i < n && in_json[i] != '"') i += in_json[i] == '\\' ? 2 : 1;
      // A backslash as the last character makes i jump to n + 1; this brings it back to n, so the
      // loop ends and the length stays within the text.
      i = i < n ? i + 1 : n;
      out.append(in_json.substr(start, i - start));
      continue;
    }
    if (is_digit(c) || (c == '-' && i + 1 < n && is_digit(in_json[i + 1]))) {
      // A number token: -?digits(.digits)?([eE][+-]?digits)?
      const std::size_t start = i;
      if (in_json[i] == '-') ++i;
      while (i < n && is_digit(in_json[i])) ++i;
      if (i + 1 < n && in_json[i] == '.' && is_digit(in_json[i + 1])) {
        ++i;
        while (i < n && is_digit(in_json[i])) ++i;
      }
      bool exponent = false;
      if (i < n && (in_json[i] == 'e' || in_json[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < n && (in_json[j] == '+' || in_json[j] == '-')) ++j;
        // Without a digit here i stays before the e, so 1e is copied unquoted and left to the
        // parser.
        if (j < n && is_digit(in_json[j])) {
          while (j < n && is_digit(in_json[j])) ++j;
          i = j;
          exponent = true;
        }
      }
      const std::string_view token = in_json.substr(start, i - start);
      if (exponent) {
        out.push_back('"');
        out.append(token);
        out.push_back('"');
      } else {
        out.append(token);
      }
      continue;
    }
    out.push_back(c);
    ++i;
  }
  return out;
}

std::optional<nlohmann::json> json_helper::parse_collection(std::string_view in_json) const {
  if (in_json.empty()) return std::nullopt;
  auto doc = engine::json::parse(quote_exponent_numbers(in_json));
  if (!doc || !doc.value.is_object()) return std::nullopt;
  auto it = doc.value.find("infos");
  if (it == doc.value.end() || !it->is_array()) return std::nullopt;
  // Moved out of the local document, so the rows are not copied.
  return std::move(*it);
}

std::optional<std::string> json_helper::read_resource(std::string_view in_filename) const {
  if (in_filename.empty()) return std::nullopt;
  engine::runtime* rt = engine::runtime::current_or_null();
  if (!rt) return std::nullopt;
  auto res = rt->resources().load<engine::text_asset>(std::string(in_filename));
  if (!res) return std::nullopt;
  return res.asset->text();
}

std::optional<std::string> json_helper::read_local(const std::filesystem::path& in_filename) const {
  if (in_filename.empty()) return std::nullopt;
  std::string text, error;
  if (!engine::resource_cache::read_file(in_filename, text, error)) return std::nullopt;
  return text;
}
