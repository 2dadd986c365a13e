// Levels from total experience over a level table: rows of (level, total
// experience at which the level begins) kept by file position, in ascending
// order. A level curve is built once from a loaded table and answers without
// allocating; positions that held no row stay gaps. The creature, skill and
// trainer level tables ("data_pet_lv", "data_skill_lv", "data_trainer_lv")
// share the row types and the table store below.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <algorithm>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/core/data_struct.h"
#include "game/core/json/json_helper.h"
#include "game/core/json/local_data_abstract.h"
#include "game/core/value_records.h"

namespace level_table {

// What to do with experience past the last row's total.
enum class past_last_row { no_level, last_level };

class level_curve {
 public:
  struct row {
    int lv = -1;
    int exp = -1;
  };

  // From the rows of a loaded table (row type with lv() and exp()).
  template <class ROW>
  void build(const data_struct<int, std::shared_ptr<ROW>>* in_rows) {
    rows_.clear();
    last_ = -1;
    if (!in_rows) return;
    for (int pos : in_rows->index_list()) {
      const ROW* r = in_rows->get_item(pos).get();
      if (!r || pos < 0) continue;
      if (static_cast<std::size_t>(pos) >= rows_.size()) rows_.resize(static_cast<std::size_t>(pos) + 1);
      rows_[static_cast<std::size_t>(pos)] = row{r->lv(), r->exp()};
      last_ = std::max(last_, pos);
    }
  }
  void clear() {
    rows_.clear();
    last_ = -1;
  }
  bool empty() const { return last_ < 0; }

  // The walk by position: exp equal to a row's total is that row's level
  // (next total from the following position); exp below a row's total is
  // the previous position's level (none without a previous row). Experience
  // past the last row has no level, or with last_level is the last row's
  // level with no next total.
  std::optional<level_data> make_level_data(std::int64_t in_exp, past_last_row in_past = past_last_row::no_level) const {
    if (in_exp < 0 || empty()) return std::nullopt;
    for (int pos = 0; pos <= last_; ++pos) {
      const row* r = at(pos);
      if (!r) continue;
      if (in_exp == r->exp) return make_level_data_internal(r, at(pos + 1), in_exp);
      if (in_exp < r->exp) return make_level_data_internal(at(pos - 1), r, in_exp);
    }
    if (in_past == past_last_row::last_level) {
      const row* last = at(last_);
      if (last && in_exp > last->exp) return make_level_data_internal(last, nullptr, in_exp);
    }
    return std::nullopt;
  }

  // The level alone of make_level_data's answer (0 for none), by the same
  // walk without building the record: the level look-up of every clash.
  int get_lv(std::int64_t in_exp, past_last_row in_past = past_last_row::no_level) const {
    if (in_exp < 0 || empty()) return 0;
    for (int pos = 0; pos <= last_; ++pos) {
      const row* r = at(pos);
      if (!r) continue;
      if (in_exp == r->exp) return r->lv;
      if (in_exp < r->exp) {
        const row* prev = at(pos - 1);
        return prev && in_exp >= prev->exp ? prev->lv : 0;
      }
    }
    if (in_past == past_last_row::last_level) {
      const row* last = at(last_);
      if (last && in_exp > last->exp) return last->lv;
    }
    return 0;
  }

  // The level record of (row, next row, exp): none without a row or when
  // exp is below the row's total; next total 0 without a next row.
  static std::optional<level_data> make_level_data_internal(const row* in_row, const row* in_next, std::int64_t in_exp) {
    if (!in_row || in_exp < in_row->exp) return std::nullopt;
    std::int64_t next = in_next ? in_next->exp : 0;
    if (next < 0) next = 0;
    return level_data(in_row->lv, next, in_row->exp, in_exp);
  }

  // The total of the first row, by position, of that level; 0 for a level
  // of 0 or less or one the table lacks.
  int get_exp_need(int in_lv) const {
    if (in_lv <= 0) return 0;
    for (int pos = 0; pos <= last_; ++pos)
      if (const row* r = at(pos); r && r->lv == in_lv) return r->exp;
    return 0;
  }

  // The level of the last row; 0 for an empty table.
  int lv_max() const {
    const row* r = at(last_);
    return r ? r->lv : 0;
  }

 private:
  const row* at(int in_pos) const {
    if (in_pos < 0 || in_pos > last_) return nullptr;
    const auto& r = rows_[static_cast<std::size_t>(in_pos)];
    return r ? &*r : nullptr;
  }

  // By position; a position without a row is empty.
  std::vector<std::optional<row>> rows_;
  int last_ = -1;
};

// One row of a level table as read: "l" the level, "e" the total experience
// at which it begins.
class json_row {
 public:
  int l = -1;
  int e = -1;
  void from_json(const nlohmann::json& in_row) {
    read_row_field(in_row, "l", l);
    read_row_field(in_row, "e", e);
  }
  nlohmann::json to_json() const { return nlohmann::json{{"l", l}, {"e", e}}; }
};

// One loaded row of a level table.
class level_row {
 public:
  bool load(const json_row* in_row) {
    if (!in_row) return false;
    lv_ = in_row->l;
    exp_ = in_row->e;
    return true;
  }
  int lv() const { return lv_; }
  int exp() const { return exp_; }

 private:
  int lv_ = -1;
  int exp_ = -1;
};

// A level table: its rows of `ROW` (a level_row) and the curve built from
// them once they are loaded.
template <class ROW>
class local_data_levels : public local_json_data::local_data_abstract<ROW, json_row> {
  using base = local_json_data::local_data_abstract<ROW, json_row>;

 public:
  // The level curve of the loaded rows.
  const level_curve& curve() const { return curve_; }
  void dispose() override {
    base::dispose();
    curve_.clear();
  }

 protected:
  using base::base;
  typename base::data_ptr make_data(const json_row& in_data) override {
    auto d = std::make_shared<ROW>();
    d->load(&in_data);
    return d;
  }
  bool load_complete() override {
    curve_.build(this->data());
    return true;
  }

 private:
  level_curve curve_;
};

}  // namespace level_table
