/*
 * Turns pointer positions into a number and that number into anchors. A press or drag goes through
 * update_drag(), which maps the pointer to 0..1 along the track, and a change of value ends in
 * set(), which clamps, stores, redraws and then tells the listeners. Direction and range matter
 * just in the step between value_ and its 0..1 position, so drawing and dragging must apply them
 * the same way.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

void slider::set_fill_rect(rect_transform* rt) {
  fill_ = rt;
  update_visuals();
}

void slider::set_handle_rect(rect_transform* rt) {
  handle_ = rt;
  update_visuals();
}

void slider::set_direction(direction d) {
  direction_ = d;
  update_visuals();
}

void slider::set_min_value(float v) {
  min_ = v;
  set(value_, true);
  update_visuals();
}

void slider::set_max_value(float v) {
  max_ = v;
  set(value_, true);
  update_visuals();
}

void slider::set_whole_numbers(bool on) {
  whole_ = on;
  set(value_, true);
  update_visuals();
}

float slider::clamp_value(float v) const {
  // Sorted first, because min_ may lie above max_ and std::clamp needs lo <= hi.
  const float lo = std::min(min_, max_), hi = std::max(min_, max_);
  float c = std::clamp(v, lo, hi);
  if (whole_) c = std::round(c);
  return c;
}

float slider::value() const { return whole_ ? std::round(value_) : value_; }
void slider::set_value(float v) { set(v, true); }
void slider::set_value_without_notify(float v) { set(v, false); }

float slider::normalized_value() const {
  // An empty range would divide by zero. A reversed one works: min 10, max 0 and value 2.5 give
  // -7.5 / -10 = 0.75.
  if (max_ == min_) return 0.0f;
  return clamp01((value() - min_) / (max_ - min_));
}

void slider::set_normalized_value(float v) { set_value(min_ + (max_ - min_) * clamp01(v)); }

void slider::set(float v, bool notify) {
  const float c = clamp_value(v);
  // The value can stay while its place moves: 5 goes from 0.5 to 0.25 when the maximum rises from
  // 10 to 20, so the visuals are refreshed here too.
  if (c == value_) {
    update_visuals();
    return;
  }
  // Stored before the event, so a listener that sets the same value again ends in the branch
  // above.
  value_ = c;
  update_visuals();
  if (notify) on_value_changed.invoke(c);
}

int slider::axis_index() const {
  return direction_ == direction::left_to_right || direction_ == direction::right_to_left ? 0 : 1;
}

bool slider::reversed() const { return direction_ == direction::right_to_left || direction_ == direction::top_to_bottom; }

void slider::update_visuals() {
  const float n = normalized_value();
  const int a = axis_index();
  auto set_c = [](vec2& v, int i, float f) { (i == 0 ? v.x : v.y) = f; };
  if (rect_transform* f = fill_.get()) {
    vec2 amin{0.0f, 0.0f}, amax{1.0f, 1.0f};
    // With n = 0.3 the fill spans 0..0.3, or 0.7..1 when reversed.
    if (reversed()) {
      set_c(amin, a, 1.0f - n);
    } else {
      set_c(amax, a, n);
    }
    if (f->anchor_min() != amin || f->anchor_max() != amax) f->set_anchors(amin, amax);
  }
  if (rect_transform* h = handle_.get()) {
    vec2 amin{0.0f, 0.0f}, amax{1.0f, 1.0f};
    const float p = reversed() ? 1.0f - n : n;
    // Both anchors meet at one point along the axis; across it the handle keeps the full 0..1
    // span.
    set_c(amin, a, p);
    set_c(amax, a, p);
    if (h->anchor_min() != amin || h->anchor_max() != amax) h->set_anchors(amin, amax);
  }
}

rect_transform* slider::track() const {
  if (rect_transform* h = handle_.get()) {
    if (rect_transform* p = h->parent_rect_transform()) return p;
  }
  if (rect_transform* f = fill_.get()) {
    if (rect_transform* p = f->parent_rect_transform()) return p;
  }
  return rect_of(&owner());
}

void slider::update_drag(const pointer_event_data& e) {
  rect_transform* t = track();
  if (!t) return;
  vec2 local;
  if (!screen_point_to_local_point_in_rectangle(*t, e.position, local)) return;
  local -= offset_;
  const rect r = t->local_rect();
  const int a = axis_index();
  const float span = a == 0 ? r.w : r.h;
  if (span <= 0.0f) return;
  // A track starting at -100 and 200 wide, with the pointer at 50, gives 150 / 200 = 0.75.
  float n = clamp01(((a == 0 ? local.x - r.x : local.y - r.y)) / span);
  if (reversed()) n = 1.0f - n;
  set_normalized_value(n);
}

void slider::on_enable() {
  selectable::on_enable();
  set(value_, false);
  update_visuals();
}

void slider::on_pointer_down(pointer_event_data& e) {
  if (e.button != input_button::left || !is_interactable()) return;
  selectable::on_pointer_down(e);
  tracking_ = true;
  // Cleared on an accepted press, or a press on the track would be shifted by an earlier handle
  // grab.
  offset_ = {0.0f, 0.0f};
  // Pressing the handle keeps the grab point; pressing the track jumps there.
  if (rect_transform* h = handle_.get(); h && rectangle_contains_screen_point(*h, e.position)) {
    vec2 local;
    if (screen_point_to_local_point_in_rectangle(*h, e.position, local)) {
      const rect hr = h->local_rect();
      const vec2 centre = hr.center();
      // Offset expressed in the track's space (handle usually unscaled in it).
      offset_ = local - centre;
    }
  } else {
    update_drag(e);
  }
}

void slider::on_pointer_up(pointer_event_data& e) {
  selectable::on_pointer_up(e);
  if (e.button != input_button::left) return;
  // Set by an accepted press, so a release without one sends no event.
  if (tracking_) {
    tracking_ = false;
    on_pointer_released.invoke(value());
  }
}

void slider::on_initialize_potential_drag(pointer_event_data& e) { e.use_drag_threshold = false; }

void slider::on_drag(pointer_event_data& e) {
  if (e.button != input_button::left || !is_interactable()) return;
  update_drag(e);
}

}  // namespace engine::ui
