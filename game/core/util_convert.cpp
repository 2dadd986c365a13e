/*
 * Holds the conversions that work on the value inside an obj, and the named getters built on them.
 * The getters wrap plain text in an obj or pass a list and index on, and the convert_to_type
 * templates in the header do the work. Those call back here: to_text() when a string is wanted,
 * numeric_of() when a number or truth value is wanted from another kind. Rounding a float to a
 * whole number and unpacking a colour are done here directly.
 */
#include "game/core/util_convert.h"

#include <charconv>

namespace util_convert_detail {

// Sorts a value into whole, fraction or decimal so that from_numeric() has three cases to handle
// instead of one per source type. Text, vectors, references and empty values match no branch and
// keep kind none, which from_numeric() turns into a failed conversion.
numeric numeric_of(const obj& in_obj) {
  numeric n;
  std::visit(
      [&n](const auto& x) {
        using X = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<X, bool>) {
          n.k = numeric::kind::whole;
          n.whole = x ? 1 : 0;
        } else if constexpr (std::is_same_v<X, std::int32_t> || std::is_same_v<X, std::int64_t>) {
          n.k = numeric::kind::whole;
          // Both integer widths are stored as 64 bits; from_numeric() checks the range of the
          // wanted type later, so 3000000000 fails for a 32-bit target but not for a 64-bit one.
          n.whole = x;
        } else if constexpr (std::is_same_v<X, enum_value>) {
          n.k = numeric::kind::whole;
          n.whole = x.value;
        } else if constexpr (std::is_same_v<X, float> || std::is_same_v<X, double>) {
          n.k = numeric::kind::fraction;
          n.fraction = static_cast<double>(x);
        } else if constexpr (std::is_same_v<X, decimal>) {
          n.k = numeric::kind::dec;
          // Kept as a decimal rather than passed through double, which could lose digits.
          n.dec = x;
        }
      },
      in_obj.value());
  return n;
}

namespace {

// Shortest text that reads back as the same value, independent of the locale. It is a template so
// that a float is written as a float: 0.1f gives "0.1", while the same value widened to double
// would give "0.10000000149011612".
template <class F>
std::string shortest(F v) {
  char buf[64];
  auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v);
  if (ec != std::errc()) return {};
  return std::string(buf, p);
}

}  // namespace

// A truth value becomes a word here, although numeric_of() reads it as 1 or 0. An enumeration
// gives its number, not its member name.
std::optional<std::string> to_text(const obj& in_obj) {
  return std::visit(
      [](const auto& x) -> std::optional<std::string> {
        using X = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<X, std::monostate>) {
          return std::nullopt;
        } else if constexpr (std::is_same_v<X, bool>) {
          return std::string(x ? "true" : "false");
        } else if constexpr (std::is_same_v<X, std::int32_t> || std::is_same_v<X, std::int64_t>) {
          return std::to_string(x);
        } else if constexpr (std::is_same_v<X, enum_value>) {
          return std::to_string(x.value);
        } else if constexpr (std::is_same_v<X, float> || std::is_same_v<X, double>) {
          return shortest(x);
        } else if constexpr (std::is_same_v<X, decimal>) {
          return x.to_string();
        } else if constexpr (std::is_same_v<X, engine::vec2>) {
          return std::string("(").append(shortest(x.x)).append(", ").append(shortest(x.y)).append(")");
        } else if constexpr (std::is_same_v<X, engine::vec3>) {
          return std::string("(").append(shortest(x.x)).append(", ").append(shortest(x.y)).append(", ").append(shortest(x.z)).append(")");
        } else if constexpr (std::is_same_v<X, std::string>) {
          return x;
        } else {
          // Reached by object references, which convert_to_type then answers with the fallback
          // value.
          return std::nullopt;
        }
      },
      in_obj.value());
}

}  // namespace util_convert_detail

util_convert& util_convert::instance() {
  static util_convert inst;
  return inst;
}

std::string util_convert::convert_to_string(const str_arr& in_str_arr, int in_index, std::string in_default_value) const {
  return convert_to_type<std::string>(in_str_arr, in_index, std::move(in_default_value));
}
std::string util_convert::convert_to_string(const obj_list& in_obj_list, int in_index, std::string in_default_value) const {
  return convert_to_type<std::string>(in_obj_list, in_index, std::move(in_default_value));
}
std::string util_convert::convert_to_string(std::string_view in_str, std::string in_default_value) const {
  return convert_to_type<std::string>(obj(std::string(in_str)), std::move(in_default_value));
}
std::string util_convert::convert_to_string(std::int32_t in_value) const { return std::to_string(in_value); }

