/*
 * Moves a content rectangle inside a view in response to drags, wheel steps, leftover velocity and
 * direct position requests. These paths work the same way: measure both rectangles in the view's
 * local space, propose a new anchored position, and correct it by the offset that closes a gap at
 * an edge. Input handlers move the content at once, while the late-update step adds gliding and
 * spring-back, samples drag velocity and reports changes to listeners. The cached bounds are
 * shared by all of this, so they must be refreshed after the content moves and before an offset is
 * computed. A list of enabled views answers whether anything is still in motion.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/runtime.h"

namespace engine::ui {

namespace {

// Raw, non-owning pointers: a view joins in on_enable and leaves in on_disable, so the list holds
// only enabled views.
std::vector<scroll_rect*> g_scroll_rects;

// Turns an overshoot into a smaller visible pull with the same sign. It grows ever more slowly and
// approaches view_size: in a 200 unit view, an overshoot of 100 gives (1 - 1 / 1.275) * 200, about
// 43.
float rubber_delta(float over, float view_size) {
  if (view_size <= 0.0f) return over;
  return (1.0f - (1.0f / ((std::fabs(over) * 0.55f / view_size) + 1.0f))) * view_size * (over < 0.0f ? -1.0f : 1.0f);
}

float& at(vec2& v, int i) { return i == 0 ? v.x : v.y; }
// Returns by value, so it can also read from a temporary such as bounds::size().
float at(const vec2& v, int i) { return i == 0 ? v.x : v.y; }

}  // namespace

float smooth_damp(float current, float target, float& velocity, float smooth_time, float dt) {
  smooth_time = std::max(0.0001f, smooth_time);
  if (dt <= 0.0f) return current;
  const float omega = 2.0f / smooth_time;
  const float x = omega * dt;
  // Polynomial approximation of exp(-x), which stays between 0 and 1 for positive x, so a long
  // frame can't make the spring blow up. With smooth_time 0.1 and dt 0.02, x is 0.4 and ex about
  // 0.67; from 0 towards 10 at rest, the step lands near 0.62 with a velocity near 53.6.
  const float ex = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float original_to = target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * ex;
  float out = target + (change + temp) * ex;
  // True when the step has passed the target from either side, or started on it with no push
  // beyond it. The result then snaps to the target and the velocity becomes zero, so the spring
  // doesn't oscillate.
  if ((original_to - current > 0.0f) == (out > original_to)) {
    out = original_to;
    velocity = (out - original_to) / dt;
  }
  return out;
}

bool scroll_rect::any_moving() {
  for (scroll_rect* s : g_scroll_rects) {
    if (s->is_active_and_enabled() && s->is_moving()) return true;
  }
  return false;
}

bool scroll_rect::is_moving() const { return dragging_ || moving_; }

void scroll_rect::on_enable() {
  // The search keeps a repeated enable from listing the same view twice.
  if (std::find(g_scroll_rects.begin(), g_scroll_rects.end(), this) == g_scroll_rects.end())
    g_scroll_rects.push_back(this);
}

void scroll_rect::on_disable() {
  g_scroll_rects.erase(std::remove(g_scroll_rects.begin(), g_scroll_rects.end(), this), g_scroll_rects.end());
  dragging_ = false;
  moving_ = false;
  velocity_ = {0.0f, 0.0f};
}

rect_transform* scroll_rect::view_rect() const {
  if (rect_transform* v = viewport_.get()) return v;
  return rect_of(&owner());
}

void scroll_rect::update_bounds() {
  rect_transform* view = view_rect();
  rect_transform* content = content_.get();
  if (!view) return;
  const rect vr = view->local_rect();
  view_bounds_ = {vr.min(), vr.max()};
  if (!content) {
    content_bounds_ = view_bounds_;
    return;
  }
  // Content corners in the viewport's local space.
  const mat2d to_view = view->owner().transform().world_to_local();
  const auto corners = content->world_corners();
  // Start from an inverted box so the first corner replaces both limits. Taking all the corners
  // gives an axis-aligned box even when the content is rotated relative to the view.
  vec2 mn{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  vec2 mx{-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max()};
  for (const vec2& c : corners) {
    const vec2 p = to_view.apply(c);
    mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
    mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
  }
  // Content smaller than the view counts as the view's size, placed by the
  // content's pivot, so it rests where its pivot says instead of drifting.
  vec2 size = mx - mn;
  vec2 centre = (mn + mx) * 0.5f;
  const vec2 excess = view_bounds_.size() - size;
  const vec2 piv = content->pivot();
  // Example: view 0..200, content 0..100, pivot 0. The excess is 100, the centre moves from 50 to
  // 100 and the size becomes 200, so the bounds match the view and no correction is asked for.
  if (excess.x > 0.0f) {
    centre.x -= excess.x * (piv.x - 0.5f);
    size.x = view_bounds_.size().x;
  }
  if (excess.y > 0.0f) {
    centre.y -= excess.y * (piv.y - 0.5f);
    size.y = view_bounds_.size().y;
  }
  content_bounds_ = {centre - size * 0.5f, centre + size * 0.5f};
}

// Returns the shift that would bring the content back to its edges if it first moved by delta.
// With the view at 0..200 and content at -50..250, a delta of 80 puts the left edge at 30, so the
// offset is -30. It reads the cached bounds, and the small tolerance keeps rounding noise from
// counting as a gap.
vec2 scroll_rect::calculate_offset(vec2 delta) const {
  vec2 offset{};
  if (movement == movement_type::unrestricted) return offset;
  vec2 mn = content_bounds_.min, mx = content_bounds_.max;
  if (horizontal) {
    mn.x += delta.x;
    mx.x += delta.x;
    const float max_off = view_bounds_.max.x - mx.x;
    const float min_off = view_bounds_.min.x - mn.x;
    if (min_off < -0.001f) {
      offset.x = min_off;
    } else if (max_off > 0.001f) {
      offset.x = max_off;
    }
  }
  if (vertical) {
    mn.y += delta.y;
    mx.y += delta.y;
    const float max_off = view_bounds_.max.y - mx.y;
    const float min_off = view_bounds_.min.y - mn.y;
    if (max_off > 0.001f) {
      offset.y = max_off;
    } else if (min_off < -0.001f) {
      offset.y = min_off;
    }
  }
  return offset;
}

void scroll_rect::set_content_anchored_position(vec2 p) {
  rect_transform* content = content_.get();
  if (!content) return;
  const vec2 cur = content->anchored_position();
  // A locked axis keeps its current coordinate, whatever the caller computed.
  if (!horizontal) p.x = cur.x;
  if (!vertical) p.y = cur.y;
  if (p != cur) {
    content->set_anchored_position(p);
    update_bounds();
  }
}

void scroll_rect::late_update() { step(rt().time().unscaled_delta_time); }

void scroll_rect::step(float dt) {
  rect_transform* content = content_.get();
  if (!content) {
    moving_ = false;
    return;
  }
  update_bounds();
  // A nonzero offset here means the content rests past an edge, for example after an elastic drag
  // was released.
  vec2 offset = calculate_offset({0.0f, 0.0f});
  if (!dragging_ && (offset != vec2{} || velocity_ != vec2{}) && dt > 0.0f) {
    vec2 pos = content->anchored_position();
    for (int a = 0; a < 2; ++a) {
      // Axes are handled separately: one can spring back while the other still glides.
      if (movement == movement_type::elastic && at(offset, a) != 0.0f) {
        float speed = at(velocity_, a);
        float smooth = elasticity;
        // A wheel step since the last update softens the spring, so the return doesn't immediately
        // cancel the wheel movement.
        if (scrolling_) smooth *= 3.0f;
        at(pos, a) = smooth_damp(at(pos, a), at(pos, a) + at(offset, a), speed, smooth, dt);
        if (std::fabs(speed) < 1.0f) speed = 0.0f;
        at(velocity_, a) = speed;
      } else if (inertia) {
        // The power makes the decay independent of frame rate: at a rate of 0.135, a speed of 1000
        // drops to about 135 after one second however many steps that took. Speeds below 1 are cut
        // to zero so that the glide ends.
        at(velocity_, a) *= std::pow(deceleration_rate, dt);
        if (std::fabs(at(velocity_, a)) < 1.0f) at(velocity_, a) = 0.0f;
        at(pos, a) += at(velocity_, a) * dt;
      } else {
        at(velocity_, a) = 0.0f;
      }
    }
    if (movement == movement_type::clamped) {
      // The glide may have carried pos over an edge. The bounds still describe the old position,
      // so the difference is passed as the delta.
      offset = calculate_offset(pos - content->anchored_position());
      pos += offset;
    }
    set_content_anchored_position(pos);
  }
  if (dragging_ && inertia && dt > 0.0f) {
    // prev_position_ still holds the position from the previous step, so this must run before
    // notify_if_changed overwrites it. The blend smooths jittery pointer input: at dt 0.02 the
    // velocity moves 20% of the way to the new sample.
    const vec2 nv = (content->anchored_position() - prev_position_) / dt;
    velocity_ = vec2::lerp(velocity_, nv, std::min(1.0f, dt * 10.0f));
  }
  offset = calculate_offset({0.0f, 0.0f});
  const bool springing = movement == movement_type::elastic && (std::fabs(offset.x) > 0.5f || std::fabs(offset.y) > 0.5f);
  moving_ = !dragging_ && (velocity_ != vec2{} || springing);
  notify_if_changed();
  scrolling_ = false;
}

void scroll_rect::notify_if_changed() {
  rect_transform* content = content_.get();
  if (!content) return;
  const vec2 pos = content->anchored_position();
  if (!has_prev_ || !(view_bounds_ == prev_view_) || !(content_bounds_ == prev_content_) || pos != prev_position_) {
    // The first call only records a baseline; listeners hear about later changes. The baseline is
    // stored before the event fires, so a move made by a listener is noticed in the next step.
    const bool first = !has_prev_;
    prev_view_ = view_bounds_;
    prev_content_ = content_bounds_;
    prev_position_ = pos;
    has_prev_ = true;
    if (!first) on_value_changed.invoke(normalized_position());
  }
}

void scroll_rect::on_initialize_potential_drag(pointer_event_data& e) {
  if (e.button != input_button::left) return;
  // Pressing stops a glide at once, even if the press doesn't become a drag.
  velocity_ = {0.0f, 0.0f};
}

void scroll_rect::on_begin_drag(pointer_event_data& e) {
  if (e.button != input_button::left || !is_active_and_enabled()) return;
  rect_transform* view = view_rect();
  if (!view || !content_) return;
  update_bounds();
  // From the press point: the content stays under the finger once the drag
  // threshold is passed.
  screen_point_to_local_point_in_rectangle(*view, e.press_position, pointer_start_);
  content_start_ = content_->anchored_position();
  dragging_ = true;
}

void scroll_rect::on_drag(pointer_event_data& e) {
  if (!dragging_ || e.button != input_button::left || !is_active_and_enabled()) return;
  rect_transform* view = view_rect();
  rect_transform* content = content_.get();
  if (!view || !content) return;
  vec2 local;
  if (!screen_point_to_local_point_in_rectangle(*view, e.position, local)) return;
  update_bounds();
  // Computed from the start of the drag rather than added up per event, so resistance at an edge
  // doesn't build up a lasting gap between pointer and content.
  vec2 pos = content_start_ + (local - pointer_start_);
  const vec2 offset = calculate_offset(pos - content->anchored_position());
  pos += offset;
  if (movement == movement_type::elastic) {
    // pos is now at the edge, so subtracting the softened offset puts part of the pull back. An
    // offset of -100 in a 200 unit view leaves the content about 43 past the edge.
    if (offset.x != 0.0f) pos.x -= rubber_delta(offset.x, view_bounds_.size().x);
    if (offset.y != 0.0f) pos.y -= rubber_delta(offset.y, view_bounds_.size().y);
  }
  set_content_anchored_position(pos);
}

void scroll_rect::on_end_drag(pointer_event_data& e) {
  if (e.button != input_button::left) return;
  dragging_ = false;
  // Set here as well as in step, so is_moving() doesn't report a pause between the release and the
  // next update.
  moving_ = velocity_ != vec2{} || calculate_offset({}) != vec2{};
}

void scroll_rect::on_scroll(pointer_event_data& e) {
  if (!is_active_and_enabled() || !content_) return;
  update_bounds();
  vec2 delta = e.scroll_delta;
  // A wheel turned away from the user shows what is above.
  delta.y = -delta.y;
  if (vertical && !horizontal) {
    // A view that scrolls on one axis takes whichever wheel component is larger, so a sideways
    // wheel also works on a vertical list.
    if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
    delta.x = 0.0f;
  }
  if (horizontal && !vertical) {
    if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
    delta.y = 0.0f;
  }
  scrolling_ = true;
  vec2 pos = content_->anchored_position() + delta * scroll_sensitivity;
  if (movement == movement_type::clamped) pos += calculate_offset(pos - content_->anchored_position());
  set_content_anchored_position(pos);
  update_bounds();
}

vec2 scroll_rect::normalized_position() { return {horizontal_normalized_position(), vertical_normalized_position()}; }

void scroll_rect::set_normalized_position(vec2 p) {
  set_normalized(p.x, 0);
  set_normalized(p.y, 1);
}

float scroll_rect::horizontal_normalized_position() {
  update_bounds();
  const float cs = content_bounds_.size().x, vs = view_bounds_.size().x;
  // Content that fits has no range to divide by, so the result is just one end or the other.
  // Otherwise, view 0..200 over content -50..250 gives 50 / 100 = 0.5. Elastic overshoot can give
  // values outside 0..1.
  if (cs <= vs || std::fabs(cs - vs) < 1e-4f) return view_bounds_.min.x > content_bounds_.min.x ? 1.0f : 0.0f;
  return (view_bounds_.min.x - content_bounds_.min.x) / (cs - vs);
}

float scroll_rect::vertical_normalized_position() {
  update_bounds();
  const float cs = content_bounds_.size().y, vs = view_bounds_.size().y;
  if (cs <= vs || std::fabs(cs - vs) < 1e-4f) return view_bounds_.min.y > content_bounds_.min.y ? 1.0f : 0.0f;
  return (view_bounds_.min.y - content_bounds_.min.y) / (cs - vs);
}

void scroll_rect::set_horizontal_normalized_position(float v) { set_normalized(v, 0); }
void scroll_rect::set_vertical_normalized_position(float v) { set_normalized(v, 1); }

// Inverse of the normalized getters: with 100 units hidden and v 0.5, the content's lower edge
// goes 50 below the view's. It writes the position directly, so it also moves an axis whose
// scrolling is switched off, and v is not clamped. Listeners are told by the next step.
void scroll_rect::set_normalized(float v, int axis) {
  rect_transform* content = content_.get();
  if (!content) return;
  update_bounds();
  const float hidden = at(content_bounds_.size(), axis) - at(view_bounds_.size(), axis);
  const float content_min = at(view_bounds_.min, axis) - v * hidden;
  vec2 pos = content->anchored_position();
  const float np = at(pos, axis) + content_min - at(content_bounds_.min, axis);
  if (std::fabs(at(pos, axis) - np) > 0.01f) {
    at(pos, axis) = np;
    content->set_anchored_position(pos);
    at(velocity_, axis) = 0.0f;
    update_bounds();
  }
}

}  // namespace engine::ui
