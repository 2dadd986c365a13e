// The purchase catalogue: what a product screen or the purchase service asks
// of a product (titles, price and bonus texts, whether it is on sale and may
// still be bought), the purchase counts the server reports, and what follows
// a completed purchase. Goods bought arrive by mail from the server: nothing
// is granted on the device.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "game/core/data_struct.h"
#include "game/core/event/event.h"
#include "game/core/obj_list.h"
#include "game/economy/iap/iap_enum.h"
#include "game/economy/iap/local_iap_data.h"

namespace ns_cooltime {
class cooltime_abstract;
}

namespace ns_iap {

using iap_ptr = std::shared_ptr<iap_data>;

// How often the player bought one product, as the server counts it.
class iap_info {
 public:
  iap_info(std::string in_product_id, int in_buy_count)
      : product_id_(std::move(in_product_id)), buy_count_(in_buy_count) {}
  const std::string& product_id() const { return product_id_; }
  int buy_count() const { return buy_count_; }
  void set_buy_count(int v) { buy_count_ = v; }

 private:
  std::string product_id_;
  int buy_count_ = 0;
};

// The purchase counts by product id, in the order they arrived; not saved.
class iap_info_mgr {
 public:
  static constexpr const char* TAG = "ns_iap.iap_info_mgr";
  static iap_info_mgr& instance();

  void init();
  void reset();
  // A count of 0 or more for a product id of the catalogue; a present id's
  // record is replaced in its place.
  bool add_item(const std::string& in_product_id, int in_count);
  std::shared_ptr<iap_info> get_item(const std::string& in_product_id) const;
  // One purchase more (a record of 1 for a catalogue product without one).
  bool add_buy_count(const std::string& in_product_id);
  int get_buy_count(const std::string& in_product_id) const;
  bool is_purchased(const std::string& in_product_id) const { return get_buy_count(in_product_id) > 0; }
  bool is_purchased(const iap_data* in_data) const { return in_data && is_purchased(in_data->product_id()); }
  // The product at that row position.
  bool is_purchased(int in_index) const;
  std::vector<std::string> index_list() const;

 private:
  iap_info_mgr() { init(); }
  std::unique_ptr<data_struct<std::string, std::shared_ptr<iap_info>>> items_;
};

class util_buy {
 public:
  static constexpr const char* TAG = "ns_iap.util_buy";
  enum class result : int { OK = 0, FAIL_UNKNOWN = 1, FAIL_BUY_ALREADY = 2 };

  bool buy_complete(const std::string& in_product_id) const;
  // The result popup (goods come by mail), the count, the tier, the package
  // state, a save and the buy_succ event; false without a product.
  bool buy_complete(const iap_ptr& in_data) const;
  // The product's rewards for the result popup: a RUBY product's ruby at
  // its first-purchase value.
  std::shared_ptr<ns_reward::reward_data_list> make_reward_data_list(const iap_data* in_data) const;
  bool is_purchase_enable(int in_index, bool in_is_after_click, bool in_need_notice) const;
  bool is_purchase_enable(const iap_data* in_data, bool in_is_after_click, bool in_need_notice) const;
  bool is_buy_count_ok(const iap_data* in_data) const;
  bool is_purchase_enable_free(iap_enum::category in_category) const;
  bool is_purchase_enable_free_all() const;
  bool show_fail_msg(result in_result, int in_team_lv_limit) const;
  bool set_fail_enable(result in_result, bool in_need_notice, int in_team_lv_limit) const;
  bool show_buy_succ_popup(const std::string& in_title) const;
};

class util_purchase_tier {
 public:
  static constexpr const char* TAG = "ns_iap.util_purchase_tier";
  // Raises the player's tier to the product's; whether it changed.
  bool refresh_purchase_tier(const iap_data* in_data) const;
  bool set_purchase_tier_down() const;
  // The greatest row tier below the standard once a positive one is seen.
  int find_tier_below(int in_tier_standard) const;
};

class iap_mgr {
 public:
  static constexpr const char* TAG = "ns_iap.iap_mgr";
  static iap_mgr& instance();

  ns_event::event<> refresh;
  ns_event::event<int> buy_succ;
  ns_event::event<> reward_get_succ;
  ns_event::event<> plugin_init_succ;
  ns_event::event<> package_show_state_refresh;

