// Small components screens place on their objects: the click-catching
// background, fill gauges, sliders with an on/off button, the lock overlay
// and new-content badge, the count display with a plus button, the layout
// refresher, the fixed-aspect scaler, the scrolling texture and the ability
// description text.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/core/custom_callback/custom_callback.h"
#include "game/core/event/event.h"
#include "game/core/obj_list.h"

// Shown while at least one requester wants it.
class click_bg : public ns_custom::callback::SceneObjectCustomCallback {
 public:
  static constexpr const char* TAG = "click_bg";
  // Its active state decides whether broadcasts are obeyed; left empty, only direct calls to
  // set_visible and reset have an effect.
  engine::ref<engine::component> obj_parent;

  void awake() override;
  bool add_event() override;
  bool remove_event() override;
  // Keeps the base class's on_disable from running: hiding the background disables this component,
  // which must go on hearing events.
  void on_disable() override {}
  bool set_visible(bool in_is_visible);
  // Drops all outstanding requests at once, however many there were.
  bool reset();
  void onClick();
  int show_count() const { return show_count_; }

 private:
  void onSetVisible(bool in_is_visible);
  void onReset();
  bool owner_ready() const;
  // Outstanding show requests; never below zero once set_visible has returned.
  int show_count_ = 0;
  bool did_init_ = false;
};

// Bar and text are independent: set_gauge leaves the text as it is, so a caller showing numbers
// updates both.
class gauge : public engine::component {
 public:
  static constexpr const char* TAG = "gauge";
  engine::ref<engine::ui::image> img_gauge;
  engine::ref<engine::ui::text> txt;

  void awake() override { init(); }
  bool init();
  bool show();
  bool hide();
  bool reset();
  bool set_gauge(float in_ratio);
  bool set_gauge(float in_value_current, float in_value_max);
  // Both arguments need the same type; an int paired with a std::int64_t has no best overload and
  // does not compile.
  bool set_gauge(int in_value_current, int in_value_max);
  bool set_gauge(std::int64_t in_value_current, std::int64_t in_value_max);
  bool set_gauge(std::uint64_t in_value_current, std::uint64_t in_value_max);
  bool set_text(const std::string& in_str);
  bool set_text(std::int64_t in_value_current, std::int64_t in_value_max);
  // Plain int arguments fit this and the integer pair equally well, so they must be cast to one of
  // the two types first.
  bool set_text(float in_value_current, float in_value_max);
  bool set_sprite(std::shared_ptr<const engine::sprite> in_sprite);
  bool set_text_alpha(float in_alpha);

 private:
  bool did_init_ = false;
};

// Keeps no copy of the value: a subclass stores it behind current_value and set_current_value, and
// the widget shows what those report.
class slider_obj : public engine::component {
 public:
  // Value the button sets when it switches on.
  static constexpr float VALUE_DEFAULT = 0.5f;
  engine::ref<engine::ui::slider> slider;
  engine::ref<engine::game_object> game_obj_on;
  engine::ref<engine::game_object> game_obj_off;
  engine::ref<engine::ui::text> txt_value;

  void awake() override;
  virtual bool refresh_value() = 0;
  virtual const char* TAG() const = 0;
  virtual void set_current_value(float) {}
  // The default of -1 counts as off, so a subclass that overrides neither accessor stays off even
  // after a button press.
  virtual float current_value() const { return -1.0f; }

  bool refresh();
  void onBtnClick();
  void onSliderValueChanged(float in_value);
  bool is_using() const { return current_value() > 0.0f; }

 private:
  bool refresh_btn();
  bool refresh_slider();
};

class lock_obj : public ns_custom::callback::SceneObjectCustomCallback {
 public:
  static constexpr const char* TAG = "lock_obj";
  engine::ref<engine::game_object> game_obj_lock;

  void awake() override;
  void on_enable() override;
  // True only for the first call, which lets an override tell whether its one-time set-up is still
  // due.
  virtual bool init();
  virtual bool refresh();
  // Closed unless a subclass says otherwise, so the plain class shows its overlay.
  virtual bool is_contents_open() const { return false; }

