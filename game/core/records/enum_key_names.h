// The member names of an enumeration, for the JSON form of a data_struct
// written without integer keys: such a key is written by its name
// ({"KR":true}) and read back from its name or its number. An enumeration
// takes part by specialising enum_key_names next to its definition:
//
//   template <>
//   struct enum_key_names<lang_enum::lang_type> {
//     static constexpr std::pair<lang_enum::lang_type, std::string_view> items[] = {{lang_enum::lang_type::KR, "KR"}};
//   };
//
// Without a specialisation (or for a value missing from the table) the key
// is written by its number.
#pragma once

#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

template <class E>
struct enum_key_names;

namespace enum_key_detail {
template <class E, class = void>
struct has_names : std::false_type {};
template <class E>
struct has_names<E, std::void_t<decltype(enum_key_names<E>::items)>> : std::true_type {};
}  // namespace enum_key_detail

// The member name of a value; none without a table or a row for it.
template <class E>
std::optional<std::string_view> enum_key_name(E in_value) {
  if constexpr (enum_key_detail::has_names<E>::value) {
    for (const auto& [value, name] : enum_key_names<E>::items)
      if (value == in_value) return name;
  }
  return std::nullopt;
}

// The value of a member name (exact spelling); none when no member has it.
template <class E>
std::optional<E> enum_key_from_name(std::string_view in_name) {
  if constexpr (enum_key_detail::has_names<E>::value) {
    for (const auto& [value, name] : enum_key_names<E>::items)
      if (name == in_name) return value;
  }
  return std::nullopt;
}
