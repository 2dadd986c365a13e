// A scroll view: drags and wheel scrolls move a content rectangle inside a
// viewport (usually masked with rect_mask).
//
// Movement types: unrestricted; elastic (the content can be pulled past its
// edges with growing resistance and springs back over `elasticity`
// seconds); clamped (never past its edges). After a drag the content keeps
// its velocity, slowed by `deceleration_rate` per second, when inertia is
// on. The normalized position is 0..1 per axis (0 left / bottom, 1 right /
// top). Steps run in late update, in unscaled time.
#pragma once

#include "engine/ui/events.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_event.h"

namespace engine::ui {

class scroll_rect : public component,
                    public initialize_potential_drag_handler,
                    public begin_drag_handler,
                    public drag_handler,
                    public end_drag_handler,
                    public scroll_handler {
 public:
  enum class movement_type { unrestricted, elastic, clamped };

  rect_transform* content() const { return content_.get(); }
  void set_content(rect_transform* rt) { content_ = rt; }
  // Null: this object's rectangle.
  rect_transform* viewport() const { return viewport_.get(); }
  void set_viewport(rect_transform* rt) { viewport_ = rt; }

  bool horizontal = true;
  bool vertical = true;
  movement_type movement = movement_type::elastic;
  float elasticity = 0.1f;
  bool inertia = true;
  float deceleration_rate = 0.135f;
  // Interface units per wheel step.
  float scroll_sensitivity = 20.0f;

  vec2 velocity() const { return velocity_; }
  void set_velocity(vec2 v) { velocity_ = v; }
  bool dragging() const { return dragging_; }
  // Dragging, gliding or springing back.
  bool is_moving() const;
  void stop_movement() { velocity_ = {0.0f, 0.0f}; }

  vec2 normalized_position();
  void set_normalized_position(vec2 p);
  float horizontal_normalized_position();
  void set_horizontal_normalized_position(float v);
  float vertical_normalized_position();
  void set_vertical_normalized_position(float v);

  ui_event<vec2> on_value_changed;

  // True while any active scroll view is being dragged or still moving.
  static bool any_moving();

  void on_enable() override;
  void on_disable() override;
  void late_update() override;
  void on_initialize_potential_drag(pointer_event_data& e) override;
  void on_begin_drag(pointer_event_data& e) override;
  void on_drag(pointer_event_data& e) override;
  void on_end_drag(pointer_event_data& e) override;
  void on_scroll(pointer_event_data& e) override;

  // Moves the content one step of `dt` seconds (late_update does this).
  void step(float dt);

  struct bounds {
    vec2 min, max;
    vec2 size() const { return max - min; }
    vec2 center() const { return (min + max) * 0.5f; }
    bool operator==(const bounds&) const = default;
  };
  // In the viewport's local space (content bounds grown to the viewport
  // when smaller).
  bounds view_bounds() { update_bounds(); return view_bounds_; }
  bounds content_bounds() { update_bounds(); return content_bounds_; }

 private:
  rect_transform* view_rect() const;
  void update_bounds();
  vec2 calculate_offset(vec2 delta) const;
  void set_content_anchored_position(vec2 p);
  void set_normalized(float v, int axis);
  void notify_if_changed();

  ref<rect_transform> content_;
  ref<rect_transform> viewport_;
  vec2 velocity_{};
  bool dragging_ = false;
  bool scrolling_ = false;
  vec2 pointer_start_{};
  vec2 content_start_{};
  bounds view_bounds_{}, content_bounds_{};
  bounds prev_view_{}, prev_content_{};
  vec2 prev_position_{};
  bool has_prev_ = false;
  bool moving_ = false;
};

// One step of a critically damped spring towards `target` (the elastic
// return); `velocity` carries over between steps.
float smooth_damp(float current, float target, float& velocity, float smooth_time, float dt);

}  // namespace engine::ui
