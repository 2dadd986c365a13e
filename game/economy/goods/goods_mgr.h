// The goods front: the one way the rest of the game adds, spends, sets and
// reads currencies (the wallet of the saved data holds the amounts), names
// and pictures them, announces a shortage and raises the goods refresh event
// after each change of an amount.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/sprite.h"
#include "game/core/enums/goods_enum.h"
#include "game/core/enums/reward_enum.h"
#include "game/core/event/event.h"
#include "game/core/reward/reward_data.h"

namespace ns_shop {
class shop_data;
}

namespace ns_goods {

// The goods texts: names, help texts, amounts and costs.
class util_str {
 public:
  static constexpr const char* TAG = "ns_goods.util_str";

  std::string str_goods(int in_goods_type) const;
  std::string str_desc(int in_goods_type) const;
  // The key-dungeon help texts: the scene's name, the refresh count, hour
  // and key maximum, each coloured; empty for scene -1.
  std::string str_desc_key_dungeon(int in_scene_index, int in_refresh_key_count) const;
  std::string str_desc_key_dungeon2(int in_scene_index, int in_refresh_hour, int in_key_max) const;
};

class goods_mgr {
 public:
  static constexpr const char* TAG = "ns_goods.goods_mgr";
  static constexpr int GOODS_TYPE_MAX = static_cast<int>(goods_enum::goods_type::END) - 1;
  static goods_mgr& instance();

  using reward_type = ns_reward::reward_enum::type;

  // (goods type, kind of change); goods type -1 stands for every goods type.
  ns_event::event<int, goods_enum::refresh_type> event_goods_refresh;

  // --- amounts ----------------------------------------------------------------
  // Reward kind GOODS with a goods type of 0..13 and an amount not below 0;
  // the wallet refuses what it does not hold and amounts of 0.
  bool add_goods(reward_type in_type, int in_index, std::int64_t in_value, bool in_need_after_process,
                 const std::string& in_reason);
  // A valid GOODS reward; never spends below zero.
  bool sub_goods(const ns_reward::reward_data* in_reward, bool in_need_after_process, bool in_use_shortage_popup,
                 const std::string& in_reason);
  // Any amount, negative included; the wallet refuses the present amount.
  bool set_goods(reward_type in_type, int in_index, std::int64_t in_value, const std::string& in_reason);
  // At least the reward's amount is held (shows nothing, whatever the flag).
  bool has_goods(const ns_reward::reward_data* in_reward, bool in_use_shortage_popup) const;
  // Goods: the held amount; a skin: 1 when owned, else 0; -1 for kind NONE, a
  // negative index and every other kind.
  std::int64_t get_value(reward_type in_type, int in_index) const;
  bool reset_goods();
  // Asks for the goods overview popup.
  bool show_overview() const;
  // What can really be added to a count with a maximum; -1 for nothing to add.
  static std::int64_t calc_key_add(std::int64_t in_count_have, std::int64_t in_count_add, std::int64_t in_count_max);
  bool show_help(int /*in_goods_type*/) const { return false; }
  std::string str_gold_buff() const { return {}; }

  // --- what the wallet calls back -----------------------------------------------
  static bool is_save_enable_goods(int in_goods_type) { return goods_enum::is_save_enable_goods(in_goods_type); }
  bool dispatch_goods_refresh(int in_goods_type, goods_enum::refresh_type in_refresh_type, bool in_is_direct);
  // The red toast "not enough ..." with the held amount in red.
  bool show_shortage_popup(reward_type in_type, int in_index, std::int64_t in_value) const;
  // A "not enough" text filled in: {0} the name, {2} the amount held in red,
  // {3} the amount needed; {1}, which no text of ours gives a meaning, is
  // taken out.
  std::string str_shortage(std::string in_text, const std::string& in_name, std::int64_t in_have,
                           std::int64_t in_need) const;

  // --- texts and pictures ---------------------------------------------------------
  std::string str_goods(int in_goods_type) const { return util_str_ ? util_str_->str_goods(in_goods_type) : ""; }
  // "name xN (held/need)", the held amount red below the need.
  std::string str_goods(reward_type in_type, int in_index, std::int64_t in_need_value) const;
  std::string str_cost(reward_type in_type, int in_index, std::int64_t in_value, bool in_is_new_line) const;
  // A shop row's price in its goods; empty for no row.
  std::string str_cost(const ns_shop::shop_data* in_row, bool in_is_add_str) const;
  std::string str_value(int in_goods_type) const;
  std::string str_value(reward_type in_type, int in_index) const;
  std::string str_desc(int in_goods_type) const { return util_str_ ? util_str_->str_desc(in_goods_type) : ""; }
  std::shared_ptr<engine::sprite> get_goods_pic(int in_goods_type) const;
  std::shared_ptr<engine::sprite> get_goods_reward_ingame_pic(int in_goods_type) const;
  util_str* get_util_str() const { return util_str_.get(); }

 private:
  goods_mgr() : util_str_(std::make_unique<ns_goods::util_str>()) {}
  std::string str_owned(reward_type in_type, int in_index, std::int64_t in_need_value) const;
  std::unique_ptr<ns_goods::util_str> util_str_;
};

// The goods server requests. They send nothing; their answer handlers set
// the RUBY amount from an answer.
class goods_connect_mgr {
 public:
  static constexpr const char* TAG = "ns_goods.goods_connect_mgr";
  static goods_connect_mgr& instance();

  bool goods_add(int /*in_goods_type*/, int /*in_value*/, const std::string& /*in_reason*/) { return false; }
  bool goods_get(int /*in_goods_type*/) { return false; }
  bool goods_sub(int /*in_goods_type*/, int /*in_value*/, const std::string& /*in_reason*/) { return false; }

  // Answer fields: [1] 1 for success, [2] the goods type, [3] the amount.
  void onGoodsAddAns(const std::vector<std::string>& in_fields) { on_answer(in_fields); }
  void onGoodsSubAns(const std::vector<std::string>& in_fields) { on_answer(in_fields); }
  void onGoodsGetAns(const std::vector<std::string>& in_fields) { on_answer(in_fields); }

 private:
  goods_connect_mgr() = default;
  void on_answer(const std::vector<std::string>& in_fields);
};

}  // namespace ns_goods
