/*
 * Carries a shop row from JSON into the plain json_data and from there into the typed shop_data,
 * and holds the single table of these rows.
 */
#include "game/economy/shop/shop_data.h"

#include "game/core/json/json_helper.h"
#include "game/core/util_mgr.h"

namespace ns_shop {

void json_data::from_json(const nlohmann::json& in_row) {
  read_row_field(in_row, "i", i);
  read_row_field(in_row, "ct", ct);
  read_row_field(in_row, "g_t", g_t);
  read_row_field(in_row, "c", c);
  read_row_field(in_row, "r_t", r_t);
  read_row_field(in_row, "r_i", r_i);
  read_row_field(in_row, "v", v);
  read_row_field(in_row, "b_c", b_c);
  read_row_field(in_row, "p_b_i", p_b_i);
  read_row_field(in_row, "lv", lv);
}

nlohmann::json json_data::to_json() const {
  return {{"i", i},     {"ct", ct},   {"g_t", g_t}, {"c", c},         {"r_t", r_t},
          {"r_i", r_i}, {"v", v},     {"b_c", b_c}, {"p_b_i", p_b_i}, {"lv", lv}};
}

// The casts check no range: an absent index, category or previous product stays -1 and so becomes
// NONE. The amount is 64 bits wide in the row but kept as an int, so a row's "v" must not exceed
// 2147483647.
shop_data::shop_data(const json_data& in_row)
    : index_(static_cast<shop_enum::index>(in_row.i)),
      category_(static_cast<shop_enum::category>(in_row.ct)),
      goods_type_(in_row.g_t),
      cost_(in_row.c),
      reward_type_(in_row.r_t),
      reward_index_(in_row.r_i),
      value_(static_cast<int>(in_row.v)),
      buy_count_limit_(in_row.b_c),
      prev_buy_index_(static_cast<shop_enum::index>(in_row.p_b_i)),
      lv_(in_row.lv) {}

std::string shop_data::str_value() const { return util_mgr::instance().str_num(value_); }

local_data& local_data::instance() {
  static local_data inst;
  return inst;
}

}  // namespace ns_shop

CM_REGISTER_LOCAL_DATA(ns_shop::local_data)
