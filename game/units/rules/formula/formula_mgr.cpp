/*
 * Reads the balance row from JSON, converts its values and serves them by index. json_data keeps
 * the raw numbers by key; formula_data::load walks the key table, applies the percent or minute
 * conversion and files each value in the integer, float or decimal store. local_data builds that
 * record when the table is loaded, and formula_mgr reads it, answering 0 while there is no record.
 */
#include "game/units/rules/formula/formula_mgr.h"

#include <cmath>
#include <cstdio>

namespace ns_formula {

// Walks the key table rather than the row, so unknown keys are ignored. Nothing is cleared first:
// a second call overwrites the keys it finds and keeps the rest.
void json_data::from_json(const nlohmann::json& in_row) {
  for (const auto& row : formula_enum::key_table()) {
    auto it = in_row.find(row.key);
    if (it == in_row.end()) continue;
    if (row.stored_as == formula_enum::kind::INT) {
      // A value written as 5.0 is a float in JSON and is skipped for an integer key.
      if (it->is_number_integer()) {
        const auto v = it->get<std::int64_t>();
        // Out-of-range values such as 3000000000 are dropped instead of being cut to 32 bits.
        if (v >= INT32_MIN && v <= INT32_MAX) ints_[row.key] = static_cast<std::int32_t>(v);
      }
    } else if (it->is_number()) {
      // Decimal keys land here too, and whole numbers are accepted: 3 is kept as 3.0.
      floats_[row.key] = it->get<float>();
    }
  }
  if (auto it = in_row.find("of_s_s_2"); it != in_row.end() && it->is_number()) of_s_s_2 = it->get<float>();
  if (auto it = in_row.find("of_s_s_3"); it != in_row.end() && it->is_number()) of_s_s_3 = it->get<float>();
}

// Keys the row lacked stay absent, while the two separate fields are written even when they are 0.
nlohmann::json json_data::to_json() const {
  nlohmann::json out = nlohmann::json::object();
  for (const auto& [k, v] : ints_) out[k] = v;
  for (const auto& [k, v] : floats_) out[k] = v;
  out["of_s_s_2"] = of_s_s_2;
  out["of_s_s_3"] = of_s_s_3;
  return out;
}

std::int32_t json_data::get_int(const std::string& in_key) const {
  auto it = ints_.find(in_key);
  return it == ints_.end() ? 0 : it->second;
}

float json_data::get_float(const std::string& in_key) const {
  auto it = floats_.find(in_key);
  return it == floats_.end() ? 0.0f : it->second;
}

formula_data::formula_data()
    : items_int_(std::make_unique<table<std::int32_t>>(formula_index_comparer{}, formula_index_comparer{})),
      items_decimal_(std::make_unique<table<decimal>>(formula_index_comparer{}, formula_index_comparer{})),
      items_float_(std::make_unique<table<float>>(formula_index_comparer{}, formula_index_comparer{})) {}

decimal formula_data::to_decimal(float in_value) {
  char buf[32];
  // Seven digits hide the binary error of a float: 0.1f widens to 0.10000000149 but prints as 0.1.
  // Text that does not parse becomes zero.
  std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(in_value));
  return decimal::parse(buf).value_or(decimal());
}

bool formula_data::add_item_int(index in_index, std::int32_t in_value) {
  if (in_index == index::NONE || in_value < 0 || !items_int_) return false;
  return items_int_->add(in_index, in_value);
}

bool formula_data::add_item_float(index in_index, float in_value) {
  // Written as a negated comparison so that NaN is refused as well.
  if (in_index == index::NONE || !(in_value > 0.0f) || !items_float_) return false;
  return items_float_->add(in_index, in_value);
}

bool formula_data::add_item_decimal(index in_index, const decimal& in_value) {
  if (in_index == index::NONE || !(in_value > decimal()) || !items_decimal_) return false;
  return items_decimal_->add(in_index, in_value);
}

// Refused values do not stop the load or change its result; they are left out and later read as 0.
bool formula_data::load(const json_data* in_row) {
  if (!in_row) return false;
  for (const auto& row : formula_enum::key_table()) {
    switch (row.stored_as) {
      case formula_enum::kind::INT: {
        const std::int32_t v = in_row->get_int(row.key);
        if (row.convert == formula_enum::conversion::MINUTES) {
          // Computed in 64 bits so the range check sees the true product: 35791394 minutes fit as
          // 2147483640 seconds, one minute more does not and is left out.
          const std::int64_t s = convert_sec(v);
          if (s >= 0 && s <= INT32_MAX) add_item_int(row.idx, static_cast<std::int32_t>(s));
        } else {
          add_item_int(row.idx, v);
        }
        break;
      }
      case formula_enum::kind::FLOAT: {
        float v = in_row->get_float(row.key);
        if (row.convert == formula_enum::conversion::PERCENT) v = convert_prob(v);
        add_item_float(row.idx, v);
        break;
      }
      case formula_enum::kind::DECIMAL: {
        float v = in_row->get_float(row.key);
        // Scaled while still a float; to_decimal then rounds away the error of multiplying by
        // 0.01f.
        if (row.convert == formula_enum::conversion::PERCENT) v = convert_ratio(v);
        if (v > 0.0f) add_item_decimal(row.idx, to_decimal(v));
        break;
      }
    }
  }
  return true;
}

std::int32_t formula_data::get_value_int(index in_index) const {
  if (in_index == index::NONE || !items_int_) return 0;
  return items_int_->get_item(in_index);
}

decimal formula_data::get_value_decimal(index in_index) const {
  if (in_index == index::NONE || !items_decimal_) return decimal();
  return items_decimal_->get_item(in_index);
}

float formula_data::get_value_float(index in_index) const {
  if (in_index == index::NONE || !items_float_) return 0.0f;
  return items_float_->get_item(in_index);
}

// An integer constant stored as 0 comes back empty, just like one that is missing.
obj formula_data::get_obj(index in_index) const {
  if (const std::int32_t i = get_value_int(in_index); i > 0) return obj(i);
  if (const decimal d = get_value_decimal(in_index); d > decimal()) return obj(d);
  if (const float f = get_value_float(in_index); f > 0.0f) return obj(f);
  return obj();
}

local_data& local_data::instance() {
  static local_data inst;
  return inst;
}

local_data::data_ptr local_data::make_data(const json_data& in_data) {
  auto d = std::make_shared<formula_data>();
  // The result can be ignored, since load fails just for a null row.
  d->load(&in_data);
  return d;
}

formula_mgr& formula_mgr::instance() {
  static formula_mgr inst;
  return inst;
}

std::int32_t formula_mgr::get_value_int(formula_enum::index in_index) const {
  // The local shared pointer keeps the record alive until the value has been read.
  auto d = get_data();
  return d ? d->get_value_int(in_index) : 0;
}

decimal formula_mgr::get_value_decimal(formula_enum::index in_index) const {
  auto d = get_data();
  return d ? d->get_value_decimal(in_index) : decimal();
}

float formula_mgr::get_value_float(formula_enum::index in_index) const {
  auto d = get_data();
  return d ? d->get_value_float(in_index) : 0.0f;
}

}  // namespace ns_formula

CM_REGISTER_LOCAL_DATA(ns_formula::local_data)
