// Components on the interface's buttons: text buttons that keep their
// settings until they initialise, the held button that repeats while pressed
// and its help bubble, the check box, page-number, side and sub-stage buttons
// with their looks, goods buttons, and thin wrappers. None raises a click by
// itself: the toolkit button's click is bound to the component's onClick.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/events.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/core/event/event.h"
#include "game/core/obj_list.h"

namespace ns_button {
// The name of the child that carries a text button's label.
inline constexpr const char* TEXT_CHILD_NAME = "Text";
// The name a rich-text label object gets by default.
inline constexpr const char* RICH_TEXT_CHILD_NAME = "Text (rich)";
}  // namespace ns_button

// A button with an optional picture and label. The getters read the widgets, not the reserved
// values: before init interactable() is false even though true is reserved, and alpha() is 0 while
// there is no picture.
class btn_common : public engine::component {
 public:
  // Raised by onClick(). dispose() clears it, so listeners have to be added again if the button is
  // initialised another time.
  ns_event::event<> event_click;
  // The picture and label may be wired before init; init() only looks for those still empty.
  engine::ref<engine::ui::image> img;
  engine::ref<engine::ui::text> txt;
  // The language key of the label, used only when no text was reserved before init.
  std::string str_lang;

  void awake() override { init(); }
  void on_destroy() override { dispose(); }
  bool init();
  std::string text() const;
  void set_text(const std::string& in_str);
  float alpha() const;
  void set_alpha(float in_alpha);
  bool interactable() const;
  void set_interactable(bool in_value);
  engine::color text_color() const;
  void set_text_color(const engine::color& in_color);
  bool refresh();
  bool show();
  bool hide();
  bool set_bg_normal();
  bool set_bg_gray();
  void onClick();
  void onDestroy() { dispose(); }
  void dispose();
  bool did_init() const { return did_init_; }
  // Null until init() has run and again after dispose().
  engine::ui::button* btn() const { return btn_.get(); }

 protected:
  // The name init() searches for when no label is wired; a subclass with another kind of label
  // overrides it.
  virtual const char* text_child_name() const { return ns_button::TEXT_CHILD_NAME; }

 private:
  void init_text();
  void set_text_after_init();
  engine::ref<engine::ui::button> btn_;
  bool did_init_ = false;
  std::string reserved_str_;
  // Below zero means no alpha was asked for, since set_alpha() ignores negative values.
  float reserved_alpha_ = -1.0f;
  bool reserved_interactable_ = true;
  engine::color reserved_text_color_{1.0f, 1.0f, 1.0f, 1.0f};
  // Tells a colour asked for before init from the white default, so an unset colour doesn't
  // repaint the label.
  bool has_reserved_text_color_ = false;
};

// The same with a rich-text label.
class btn_common_tmp : public btn_common {
 protected:
  const char* text_child_name() const override { return ns_button::RICH_TEXT_CHILD_NAME; }
};

// The bubble shown beside a held button; it hides itself one second of real time after the last
// show().
class continuity_help : public engine::component {
 public:
  static constexpr const char* TAG = "continuity_help";
  bool show();
  bool hide();

 private:
  static engine::routine hide_timer(engine::ref<continuity_help> self);
  // The running hide routine, or 0 when there is none to stop.
  engine::routine_id timer_ = 0;
};

