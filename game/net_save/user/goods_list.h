// The wallet: one signed 64-bit amount per goods type, except CASH.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/core/data_struct.h"
#include "game/core/enums/goods_enum.h"

namespace ns_user {

// Goods types (the goods enumeration of the economy): NONE -1, GOLD 0,
// RUBY 1, CASH 2, KEY_DUNGEON_DAY 6, PVP_COIN 13, END 14; 3 to 5 and 7 to 12
// are valid types without a member name.
namespace goods_type {
constexpr int NONE = -1;
constexpr int GOLD = 0;
constexpr int RUBY = 1;
constexpr int CASH = 2;
constexpr int KEY_DUNGEON_DAY = 6;
constexpr int PVP_COIN = 13;
constexpr int END = 14;
}  // namespace goods_type

// Refresh kinds of the goods refresh event.
namespace refresh_type {
constexpr int ADD = 0;
constexpr int SUB = 1;
constexpr int SET = 2;
}  // namespace refresh_type

// Whether the wallet holds the type: every type of 0..13 except CASH. After
// each change the wallet tells the goods front above it through the goods
// questions (game/core/goods/goods_questions.h).
inline bool is_save_enable_goods(int in_type) { return ns_goods::goods_enum::is_save_enable_goods(in_type); }

class goods_item {
 public:
  static constexpr const char* TAG = "ns_user.goods_item";
  goods_item() = default;
  explicit goods_item(int in_type) : goods_type_(in_type) {}

  void init() { value_ = 0; }
  bool check_exception() { return true; }
  bool add(std::int64_t in_value, const std::string& in_reason);
  bool sub(std::int64_t in_value, const std::string& in_reason, bool in_is_force);
  std::int64_t value() const { return value_; }
  void set_value(std::int64_t v) { value_ = v; }
  int goods_type() const { return goods_type_; }

 private:
  int goods_type_ = -1;
  std::int64_t value_ = 0;
};

class goods_list {
 public:
  static constexpr const char* TAG = "ns_user.goods_list";
  goods_list() { init(); }

  void init();
  void init_items();
  bool check_exception();
  goods_item* get_item(int in_type) const;
  bool add_goods(int in_type, std::int64_t in_value, bool in_need_after_process, const std::string& in_reason);
  bool sub_goods(int in_type, std::int64_t in_value, bool in_need_after_process, bool in_use_shortage_popup,
                 const std::string& in_reason, bool in_is_force);
  bool set_goods(int in_type, std::int64_t in_value, const std::string& in_reason);
  bool has_goods(int in_type, std::int64_t in_value) const;
  std::int64_t get_goods(int in_type) const;
  using table = data_struct<int, std::shared_ptr<goods_item>, ns_goods::goods_type_comparer, ns_goods::goods_type_comparer>;
  const table& items() const { return *items_; }

 private:
  void make_items();
  std::unique_ptr<table> items_;
};

}  // namespace ns_user
