// The interface pieces that show rewards: the item and portrait tiles, the
// reward tile that picks one of them and adds a receive-type mark, two list
// builders that copy a tile template, the amount slider and the gem row.
// Their images, texts and child objects come from the templates they sit in;
// their click handlers are bound there.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/core/event/event.h"
#include "game/core/reward/reward_data_list.h"
#include "game/core/scene_helpers/util_mgr_ui.h"

namespace ns_item {

using reward_ptr = std::shared_ptr<ns_reward::reward_data>;

// A reward's picture on a background, with an optional count.
class list_item : public engine::component, public disposable_game_obj_interface {
 public:
  static constexpr const char* TAG = "ns_item.list_item";
  engine::game_object* get_game_obj() override { return &owner(); }

  bool init();
  bool set_info(const reward_ptr& in_reward, bool in_is_show_have, bool in_is_show_value, bool in_use_bg);
  // The count text of a tile: none is shown for any reward.
  std::string str_count(const ns_reward::reward_data* /*in_reward*/, bool /*in_is_show_have*/) const { return {}; }
  void onClick();
  const reward_ptr& reward_data() const { return reward_data_; }

  engine::ref<engine::ui::image> img_bg_, img_bg_event_, img_pic_;
  engine::ref<engine::ui::text> txt_count_;

 protected:
  void awake() override { init(); }

 private:
  reward_ptr reward_data_;
  bool did_init_ = false;
};

// A reward shown as a portrait.
class list_portrait : public engine::component, public disposable_game_obj_interface {
 public:
  static constexpr const char* TAG = "ns_item.list_portrait";
  engine::game_object* get_game_obj() override { return &owner(); }

  bool init();
  bool set_info(const reward_ptr& in_reward, bool in_use_bg);
  void onClick();
  const reward_ptr& reward_data() const { return reward_data_; }

  engine::ref<engine::ui::image> img_bg_, img_pic_;

 protected:
  void awake() override { init(); }

 private:
  reward_ptr reward_data_;
  bool did_init_ = false;
};

// A whole-number slider with min, max, minus and plus buttons.
class amount_slider : public engine::component {
 public:
  static constexpr const char* TAG = "ns_item.amount_slider";

  ns_event::event<int> event_value_changed;

  int value_min() const;
  int value_max() const;
  int value_current() const;
  // Clamped into the bounds; written only when it differs.
  void set_value_current(int in_value);
  // 1..max (0..max once it is shown) standing at max.
  bool set_info(int in_max);
  bool set_info(int in_min, int in_max);
  bool reset_slider(int in_min, int in_max);

  void onValueChanged(float in_value);
  void onMinClick();
  void onMaxClick();
  void onMinusClick();
  void onPlusClick();

  engine::ref<engine::ui::slider> slider_;

 protected:
  void on_destroy() override { event_value_changed.clear(); }

 private:
  bool did_init_ = false;
};

class gem_slot : public engine::component {
 public:
  static constexpr const char* TAG = "ns_item.gem_slot";
  bool init();
  bool set_info(bool in_visible);
  engine::ref<engine::game_object> game_obj_gem_;

 protected:
  void awake() override { init(); }

 private:
  bool did_init_ = false;
};

// A row of gems: the first count are shown.
class gem_list : public engine::component {
 public:
  static constexpr const char* TAG = "ns_item.gem_list";
  bool init();
  bool set_info(int in_count);
  bool reset();
  gem_slot* get_item(int in_position) const;
  std::vector<engine::ref<gem_slot>> items_;

 protected:
  void awake() override { init(); }

 private:
  bool did_init_ = false;
};

}  // namespace ns_item

namespace ns_reward {

// The event-rebirth mark: "+20%".
class reward_type_event_rebirth : public engine::component {
 public:
  static constexpr const char* TAG = "ns_reward.reward_type_event_rebirth";
  bool init();
  bool set_info(float in_ratio) { return set_ratio(in_ratio); }
  bool set_ratio(float in_ratio);
  // Empty at 0 or below; else "+" and the percent (the ratio is in percent).
  std::string str_ratio(float in_ratio) const;
  engine::ref<engine::ui::text> txt_event_;

 private:
  bool did_init_ = false;
};

// The receive-type marks of a tile: first, confirmed, clear, try, chance,
// rebirth, event and x2.
class reward_type_list : public engine::component {
 public:
  static constexpr const char* TAG = "ns_item.reward_type_list";
  bool init();
  bool reset();
  // Shows the mark of the label; NONE changes nothing (false).
  bool set_info(reward_enum::receive_type in_receive_type);
  bool set_event_rebirth(float in_ratio);

  engine::ref<engine::game_object> game_obj_type_first_, game_obj_type_confirmed_, game_obj_type_clear_,
      game_obj_type_try_, game_obj_type_prob_;
  engine::ref<reward_type_event_rebirth> type_event_rebirth_;
  engine::ref<engine::game_object> game_obj_type_event_, game_obj_type_x2_;

