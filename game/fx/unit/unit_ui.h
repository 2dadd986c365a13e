// The picture of a creature inside an interface canvas (a pet list row, a
// pet card, the battle HUD's profile icon). The root of a creature's UI
// template carries one unit_ui: unit_ui_skeleton draws a skeletal graphic
// (with an optional second one drawn with it) and plays "idle" and
// "attack"; unit_ui_sprite plays animator states. util_unit_ui makes them.
#pragma once

#include <memory>
#include <string>

#include "engine/core/handle.h"
#include "engine/motion/animator.h"
#include "engine/motion/skeleton_renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "game/core/custom_callback/custom_callback.h"
#include "game/core/event/event.h"
#include "game/core/geometry/lib_area.h"
#include "game/fx/model/model_skeleton.h"
#include "game/units/unit/unit_enum.h"
#include "game/units/unit/unit_look_questions.h"

namespace ns_unit {

class unit_local_data;

class unit_ui : public ns_custom::callback::SceneObjectCustomCallback {
 public:
  ns_event::event<unit_ui*> event_click;
  ns_event::event<> event_init_complete;

  // Set on the template.
  engine::ref<engine::ui::rect_transform> rect_transform_;
  engine::ref<engine::ui::button> btn_;

  // The template runs init once its fields are set; start makes sure.
  void start() override { init(); }
  void on_enable() override;
  bool add_event() override;
  bool remove_event() override;
  void dispose() override;

  virtual engine::game_object* get_game_obj() { return &owner(); }
  virtual bool init();
  virtual bool ani_idle() { return true; }
  virtual bool ani_attack() { return true; }
  virtual bool ani_play(const std::string&, bool) { return true; }
  virtual bool refresh_speed() = 0;
  virtual const char* TAG() const = 0;
  virtual void set_speed(float v) = 0;
  virtual float speed() const = 0;
  virtual void set_color(engine::color c) = 0;
  virtual engine::color color() const = 0;
  virtual void set_alpha(float a) = 0;
  virtual float alpha() const = 0;
  virtual engine::ui::rect_transform* model_rect_transform() const = 0;
  virtual engine::ui::rect_transform* model_parent_rect_transform() const = 0;

  bool set_dir(int in_dir);
  virtual bool set_flip(bool in_is_flip);
  // The room the picture may take: a height (<= 0: the holder's height) and
  // a largest scale (<= 0: no cap). Applied at once.
  bool set_scale_info(float in_rect_height, float in_max_scale) {
    rect_height_reserved_ = in_rect_height;
    max_scale_reserved_ = in_max_scale;
    return refresh_scale();
  }
  // Fits the picture into its holder (the parent's rectangle): scaled down
  // (aspect kept) to the holder's width and to the reserved height, never
  // above the asked scale or the maximum scale, centred across, feet on the
  // holder's bottom edge. A holder side of zero size leaves that side free.
  bool refresh_scale();
  // The drawn figure in the picture root's own units (before its scale):
  // the pose's outline, or the template's rectangle before the rig is set.
  virtual engine::rect model_bounds() const;
  void set_btn_interactable(bool v);
  bool btn_interactable() const { return btn_ && btn_->owner().active_self(); }
  bool dispatch_click() { return event_click.raise(this); }
  bool dispatch_init_complete() { return event_init_complete.raise(); }
  void onClick();

  // Filled by the maker.
  void set_info(unit_enum::unit_type in_type, int in_weapon, int in_skin, std::shared_ptr<unit_local_data> in_row,
                float in_rect_height, float in_max_scale);
  int unit_index() const;
  unit_enum::unit_type unit_type() const { return unit_type_; }
  int weapon_index() const { return weapon_index_; }
  int skin_index() const { return skin_index_; }
  const std::shared_ptr<unit_local_data>& unit_local_data_row() const { return unit_local_data_; }
  bool is_init_complete() const { return is_init_complete_; }
  bool is_flip_reserved() const { return is_flip_reserved_; }
  float speed_reserved() const { return speed_reserved_; }
  engine::color color_reserved() const { return color_reserved_; }
  float alpha_reserved() const { return alpha_reserved_; }
  float rect_height_reserved() const { return rect_height_reserved_; }
  engine::vec3 scale() const;
  float rect_x() const { return rect_ ? rect_->x() : 0.0f; }
  float rect_y() const { return rect_ ? rect_->y() : 0.0f; }
  float width() const { return rect_ ? rect_->width() : 0.0f; }
  float height() const { return rect_ ? rect_->height() : 0.0f; }
  float origin_x() const;
  float origin_y() const;
  void set_origin_x(float v);
  void set_origin_y(float v);
  float unit_x() const { return origin_x() + rect_x(); }
  void set_unit_x(float v) { set_origin_x(v - rect_x()); }
  float unit_y() const { return origin_y() + rect_y() - rect_height_reserved_ / 2.0f; }
  void set_unit_y(float v) { set_origin_y(v - rect_y() + rect_height_reserved_ / 2.0f); }