// Raises event_touch on the press and then again and again while the pointer stays down. Release,
// disabling or scrolling ends the hold. Subclasses that override awake() must call this one, which
// sets the first interval and hides the bubble.
class btn_continuity : public engine::component,
                       public engine::ui::pointer_down_handler,
                       public engine::ui::pointer_up_handler {
 public:
  static constexpr const char* TAG = "btn_continuity";
  ns_event::event<> event_touch;
  engine::ref<continuity_help> continuity_help_obj;
  // The wait before the first repeat and the upper bound of the interval; each hold starts from it
  // again.
  float touch_interval_start = 0.2f;
  // Taken off the interval at every repeat until the minimum is reached; 0 keeps the pace steady.
  float touch_interval_sub = 0.1f;
  // The shortest interval. It must not exceed touch_interval_start, because the two are the bounds
  // of a clamp.
  float touch_interval_min = 0.01f;

  void awake() override;
  void on_enable() override;
  void on_disable() override;
  void update() override;
  void on_pointer_down(engine::ui::pointer_event_data& e) override;
  void on_pointer_up(engine::ui::pointer_event_data& e) override;
  bool dispatch_touch() { return event_touch.raise(); }
  void do_touch();
  // Ends a hold; false means there was none.
  bool reset();
  int state() const { return state_; }
  float touch_interval() const { return touch_interval_; }

 private:
  void check_input_start();
  void check_input_continuity();
  void show_continuity_help();
  void hide_continuity_help();
  // The interval now in force, which shrinks during a hold; the next press sets it back.
  float touch_interval_ = 0.2f;
  // Time gathered since the last touch of this hold, 0 when idle.
  float current_time_ = 0.0f;
  // 0 is idle, 1 is held; update() counts time only in 1.
  int state_ = 0;
};

// A box whose state is the visibility of its check picture. Both set_select() and onClick() change
// it, but only a click raises event_select.
class check_box : public engine::component {
 public:
  static constexpr const char* TAG = "check_box";
  ns_event::event<bool> event_select;
  engine::ref<engine::ui::image> img_check_on;
  engine::ref<engine::ui::image> img_check_off;
  engine::ref<engine::ui::text> txt;

  void awake() override { init(); }
  bool init();
  bool select() const;
  void set_select(bool in_value);
  bool set_info(int in_type, int in_sub_type, const std::string& in_str);
  int type() const { return type_; }
  int sub_type() const { return sub_type_; }
  void onClick();
  // Tells the listeners the state now shown without changing it.
  bool dispatch_select() { return event_select.raise(select()); }

 private:
  void apply(bool in_value);
  // Both stay -1 until set_info() accepts a label; the box only stores them for its owner to read.
  int type_ = -1, sub_type_ = -1;
  // The choice made before init, used once by init().
  bool is_select_reserved_ = false;
  bool did_init_ = false;
};

class btn_page_number : public engine::component {
 public:
  static constexpr const char* TAG = "btn_page_number";
  // Passes the button itself, so one listener can serve a whole row and read index() to tell the
  // pages apart.
  ns_event::event<btn_page_number*> event_click;
  engine::ref<engine::game_object> game_obj_normal;
  engine::ref<engine::game_object> game_obj_select;
  engine::ref<engine::ui::text> txt_normal;
  engine::ref<engine::ui::text> txt_select;

  bool set_info(int in_index);
  int index() const { return index_; }
  void set_interactable(bool in_value);
  void onClick();
  bool dispatch_click() { return event_click.raise(this); }

 private:
  // Counts from 0; -1 until set_info() has accepted an index.
  int index_ = -1;
};

// One look of a side button with its own label; btn_side_button holds two of them and shows one.
class btn_side_button_item : public engine::component {
 public:
  static constexpr const char* TAG = "btn_side_button_item";
  engine::ref<engine::ui::text> txt;
  std::string text() const { return txt.get() ? txt->get_text() : std::string(); }
  void set_text(const std::string& in_str);
};

// Switches between two complete items rather than restyling one, so each look can have its own
// layout.
class btn_side_button : public engine::component {
 public:
  static constexpr const char* TAG = "btn_side_button";
  enum class state : int { NORMAL = 0, DISABLED = 1 };
  engine::ref<btn_side_button_item> item_normal;
  engine::ref<btn_side_button_item> item_disabled;
  state current_state() const { return current_state_; }
  void set_current_state(state in_state);
  std::string text() const;
  void set_text(const std::string& in_str);

 private:
  bool refresh_state();
  state current_state_ = state::NORMAL;
};

