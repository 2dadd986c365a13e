// JSON helpers on nlohmann-json that report errors as text instead of
// throwing.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/codec/bytes.h"

namespace engine::json {

using value = nlohmann::json;
// Keeps object members in insertion order (for texts that are compared or
// shown as written).
using ordered = nlohmann::ordered_json;

// Bounds on a document read from outside. Nesting deeper than max_depth
// (which the writer and copies would pay for on the stack) and more than
// max_elements values (which cost memory far beyond the text's size: "{}" is
// two bytes and a whole object) are refused before anything is built.
struct limits {
  std::size_t max_depth = 128;
  std::size_t max_elements = 2'000'000;
};

// Whether a text stays within the limits, by one pass over it that builds
// nothing; empty when it does, else the reason. It does not check that the
// text is JSON (the parser does).
std::string check_limits(std::string_view text, const limits& lim = {});

// Parses a whole document; on failure `error` names the byte position and
// what was wrong. Comments are not allowed; trailing content is an error; a
// document beyond the limits is refused.
codec_result<value> parse(std::string_view text, const limits& lim = {});
codec_result<ordered> parse_ordered(std::string_view text, const limits& lim = {});

// Serialises; `indent` < 0 gives the compact form. Strings that are not
// valid UTF-8 have their bad bytes replaced by U+FFFD instead of throwing.
std::string dump(const value& v, int indent = -1);
std::string dump(const ordered& v, int indent = -1);

// Reads object member `key` as T when it exists and has a matching type
// (an integral T takes only whole numbers within its range; a floating T
// takes any number); otherwise nullopt.
template <class T, class J>
std::optional<T> get(const J& object, std::string_view key) {
  if (!object.is_object()) return std::nullopt;
  const auto it = object.find(key);
  if (it == object.end()) return std::nullopt;
  const J& v = *it;
  if constexpr (std::is_same_v<T, bool>) {
    if (!v.is_boolean()) return std::nullopt;
  } else if constexpr (std::is_integral_v<T>) {
    // Whole numbers only, and only when they fit T.
    if (v.is_number_unsigned()) {
      const auto u = v.template get<std::uint64_t>();
      if (u > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return std::nullopt;
    } else if (v.is_number_integer()) {
      const auto i = v.template get<std::int64_t>();
      if (!std::in_range<T>(i)) return std::nullopt;
    } else {
      return std::nullopt;
    }
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!v.is_number()) return std::nullopt;
  } else if constexpr (std::is_convertible_v<T, std::string_view>) {
    if (!v.is_string()) return std::nullopt;
  }
  try {
    return v.template get<T>();
  } catch (const nlohmann::json::exception&) {
    return std::nullopt;
  }
}

// As get, with a fallback for a missing or mistyped member.
template <class T, class J>
T get_or(const J& object, std::string_view key, T fallback) {
  auto v = get<T>(object, key);
  return v ? std::move(*v) : std::move(fallback);
}

}  // namespace engine::json
