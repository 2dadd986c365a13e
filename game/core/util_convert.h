// Typed reading of argument lists, text fields and single values.
//
// Two rules hold for every getter:
// - one value: an empty value gives the caller's default; a value of the
//   wanted type is returned as it is; otherwise the standard conversion is
//   tried, and any failure (wrong kind, a text that does not parse, a number
//   out of range) gives the caller's default;
// - one element of a list: a missing list or an index outside it gives the
//   caller's default, while an element that is empty or does not convert
//   gives the type's zero value (0, false, 0.0, the zero vector, null, the
//   enumeration member 0).
#pragma once

#include <any>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "game/core/decimal.h"
#include "game/core/obj_list.h"

using str_arr = std::vector<std::string>;

namespace util_convert_detail {

template <class T>
inline constexpr bool is_number_v =
    std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t> || std::is_same_v<T, float> ||
    std::is_same_v<T, double> || std::is_same_v<T, decimal>;

inline std::string_view trim(std::string_view s) {
  auto sp = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
  while (!s.empty() && sp(s.front())) s.remove_prefix(1);
  while (!s.empty() && sp(s.back())) s.remove_suffix(1);
  return s;
}

// Whole number text: optional sign and decimal digits.
inline std::optional<std::int64_t> parse_whole(std::string_view s) {
  s = trim(s);
  // One sign at most: "+-5" is not a number.
  if (!s.empty() && s.front() == '+') {
    s.remove_prefix(1);
    if (!s.empty() && s.front() == '-') return std::nullopt;
  }
  if (s.empty() || (s.front() == '-' && s.size() == 1)) return std::nullopt;
  std::int64_t v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
  return v;
}

// Fractional number text in the invariant form ('.' decimal mark, optional
// exponent), never depending on the process locale.
inline std::optional<double> parse_fraction(std::string_view s) {
  s = trim(s);
  bool negative = false;
  if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }
  if (s.empty() || !((s.front() >= '0' && s.front() <= '9') || s.front() == '.')) return std::nullopt;
  double v = 0.0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
  if (p != s.data() + s.size()) return std::nullopt;
  if (ec == std::errc::result_out_of_range) {
    v = std::numeric_limits<double>::infinity();
  } else if (ec != std::errc()) {
    return std::nullopt;
  }
  return negative ? -v : v;
}

inline bool iequals(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

// Rounds to the nearest whole number, ties to even; none when not finite or
// outside [lo, hi].
inline std::optional<std::int64_t> round_even(double v, std::int64_t lo, std::int64_t hi) {
  if (!std::isfinite(v)) return std::nullopt;
  const double r = std::nearbyint(v);  // the default rounding mode: to nearest, ties to even
  if (r < static_cast<double>(lo) || r >= 9223372036854775808.0 || r > static_cast<double>(hi)) return std::nullopt;
  const auto i = static_cast<std::int64_t>(r);
  if (i < lo || i > hi) return std::nullopt;
  return i;
}

// Standard text form of a value; none for kinds that have no text (object
// references).
std::optional<std::string> to_text(const obj& in_obj);

// The numeric value of a number, truth value or enumeration.
struct numeric {
  enum class kind { none, whole, fraction, dec } k = kind::none;
  std::int64_t whole = 0;
  double fraction = 0.0;
  decimal dec;
};
numeric numeric_of(const obj& in_obj);

template <class T>
std::optional<T> from_numeric(const numeric& n) {
  using K = numeric::kind;
  if constexpr (std::is_same_v<T, bool>) {
    switch (n.k) {
      case K::whole: return n.whole != 0;
      case K::fraction: return n.fraction != 0.0;
      case K::dec: return !(n.dec == decimal());
      default: return std::nullopt;
    }
  } else if constexpr (std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t> || std::is_enum_v<T>) {
    using I = std::conditional_t<std::is_enum_v<T>, std::int32_t, T>;
    constexpr std::int64_t lo = std::numeric_limits<I>::min(), hi = std::numeric_limits<I>::max();
    std::optional<std::int64_t> v;
    switch (n.k) {
      case K::whole:
        if (n.whole >= lo && n.whole <= hi) v = n.whole;
        break;
      case K::fraction: v = round_even(n.fraction, lo, hi); break;
      case K::dec:
        if (auto d = n.dec.to_int64(); d && *d >= lo && *d <= hi) v = *d;
        break;
      default: break;
    }
    if (!v) return std::nullopt;
    return static_cast<T>(*v);
  } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
    switch (n.k) {
      case K::whole: return static_cast<T>(n.whole);
      case K::fraction: return static_cast<T>(n.fraction);
      case K::dec: return static_cast<T>(n.dec.to_double());
      default: return std::nullopt;
    }
  } else if constexpr (std::is_same_v<T, decimal>) {
    switch (n.k) {
      case K::whole: return decimal::from_int64(n.whole);
      case K::fraction: return decimal::from_double(n.fraction);
      case K::dec: return n.dec;
      default: return std::nullopt;
    }
  } else {
    return std::nullopt;
  }
}

