// The shop manager: catalogue lookups, purchase limits, the shop levels of
// the levelled categories, the shop's refresh event and texts, and the buy
// flow (buying, delivery, the buy and shortage notices). Each kind of
// operation sits in a stateless object made with the manager; the
// manager's operations forward to them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/sprite.h"
#include "game/core/event/event.h"
#include "game/core/obj_list.h"
#include "game/core/reward/reward_data.h"
#include "game/core/reward/reward_data_list.h"
#include "game/economy/shop/shop_data.h"

namespace ns_shop {

using row_ptr = std::shared_ptr<shop_data>;
using reward_list_ptr = std::shared_ptr<ns_reward::reward_data_list>;

// Buying and delivering a product.
class util_buy {
 public:
  static constexpr const char* TAG = "ns_shop.util_buy";

  // With need_show_confirm the confirmation popup (false, nothing shown, at
  // the purchase limit); otherwise the purchase step. A missing row is an
  // error toast.
  bool buy(shop_enum::index in_index, bool in_need_show_confirm, bool in_need_popup) const;
  // The confirmation popup's confirm: [row, need_popup].
  void onBuy(const obj_list& in_args) const;
  // The row's price; the count plays no part. -1 for no row.
  int calc_cost(const shop_data* in_row, int in_buy_count) const;
  bool show_buy_notice(const reward_list_ptr& in_list) const;
  bool show_buy_notice(const ns_reward::reward_data* in_reward) const;
  // "Buy {0} first." as an error toast.
  bool show_buy_first_error_notice(const std::string& in_name) const;
  // Delivers what was bought: by mail for the mailed products, else granted
  // at once; the purchase is counted and a risen shop level announced.
  // False, with nothing delivered or counted, without a row or list.
  bool take_reward(const row_ptr& in_row, const ns_reward::reward_data* in_reward, int in_buy_count,
                   const std::string& in_reason, bool& out_is_msg_box) const;
  bool take_reward(const row_ptr& in_row, const reward_list_ptr& in_list, int in_buy_count,
                   const std::string& in_reason, bool& out_is_msg_box) const;

 private:
  bool buy_confirm(const row_ptr& in_row, bool in_need_popup) const;
  bool buy_internal(const row_ptr& in_row, bool in_need_popup) const;
  bool check_have_prev_item(const reward_list_ptr& in_list) const;
};

// What a product gives and shows. The catalogue carries no product names,
// pictures or reward lists of its own, so every answer is empty.
class util_info {
 public:
  static constexpr const char* TAG = "ns_shop.util_info";
  reward_list_ptr make_reward_list(const shop_data* in_row) const;
  bool has_goods(const shop_data* in_row) const;
  std::shared_ptr<ns_reward::reward_data> convert_to_reward_data(const shop_data* in_row, bool in_is_make_sub_index) const;
  std::shared_ptr<engine::sprite> get_sprite(shop_enum::index in_index) const;
  int get_have_count(shop_enum::index in_index) const;
  std::string str_name(shop_enum::index in_index) const;
};

// The "not enough goods" toast of the shop.
class util_shortage {
 public:
  static constexpr const char* TAG = "ns_shop.util_shortage";
  // GOLD, RUBY and PVP_COIN; any other goods type shows nothing (false).
  bool show_goods_shortage_popup(int in_goods_type, std::int64_t in_need_value) const;
  // The shop pages a shortage could lead to; none exists.
  void show_shop_gold(const obj_list&) const {}
  void show_shop_star_stone(const obj_list&) const {}
  void show_shop_special(const obj_list&) const {}
  void show_shop_item(const obj_list&) const {}
  void show_shop_mileage(const obj_list&) const {}
  void show_shop_event(const obj_list&) const {}
};

class util_sub_index {
 public:
  static constexpr const char* TAG = "ns_shop.util_sub_index";
  int find_sub_index(shop_enum::index /*in_index*/) const { return -1; }
};

class util_shop_lv {
 public:
  static constexpr const char* TAG = "ns_shop.util_shop_lv";
  bool use_lv(shop_enum::category in_category) const;
  // The first level whose products are not all bought out; 0 without
  // level-1 products, at most 20.
  int calc_shop_lv(shop_enum::category in_category) const;
  int calc_shop_lv_max(shop_enum::category in_category) const;
  bool show_levelup_popup() const;
};

class shop_mgr {
 public:
  static constexpr const char* TAG = "ns_shop.shop_mgr";
  static shop_mgr& instance();

  // (product key; -1 for every product), one frame after the request.
  ns_event::event<int> refresh;
  ns_event::event<> time_update;

