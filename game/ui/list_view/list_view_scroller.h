// The drag and wheel input of the list view controllers. The static
// is-scrolling flag is shared by every scroller; the click gate refuses
// clicks while it is set.
#pragma once

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace ListView {

class ListViewControllerBase;

class ListViewInputHandler : public engine::component {
 public:
  void awake() override;
  virtual void HandleInput() = 0;
  // The press hits the list; its screen position in `out_screen_pos`.
  virtual bool compute_raycast(engine::vec2& out_screen_pos) = 0;
  // The list can scroll and no drop-down is open.
  bool is_enable() const;
  ListViewControllerBase* list() const;

 protected:
  engine::ref<ListViewControllerBase> list_;
};

class ListViewScroller : public ListViewInputHandler {
 public:
  static constexpr float DRAG_THRESHOLD = 10.0f;

  // A list view is being dragged (any of them).
  static bool is_scrolling() { return is_scrolling_; }
  static void set_is_scrolling(bool v) { is_scrolling_ = v; }

  // 0 idle, 1 pressed, 2 dragging, 3 press began outside the list.
  int state() const { return state_; }

  virtual void StartScrolling(engine::vec3 in_start);
  virtual void Scroll(engine::vec3 in_position);
  virtual void StopScrolling();

  // One frame of pointer input: held or not, and where (screen points,
  // y up). `in_hit` says whether a new press lands on the list.
  void handle_pointer(bool in_is_pressing, engine::vec2 in_pos, bool in_hit);

  void on_destroy() override;

 protected:
  virtual float axis_distance(engine::vec3 in_position) const { return in_position.x - start_pos_.x; }
  bool drag_test(float in_distance);

  int state_ = 0;
  engine::vec3 start_pos_{};
  float start_offset_ = 0.0f;

 private:
  static inline bool is_scrolling_ = false;
};

// Reads the pointer every frame and the mouse wheel (except on phones).
class ListViewScrollerUI : public ListViewScroller {
 public:
  // The object a press must hit (its own object when not set).
  engine::game_object* scroll_rect = nullptr;

  void update() override { HandleInput(); }
  void HandleInput() override;
  bool compute_raycast(engine::vec2& out_screen_pos) override;
};

class ListViewScrollerUI_H : public ListViewScrollerUI {};

class ListViewScrollerUI_V : public ListViewScrollerUI {
 protected:
  float axis_distance(engine::vec3 in_position) const override { return start_pos_.y - in_position.y; }
};

class ListViewMouseScroller_H : public ListViewScroller {
 public:
  void HandleInput() override {}
  bool compute_raycast(engine::vec2&) override { return false; }
};

}  // namespace ListView
