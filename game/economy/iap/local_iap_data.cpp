/*
 * Builds the catalogue's products from their table rows and finds them by product id. A row is
 * read into json_iap_data, and make_data copies it into an iap_data through load. Titles and
 * rewards are not part of that step: add_reward fills the list later, and reset_str builds the
 * title from the language text. Since a RUBY title quotes the first reward, reset_str has to run
 * after the rewards are in, and again when they change.
 */
#include "game/economy/iap/local_iap_data.h"

#include "game/core/json/json_helper.h"
#include "game/core/lang/lang_mgr.h"
#include "game/economy/iap/iap_mgr.h"

namespace ns_iap {

void json_iap_data::from_json(const nlohmann::json& in_row) {
  read_row_field(in_row, "i", i);
  read_row_field(in_row, "id", id);
  read_row_field(in_row, "n", n);
  read_row_field(in_row, "ct", ct);
  read_row_field(in_row, "c", c);
  read_row_field(in_row, "c_v", c_v);
  read_row_field(in_row, "b_c", b_c);
  read_row_field(in_row, "bn", bn);
  read_row_field(in_row, "r_t", r_t);
  read_row_field(in_row, "ti", ti);
  read_row_field(in_row, "cd_t", cd_t);
  read_row_field(in_row, "b_e", b_e);
  read_row_field(in_row, "e_t", e_t);
  read_row_field(in_row, "tl_l", tl_l);
}

nlohmann::json json_iap_data::to_json() const {
  return {{"i", i},   {"id", id},     {"n", n},       {"ct", ct},     {"c", c},     {"c_v", c_v}, {"b_c", b_c},
          {"bn", bn}, {"r_t", r_t},   {"ti", ti},     {"cd_t", cd_t}, {"b_e", b_e}, {"e_t", e_t}, {"tl_l", tl_l}};
}

bool iap_data::load(const json_iap_data* in_row) {
  if (!in_row) return false;
  index_ = in_row->i;
  product_id_ = in_row->id;
  // Both ids start from the same row value, so either lookup finds the product by it.
  platform_product_id_ = in_row->id;
  title_lang_ = in_row->n;
  category_ = static_cast<iap_enum::category>(in_row->ct);
  cost_ = in_row->c;
  cost_value_ = in_row->c_v;
  buy_count_limit_ = in_row->b_c;
  bonus_ = in_row->bn;
  reset_type_ = static_cast<iap_enum::reset_type>(in_row->r_t);
  tier_ = in_row->ti;
  // Only 1 puts the product on sale; a row left at the default -1 does not, although buy_enable_
  // itself starts as true.
  buy_enable_ = in_row->b_e == 1;
  set_product_type();
  event_type_ = in_row->e_t;
  team_lv_limit_ = in_row->tl_l;
  return true;
}

bool iap_data::reset_str() {
  std::string s = lang_mgr::instance().get_text(title_lang_);
  if (s.empty()) return false;
  if (category_ == iap_enum::category::RUBY) {
    const std::string value = str_value(0);
    // The search resumes behind the inserted value, so that text is not scanned again. With "500",
    // "{0} Ruby {0}" is replaced at 0, the search goes on from 3 and finds the second mark at 9.
    // Without a reward the value is empty and the marks simply disappear.
    for (std::size_t at = s.find("{0}"); at != std::string::npos; at = s.find("{0}", at + value.size()))
      s.replace(at, 3, value);
  }
  title_ = std::move(s);
  return true;
}

std::string iap_data::str_value(int in_position) const {
  auto r = get_reward(in_position);
  return r ? r->str_value() : std::string();
}

std::shared_ptr<ns_reward::reward_data> iap_data::get_reward(int in_position) const {
  return reward_list_ ? reward_list_->get_item(in_position) : nullptr;
}

void iap_data::reset_reward() {
  if (reward_list_) reward_list_->init();
}

bool iap_data::add_reward(const ns_reward::reward_data* in_reward) {
  if (!in_reward || !in_reward->is_valid()) return false;
  // The list is made with the first valid reward, so reward_list() is null until then.
  if (!reward_list_) reward_list_ = std::make_shared<ns_reward::reward_data_list>();
  return reward_list_->add_item(in_reward, true, ns_reward::reward_enum::receive_type::NONE);
}

local_iap_data& local_iap_data::instance() {
  static local_iap_data inst;
  return inst;
}

local_iap_data::data_ptr local_iap_data::make_data(const json_iap_data& in_row) {
  auto d = std::make_shared<iap_data>();
  d->load(&in_row);
  return d;
}

bool local_iap_data::load_complete() {
  // New rows come without rewards, so a flag still true from an earlier load would be wrong.
  iap_mgr::instance().set_did_reward_set(false);
  return true;
}

local_iap_data::data_ptr local_iap_data::get_data(const std::string& in_product_id) const {
  if (in_product_id.empty() || !data()) return nullptr;
  for (const int k : data()->index_list())
    if (auto d = data()->get_item(k); d && d->product_id() == in_product_id) return d;
  return nullptr;
}

local_iap_data::data_ptr local_iap_data::get_data_using_platform_product_id(const std::string& in_id) const {
  if (in_id.empty() || !data()) return nullptr;
  for (const int k : data()->index_list())
    if (auto d = data()->get_item(k); d && d->platform_product_id() == in_id) return d;
  return nullptr;
}

bool local_iap_data::reset_str() {
  if (!data() || data()->count() == 0) return false;
  for (const int k : data()->index_list())
    if (auto d = data()->get_item(k)) d->reset_str();
  return true;
}

bool local_iap_data::reset_reward() {
  if (!data() || data()->count() == 0) return false;
  for (const int k : data()->index_list())
    if (auto d = data()->get_item(k)) d->reset_reward();
  return true;
}

}  // namespace ns_iap

CM_REGISTER_LOCAL_DATA(ns_iap::local_iap_data)