// With the text "x" at index 0 and a default of -1, index 0 gives 0 because the element exists but
// does not parse, while index 5 of a one-element list gives -1.
std::int32_t util_convert::convert_to_int(const str_arr& in_str_arr, int in_index, std::int32_t in_default_value) const {
  return convert_to_type<std::int32_t>(in_str_arr, in_index, in_default_value);
}
std::int32_t util_convert::convert_to_int(const obj_list& in_obj_list, int in_index, std::int32_t in_default_value) const {
  return convert_to_type<std::int32_t>(in_obj_list, in_index, in_default_value);
}
// Only whole-number text is read: " 12 " gives 12, while "12.5" and "3000000000" give the default.
std::int32_t util_convert::convert_to_int(std::string_view in_str, std::int32_t in_default_value) const {
  return convert_to_type<std::int32_t>(obj(std::string(in_str)), in_default_value);
}

std::int64_t util_convert::convert_to_long(const str_arr& in_str_arr, int in_index, std::int64_t in_default_value) const {
  return convert_to_type<std::int64_t>(in_str_arr, in_index, in_default_value);
}
std::int64_t util_convert::convert_to_long(const obj_list& in_obj_list, int in_index, std::int64_t in_default_value) const {
  return convert_to_type<std::int64_t>(in_obj_list, in_index, in_default_value);
}
std::int64_t util_convert::convert_to_long(std::string_view in_str, std::int64_t in_default_value) const {
  return convert_to_type<std::int64_t>(obj(std::string(in_str)), in_default_value);
}

std::int64_t util_convert::convert_to_long(float in_value) const {
  // Whole part w and fraction f; an exact half goes to the even neighbour,
  // anything else to the nearest whole number.
  const double v = static_cast<double>(in_value);
  // The work is done in double so that adding 0.5 stays accurate: the float just below 0.5 would
  // round up to 1 if the sum were made in float.
  const double w = std::trunc(v);
  const double f = v - w;
  double r;
  if (v >= 0.0) {
    // 2.5 splits into 2 and 0.5 and stays at 2 because 2 is even; 3.5 goes to 4. For 2.6,
    // floor(3.1) gives 3.
    if (f == 0.5)
      r = std::fmod(w, 2.0) == 0.0 ? w : w + 1.0;
    else
      r = std::floor(v + 0.5);
  } else {
    // Mirror of the branch above: -2.5 gives -2, -3.5 gives -4, and -2.6 gives ceil(-3.1), which
    // is -3. NaN also lands here, as it fails the comparison with zero, and is caught below.
    if (f == -0.5)
      r = std::fmod(w, 2.0) == 0.0 ? w : w - 1.0;
    else
      r = std::ceil(v - 0.5);
  }
  // The upper bound is 2^63, one more than the largest 64-bit value, so it is excluded; -2^63
  // itself fits and is allowed. Infinity, NaN and values out of range give 0.
  if (!std::isfinite(r) || r >= 9223372036854775808.0 || r < -9223372036854775808.0) return 0;
  return static_cast<std::int64_t>(r);
}

float util_convert::convert_to_float(const str_arr& in_str_arr, int in_index, float in_default_value) const {
  return convert_to_type<float>(in_str_arr, in_index, in_default_value);
}
float util_convert::convert_to_float(const obj_list& in_obj_list, int in_index, std::int64_t in_default_value) const {
  return convert_to_type<float>(in_obj_list, in_index, static_cast<float>(in_default_value));
}
float util_convert::convert_to_float(std::string_view in_str, float in_default_value) const {
  return convert_to_type<float>(obj(std::string(in_str)), in_default_value);
}

// Text is read as a whole number, so "1" is true, while "2" and the word "true" are false.
bool util_convert::convert_to_bool(const str_arr& in_str_arr, int in_index) const {
  return convert_to_type<std::int32_t>(in_str_arr, in_index, 0) == 1;
}
// Elements here keep their own kind, so a stored true counts as 1 and gives true, and a fraction
// is rounded first: 1.4 becomes 1 and gives true.
bool util_convert::convert_to_bool(const obj_list& in_obj_list, int in_index) const {
  return convert_to_type<std::int32_t>(in_obj_list, in_index, 0) == 1;
}
bool util_convert::convert_to_bool(std::string_view in_value) const { return convert_to_int(in_value, -1) == 1; }

decimal util_convert::convert_to_decimal(std::string_view in_str, decimal in_default_value) const {
  return convert_to_type<decimal>(obj(std::string(in_str)), in_default_value);
}

// The decimal mark is a point on every system: "1.5e3" gives 1500, while "1,5" gives the default.
double util_convert::convert_to_double(std::string_view in_str, double in_default_value) const {
  return convert_to_type<double>(obj(std::string(in_str)), in_default_value);
}

// 0xFF8000 gives red 255, green 128 and blue 0. The value is made unsigned first so that the
// shifts work on plain bits; -1 therefore gives white.
engine::color util_convert::convert_to_color(std::int32_t in_value) const {
  const auto u = static_cast<std::uint32_t>(in_value);
  return engine::color::from_rgba8(static_cast<std::uint8_t>((u >> 16) & 0xFFu), static_cast<std::uint8_t>((u >> 8) & 0xFFu),
                                   static_cast<std::uint8_t>(u & 0xFFu), 255);
}
