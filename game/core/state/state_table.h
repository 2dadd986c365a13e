// The table of a state machine: one row for each state type, with the name
// the event trace reports for it and the maker of its state, kept in the
// order of the type's enumeration (row i is the type of value i, and there is
// a row for each value from 0 to END - 1). A new state is then one member of
// the enumeration and one row, and a row missing, added twice or out of place
// stops the build at the table's static_assert instead of shifting the names
// of the trace:
//
//   constexpr auto states = make_state_table<scene_login, state_type>({
//       {state_type::ACCOUNT_MAKE, "ACCOUNT_MAKE", make_state_of<state_account_make>},
//       {state_type::BASIC_INFO_GET, "BASIC_INFO_GET", make_state_of<state_basic_info_get>},
//       ...
//   });
//   static_assert(states.follows_enum(), "one row for each state type, in the enumeration's order");
//
//   helper.set_trace("login", [](int t) { return states.name(t); });
//   states.add_to(helper);
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <type_traits>

#include "game/core/enum_rows.h"
#include "game/core/state/state.h"

template <class Owner, class Type>
struct state_row {
  Type type;
  // The state's name in the event trace ("TURN_MY").
  const char* name;
  // A new state of the row's class.
  std::unique_ptr<state<Owner>> (*make)();
};

namespace state_table_detail {
template <class Owner>
Owner* owner_of(const state<Owner>*);
}  // namespace state_table_detail

// The owner of a state class: the T of the state<T> it derives from.
template <class S>
using state_owner_of =
    std::remove_pointer_t<decltype(state_table_detail::owner_of(static_cast<const S*>(nullptr)))>;

// The maker of a row: a new S.
template <class S>
std::unique_ptr<state<state_owner_of<S>>> make_state_of() {
  return std::make_unique<S>();
}

template <class Owner, class Type, std::size_t N>
struct state_table {
  std::array<state_row<Owner, Type>, N> rows;

  // One row for each type from 0 to END - 1, in that order, each with a
  // name and a maker. The makers are checked when this runs in the program:
  // with the sanitizers on, the compiler does not take a comparison of a
  // function's address as a constant, so a static_assert checks the names
  // and the order (a row without a maker makes no state).
  constexpr bool follows_enum() const {
    if (!rows_follow_enum(rows)) return false;
    for (const auto& r : rows) {
      if (!r.name || !*r.name) return false;
      if (!std::is_constant_evaluated() && !r.make) return false;
    }
    return true;
  }

  // The trace name of a type; empty for a value without a row.
  constexpr const char* name(int in_type) const { return has(in_type) ? rows[in_type].name : ""; }

  // A new state of that type; none for a value without a row.
  std::unique_ptr<state<Owner>> make(int in_type) const {
    return has(in_type) && rows[in_type].make ? rows[in_type].make() : nullptr;
  }

  // A new state of every row, registered under its type, in the table's order.
  void add_to(state_helper<Owner>& in_helper) const {
    for (const auto& r : rows)
      if (r.make) in_helper.add_state(static_cast<int>(r.type), r.make());
  }

  static constexpr bool has(int in_type) { return in_type >= 0 && static_cast<std::size_t>(in_type) < N; }
};

template <class Owner, class Type, std::size_t N>
constexpr state_table<Owner, Type, N> make_state_table(const state_row<Owner, Type> (&in_rows)[N]) {
  state_table<Owner, Type, N> t{};
  for (std::size_t i = 0; i < N; ++i) t.rows[i] = in_rows[i];
  return t;
}
