// The shop's catalogue: its enumerations, the rows of "data_shop" and the
// table that holds them. A row sells one product (an amount of one reward)
// for a price in one goods type; rows of the levelled categories belong to
// a shop level.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "game/core/json/local_data_abstract.h"

namespace ns_shop {

struct shop_enum {
  enum class category : int {
    NONE = -1,
    CN_SHOP = 0,
    PVP_SHOP = 1,
    TOKEN_SHOP = 2,
    FISHING_SHOP = 3,
    TOKEN_ORDEAL_SHOP = 4,
    TOKEN_DAY100_SHOP = 5,
    FISHING_EVENT = 6,
    FISHING_EVENT_SHOP = 7,
    TOKEN_COLLAB_SHOP = 8,
    RUBY_SHOP = 9,
    END = 10,
  };
  // The product keys 0 to 324. The catalogue's rows name the products; the
  // four potions below are the only keys with behaviour of their own (they
  // are delivered by mail whatever their category).
  enum class index : int {
    NONE = -1,
    SKIP_POTION_PVP = 140,
    EXP_POTION_PVP = 141,
    SKIP_POTION_CN_HARD = 142,
    EXP_POTION_CN_HARD = 143,
    END = 325,
  };
  static constexpr int TOKEN_EQUIPMENT_STONE_COUNT_MAX = 1000000;
  // The highest shop level a levelled category reaches.
  static constexpr int SHOP_LV_MAX = 20;
};

struct shop_index_comparer {
  bool operator()(shop_enum::index a, shop_enum::index b) const { return a == b; }
  std::size_t operator()(shop_enum::index a) const { return static_cast<std::size_t>(static_cast<int>(a)); }
};

// One row of "data_shop" as written; every field -1 when absent.
class json_data {
 public:
  int i = -1;
  int ct = -1;
  int g_t = -1;
  int c = -1;
  int r_t = -1;
  int r_i = -1;
  std::int64_t v = -1;
  int b_c = -1;
  int p_b_i = -1;
  int lv = -1;
  void from_json(const nlohmann::json& in_row);
  nlohmann::json to_json() const;
};

class shop_data {
 public:
  static constexpr const char* TAG = "ns_shop.shop_data";
  explicit shop_data(const json_data& in_row);

  shop_enum::index index() const { return index_; }
  shop_enum::category category() const { return category_; }
  int goods_type() const { return goods_type_; }
  int cost() const { return cost_; }
  int reward_type() const { return reward_type_; }
  int reward_index() const { return reward_index_; }
  int value() const { return value_; }
  // 0 or below: no limit.
  int buy_count_limit() const { return buy_count_limit_; }
  shop_enum::index prev_buy_index() const { return prev_buy_index_; }
  int lv() const { return lv_; }
  // The amount bought as the player's number text.
  std::string str_value() const;

 private:
  shop_enum::index index_;
  shop_enum::category category_;
  int goods_type_;
  int cost_;
  int reward_type_;
  int reward_index_;
  int value_;
  int buy_count_limit_;
  shop_enum::index prev_buy_index_;
  int lv_;
};

// "data_shop": one row per product, keyed by its position in the file. The
// shop finds a product's row at the position of its key, so the file lists
// product n at position n.
class local_data : public local_json_data::local_data_abstract<shop_data, json_data> {
 public:
  static local_data& instance();
  const char* TAG() const override { return "ns_shop.local_data"; }

 protected:
  data_ptr make_data(const json_data& in_row) override { return std::make_shared<shop_data>(in_row); }

 private:
  local_data() : local_data_abstract("data_shop") {}
};

}  // namespace ns_shop
