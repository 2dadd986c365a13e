#include "engine/codec/json.h"

namespace engine::json {
namespace {

template <class J>
codec_result<J> parse_as(std::string_view text) {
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

codec_result<value> parse(std::string_view text) { return parse_as<value>(text); }
codec_result<ordered> parse_ordered(std::string_view text) { return parse_as<ordered>(text); }
std::string dump(const value& v, int indent) { return dump_as(v, indent); }
std::string dump(const ordered& v, int indent) { return dump_as(v, indent); }

}  // namespace engine::json
