// Buttons that show a price and whether the wallet can pay it, the held buy
// button that repeats while pressed, and the level-up container that turns
// one level-up button into a row of bulk offers (+10, +100, +max) for three
// seconds after each level-up bought through it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/ui/button/buttons.h"

namespace ns_button {

// A price: a reward record of the economy (type, index, amount). Goods are
// type 0 with the goods type as index. The economy's own reward record
// converts to this where it meets the interface.
struct cost_data {
  static constexpr int TYPE_GOODS = 0;
  int type = TYPE_GOODS;
  int index = -1;
  std::int64_t amount = 0;
};
using cost = std::optional<cost_data>;

}  // namespace ns_button

// Common base of the price buttons. A subclass extends it by overriding init, and the display
// methods return bool so a caller can tell whether the call took effect.
class btn_buy_abstract : public engine::component {
 public:
  // Each class in the hierarchy declares its own TAG, which hides the one above it, so code in
  // this class that names TAG gets this value even for a subclass object.
  static constexpr const char* TAG = "btn_buy_abstract";
  static constexpr const char* STR_COLOR_DISABLE = "#FF5A5A";
  engine::ref<engine::ui::button> btn_;
  engine::ref<engine::ui::image> img_btn_;
  engine::ref<engine::ui::image> img_cost_;
  engine::ref<engine::ui::text> txt_cost_;
  bool is_color_change_ = true;
  engine::ref<engine::game_object> game_obj_disable_;

  // The call is virtual, so waking a btn_buy runs btn_buy::init and not just the base version.
  void awake() override { init(); }
  virtual bool init();
  // The price is optional: an empty one means that there is no price at all, which differs from a
  // price whose amount is 0.
  bool set_info(const ns_button::cost& in_cost_data, bool in_is_show_current_value);
  bool set_info(int in_goods_type, std::int64_t in_value, bool in_is_show_current_value);
  bool set_cost_img(int in_goods_type);
  bool set_cost_img(std::shared_ptr<const engine::sprite> in_sprite);
  bool set_cost_text(const std::string& in_str);
  bool set_cost_text(const ns_button::cost&, bool) { return false; }
  bool check_shortage(const ns_button::cost& in_cost_data);
  // Answers from the flag kept here, not from btn_, so a change made directly on the engine button
  // does not show up in this result.
  bool interactable() const { return is_interactable_; }
  void set_interactable(bool in_value);
  bool refresh_state();
  bool show();
  bool hide();
  void set_sprite(std::shared_ptr<const engine::sprite> in_sprite);
  bool did_init() const { return did_init_; }

 protected:
  bool refresh_disable();
  bool refresh_color_text();

 private:
  bool is_interactable_ = true;
  bool did_init_ = false;
};

// A price button with a title line added to the picture and amount of the base.
class btn_buy : public btn_buy_abstract {
 public:
  static constexpr const char* TAG = "btn_buy";
  engine::ref<engine::ui::text> txt_title_;
  bool init() override;
  void set_title(const std::string& in_str);
  // Read back from the text widget, with no copy kept here; without a widget the title is an empty
  // string.
  std::string title() const { return txt_title_.get() ? txt_title_->get_text() : std::string(); }
};

// Adds no behaviour to the base, only a concrete type and tag of its own.
class btn_buy_brief : public btn_buy_abstract {
 public:
  static constexpr const char* TAG = "btn_buy_brief";
};

// Derives from btn_continuity and not from btn_buy_abstract, so it repeats the title, show, hide
// and interactable members and cannot be passed where a btn_buy_abstract is expected.
class btn_buy_continuity_abstract : public btn_continuity {
 public:
  static constexpr const char* TAG = "btn_buy_continuity_abstract";
  engine::ref<engine::ui::text> txt_title_;

  void awake() override;
  virtual bool init();
  bool show();
  bool hide();
  void set_title(const std::string& in_str);
  bool interactable() const { return is_interactable_; }
  void set_interactable(bool in_value);

 private:
  bool is_interactable_ = true;
  // Private and without an accessor, so a subclass's init has to go by what the base init returns.
  bool did_init_ = false;
};

// Adds the price picture and amount, which the abstract class above does not have.
class btn_buy_continuity : public btn_buy_continuity_abstract {
 public:
  static constexpr const char* TAG = "btn_buy_continuity";
  engine::ref<engine::ui::image> img_cost_;
  engine::ref<engine::ui::text> txt_cost_;
  bool init() override;
  // Refreshes the layout for an amount of 0 or more; the scene data gives
  // the picture and the amount text.
  bool set_info(int in_goods_type, std::int64_t in_value, bool in_is_show_current_value);
  bool set_cost_text(const std::string& in_str);
};

