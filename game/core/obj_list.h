// The argument list: an ordered list of dynamically typed values that
// callbacks, deferred calls, events and popups pass along. An element is empty
// or holds a truth value, a 32-bit or 64-bit integer, an enumeration value
// (kept with its enumeration type), a float, a double, a decimal, a 2D or 3D
// vector, a text, or a reference to any object.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/math.h"
#include "game/core/decimal.h"

// An enumeration value together with its enumeration type.
struct enum_value {
  std::int32_t value = 0;
  std::type_index type = typeid(void);

  template <class E>
  static enum_value of(E e) {
    return {static_cast<std::int32_t>(e), typeid(E)};
  }
  bool operator==(const enum_value&) const = default;
};

// A reference to any object: whatever the sender put in (a shared pointer,
// an engine handle, a record). Readers take it back as exactly that type.
struct obj_ref {
  std::any value;
};

class obj {
 public:
  using storage = std::variant<std::monostate, bool, std::int32_t, enum_value, std::int64_t, float, double, decimal,
                               engine::vec2, engine::vec3, std::string, obj_ref>;

  obj() = default;
  obj(std::nullptr_t) {}
  obj(bool v) : v_(v) {}
  obj(std::int32_t v) : v_(v) {}
  obj(std::int64_t v) : v_(v) {}
  obj(float v) : v_(v) {}
  obj(double v) : v_(v) {}
  obj(decimal v) : v_(v) {}
  obj(engine::vec2 v) : v_(v) {}
  obj(engine::vec3 v) : v_(v) {}
  obj(std::string v) : v_(std::move(v)) {}
  obj(const char* v) : v_(std::string(v ? v : "")) {}
  obj(enum_value v) : v_(v) {}
  template <class E, std::enable_if_t<std::is_enum_v<E>, int> = 0>
  obj(E e) : v_(enum_value::of(e)) {}
  // Any other object is held as a reference (shared pointers, handles,
  // callbacks, records).
  template <class T, std::enable_if_t<!std::is_enum_v<std::decay_t<T>> && !std::is_arithmetic_v<std::decay_t<T>> &&
                                          !std::is_same_v<std::decay_t<T>, obj> &&
                                          !std::is_convertible_v<T, std::string> &&
                                          !std::is_same_v<std::decay_t<T>, decimal> &&
                                          !std::is_same_v<std::decay_t<T>, engine::vec2> &&
                                          !std::is_same_v<std::decay_t<T>, engine::vec3> &&
                                          !std::is_same_v<std::decay_t<T>, enum_value> &&
                                          !std::is_same_v<std::decay_t<T>, obj_ref>,
                                      int> = 0>
  obj(T&& o) : v_(obj_ref{std::any(std::forward<T>(o))}) {}
  obj(obj_ref r) : v_(std::move(r)) {}

  bool is_empty() const { return std::holds_alternative<std::monostate>(v_); }
  const storage& value() const { return v_; }

 private:
  storage v_;
};

// A fixed array of values (what senders build), and the argument list itself:
// shared, and null when there are no arguments.
using obj_arr = std::vector<obj>;
using obj_list = std::shared_ptr<obj_arr>;
