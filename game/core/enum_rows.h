// Tables kept in the order of an enumeration: row i is the row of the member
// of value i, and there is one row for each member from 0 to END - 1, so the
// row of a member is found at its value. A table says which member each row
// is for (its `type`), and a static_assert on rows_follow_enum stops the
// build when a row is missing, doubled or out of place.
#pragma once

#include <array>
#include <cstddef>

template <class Row, std::size_t N>
constexpr bool rows_follow_enum(const std::array<Row, N>& in_rows) {
  using type = decltype(Row::type);
  if (N != static_cast<std::size_t>(type::END)) return false;
  for (std::size_t i = 0; i < N; ++i)
    if (static_cast<int>(in_rows[i].type) != static_cast<int>(i)) return false;
  return true;
}
