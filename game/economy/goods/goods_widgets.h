// Small widgets that show goods on screens, and the goods overview popup.
// Each follows the goods refresh event; their references and click bindings
// come from the templates and screens they are placed in.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/custom_callback/custom_callback.h"
#include "game/core/enums/goods_enum.h"
#include "game/core/reward/reward_data.h"
#include "game/core/scene_helpers/util_mgr_ui.h"
#include "game/ui/popup/popup.h"

namespace ns_goods {

// The amount of one goods type; redraws when that type (or every type)
// changes, while it is shown.
class goods_abstract : public ns_custom::callback::SceneObjectCustomCallback {
 public:
  static constexpr const char* TAG = "ns_goods.goods_abstract";

  void on_enable() override;
  bool add_event() override;
  bool remove_event() override;
  virtual bool init();
  virtual void onClick() = 0;
  virtual bool refresh() = 0;

  int goods_type() const { return goods_type_; }
  void set_goods_type(int v);

  engine::ref<engine::ui::image> img_;
  engine::ref<engine::ui::text> txt_;

 protected:
  void awake() override { init(); }
  void onGoodsRefresh(int in_goods_type, goods_enum::refresh_type in_refresh_type);
  int goods_type_ = -1;
  bool did_init_ = false;
};

class goods_normal : public goods_abstract {
 public:
  static constexpr const char* TAG = "ns_goods.goods_normal";
  void onClick() override;
  bool refresh() override;
};

// The cost of something, as its picture.
class goods_cost : public engine::component {
 public:
  static constexpr const char* TAG = "ns_goods.goods_cost";
  bool init();
  bool set_info(const std::shared_ptr<ns_reward::reward_data>& in_cost);
  std::string str_text(const ns_reward::reward_data* /*in_cost*/) const { return {}; }
  std::string str_value_infinity(const ns_reward::reward_data* /*in_cost*/) const { return {}; }
  void onClick();
  const std::shared_ptr<ns_reward::reward_data>& cost_data() const { return cost_data_; }

  engine::ref<engine::ui::image> img_pic_;
  engine::ref<engine::ui::text> txt_;

 protected:
  void awake() override { init(); }

 private:
  std::shared_ptr<ns_reward::reward_data> cost_data_;
  bool did_init_ = false;
};

// A reward slot: a picture and a value text in the form of its variant.
class slot_abstract : public engine::component, public disposable_game_obj_interface {
 public:
  static constexpr const char* TAG = "goods.slot_abstract";
  using reward_type = ns_reward::reward_enum::type;

  engine::game_object* get_game_obj() override { return &owner(); }
  virtual bool init() { return true; }
  virtual bool set_value(int /*in_value*/) { return false; }
  virtual bool set_value(int /*in_value*/, bool /*in_is_mine*/) { return false; }
  virtual bool set_value(int /*in_value_min*/, int /*in_value_max*/) { return false; }

  bool set_info(reward_type in_type, int in_index, int in_value);
  bool set_info(reward_type in_type, int in_index, int in_value, bool in_is_mine);
  bool set_info(reward_type in_type, int in_index, int in_value_min, int in_value_max);
  bool set_info_internal(reward_type in_type, int in_index);
  bool set_value(const std::string& in_str);
  bool set_text_color(const engine::color& in_color);
  void onClick();

  reward_type type() const { return type_; }
  int index() const { return index_; }

  engine::ref<engine::ui::image> img_pic_;
  engine::ref<engine::ui::text> txt_value_;

 protected:
  void awake() override { init(); }
  reward_type type_ = reward_type::NONE;
  int index_ = -1;
};

// The amount, white when enough is held, red when not.
class slot : public slot_abstract {
 public:
  using slot_abstract::set_value;
  bool set_value(int in_value, bool in_is_mine) override;
};

// The amount, or a range "min-max".
class slot2 : public slot_abstract {
 public:
  using slot_abstract::set_value;
  bool set_value(int in_value) override;
  bool set_value(int in_value_min, int in_value_max) override;
};

// "held/needed", the held part red below the need.
class slot3 : public slot_abstract {
 public:
  using slot_abstract::set_value;
  bool set_value(int in_value) override;
};

// Opens the goods overview.
class btn_goods_list : public engine::component {
 public:
  void onClick();
};

}  // namespace ns_goods

namespace ns_goods::overview {

// One row of the overview: a currency's picture, name and amount.
class list_goods : public engine::component, public disposable_game_obj_interface {
 public:
  static constexpr const char* TAG = "ns_goods.overview.list_goods";
  using reward_type = ns_reward::reward_enum::type;

  engine::game_object* get_game_obj() override { return &owner(); }
  bool init();
  bool set_info(reward_type in_type, int in_index);
  bool refresh();
  void onClick();
  reward_type get_reward_type() const { return reward_type_; }
  int reward_index() const { return reward_index_; }

  engine::ref<engine::ui::image> img_pic_;
  engine::ref<engine::ui::text> txt_name_, txt_value_;

 protected:
  void awake() override { init(); }

 private:
  reward_type reward_type_ = reward_type::NONE;
  int reward_index_ = -1;
  bool did_init_ = false;
};

// The rows: gold, ruby and arena coins, copied from a row template.
class list : public engine::component {
 public:
  static constexpr const char* TAG = "ns_goods.overview.list";
  using reward_type = ns_reward::reward_enum::type;

  bool make_items();
  bool make_items_pick_key() { return true; }
  bool check_exception_goods() const { return false; }
  bool check_exception_pick_key() const { return false; }
  list_goods* make_item(reward_type in_type, int in_index);
  bool refresh();
  bool refresh(reward_type in_type, int in_index);
  bool is_exist_item(reward_type in_type, int in_index) const;
  bool dispose_items();
  const std::vector<list_goods*>* items() const { return items_.get(); }

  engine::ref<engine::game_object> prefab_item_;
  std::string prefab_item_path_;
  engine::ref<engine::game_object> transform_parent_;

 protected:
  void awake() override;

 private:
  std::unique_ptr<std::vector<list_goods*>> items_;
};

class goods_overview : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "ns_goods.overview.goods_overview";
  bool init() override;
  bool add_event() override;
  bool remove_event() override;
  bool set_info(const obj_list& in_args) override;
  bool refresh_list();
  bool refresh_list(ns_reward::reward_enum::type in_type, int in_index);

  engine::ref<list> list_;

 private:
  void onGoodsRefresh(int in_goods_type, goods_enum::refresh_type in_refresh_type);
};

}  // namespace ns_goods::overview
