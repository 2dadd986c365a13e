/*
 * Runs the passes of a list and turns pointer and wheel input into its scroll offset. The scroller
 * follows a press and, once it has moved far enough, writes the list's scrollOffset; the list's
 * next update notices the change, works out which records fall in the window and places their
 * views. During a drag the list measures its speed, and after the release ComputeScrolling carries
 * it on until damping or an end stops it. Init has to come first, since ViewUpdate does nothing
 * before it.
 */
#include "engine/render/input.h"
#include "game/core/game_info_mgr.h"
#include "game/core/scene_helpers/util_input.h"
#include "game/core/game_mgr.h"
#include "game/ui/list_view/list_view_controller.h"
#include "game/ui/list_view/list_view_scroller.h"

namespace ListView {

// --- controller base ----------------------------------------------------------------------------------

bool ListViewControllerBase::Init() {
  if (did_init_) return false;
  did_init_ = true;
  templete_name_ = (!templates.empty() && templates[0]) ? templates[0]->name() : std::string{};
  if (templates.empty()) {
    log_mgr::instance().log_error("ListView", "No templates!");
    // Still true, so that the derived Init goes on to create its record and view vectors.
    return true;
  }
  for (std::size_t i = 0; i < templates.size(); ++i) {
    engine::game_object* t = templates[i];
    if (!t) continue;
    util_mgr::instance().set_visible_obj(t, false);
    if (template_pool_.count(t->name())) {
      log_mgr::instance().log_error("ListView", "Two templates cannot have the same name");
      continue;
    }
    const std::string path = i < template_paths.size() ? template_paths[i] : std::string{};
    template_pool_.emplace(t->name(), std::make_unique<ListViewItemTemplate>(t, path));
  }
  return true;
}

ListViewItemTemplate* ListViewControllerBase::get_template(const std::string& in_name) {
  auto it = template_pool_.find(in_name);
  return it == template_pool_.end() ? nullptr : it->second.get();
}

bool ListViewControllerBase::ViewUpdate(bool in_is_force) {
  if (!did_init_) return false;
  if (!in_is_force) {
    // A list at rest skips the pass, so added records or a new window size show only after a
    // forced one.
    if (scroll_delta_ == 0.0f && scrollOffset == prev_scroll_offset_) return false;
    // Saved before ComputeConditions, whose momentum step may move the offset; the next update
    // then sees a difference and runs again.
    prev_scroll_offset_ = scrollOffset;
    ComputeConditions();
    UpdateItems();
  } else {
    prev_scroll_offset_ = scrollOffset;
    ComputeConditions();
    UpdateItems();
    // With fewer records the old offset can lie past the new minimum. The correction differs from
    // prev_scroll_offset_, so the next update places the views anew.
    if (scrollOffset > 0.0f || scrollOffset < min_scroll_offset_) {
      scrollOffset = scrollOffset > 0.0f ? 0.0f : min_scroll_offset_;
      scroll_delta_ = 0.0f;
      StopScrolling();
    }
  }
  did_view_update_ = true;
  return true;
}

bool ListViewControllerBase::calc_data_offset_internal(int in_new_data_offset, int in_sub_offset) {
  const int old = data_offset_;
  // With cells of 100 and an offset of -250 the caller passes -2 and -1, giving -3: record 3 takes
  // slot 0 and the half-hidden record 2 slot -1.
  data_offset_ = in_new_data_offset + (scrollOffset < 0.0f ? in_sub_offset : 0);
  if (data_offset_ != old && data_offset_ <= 0) on_data_offset_changed(data_offset_, data_offset_ > old);
  return true;
}

void ListViewControllerBase::ComputeScrolling() {
  const float dt = game_mgr::instance().time_elapsed();
  if (is_scrolling_) {
    // A move of 50 in 0.02 s gives 2500 per second. Holding still before the release brings the
    // speed to 0, so the list does not coast.
    if (dt > 0.0f)
      scroll_delta_ = std::clamp((scrollOffset - last_scroll_offset_) / dt, -maxMomemtum, maxMomemtum);
    last_scroll_offset_ = scrollOffset;
    return;
  }
  if (scroll_delta_ == 0.0f) return;
  scrollOffset += scroll_delta_ * dt;
  if (scrollOffset > 0.0f) {
    scrollOffset = 0.0f;
    scroll_delta_ = 0.0f;
  } else if (scrollOffset < min_scroll_offset_) {
    scrollOffset = min_scroll_offset_;
    scroll_delta_ = 0.0f;
  } else {
    const float step = scrollDamping * dt;
    // Stopping at 0 keeps damping from reversing the motion; 2500 at a damping of 2000 lasts 1.25
    // s.
    if (scroll_delta_ > 0.0f)
      scroll_delta_ = std::max(0.0f, scroll_delta_ - step);
    else
      scroll_delta_ = std::min(0.0f, scroll_delta_ + step);
  }
}

bool ListViewControllerBase::RecycleItemBase(const std::string& in_template, ListViewItemBase* in_item) {
  if (!in_item || in_template.empty()) return false;
  ListViewItemTemplate* tpl = get_template(in_template);
  if (!tpl) return false;
  tpl->push(in_item);
  util_mgr::instance().set_visible_obj(&in_item->owner(), false);
  return true;
}

void ListViewControllerBase::StopScrolling() {
  if (!is_scrolling_) return;
  is_scrolling_ = false;
  if (scrollOffset > 0.0f) {
    scrollOffset = 0.0f;
    scroll_delta_ = 0.0f;
  } else if (scrollOffset < min_scroll_offset_) {
    scrollOffset = min_scroll_offset_;
    scroll_delta_ = 0.0f;
  }
  // A requested return offset wins over the clamped one and is used once; the largest float means
  // none is set.
  if (scroll_return_ < std::numeric_limits<float>::max()) {
    scrollOffset = scroll_return_;
    scroll_return_ = std::numeric_limits<float>::max();
    scroll_delta_ = 0.0f;
  }
}

bool ListViewControllerBase::ResetScrolling() {
  scrollOffset = 0.0f;
  // Cleared here because StopScrolling does nothing when no drag is running.
  scroll_delta_ = 0.0f;
  StopScrolling();
  return true;
}

// Uses the minimum of the last pass: with -500, a request for -620 ends at -500. Before the first
// pass the minimum is 0, so the list stays at its start.
void ListViewControllerBase::set_offset_bounded(float in_offset) {
  scrollOffset = in_offset;
  if (scrollOffset > 0.0f) {
    scrollOffset = 0.0f;
    scroll_delta_ = 0.0f;
  } else if (scrollOffset < min_scroll_offset_) {
    scrollOffset = min_scroll_offset_;
    scroll_delta_ = 0.0f;
  }
}

bool ListViewControllerBase::scroll_wheel(float in_value) {
  if (!is_scroll_enable_ || std::fabs(in_value) < 1e-6f) return false;
  set_offset_bounded(scrollOffset + wheelOffset * in_value);
  return true;
}

// --- input ---------------------------------------------------------------------------------------------

void ListViewInputHandler::awake() { list_ = owner().get_component<ListViewControllerBase>(); }

ListViewControllerBase* ListViewInputHandler::list() const { return list_.get(); }

bool ListViewInputHandler::is_enable() const {
  return list_ && list_->is_scroll_enable() && !game_info_mgr::instance().is_dropdown_show();
}

void ListViewScroller::on_destroy() { set_is_scrolling(false); }

void ListViewScroller::StartScrolling(engine::vec3 in_start) {
  // state_ is 0 idle, 1 pressed but not yet moved far enough, 2 dragging, 3 pressed outside the
  // list.
  if (!list_ || state_ == 1) return;
  start_pos_ = in_start;
  state_ = 1;
  start_offset_ = list_->scrollOffset;
  list_->StartScrolling();
}

bool ListViewScroller::drag_test(float in_distance) {
  if (state_ == 1) {
    if (std::fabs(in_distance) >= DRAG_THRESHOLD) {
      state_ = 2;
      set_is_scrolling(true);
      return true;
    }
    return false;
  }
  return state_ == 2;
}

void ListViewScroller::Scroll(engine::vec3 in_position) {
  if (!list_) return;
  const float d = axis_distance(in_position);
  if (!drag_test(d)) return;
  // Counted from the offset at the press, so errors do not add up. It may pass either end; the
  // list clamps it when the drag stops.
  list_->scrollOffset = start_offset_ + d;
}

void ListViewScroller::StopScrolling() {
  state_ = 0;
  set_is_scrolling(false);
  if (list_) list_->StopScrolling();
}

void ListViewScroller::handle_pointer(bool in_is_pressing, engine::vec2 in_pos, bool in_hit) {
  if (!list_) return;
  const auto& info = game_info_mgr::instance();
  if (info.is_touch_continuity_ing() || info.is_dropdown_show() || !in_is_pressing) {
    if (state_ != 0 || is_scrolling()) StopScrolling();
    state_ = 0;
    return;
  }
  const engine::vec3 p{in_pos.x, in_pos.y, 0.0f};
  if (state_ == 0) {
    if (!in_hit)
      state_ = 3;
    else
      StartScrolling(p);
  } else if (state_ == 1 || state_ == 2) {
    Scroll(p);
  }
}

void ListViewScrollerUI::HandleInput() {
  if (!list_) return;
  auto& in = util_input::instance();
  // The wheel, except on phones.
  if (!rt().device().is_mobile) {
    const float wheel = in.mouse_delta_y();
    engine::vec2 at;
    if (wheel != 0.0f && is_enable() && compute_raycast(at)) list_->scroll_wheel(wheel);
  }
  // Also ends a drag under way when a dropdown opens or the records come to fit the window.
  if (!is_enable()) {
    if (state_ != 0) StopScrolling();
    return;
  }
  engine::vec2 at;
  const bool pressing = in.is_mouse_left_pressing();
  // Tested only for a new press; a drag that leaves the rectangle goes on.
  const bool hit = state_ == 0 && pressing && compute_raycast(at);
  handle_pointer(pressing, in.mouse_position(), hit);
}

bool ListViewScrollerUI::compute_raycast(engine::vec2& out_screen_pos) {
  engine::game_object* target = scroll_rect ? scroll_rect : &owner();
  out_screen_pos = util_input::instance().mouse_position();
  auto* r = engine::ui::rect_of(target);
  // A plain rectangle test: objects drawn over the list do not block it.
  return r && target->active_in_hierarchy() && engine::ui::rectangle_contains_screen_point(*r, out_screen_pos);
}

}  // namespace ListView