 protected:
  void do_process_after_init();

  std::unique_ptr<lib_area::rect_xy> rect_;
  unit_enum::unit_type unit_type_ = unit_enum::unit_type::NONE;
  int weapon_index_ = -1;
  int skin_index_ = -1;
  std::shared_ptr<unit_local_data> unit_local_data_;
  bool is_init_complete_ = false;
  bool did_init_ = false;
  bool is_btn_interactable_reserved_ = true;
  bool is_flip_reserved_ = false;
  float rect_height_reserved_ = 0.0f;
  float max_scale_reserved_ = 1.0f;
  // The scale the maker asked for; fitting only ever scales below it.
  float scale_asked_ = 1.0f;
  float speed_reserved_ = 1.0f;
  engine::color color_reserved_ = engine::color::white();
  float alpha_reserved_ = -1.0f;
};

class unit_ui_skeleton : public unit_ui {
 public:
  static constexpr const char* ANI_NAME_IDLE = "idle";
  static constexpr const char* ANI_NAME_ATTACK = "attack";
  static constexpr int INIT_WAIT_FRAMES_MAX = 100;

  // Set on the template.
  engine::ref<engine::skeleton_graphic> model_obj_;
  engine::ref<engine::skeleton_graphic> model_obj_sub_;

  bool init() override;
  // The waiting routine starts once the object is live (a template is
  // built inactive).
  void start() override;
  bool add_event() override;
  bool remove_event() override;
  void dispose() override;
  bool ani_idle() override;
  bool ani_attack() override;
  bool ani_play(const std::string& in_name, bool in_is_loop) override;
  bool refresh_speed() override;
  const char* TAG() const override { return "ns_unit.unit_ui_skeleton"; }
  void set_speed(float v) override;
  float speed() const override;
  void set_color(engine::color c) override;
  engine::color color() const override;
  void set_alpha(float a) override;
  float alpha() const override;
  engine::ui::rect_transform* model_rect_transform() const override;
  // The main skeleton's own rectangle: the one that is mirrored.
  engine::ui::rect_transform* model_parent_rect_transform() const override { return model_rect_transform(); }
  bool set_flip(bool in_is_flip) override;
  engine::rect model_bounds() const override;

  ns_model::model_skeleton_ui* model() const { return model_.get(); }
  ns_model::model_skeleton_ui* model_sub() const { return model_sub_.get(); }

 private:
  static engine::routine init_internal(unit_ui_skeleton* self);
  void init_model();
  void init_model_sub();
  void onComplete(const std::string& in_name, bool in_is_loop);

  void start_init_internal();

  std::unique_ptr<ns_model::model_skeleton_ui> model_;
  std::unique_ptr<ns_model::model_skeleton_ui> model_sub_;
  bool did_start_init_internal_ = false;
};

class unit_ui_sprite : public unit_ui {
 public:
  engine::ref<engine::ui::rect_transform> model_rect_transform_;
  engine::ref<engine::ui::rect_transform> model_parent_rect_transform_;
  engine::ref<engine::animator> animator_;

  bool init() override;
  bool refresh_speed() override;
  bool ani_play(const std::string& in_name, bool in_is_loop) override;
  const char* TAG() const override { return "ns_unit.unit_ui_sprite"; }
  void set_speed(float) override {}
  float speed() const override { return 1.0f; }
  void set_color(engine::color) override {}
  engine::color color() const override { return engine::color::white(); }
  void set_alpha(float) override {}
  float alpha() const override { return 1.0f; }
  engine::ui::rect_transform* model_rect_transform() const override { return model_rect_transform_.get(); }
  engine::ui::rect_transform* model_parent_rect_transform() const override {
    return model_parent_rect_transform_.get();
  }
};

class util_unit_ui {
 public:
  static util_unit_ui& instance();
  unit_ui* make_unit_ui(unit_enum::unit_type in_unit_type, int in_unit_index, engine::game_object* in_parent,
                        bool in_is_touch_enable, int in_weapon_index, int in_skin_index,
                        unit_enum::model_type in_model_type, engine::vec2 in_pos, engine::vec3 in_scale,
                        engine::vec2 in_anchor_min, engine::vec2 in_anchor_max, float in_rect_height,
                        float in_max_scale) const;
  unit_ui* make_unit_ui(const unit_ui_request& in_request) const;
  std::string get_ui_path(unit_enum::unit_type in_unit_type, int in_unit_index, int in_skin_index,
                          unit_enum::model_type in_model_type) const;
};

}  // namespace ns_unit
