// The drag input of the list views.
#pragma once

namespace ListView {

class ListViewScroller {
 public:
  // A list view is being dragged (any of them).
  static bool is_scrolling() { return is_scrolling_; }
  static void set_is_scrolling(bool v) { is_scrolling_ = v; }

 private:
  static inline bool is_scrolling_ = false;
};

}  // namespace ListView
