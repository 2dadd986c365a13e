// The general utility singleton: building argument lists, and the typed
// getters of util_convert, forwarded unchanged.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/obj_list.h"
#include "game/core/util_convert.h"
#include "game/core/util_mgr_parts.h"

// Interface helpers, number formatting and random ranges come from its parts.
class util_mgr : public util_mgr_ui, public util_mgr_format, public util_mgr_random {
 public:
  static constexpr const char* TAG = "util_mgr";
  // Returns a reference to one function-local static, built on the first call. Callers share that
  // object and must not delete it.
  static util_mgr& instance();

  // --- builders ---------------------------------------------------------------
  // None for an empty array (never an empty list); empty elements are kept.
  obj_list make_obj_list(obj_arr in_obj_arr) const;
  // The typed twin of make_obj_list with the same rule for empty input: a caller gets either null
  // or a list with at least one element, so it must test the pointer before reading element 0. The
  // array is taken by value and moved into the shared list, so a caller that passes a temporary or
  // a moved vector pays for no copy of the elements.
  template <class T>
  std::shared_ptr<std::vector<T>> make_obj_list_generic(std::vector<T> in_obj_arr) const {
    if (in_obj_arr.empty()) return nullptr;
    return std::make_shared<std::vector<T>>(std::move(in_obj_arr));
  }
  // A defined member of its enumeration. The enumerations of the game run
  // without gaps from NONE (or 0) to END, both included.
  template <class E>
  bool is_enum_proper(E value) const {
    // Widened to long long so that enumerations with different underlying types go through one
    // signed comparison, and a NONE of -1 stays below 0.
    const auto v = static_cast<long long>(value);
    long long lo = 0;
    // The lower bound moves to NONE only where the enumeration has such a member; the requires
    // test lets one without it compile and start at 0. For ad_enum::index, NONE is -1 and END is
    // 26, so -1 and 26 pass while -2 and 27 fail. END itself passes, so a caller that uses the
    // value as an array index needs its own check.
    if constexpr (requires { E::NONE; }) lo = static_cast<long long>(E::NONE);
    return v >= lo && v <= static_cast<long long>(E::END);
  }

  // --- typed getters (see util_convert) ----------------------------------------
  template <class T>
  T convert_to_type(const obj_list& in_obj_list, int in_index, T in_default_value) const {
    // T can be named or left to the default value: convert_to_type(args, 0, -1) yields an int. The
    // default arrives by value and is moved on, which spares a copy for types such as strings.
    return util_convert::instance().convert_to_type<T>(in_obj_list, in_index, std::move(in_default_value));
  }
  template <class T>
  T convert_to_type(const str_arr& in_str_list, int in_index, T in_default_value) const {
    return util_convert::instance().convert_to_type<T>(in_str_list, in_index, std::move(in_default_value));
  }
  template <class T>
  T convert_to_type(const obj_arr& in_obj_arr, int in_index, T in_default_value) const {
    return util_convert::instance().convert_to_type<T>(in_obj_arr, in_index, std::move(in_default_value));
  }
  template <class T>
  T convert_to_type(const obj& in_obj, T in_default_value) const {
    return util_convert::instance().convert_to_type<T>(in_obj, std::move(in_default_value));
  }

  // No fallback can be passed to the bool getters, unlike the int, long and float ones.
  bool convert_to_bool(const str_arr& in_str_arr, int in_index) const {
    return util_convert::instance().convert_to_bool(in_str_arr, in_index);
  }
  bool convert_to_bool(const obj_list& in_obj_list, int in_index) const {
    return util_convert::instance().convert_to_bool(in_obj_list, in_index);
  }
  bool convert_to_bool(std::int32_t in_value) const { return util_convert::instance().convert_to_bool(in_value); }
  bool convert_to_bool(std::string_view in_value) const { return util_convert::instance().convert_to_bool(in_value); }

  // The fallback is -1 unless the caller gives one. Where -1 is also a legal stored value, pass a
  // different fallback to tell the two apart.
  std::int32_t convert_to_int(const str_arr& in_str_arr, int in_index, std::int32_t in_default_value = -1) const {
    return util_convert::instance().convert_to_int(in_str_arr, in_index, in_default_value);
  }
  std::int32_t convert_to_int(const obj_list& in_obj_list, int in_index, std::int32_t in_default_value = -1) const {
    return util_convert::instance().convert_to_int(in_obj_list, in_index, in_default_value);
  }
  std::int32_t convert_to_int(std::string_view in_str, std::int32_t in_default_value = -1) const {
    return util_convert::instance().convert_to_int(in_str, in_default_value);
  }
  // Lets code that may hold either a number or a string call the same name; a number comes back
  // unchanged without going through util_convert.
  std::int32_t convert_to_int(std::int32_t in_value) const { return in_value; }

  std::int64_t convert_to_long(const str_arr& in_str_arr, int in_index, std::int64_t in_default_value = -1) const {
    return util_convert::instance().convert_to_long(in_str_arr, in_index, in_default_value);
  }
  std::int64_t convert_to_long(const obj_list& in_obj_list, int in_index, std::int64_t in_default_value = -1) const {
    return util_convert::instance().convert_to_long(in_obj_list, in_index, in_default_value);
  }
  std::int64_t convert_to_long(std::string_view in_str, std::int64_t in_default_value = -1) const {
    return util_convert::instance().convert_to_long(in_str, in_default_value);
  }
  // The only overload that takes a single number, so an integer argument is turned into a float
  // first. That is exact for whole numbers up to 16777216; 16777217 already becomes 16777216.
  std::int64_t convert_to_long(float in_value) const { return util_convert::instance().convert_to_long(in_value); }

  float convert_to_float(const str_arr& in_str_arr, int in_index, float in_default_value = -1.0f) const {
    return util_convert::instance().convert_to_float(in_str_arr, in_index, in_default_value);
  }
  float convert_to_float(const obj_list& in_obj_list, int in_index, std::int64_t in_default_value = -1) const {
    return util_convert::instance().convert_to_float(in_obj_list, in_index, in_default_value);
  }
  float convert_to_float(std::string_view in_str, float in_default_value = -1.0f) const {
    return util_convert::instance().convert_to_float(in_str, in_default_value);
  }

  // The fallback has no preset value here, so each caller states its own, unlike convert_to_double
  // with its -1.0.
  decimal convert_to_decimal(std::string_view in_str, decimal in_default_value) const {
    return util_convert::instance().convert_to_decimal(in_str, in_default_value);
  }
  double convert_to_double(std::string_view in_str, double in_default_value = -1.0) const {
    return util_convert::instance().convert_to_double(in_str, in_default_value);
  }
  engine::color convert_to_color(std::int32_t in_value) const {
    return util_convert::instance().convert_to_color(in_value);
  }
  std::string convert_to_str(std::int32_t in_value) const { return util_convert::instance().convert_to_string(in_value); }

 private:
  // Private, so code outside the class cannot construct its own and goes through instance().
  util_mgr() = default;
};
