// Goods (currencies) and the kinds of a change to an amount.
#pragma once

namespace ns_goods {

struct goods_enum {
  enum class goods_type : int {
    NONE = -1,
    GOLD = 0,
    RUBY = 1,
    CASH = 2,
    KEY_DUNGEON_DAY = 6,
    PVP_COIN = 13,
    END = 14,
  };
  enum class refresh_type : int { ADD = 0, SUB = 1, SET = 2 };
};

}  // namespace ns_goods
