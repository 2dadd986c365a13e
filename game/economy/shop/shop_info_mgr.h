// The player's shop purchases: how often each product was bought, a sub
// index per product, the running purchase total, and beside them the
// purchase tier and the show states of the ad-free and starter packages
// that the purchase catalogue keeps here. Every change requests a save;
// the record written carries none of it, so it lasts one run.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/core/data_struct.h"
#include "game/economy/iap/iap_enum.h"
#include "game/economy/shop/shop_data.h"
#include "game/economy/store/empty_record_store.h"

namespace ns_shop {

class shop_info {
 public:
  static constexpr const char* TAG = "ns_shop.shop_info";
  explicit shop_info(shop_enum::index in_index) : index_(in_index) {}

  shop_enum::index index() const { return index_; }
  int buy_count() const { return buy_count_e_; }
  // A count below 0 is ignored.
  void set_buy_count(int v) {
    if (v >= 0) buy_count_e_ = v;
  }
  int sub_index() const { return sub_index_e_; }
  void set_sub_index(int v) { sub_index_e_ = v; }
  bool reset() {
    buy_count_e_ = 0;
    sub_index_e_ = -1;
    return true;
  }
  // The catalogue row of the product; none for key -1.
  std::shared_ptr<ns_shop::shop_data> shop_data() const;

 private:
  shop_enum::index index_;
  int buy_count_e_ = 0;
  int sub_index_e_ = -1;
};

// What a full record would hold; the record written leaves it all unset.
struct shop_saved_data {
  static constexpr const char* CONVERTER_TAG = "shop_info_mgr.saved_data_converter";
  std::vector<std::pair<int, int>> items;
  int record_buy_count = 0;
  int purchase_tier = 0;
  int package_state_ad = 0;
  int package_state_newbie = 0;
  bool did_show_package_newbie_when_stage_fail_300 = false;
};

class shop_info_mgr : public ns_economy::empty_record_store<shop_saved_data> {
 public:
  static constexpr const char* TAG = "ns_shop.shop_info_mgr";
  static constexpr const char* SAVE_ID = "save_shop";
  using table = data_struct<shop_enum::index, std::shared_ptr<shop_info>, shop_index_comparer, shop_index_comparer>;
  using package_show_state = ns_iap::iap_enum::package_show_state;

  static shop_info_mgr& instance();

  void init() override;

  // --- records ---------------------------------------------------------------------
  std::shared_ptr<shop_info> get_item(shop_enum::index in_index) const;
  // The record of the key, made (count 0, sub index -1) when missing.
  std::shared_ptr<shop_info> add_item(shop_enum::index in_index);
  bool add_buy_count(const shop_data* in_row, int in_count);
  // The record's count and the running total grow by the count.
  bool add_buy_count(shop_enum::index in_index, int in_count);
  int get_buy_count(shop_enum::index in_index) const;
  // A skin the player owns counts as bought once, whatever the record holds.
  int get_buy_count(const shop_data* in_row) const;
  int get_sub_index(shop_enum::index in_index) const;
  int count() const { return items_ ? items_->count() : 0; }
  std::vector<shop_enum::index> index_list() const;
  bool reset_items();
  // Purchase counts of the category's products back to 0.
  bool reset_items(shop_enum::category in_category);

  // --- what the purchase catalogue keeps here -------------------------------------------
  int record_buy_count() const { return record_buy_count_e_; }
  void set_record_buy_count(int v);
  int purchase_tier() const { return purchase_tier_e_; }
  void set_purchase_tier(int v);
  package_show_state package_state_ad() const { return package_state_ad_; }
  void set_package_state_ad(package_show_state v);
  package_show_state package_state_newbie() const { return package_state_newbie_; }
  void set_package_state_newbie(package_show_state v);
  bool did_show_package_newbie_when_stage_fail_300() const { return did_show_package_newbie_when_stage_fail_300_; }
  void set_did_show_package_newbie_when_stage_fail_300(bool v);

 private:
  shop_info_mgr();
  bool set_package_state(package_show_state& in_out_state, package_show_state v);

  std::unique_ptr<table> items_;
  int record_buy_count_e_ = 0;
  int purchase_tier_e_ = 0;
  package_show_state package_state_ad_ = package_show_state::CONDITION_FAIL;
  package_show_state package_state_newbie_ = package_show_state::CONDITION_FAIL;
  bool did_show_package_newbie_when_stage_fail_300_ = false;
};

}  // namespace ns_shop
