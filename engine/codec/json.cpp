#include "engine/codec/json.h"

namespace engine::json {
namespace {

template <class J>
codec_result<J> parse_as(std::string_view text, const limits& lim) {
  if (std::string over = check_limits(text, lim); !over.empty()) return codec_result<J>::failure("json: " + over);
  try {
    return codec_result<J>::success(J::parse(text.begin(), text.end()));
  } catch (const nlohmann::json::exception& e) {
    return codec_result<J>::failure(std::string("json: ") + e.what());
  }
}

template <class J>
std::string dump_as(const J& v, int indent) {
  return v.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

std::string check_limits(std::string_view text, const limits& lim) {
  std::size_t depth = 0, elements = 0;
  bool in_string = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (in_string) {
      if (c == '\\') {
        ++i;
      } else if (c == '"') {
        in_string = false;
      }
      continue;
    }
    switch (c) {
      case '"': in_string = true; break;
      case '{':
      case '[':
        if (++depth > lim.max_depth)
          return "nesting deeper than " + std::to_string(lim.max_depth) + " at byte " + std::to_string(i);
        ++elements;
        break;
      case '}':
      case ']':
        if (depth > 0) --depth;
        break;
      case ',': ++elements; break;
      default: break;
    }
    if (elements > lim.max_elements)
      return "more than " + std::to_string(lim.max_elements) + " values (at byte " + std::to_string(i) + ")";
  }
  return {};
}

codec_result<value> parse(std::string_view text, const limits& lim) { return parse_as<value>(text, lim); }
codec_result<ordered> parse_ordered(std::string_view text, const limits& lim) { return parse_as<ordered>(text, lim); }
std::string dump(const value& v, int indent) { return dump_as(v, indent); }
std::string dump(const ordered& v, int indent) { return dump_as(v, indent); }

}  // namespace engine::json