 private:
  bool did_Init_ = false;
};

class new_obj : public ns_custom::callback::SceneObjectCustomCallback {
 public:
  static constexpr const char* TAG = "new_obj";
  void awake() override;
  bool add_event() override;
  bool remove_event() override;
  // Not new by default, so the plain class hides its own object on awake.
  virtual bool is_new() const { return false; }
  bool refresh();
  void onContentsUnlockSucc() { refresh(); }

 private:
  bool did_init_ = false;
};

class count_limit : public engine::component {
 public:
  static constexpr const char* TAG = "count_limit";
  // Nothing here changes the counts after a click, so new numbers have to come back through
  // set_info.
  ns_event::event<> event_click;
  engine::ref<engine::ui::text> txt;
  engine::ref<engine::ui::button> btn_plus;

  bool set_info(int in_count, int in_inventory_count, int in_max_count);
  void onClick();
  bool dispatch_click() { return event_click.raise(); }
  int current_count() const { return current_count_; }
  int inventory_count() const { return inventory_count_; }
  int max_count() const { return max_count_; }
  bool is_inventory_max() const { return inventory_count_ >= max_count_; }

 private:
  bool refresh_btn_plus();
  bool set_count();
  // -1 means not set yet. Inventory and maximum are then equal, so is_inventory_max is true and
  // clicks are ignored until set_info runs.
  int current_count_ = -1, inventory_count_ = -1, max_count_ = -1;
};

// Code that changed the size of texts or contents announces it; every
// active refresher rebuilds its layout once after the frame's updates.
class layout_refresh : public ns_custom::callback::SceneObjectCustomCallback {
 public:
  // One event for the whole class, not one per object, so a single dispatch_refresh marks each
  // subscribed refresher.
  static inline ns_event::event<> event_refresh;
  static bool dispatch_refresh() { return event_refresh.raise(); }

  void awake() override { add_event(); }
  bool add_event() override;
  bool remove_event() override;
  void late_update() override;
  bool need_update() const { return need_update_; }
  int rebuild_count() const { return rebuild_count_; }

 private:
  void onRefresh() { need_update_ = true; }
  // Starts true, so a new refresher rebuilds on its first late_update without being asked.
  bool need_update_ = true;
  // Counts rebuilds that ran; several requests merged into one frame add one.
  int rebuild_count_ = 0;
};

// Checks on awake and not per frame, so a later change of screen size needs another call to
// check_exception.
class scale_exception_p : public engine::component {
 public:
  static constexpr const char* TAG = "scale_exception_p";
  // Only the ratio of the two sizes matters, so 1080 by 1920 would act the same as the default.
  int resolution_x = 720;
  int resolution_y = 1280;
  void awake() override { check_exception(); }
  bool check_exception();
};

class scroll_mapping : public engine::component {
 public:
  // Offset added per unit of elapsed time; a negative value scrolls the other way.
  float ScrollSpeed = 0.1f;
  float Target_Offset = 0.0f;
  // The renderer is looked up once, so one added to the object afterwards is not picked up.
  void start() override { init_material(); }
  void update() override { update_offset(); }
  bool update_offset();

 private:
  void init_material();
  engine::ref<engine::sprite_renderer> material_;
};

namespace ns_ability_ui {

class ability_desc : public engine::component {
 public:
  static constexpr const char* TAG = "ns_ability_ui.ability_desc";
  engine::ref<engine::ui::text> txt_current;
  void awake() override;
  bool set_info(const std::string& in_str_current);
  bool set_info(const obj& in_ability_current, bool in_is_ratio_percent);
  // Takes a pointer so that a caller without a list can pass null; the list is read during the
  // call and not kept.
  bool set_info(const std::vector<obj>* in_ability_list_current, bool in_is_ratio_percent);

 private:
  bool set_desc_current(const std::string& in_str);
  bool did_init_ = false;
};

}  // namespace ns_ability_ui

// Markers scenes may carry; they do nothing.
class pixel_img_marker : public engine::component {};
class dungeon_maze_result_lose : public engine::component {};
