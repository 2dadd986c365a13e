// A slider: a value between min and max set by pressing or dragging along
// its track; the fill rectangle and the handle follow the value by their
// anchors.
#pragma once

#include "engine/ui/selectable.h"

namespace engine::ui {

class slider : public selectable,
               public initialize_potential_drag_handler,
               public drag_handler {
 public:
  enum class direction { left_to_right, right_to_left, bottom_to_top, top_to_bottom };

  rect_transform* fill_rect() const { return fill_.get(); }
  void set_fill_rect(rect_transform* rt);
  rect_transform* handle_rect() const { return handle_.get(); }
  void set_handle_rect(rect_transform* rt);

  direction get_direction() const { return direction_; }
  void set_direction(direction d);
  float min_value() const { return min_; }
  void set_min_value(float v);
  float max_value() const { return max_; }
  void set_max_value(float v);
  bool whole_numbers() const { return whole_; }
  void set_whole_numbers(bool on);

  float value() const;
  void set_value(float v);
  void set_value_without_notify(float v);
  float normalized_value() const;
  void set_normalized_value(float v);

  ui_event<float> on_value_changed;
  // The pointer let go of the slider (after a press or drag), with the value.
  ui_event<float> on_pointer_released;

  void on_enable() override;
  void on_pointer_down(pointer_event_data& e) override;
  void on_pointer_up(pointer_event_data& e) override;
  void on_initialize_potential_drag(pointer_event_data& e) override;
  void on_drag(pointer_event_data& e) override;

 private:
  void set(float v, bool notify);
  float clamp_value(float v) const;
  void update_visuals();
  void update_drag(const pointer_event_data& e);
  rect_transform* track() const;
  int axis_index() const;
  bool reversed() const;

  ref<rect_transform> fill_;
  ref<rect_transform> handle_;
  direction direction_ = direction::left_to_right;
  float min_ = 0.0f;
  float max_ = 1.0f;
  bool whole_ = false;
  float value_ = 0.0f;
  vec2 offset_{};
  bool tracking_ = false;
};

}  // namespace engine::ui
