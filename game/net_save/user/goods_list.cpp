/*
 * Holds the goods amounts and applies additions, subtractions and direct sets to them. The item
 * methods only change a number; the list methods find the item, change it, and then save through
 * user_info_mgr and announce the refresh to the goods front. For additions and subtractions the
 * caller decides whether that second half runs. While the error state is on, these changes are
 * refused, but reads still answer.
 */
#include "game/net_save/user/goods_list.h"

#include "game/core/game_info_mgr.h"
#include "game/core/goods/goods_questions.h"
#include "game/core/seam/seam.h"
#include "game/net_save/session/session.h"
#include "game/net_save/user/user_info_mgr.h"

namespace ns_user {

namespace {
bool is_error() { return game_info_mgr::instance().is_error(); }
ns_goods::goods_questions& goods_front() { return ns_seam::ask<ns_goods::goods_questions>(); }
using refresh = ns_goods::goods_enum::refresh_type;
}  // namespace

bool goods_item::add(std::int64_t in_value, const std::string& /*in_reason*/) {
  if (in_value <= 0 || is_error()) return false;
  value_ += in_value;
  return true;
}

bool goods_item::sub(std::int64_t in_value, const std::string& /*in_reason*/, bool in_is_force) {
  if (in_value <= 0 || is_error()) return false;
  const std::int64_t next = value_ - in_value;
  // Only a forced subtraction may go below zero: 5 minus 8 stores -3 and returns true when forced,
  // while unforced it returns false and the 5 stays.
  if (next < 0 && !in_is_force) return false;
  value_ = next;
  return true;
}

void goods_list::init() { init_items(); }

void goods_list::make_items() {
  items_ = std::make_unique<table>(ns_goods::goods_type_comparer(), ns_goods::goods_type_comparer());
}

// Builds a new table with every amount at 0, so pointers got from get_item() must not be kept
// across this call.
void goods_list::init_items() {
  make_items();
  for (int t = 0; t < goods_type::END; ++t)
    if (is_save_enable_goods(t)) items_->add(t, std::make_shared<goods_item>(t));
}

// Adds only the missing types, starting at 0, and leaves present amounts alone. False means there
// is no table at all.
bool goods_list::check_exception() {
  if (!items_) return false;
  for (int t = 0; t < goods_type::END; ++t)
    if (is_save_enable_goods(t) && !items_->get_item(t)) items_->add(t, std::make_shared<goods_item>(t));
  return true;
}

// Null for a type without an item, such as CASH. The table keeps ownership of the item.
goods_item* goods_list::get_item(int in_type) const { return items_ ? items_->get_item(in_type).get() : nullptr; }

bool goods_list::add_goods(int in_type, std::int64_t in_value, bool in_need_after_process,
                           const std::string& in_reason) {
  if (in_value <= 0 || is_error()) return false;
  goods_item* item = get_item(in_type);
  if (!item) return false;
  const bool ok = item->add(in_value, in_reason);
  // Without the after-process the new amount stays in memory only, so a caller making several
  // changes can save once at the end.
  if (ok && in_need_after_process) {
    user_info_mgr::instance().save(false, false);
    goods_front().dispatch_goods_refresh(in_type, refresh::ADD, false);
  }
  return ok;
}

bool goods_list::sub_goods(int in_type, std::int64_t in_value, bool in_need_after_process,
                           bool in_use_shortage_popup, const std::string& in_reason, bool in_is_force) {
  if (in_value <= 0 || is_error()) return false;
  goods_item* item = get_item(in_type);
  if (!item) return false;
  if (!item->sub(in_value, in_reason, in_is_force)) {
    // Only a real shortage gets here, since bad values, the error state and unknown types have
    // returned above. The popup is given the full price, not the missing part.
    if (in_use_shortage_popup)
      goods_front().show_shortage_popup(ns_reward::reward_enum::type::GOODS, in_type, in_value);
    return false;
  }
  if (in_need_after_process) {
    user_info_mgr::instance().save(false, false);
    goods_front().dispatch_goods_refresh(in_type, refresh::SUB, true);
  }
  // Runs for RUBY even when the after-process is turned off.
  if (in_type == goods_type::RUBY) {
    ns_network::session::instance().check_exception("goods_sub", nullptr, nullptr, false, false);
    goods_front().goods_sub(goods_type::RUBY, static_cast<int>(in_value), in_reason);
  }
  return true;
}

bool goods_list::set_goods(int in_type, std::int64_t in_value, const std::string& /*in_reason*/) {
  if (is_error()) return false;
  goods_item* item = get_item(in_type);
  // An unchanged amount also returns false, without a save or an event, so false does not always
  // mean a failure.
  if (!item || item->value() == in_value) return false;
  item->set_value(in_value);
  user_info_mgr::instance().save(false, false);
  goods_front().dispatch_goods_refresh(in_type, refresh::SET, false);
  return true;
}

bool goods_list::has_goods(int in_type, std::int64_t in_value) const {
  // Asking for 0 gives false even when the wallet is full.
  if (in_type == goods_type::NONE || in_value <= 0) return false;
  goods_item* item = get_item(in_type);
  return item && item->value() >= in_value;
}

std::int64_t goods_list::get_goods(int in_type) const {
  goods_item* item = get_item(in_type);
  // A type that is not held reads as 0, just like an empty one.
  return item ? item->value() : 0;
}

}  // namespace ns_user