  // --- lookups ------------------------------------------------------------------
  iap_ptr get_data(const std::string& in_product_id) const { return local_iap_data::instance().get_data(in_product_id); }
  iap_ptr get_data(int in_index) const { return local_iap_data::instance().get_data_using_index(in_index); }
  iap_ptr get_data_using_platform_product_id(const std::string& in_id) const {
    return local_iap_data::instance().get_data_using_platform_product_id(in_id);
  }
  int get_category(int in_index) const;
  bool is_free(const std::string& in_product_id) const { return is_free(get_data(in_product_id).get()); }
  bool is_free(const iap_data* in_data) const { return in_data && in_data->is_free(); }

  // --- texts and pictures ----------------------------------------------------------
  std::string str_title(int in_index) const;
  std::string str_title(const std::string& in_product_id) const;
  std::string str_cost(const iap_data* in_data) const;
  std::string str_bonus(float in_bonus) const;
  std::string str_time_reset(iap_enum::reset_type in_reset_type) const;
  float get_reset_remain_sec(iap_enum::reset_type in_reset_type) const;
  std::shared_ptr<engine::sprite> get_pic_ruby(int in_position) const;
  int get_value_ruby(const iap_data* in_data) const;
  int get_skin_index(const ns_reward::reward_data_list* in_list) const;

  // --- sale tests --------------------------------------------------------------------
  bool is_show_enable(int in_index) const { return is_show_enable(get_data(in_index).get()); }
  bool is_show_enable(const iap_data* in_data) const;
  bool is_event_playing(int in_event_type) const;
  ns_cooltime::cooltime_abstract* get_cooltime_mgr_instance(int in_event_type) const;
  float get_event_remain_sec(int in_event_type) const;
  bool is_purchase_enable(int in_index, bool in_is_after_click, bool in_need_notice) const {
    return util_buy_ && util_buy_->is_purchase_enable(in_index, in_is_after_click, in_need_notice);
  }
  bool is_purchase_enable(const iap_data* in_data, bool in_is_after_click, bool in_need_notice) const {
    return util_buy_ && util_buy_->is_purchase_enable(in_data, in_is_after_click, in_need_notice);
  }
  bool is_purchase_enable_free(iap_enum::category in_category) const {
    return util_buy_ && util_buy_->is_purchase_enable_free(in_category);
  }
  bool is_purchase_enable_free_all() const { return util_buy_ && util_buy_->is_purchase_enable_free_all(); }

  // --- package states -------------------------------------------------------------------
  iap_enum::package_show_state get_package_show_state(int in_index) const;
  bool set_package_show_state(int in_index, iap_enum::package_show_state in_state) const;
  bool show_package_effect(int /*in_index*/) const { return false; }
  bool check_show_package_fairy() const { return false; }
  bool check_show_package_skip() const { return false; }

  // --- after a purchase ------------------------------------------------------------------
  bool buy_complete(const std::string& in_product_id) const { return util_buy_ && util_buy_->buy_complete(in_product_id); }
  bool buy_complete(int in_index) const { return util_buy_ && util_buy_->buy_complete(get_data(in_index)); }
  bool buy_complete(const iap_ptr& in_data) const { return util_buy_ && util_buy_->buy_complete(in_data); }

  // --- tier --------------------------------------------------------------------------------
  bool refresh_purchase_tier(const iap_data* in_data) const {
    return util_purchase_tier_ && util_purchase_tier_->refresh_purchase_tier(in_data);
  }
  bool set_purchase_tier_down() const { return util_purchase_tier_ && util_purchase_tier_->set_purchase_tier_down(); }
  int find_tier_below(int in_tier) const { return util_purchase_tier_ ? util_purchase_tier_->find_tier_below(in_tier) : -1; }

  // --- state ---------------------------------------------------------------------------------
  bool did_reward_set() const { return did_reward_set_; }
  void set_did_reward_set(bool v) { did_reward_set_ = v; }
  // The purchase service is ready and every product's rewards have arrived.
  bool did_init_all() const;

  // --- events ----------------------------------------------------------------------------------
  bool dispatch_refresh(bool in_is_direct);
  bool dispatch_buy_succ(int in_index);
  bool dispatch_reward_get_succ() { return reward_get_succ.raise(); }
  bool dispatch_plugin_init_succ() { return plugin_init_succ.raise(); }
  bool dispatch_package_show_state_refresh();

  util_buy* get_util_buy() const { return util_buy_.get(); }

 private:
  iap_mgr() { init(); }
  void init();

  std::unique_ptr<util_buy> util_buy_;
  std::unique_ptr<util_purchase_tier> util_purchase_tier_;
  bool did_reward_set_ = false;
};

}  // namespace ns_iap
