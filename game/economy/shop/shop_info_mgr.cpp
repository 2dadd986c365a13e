/*
 * Keeps one purchase record per product, made on the first purchase or request, next to a running
 * total and the package states. Changes go through methods that end in request_save(). Limits and
 * categories are not stored in the records: they are read from the catalogue through shop_mgr,
 * which in turn asks here for the counts.
 */
#include "game/economy/shop/shop_info_mgr.h"

#include "game/collection/skin/skin_info_mgr.h"
#include "game/economy/iap/iap_mgr.h"
#include "game/economy/shop/shop_mgr.h"

namespace ns_shop {

std::shared_ptr<ns_shop::shop_data> shop_info::shop_data() const {
  if (index_ == shop_enum::index::NONE) return nullptr;
  return shop_mgr::instance().get_data(index_);
}

shop_info_mgr& shop_info_mgr::instance() {
  static shop_info_mgr inst;
  return inst;
}

// init() builds the table, so the records are usable once the constructor ends. Called from a
// constructor, the virtual call runs this class's own init().
shop_info_mgr::shop_info_mgr() : empty_record_store(SAVE_ID, ns_save_data::save_data_enum::type::NONE) { init(); }

// Sets the fields directly instead of through the setters, so a return to the start state neither
// requests a save nor announces a package state.
void shop_info_mgr::init() {
  items_ = std::make_unique<table>(shop_index_comparer{}, shop_index_comparer{});
  record_buy_count_e_ = 0;
  purchase_tier_e_ = 0;
  package_state_ad_ = package_show_state::CONDITION_FAIL;
  package_state_newbie_ = package_show_state::CONDITION_FAIL;
  did_show_package_newbie_when_stage_fail_300_ = false;
}

std::shared_ptr<shop_info> shop_info_mgr::get_item(shop_enum::index in_index) const {
  if (in_index == shop_enum::index::NONE || !items_) return nullptr;
  return items_->get_item(in_index);
}

std::shared_ptr<shop_info> shop_info_mgr::add_item(shop_enum::index in_index) {
  if (in_index == shop_enum::index::NONE || !items_) return nullptr;
  // A product keeps its one record: asking again returns the same object and requests no save.
  if (auto found = items_->get_item(in_index)) return found;
  auto made = std::make_shared<shop_info>(in_index);
  items_->add(in_index, made);
  request_save();
  return made;
}

bool shop_info_mgr::add_buy_count(const shop_data* in_row, int in_count) {
  if (in_count <= 0 || !in_row || !items_) return false;
  return add_buy_count(in_row->index(), in_count);
}

bool shop_info_mgr::add_buy_count(shop_enum::index in_index, int in_count) {
  if (in_count <= 0 || in_index == shop_enum::index::NONE || !items_) return false;
  auto record = add_item(in_index);
  // The record cannot be null here, as the guard above covers both cases in which add_item()
  // returns null. With a count of 2 and a total of 10, adding 3 gives 5 and 13.
  record->set_buy_count(record->buy_count() + in_count);
  set_record_buy_count(record_buy_count_e_ + in_count);
  request_save();
  return true;
}

int shop_info_mgr::get_buy_count(shop_enum::index in_index) const {
  if (in_index == shop_enum::index::NONE) return 0;
  auto row = shop_mgr::instance().get_data(in_index);
  return get_buy_count(row.get());
}

int shop_info_mgr::get_buy_count(const shop_data* in_row) const {
  if (!in_row) return 0;
  // Ownership is tested before the record, so a skin gained outside the shop also counts: with a
  // limit of 1 its product shows as bought out without any purchase.
  if (in_row->reward_type() == static_cast<int>(ns_reward::reward_enum::type::SKIN) &&
      ns_skin::skin_info_mgr_my::instance().is_exist(static_cast<ns_skin::skin_enum::index>(in_row->reward_index())))
    return 1;
  auto record = get_item(in_row->index());
  return record ? record->buy_count() : 0;
}

int shop_info_mgr::get_sub_index(shop_enum::index in_index) const {
  auto record = get_item(in_index);
  return record ? record->sub_index() : -1;
}

std::vector<shop_enum::index> shop_info_mgr::index_list() const {
  return items_ ? items_->index_list() : std::vector<shop_enum::index>{};
}

bool shop_info_mgr::reset_items() {
  if (!items_) return false;
  items_->reset();
  request_save();
  return true;
}

bool shop_info_mgr::reset_items(shop_enum::category in_category) {
  if (!items_ || items_->count() == 0) return false;
  for (const auto key : items_->index_list()) {
    if (key == shop_enum::index::NONE) continue;
    auto row = shop_mgr::instance().get_data(key);
    if (!row || row->category() != in_category) continue;
    // Records are reset in place and stay in the table, so a holder of the pointer sees count 0
    // and sub index -1. The running total is not lowered.
    if (auto record = items_->get_item(key)) record->reset();
  }
  request_save();
  return true;
}

void shop_info_mgr::set_record_buy_count(int v) {
  record_buy_count_e_ = v;
  request_save();
}

void shop_info_mgr::set_purchase_tier(int v) {
  if (purchase_tier_e_ == v) return;
  purchase_tier_e_ = v;
  request_save();
}

bool shop_info_mgr::set_package_state(package_show_state& in_out_state, package_show_state v) {
  if (in_out_state == v) return false;
  // The new state is stored before the refresh goes out, so whoever reacts to it reads the new
  // value. An unchanged state returned above, without a save or a refresh.
  in_out_state = v;
  request_save();
  ns_iap::iap_mgr::instance().dispatch_package_show_state_refresh();
  return true;
}

void shop_info_mgr::set_package_state_ad(package_show_state v) { set_package_state(package_state_ad_, v); }

void shop_info_mgr::set_package_state_newbie(package_show_state v) { set_package_state(package_state_newbie_, v); }

void shop_info_mgr::set_did_show_package_newbie_when_stage_fail_300(bool v) {
  did_show_package_newbie_when_stage_fail_300_ = v;
  request_save();
}

}  // namespace ns_shop
