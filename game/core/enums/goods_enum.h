// Goods (currencies), the kinds of a change to an amount and how a
// subtraction below zero is handled.
#pragma once

#include <cstddef>

namespace ns_goods {

struct goods_enum {
  // 3 to 5 and 7 to 12 have no member name and are goods types all the same.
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
  // A subtraction that would end below zero: refused, allowed, or stopped at 0.
  enum class sub_type : int { FAIL_BELOW_0 = 0, ENABLE_BELOW_0 = 1, SET_0_BELOW_0 = 2 };
  // (So spelled.) Nothing reads it.
  enum class gold_exchagne_type : int { TYPE_1 = 0, TYPE_2 = 1 };

  // Whether the wallet keeps an amount of the type: every goods type but
  // NONE and CASH (CASH is bought with real money and never held).
  static constexpr bool is_save_enable_goods(int in_goods_type) {
    return in_goods_type >= 0 && in_goods_type < static_cast<int>(goods_type::END) &&
           in_goods_type != static_cast<int>(goods_type::CASH);
  }
};

// Keys of the wallet's table: equal when their values are equal, hashed as
// the value itself.
struct goods_type_comparer {
  std::size_t operator()(int in_goods_type) const { return static_cast<std::size_t>(in_goods_type); }
  bool operator()(int a, int b) const { return a == b; }
};

}  // namespace ns_goods