class btn_sub_stage : public engine::component {
 public:
  static constexpr const char* TAG = "btn_sub_stage";
  // The numbers index the list of looks in refresh_state(), so a change here must be made there
  // too.
  enum class state : int { NORMAL = 0, SELECT = 1, LOCK = 2 };
  // One object for each state; game_obj_unlock is the one shown for LOCK.
  engine::ref<engine::game_object> game_obj_normal, game_obj_select, game_obj_unlock;
  engine::ref<engine::ui::text> txt_normal, txt_select, txt_unlock;

  void awake() override { init(); }
  bool init();
  state current_state() const { return current_state_; }
  // Stores the state and shows its look; false means the number has no look.
  bool set_current_state(state in_state);
  std::string text() const;
  void set_text(const std::string& in_str);

 private:
  // Hides the three looks, then shows the one for current_state_.
  bool refresh_state();
  state current_state_ = state::NORMAL;
  bool did_init_ = false;
};

// Goods buttons: a currency picture and an amount.
class btn_type2 : public engine::component {
 public:
  static constexpr const char* TAG = "btn_type2";
  engine::ref<engine::ui::image> img;
  engine::ref<engine::ui::text> txt;
  bool set_info(int in_goods_type, int in_value);
  // A reward: type 0 (goods) at 37 x 37, any other at 50 x 50.
  bool set_info_reward(int in_reward_type, int in_index);
  bool set_img(int in_goods_type);
  bool set_img_reward(int in_reward_type, int in_index);
  // Takes 64 bits for amounts beyond an int, while set_info() accepts only an int.
  bool set_text(std::int64_t in_value);

 private:
  bool set_img_internal(std::shared_ptr<const engine::sprite> in_sprite, float in_size);
};

// Picture and amount like btn_type2, but it has no rewards and no sizes of its own.
class btn_type3 : public engine::component {
 public:
  static constexpr const char* TAG = "btn_type3";
  engine::ref<engine::ui::image> img;
  engine::ref<engine::ui::text> txt;
  bool set_info(int in_goods_type, int in_value);
  bool set_img(int in_goods_type);
  bool set_text(int in_value);
};

// A title beside a price. text() and set_text() deal with the title; the price label is written by
// set_cost() or set_count().
class btn_type4 : public engine::component {
 public:
  static constexpr const char* TAG = "btn_type4";
  engine::ref<engine::ui::text> txt_title;
  engine::ref<engine::ui::image> img_goods;
  engine::ref<engine::ui::text> txt_cost;
  bool set_info(int in_goods_type, int in_value);
  bool set_goods(int in_goods_type);
  bool set_cost(int in_value);
  bool set_count(int in_have_count, int in_need_count);
  std::string text() const { return txt_title.get() ? txt_title->get_text() : std::string(); }
  void set_text(const std::string& in_str);
};

class btn_arrow : public engine::component {
 public:
  static constexpr const char* TAG = "btn_arrow";
  engine::ref<engine::ui::text> txt;
  std::string text() const { return txt.get() ? txt->get_text() : std::string(); }
  void set_text(const std::string& in_str);
};

class btn_free : public engine::component {
 public:
  static constexpr const char* TAG = "btn_free";
  engine::ref<engine::ui::text> txt;
  bool set_info(int) { return false; }
};

// Keeps a set of state colours and puts them on the toolkit button of the same object at awake.
class btn_setting : public engine::component {
 public:
  static constexpr const char* TAG = "btn_setting";
  engine::color normal_color{1.0f, 1.0f, 1.0f, 1.0f};
  engine::color highlight_color{0.8f, 0.8f, 0.8f, 1.0f};
  engine::color pressed_color{0.5f, 0.5f, 0.5f, 1.0f};
  engine::color selected_color{1.0f, 1.0f, 1.0f, 1.0f};
  // The alpha of 0.5 sets it apart from the highlight, whose red, green and blue are the same.
  engine::color disabled_color{0.8f, 0.8f, 0.8f, 0.5f};
  void awake() override { reset_setting(); }
  bool init() { return reset_setting(); }
  bool reset_setting();
};
