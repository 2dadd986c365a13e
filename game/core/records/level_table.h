// Levels from total experience over a level table: rows of (level, total
// experience at which the level begins) kept by file position, in ascending
// order. Shared by every table of that shape.
#pragma once

#include <cstdint>
#include <optional>

#include "game/core/data_struct.h"
#include "game/core/records.h"

namespace level_table {

// What to do with experience past the last row's total.
enum class past_last_row { no_level, last_level };

// The level record of (row, next row, exp): none without a row or when exp
// is below the row's total; the next total is 0 without a next row.
template <class ROW>
std::optional<level_data> make_level_data_internal(const ROW* in_row, const ROW* in_next, std::int64_t in_exp) {
  if (!in_row || in_exp < in_row->exp()) return std::nullopt;
  std::int64_t next = in_next ? in_next->exp() : 0;
  if (next < 0) next = 0;
  return level_data(in_row->lv(), next, in_row->exp(), in_exp);
}

// The walk by position: exp equal to a row's total is that row's level; exp
// below a row's total is the previous position's level (none when there is
// no previous row). Experience past the last row has no level, or with
// last_level is the last row's level with no next total.
template <class ROW>
std::optional<level_data> make_level_data(const data_struct<int, std::shared_ptr<ROW>>* in_rows, std::int64_t in_exp,
                                          past_last_row in_past = past_last_row::no_level) {
  if (in_exp < 0 || !in_rows || in_rows->count() == 0) return std::nullopt;
  for (int pos : in_rows->index_list()) {
    const ROW* row = in_rows->get_item(pos).get();
    if (!row) continue;
    if (in_exp == row->exp()) return make_level_data_internal(row, in_rows->get_item(pos + 1).get(), in_exp);
    if (in_exp < row->exp()) return make_level_data_internal(in_rows->get_item(pos - 1).get(), row, in_exp);
  }
  if (in_past == past_last_row::last_level) {
    const ROW* last = in_rows->get_item(in_rows->index_list().back()).get();
    if (last && in_exp > last->exp()) return make_level_data_internal<ROW>(last, nullptr, in_exp);
  }
  return std::nullopt;
}

// The total of the first row, by position, of that level; 0 for a level of 0
// or less or one the table lacks.
template <class ROW>
std::int64_t get_exp_need(const data_struct<int, std::shared_ptr<ROW>>* in_rows, int in_lv) {
  if (in_lv <= 0 || !in_rows) return 0;
  for (int pos : in_rows->index_list()) {
    const ROW* row = in_rows->get_item(pos).get();
    if (row && row->lv() == in_lv) return row->exp();
  }
  return 0;
}

}  // namespace level_table