// One bulk offer of the container. It holds a btn_buy by reference instead of deriving from it,
// and remembers how many levels the offer stands for.
class btn_levelup_multi : public engine::component {
 public:
  static constexpr const char* TAG = "btn_levelup_multi";
  engine::ref<btn_buy> btn_buy_;

  void awake() override { init(); }
  bool init();
  bool set_info(int in_lv_add, const ns_button::cost& in_cost_data, int in_lv_add_max);
  int lv_add() const { return lv_add_; }

 private:
  bool set_btn_buy(int in_lv_add, const ns_button::cost& in_cost_data);
  // Stays at -1 until an offer is set, so lv_add() can return a negative number and should be
  // checked before it is used as a level count.
  int lv_add_ = -1;
  bool did_init_ = false;
};

// Drives one single-level button and three bulk buttons. A subclass supplies the price, the
// largest possible step and the level-up itself through the three pure virtual methods.
class btn_container_abstract : public engine::component {
 public:
  static constexpr const char* TAG = "btn_container_abstract";
  static constexpr float BTN_LEVELUP_MULTI_HIDE_TIME = 3.0f;
  engine::ref<btn_buy> btn_levelup_;
  engine::ref<btn_levelup_multi> btn_levelup_10_;
  engine::ref<btn_levelup_multi> btn_levelup_100_;
  engine::ref<btn_levelup_multi> btn_levelup_max_;
  engine::ref<engine::game_object> game_obj_container_multi_;

  void awake() override { init(); }
  virtual bool init();
  // The result is optional, so a subclass can answer that these levels have no price.
  virtual ns_button::cost calc_levelup_cost(int in_lv, int in_lv_add) = 0;
  virtual int calc_levelup_add_max() = 0;
  // The subclass's part of a level-up; do_levelup is the non-virtual entry around it.
  virtual bool do_levelup_internal(int in_lv_add, bool in_is_max) = 0;
  virtual bool set_btn_levelup(int in_lv, bool in_is_hide_multi);
  virtual bool set_btn_levelup_base(const ns_button::cost& in_cost_data);
  virtual bool start_coroutine_btn_multi_hide();
  virtual bool stop_coroutine_btn_multi_hide();
  virtual std::string str_levelup() const;
  bool did_levelup_prev() const { return did_levelup_prev_; }
  void set_did_levelup_prev(bool v) { did_levelup_prev_ = v; }
  // Relies on the id being 0 whenever no hide timer runs, so code that ends or stops the timer
  // must also reset the id, or the timer is reported as still running.
  bool is_btn_multi_hide_timer_ing() const { return coroutine_btn_multi_hide_ != 0; }

  void onLevelupClick();
  void onLevelup10Click();
  void onLevelup100Click();
  void onLevelupMaxClick();
  bool hide_btn_multi();
  bool do_levelup(int in_lv_add, bool in_is_max);

 private:
  bool set_btn_levelup_multi(btn_levelup_multi* in_btn, int in_lv, int in_step, int in_lv_add_max);
  bool refresh_container_multi();
  bool hide_btn_levelup();
  // Static, with the handle passed by value: the routine carries its own reference to the
  // container instead of a bare this, and can test it after a wait.
  static engine::routine set_btn_levelup_multi_hide(engine::ref<btn_container_abstract> self);
  int lv_ = 0;
  bool did_init_ = false;
  bool did_levelup_prev_ = false;
  engine::routine_id coroutine_btn_multi_hide_ = 0;
};

namespace ns_common_ui {

// Shows plain counts of held and needed items, not an ns_button::cost, and is unrelated to the
// btn_levelup_ member of the container above.
class btn_levelup : public engine::component {
 public:
  static constexpr const char* TAG = "btn_levelup";
  engine::ref<engine::ui::image> img_pic_;
  engine::ref<engine::ui::text> txt_cost_;
  // The needed amount comes first in the arguments although the text puts the held amount first: a
  // need of 10 with 3 held reads 3/10.
  bool set_cost(int in_need, int in_have);
  // "{have}/{need}", the amount held in "#FF7070" while short.
  static std::string str_cost(int in_need, int in_have);
};

}  // namespace ns_common_ui

class levelup_effect : public engine::component {
 public:
  static constexpr const char* TAG = "levelup_effect";
  void awake() override { init(); }
  bool init();
  bool show();
  bool hide();
  bool set_visible_levelup_effect(bool in_is_visible);

 private:
  bool did_init_ = false;
};