 protected:
  void awake() override { init(); }

 private:
  bool did_init_ = false;
};

// A reward as an item tile or (soldier collaborations) a portrait, with its
// receive-type mark and the "received" mark.
class list_reward : public engine::component, public disposable_game_obj_interface {
 public:
  static constexpr const char* TAG = "ns_reward.list_reward";
  engine::game_object* get_game_obj() override { return &owner(); }

  bool init();
  bool set_info(const ns_item::reward_ptr& in_reward, bool in_is_show_have, bool in_is_show_value);
  bool set_complete(bool in_is_complete);
  bool set_receive_type_event_rebirth(float in_ratio);
  bool set_item_treasure(const ns_item::reward_ptr& /*in_reward*/) { return false; }
  void onClick();

  reward_enum::type reward_type() const { return reward_data_ ? reward_data_->type() : reward_enum::type::NONE; }
  int reward_index() const { return reward_data_ ? reward_data_->index() : -1; }
  bool use_receive_type() const { return use_receive_type_; }
  void set_use_receive_type(bool v);
  bool use_bg() const { return use_bg_; }
  void set_use_bg(bool v) { use_bg_ = v; }
  float scale() const { return transform().local_scale().x; }
  void set_scale(float v) { transform().set_local_scale({v, v, v}); }

  engine::ref<ns_item::list_item> list_item_;
  engine::ref<ns_item::list_portrait> list_portrait_;
  engine::ref<engine::game_object> game_obj_complete_;
  engine::ref<reward_type_list> receive_type_list_;

 protected:
  void awake() override { init(); }

 private:
  bool show_mark(bool in_accepted);
  bool use_receive_type_ = false;
  bool use_bg_ = true;
  ns_item::reward_ptr reward_data_;
  bool did_init_ = false;
};

// Tiles copied from a template under a parent. The template is a registered
// object template (its path) standing hidden in the list as `prefab_item_`.
template <class Tile>
class reward_list_base : public engine::component {
 public:
  bool init() {
    if (did_init_) return false;
    did_init_ = true;
    items_ = std::make_unique<std::vector<Tile*>>();
    if (auto* p = prefab_item_.get()) p->set_active(false);
    return true;
  }
  bool dispose_items() {
    if (!items_) return false;
    util_mgr_ui::instance().dispose_game_obj_list(items_.get(), false);
    return true;
  }
  const std::vector<Tile*>* items() const { return items_.get(); }
  // The present tiles cleared, then one tile for the reward; false without one.
  bool make_items(const ns_item::reward_ptr& in_reward, bool in_is_show_value);
  // The present tiles cleared, then one tile per reward; false without any.
  bool make_items(const std::vector<ns_item::reward_ptr>* in_items, bool in_is_show_value);
  // One more tile for the reward, at the end.
  bool make_item(const ns_item::reward_ptr& in_reward, bool in_is_show_value);

  engine::ref<engine::game_object> prefab_item_;
  std::string prefab_item_path_;
  engine::ref<engine::game_object> transform_parent_;

 protected:
  void awake() override { init(); }
  bool is_ready() const { return !prefab_item_path_.empty() && items_ && transform_parent_.get(); }
  // A new tile under the parent, shown and initialised; none when the copy fails.
  Tile* copy_tile();
  // Gives a new tile its reward.
  virtual void fill_tile(Tile& in_tile, const ns_item::reward_ptr& in_reward, bool in_is_show_value) = 0;
  std::unique_ptr<std::vector<Tile*>> items_;
  bool did_init_ = false;
};

// Item tiles.
class reward_list : public reward_list_base<ns_item::list_item> {
 public:
  static constexpr const char* TAG = "ns_reward.reward_list";
  using reward_list_base::make_items;
  bool make_items(const reward_data_list* in_list, bool in_is_show_value);

 protected:
  void fill_tile(ns_item::list_item& in_tile, const ns_item::reward_ptr& in_reward, bool in_is_show_value) override;
};

// Reward tiles.
class reward_list_v2 : public reward_list_base<list_reward> {
 public:
  static constexpr const char* TAG = "ns_reward.reward_list_v2";
  using reward_list_base::make_items;
  // Adds to the present tiles unless asked to clear them; the layouts rebuild.
  bool make_items(const reward_data_list* in_list, bool in_is_show_value, bool in_need_dispose);
  list_reward* get_item(reward_enum::type in_type, int in_index) const;
  bool set_receive_type_event_rebirth(reward_enum::type in_type, int in_index, float in_ratio);

 protected:
  void fill_tile(list_reward& in_tile, const ns_item::reward_ptr& in_reward, bool in_is_show_value) override;
};

}  // namespace ns_reward
