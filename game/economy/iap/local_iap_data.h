// The purchase catalogue's table "data_iap": one row per product that can be
// bought with real money or claimed free, with its store product id, title,
// price text, purchase limit, tier and offer window, and the reward list the
// server announces for it.
#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "game/core/json/local_data_abstract.h"
#include "game/core/reward/reward_data_list.h"
#include "game/economy/iap/iap_enum.h"

namespace ns_iap {

// One row of "data_iap" as written.
class json_iap_data {
 public:
  int i = -1;
  std::string id;
  std::string n;
  int ct = -1;
  std::string c;
  float c_v = 0.0f;
  int b_c = -1;
  float bn = 0.0f;
  int r_t = -1;
  int ti = -1;
  int cd_t = -1;
  int b_e = -1;
  int e_t = -1;
  int tl_l = -1;
  void from_json(const nlohmann::json& in_row);
  nlohmann::json to_json() const;
};

class iap_data {
 public:
  static constexpr const char* TAG = "ns_iap.iap_data";

  bool load(const json_iap_data* in_row);
  // The title in the current language; a RUBY product's title shows its
  // first reward's amount at "{0}". False when the title has no text.
  bool reset_str();
  // The amount text of the reward at that position; empty without one.
  std::string str_value(int in_position) const;
  std::shared_ptr<ns_reward::reward_data> get_reward(int in_position) const;
  void reset_reward();
  // A valid reward, merged with an equal entry.
  bool add_reward(const ns_reward::reward_data* in_reward);
  void set_product_type() { product_type_ = iap_enum::product_type::CONSUMABLE; }

  int index() const { return index_; }
  const std::string& product_id() const { return product_id_; }
  const std::string& platform_product_id() const { return platform_product_id_; }
  const std::string& title() const { return title_; }
  const std::string& title_lang() const { return title_lang_; }
  iap_enum::category category() const { return category_; }
  const std::string& cost() const { return cost_; }
  // The store's own price text replaces ours; an empty one is ignored.
  void set_cost(const std::string& v) {
    if (!v.empty()) cost_ = v;
  }
  float cost_value() const { return cost_value_; }
  int buy_count_limit() const { return buy_count_limit_; }
  float bonus() const { return bonus_; }
  iap_enum::reset_type reset_type() const { return reset_type_; }
  int tier() const { return tier_; }
  iap_enum::product_type product_type() const { return product_type_; }
  const std::shared_ptr<ns_reward::reward_data_list>& reward_list() const { return reward_list_; }
  bool buy_enable() const { return buy_enable_; }
  int event_type() const { return event_type_; }
  int team_lv_limit() const { return team_lv_limit_; }
  // Claimed without paying: category FREE, a tier below 1 or the price "-".
  bool is_free() const { return category_ == iap_enum::category::FREE || tier_ < 1 || cost_ == "-"; }

 private:
  int index_ = -1;
  std::string product_id_;
  std::string platform_product_id_;
  std::string title_;
  std::string title_lang_;
  iap_enum::category category_ = iap_enum::category::NONE;
  std::string cost_;
  float cost_value_ = 0.0f;
  int buy_count_limit_ = -1;
  float bonus_ = 0.0f;
  iap_enum::reset_type reset_type_ = iap_enum::reset_type::NONE;
  int tier_ = -1;
  iap_enum::product_type product_type_ = iap_enum::product_type::CONSUMABLE;
  std::shared_ptr<ns_reward::reward_data_list> reward_list_;
  bool buy_enable_ = true;
  int event_type_ = -1;
  int team_lv_limit_ = -1;
};

class local_iap_data : public local_json_data::local_data_abstract<iap_data, json_iap_data> {
 public:
  static local_iap_data& instance();
  const char* TAG() const override { return "ns_iap.local_iap_data"; }

  // The first product, in row order, of that product id; none for an empty id.
  data_ptr get_data(const std::string& in_product_id) const;
  data_ptr get_data_using_platform_product_id(const std::string& in_id) const;
  // Every row rebuilds its title; false when the table has no rows.
  bool reset_str() override;
  // Every row's reward list emptied; false when the table has no rows.
  bool reset_reward();

 protected:
  data_ptr make_data(const json_iap_data& in_row) override;
  // Fresh rows have no reward lists yet.
  bool load_complete() override;

 private:
  local_iap_data() : local_data_abstract("data_iap") {}
};

}  // namespace ns_iap