  // --- catalogue ----------------------------------------------------------------------
  row_ptr get_data(shop_enum::index in_index) const;
  bool is_buy_count_limit(shop_enum::index in_index) const;
  bool is_buy_count_limit(const shop_data* in_row) const;
  std::string str_catetory(shop_enum::category in_category) const;
  // Whether a purchase is delivered by mail.
  bool is_reward_msg_box(const shop_data* in_row) const;
  bool is_reward_msg_box(shop_enum::category in_category, shop_enum::index in_index) const;
  int make_sub_index(shop_enum::index in_index) const;
  int find_sub_index(shop_enum::index in_index) const { return util_sub_index_ ? util_sub_index_->find_sub_index(in_index) : -1; }

  // --- shop levels --------------------------------------------------------------------
  bool use_lv(shop_enum::category in_category) const { return util_shop_lv_ && util_shop_lv_->use_lv(in_category); }
  int calc_shop_lv(shop_enum::category in_category) const {
    return util_shop_lv_ ? util_shop_lv_->calc_shop_lv(in_category) : -1;
  }
  int calc_shop_lv_max(shop_enum::category in_category) const {
    return util_shop_lv_ ? util_shop_lv_->calc_shop_lv_max(in_category) : -1;
  }
  bool show_levelup_popup() const { return util_shop_lv_ && util_shop_lv_->show_levelup_popup(); }

  // --- events -------------------------------------------------------------------------
  bool dispatch_refresh(int in_index);
  bool dispatch_time_update() { return time_update.raise(); }

  // --- buying (util_buy) -------------------------------------------------------------------
  bool buy(shop_enum::index in_index, bool in_need_show_confirm, bool in_need_popup) const {
    return util_buy_ && util_buy_->buy(in_index, in_need_show_confirm, in_need_popup);
  }
  int calc_cost(const shop_data* in_row, int in_buy_count) const {
    return util_buy_ ? util_buy_->calc_cost(in_row, in_buy_count) : -1;
  }
  bool show_buy_notice(const reward_list_ptr& in_list) const { return util_buy_ && util_buy_->show_buy_notice(in_list); }
  bool show_buy_notice(const ns_reward::reward_data* in_reward) const {
    return util_buy_ && util_buy_->show_buy_notice(in_reward);
  }
  bool show_buy_first_error_notice(const std::string& in_name) const {
    return util_buy_ && util_buy_->show_buy_first_error_notice(in_name);
  }
  bool take_reward(const row_ptr& in_row, const ns_reward::reward_data* in_reward, int in_buy_count,
                   const std::string& in_reason, bool& out_is_msg_box) const {
    return util_buy_ && util_buy_->take_reward(in_row, in_reward, in_buy_count, in_reason, out_is_msg_box);
  }
  bool take_reward(const row_ptr& in_row, const reward_list_ptr& in_list, int in_buy_count,
                   const std::string& in_reason, bool& out_is_msg_box) const {
    return util_buy_ && util_buy_->take_reward(in_row, in_list, in_buy_count, in_reason, out_is_msg_box);
  }
  bool show_select_buy(shop_enum::index /*in_index*/, int /*in_count_max*/) const { return false; }

  // --- product information (util_info) ---------------------------------------------------
  reward_list_ptr make_reward_list(const shop_data* in_row) const {
    return util_info_ ? util_info_->make_reward_list(in_row) : nullptr;
  }
  bool has_goods(const shop_data* in_row) const { return util_info_ && util_info_->has_goods(in_row); }
  std::shared_ptr<ns_reward::reward_data> convert_to_reward_data(const shop_data* in_row,
                                                                 bool in_is_make_sub_index) const {
    return util_info_ ? util_info_->convert_to_reward_data(in_row, in_is_make_sub_index) : nullptr;
  }
  std::shared_ptr<engine::sprite> get_sprite(shop_enum::index in_index) const {
    return util_info_ ? util_info_->get_sprite(in_index) : nullptr;
  }
  int get_have_count(shop_enum::index in_index) const { return util_info_ ? util_info_->get_have_count(in_index) : -1; }
  std::string str_name(shop_enum::index in_index) const { return util_info_ ? util_info_->str_name(in_index) : ""; }

  // --- shortage (util_shortage) -----------------------------------------------------------
  bool show_goods_shortage_popup(int in_goods_type, std::int64_t in_need_value) const {
    return util_shortage_ && util_shortage_->show_goods_shortage_popup(in_goods_type, in_need_value);
  }

  util_buy* get_util_buy() const { return util_buy_.get(); }

 private:
  shop_mgr();
  void onDispatchRefresh(const obj_list& in_args);

  std::unique_ptr<util_buy> util_buy_;
  std::unique_ptr<util_shortage> util_shortage_;
  std::unique_ptr<util_info> util_info_;
  std::unique_ptr<util_sub_index> util_sub_index_;
  std::unique_ptr<util_shop_lv> util_shop_lv_;
};

}  // namespace ns_shop