// The conversion of one non-empty value to T.
template <class T>
std::optional<T> try_convert(const obj& in_obj) {
  const auto& v = in_obj.value();
  if constexpr (std::is_same_v<T, obj>) {
    return in_obj;
  } else if constexpr (std::is_enum_v<T>) {
    if (const auto* e = std::get_if<enum_value>(&v)) {
      if (e->type != typeid(T)) return std::nullopt;
      return static_cast<T>(e->value);
    }
    // A plain whole number is taken as a member's value.
    if (std::holds_alternative<std::int32_t>(v) || std::holds_alternative<std::int64_t>(v))
      return from_numeric<T>(numeric_of(in_obj));
    return std::nullopt;
  } else if constexpr (std::is_same_v<T, std::string>) {
    return to_text(in_obj);
  } else if constexpr (std::is_same_v<T, engine::vec2> || std::is_same_v<T, engine::vec3>) {
    if (const auto* p = std::get_if<T>(&v)) return *p;
    return std::nullopt;
  } else if constexpr (std::is_same_v<T, bool> || is_number_v<T>) {
    if (const auto* p = std::get_if<T>(&v)) return *p;
    if (const auto* s = std::get_if<std::string>(&v)) {
      if constexpr (std::is_same_v<T, bool>) {
        const std::string_view t = trim(*s);
        if (iequals(t, "true")) return true;
        if (iequals(t, "false")) return false;
        return std::nullopt;
      } else if constexpr (std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t>) {
        auto w = parse_whole(*s);
        if (!w) return std::nullopt;
        return from_numeric<T>(numeric{numeric::kind::whole, *w, 0.0, {}});
      } else if constexpr (std::is_same_v<T, decimal>) {
        return decimal::parse(*s);
      } else {
        auto f = parse_fraction(*s);
        if (!f) return std::nullopt;
        return static_cast<T>(*f);
      }
    }
    return from_numeric<T>(numeric_of(in_obj));
  } else {
    // Object references: the value must already be of that type.
    if (const auto* r = std::get_if<obj_ref>(&v)) {
      if (const T* p = std::any_cast<T>(&r->value)) return *p;
    }
    return std::nullopt;
  }
}

}  // namespace util_convert_detail

class util_convert {
 public:
  static constexpr const char* TAG = "util_convert";
  static util_convert& instance();

  // --- one value ------------------------------------------------------------
  template <class T>
  T convert_to_type(const obj& in_obj, T in_default_value) const {
    if (in_obj.is_empty()) return in_default_value;
    auto v = util_convert_detail::try_convert<T>(in_obj);
    return v ? std::move(*v) : std::move(in_default_value);
  }

  // --- one element ----------------------------------------------------------
  template <class T>
  T convert_to_type(const obj_list& in_obj_list, int in_index, T in_default_value) const {
    if (!in_obj_list) return in_default_value;
    return convert_to_type(*in_obj_list, in_index, std::move(in_default_value));
  }
  template <class T>
  T convert_to_type(const obj_arr& in_obj_arr, int in_index, T in_default_value) const {
    if (in_index < 0 || static_cast<std::size_t>(in_index) >= in_obj_arr.size()) return in_default_value;
    return convert_to_type(in_obj_arr[static_cast<std::size_t>(in_index)], T{});
  }
  template <class T>
  T convert_to_type(const str_arr& in_str_arr, int in_index, T in_default_value) const {
    if (in_index < 0 || static_cast<std::size_t>(in_index) >= in_str_arr.size()) return in_default_value;
    return convert_to_type(obj(in_str_arr[static_cast<std::size_t>(in_index)]), T{});
  }

  // --- named getters ----------------------------------------------------------
  std::string convert_to_string(const str_arr& in_str_arr, int in_index, std::string in_default_value = "") const;
  std::string convert_to_string(const obj_list& in_obj_list, int in_index, std::string in_default_value = "") const;
  std::string convert_to_string(std::string_view in_str, std::string in_default_value = "") const;
  std::string convert_to_string(std::int32_t in_value) const;

  std::int32_t convert_to_int(const str_arr& in_str_arr, int in_index, std::int32_t in_default_value = -1) const;
  std::int32_t convert_to_int(const obj_list& in_obj_list, int in_index, std::int32_t in_default_value = -1) const;
  std::int32_t convert_to_int(std::string_view in_str, std::int32_t in_default_value = -1) const;
  std::int32_t convert_to_int(std::int32_t in_value) const { return in_value; }

  std::int64_t convert_to_long(const str_arr& in_str_arr, int in_index, std::int64_t in_default_value = -1) const;
  std::int64_t convert_to_long(const obj_list& in_obj_list, int in_index, std::int64_t in_default_value = -1) const;
  std::int64_t convert_to_long(std::string_view in_str, std::int64_t in_default_value = -1) const;
  // Rounds to the nearest whole number, ties to even.
  std::int64_t convert_to_long(float in_value) const;

  float convert_to_float(const str_arr& in_str_arr, int in_index, float in_default_value = -1.0f) const;
  float convert_to_float(const obj_list& in_obj_list, int in_index, std::int64_t in_default_value = -1) const;
  float convert_to_float(std::string_view in_str, float in_default_value = -1.0f) const;

  // True only when the element reads as the 32-bit integer 1.
  bool convert_to_bool(const str_arr& in_str_arr, int in_index) const;
  bool convert_to_bool(const obj_list& in_obj_list, int in_index) const;
  bool convert_to_bool(std::string_view in_value) const;
  bool convert_to_bool(std::int32_t in_value) const { return in_value == 1; }

  decimal convert_to_decimal(std::string_view in_str, decimal in_default_value) const;
  double convert_to_double(std::string_view in_str, double in_default_value = -1.0) const;

  // 0xRRGGBB to a colour with channels in [0, 1] and alpha 1; bits 24-31 are ignored.
  engine::color convert_to_color(std::int32_t in_value) const;

 private:
  util_convert() = default;
};
