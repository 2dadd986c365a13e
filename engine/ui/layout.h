// Automatic layout: layout groups place and size their children, content
// size fitters size their own element, layout elements override what an
// element asks for.
//
// Every element has a minimum, preferred and flexible size per axis, from
// (in this priority) an enabled layout_element's values that are >= 0, else
// the largest of what its layout group and its graphic (image: sprite size;
// text: rendered text size) report. A rebuild runs the horizontal axis
// first (sizes bottom-up, then placement top-down), then the vertical axis,
// so a text's height follows the width it was given. The late-update pass
// rebuilds what changed since the last pass (see layout_marks.h): a frame in
// which nothing moved does no layout. force_rebuild() does one subtree now.
#pragma once

#include <tuple>

#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

enum class text_anchor {
  upper_left, upper_center, upper_right,
  middle_left, middle_center, middle_right,
  lower_left, lower_center, lower_right,
};

struct padding {
  float left = 0.0f, right = 0.0f, top = 0.0f, bottom = 0.0f;
  float horizontal() const { return left + right; }
  float vertical() const { return top + bottom; }
};

// The base of the layout's components: their settings are plain fields, so
// each layout pass compares them with what the last one saw while the
// component is enabled and active.
class layout_component : public component {
 public:
  void on_enable() override;
  void on_disable() override;
  void on_destroy_pending() override;
  ~layout_component() override;

  // True once for each change of the settings since the last call.
  virtual bool settings_changed() = 0;

 private:
  friend class layout_marks;
  std::size_t watch_slot_ = static_cast<std::size_t>(-1);
};

// Keeps the last seen copy of a component's settings.
template <class... T>
class settings_seen {
 public:
  bool changed(const std::tuple<T...>& now) {
    if (valid_ && now == last_) return false;
    last_ = now;
    valid_ = true;
    return true;
  }

 private:
  std::tuple<T...> last_{};
  bool valid_ = false;
};

class layout_element final : public layout_component {
 public:
  CM_COMPONENT_KIND(layout_element, kind_bits::layout_element);
  layout_element() { add_kinds(kind); }
  bool settings_changed() override {
    return seen_.changed(
        {ignore_layout, min_width, min_height, preferred_width, preferred_height, flexible_width, flexible_height});
  }

  // Excluded from its parent's layout group.
  bool ignore_layout = false;
  // Values below 0 are unset.
  float min_width = -1.0f, min_height = -1.0f;
  float preferred_width = -1.0f, preferred_height = -1.0f;
  float flexible_width = -1.0f, flexible_height = -1.0f;

 private:
  settings_seen<bool, float, float, float, float, float, float> seen_;
};

class layout_group : public layout_component {
 public:
  CM_COMPONENT_KIND(layout_group, kind_bits::layout_group);
  layout_group() { add_kinds(kind); }

  ui::padding padding;
  text_anchor child_alignment = text_anchor::upper_left;

  // Computed inputs (valid after the axis's size pass).
  float total_min(axis a) const { return min_[static_cast<int>(a)]; }
  float total_preferred(axis a) const { return preferred_[static_cast<int>(a)]; }
  float total_flexible(axis a) const { return flexible_[static_cast<int>(a)]; }

  // The layout pass calls these.
  virtual void calculate_input(axis a) = 0;
  virtual void set_layout(axis a) = 0;

 protected:
  // Children taking part: active, with a rect_transform, not ignoring layout.
  std::vector<rect_transform*> layout_children() const;
  void set_input(float min, float preferred, float flexible, axis a);
  float alignment_on_axis(axis a) const;
  float start_offset(axis a, float required_space_without_padding) const;
  // Places a child along one axis: from the left edge (x) or the top edge (y).
  static void set_child_along_axis(rect_transform& child, axis a, float pos, float size);
  static void set_child_along_axis(rect_transform& child, axis a, float pos);

  float min_[2] = {0, 0}, preferred_[2] = {0, 0}, flexible_[2] = {0, 0};
  std::tuple<float, float, float, float, text_anchor> base_settings() const {
    return {padding.left, padding.right, padding.top, padding.bottom, child_alignment};
  }
};

class horizontal_or_vertical_layout_group : public layout_group {
 public:
  float spacing = 0.0f;
  bool child_force_expand_width = true;
  bool child_force_expand_height = true;
  bool child_control_width = true;
  bool child_control_height = true;
  bool reverse_arrangement = false;

  void calculate_input(axis a) override;
  void set_layout(axis a) override;
  bool settings_changed() override {
    return seen_.changed(std::tuple_cat(base_settings(),
                                        std::make_tuple(spacing, child_force_expand_width, child_force_expand_height,
                                                        child_control_width, child_control_height, reverse_arrangement)));
  }

 protected:
  explicit horizontal_or_vertical_layout_group(bool vertical) : vertical_(vertical) {}

 private:
  void child_sizes(rect_transform& child, axis a, float& min, float& preferred, float& flexible) const;
  bool vertical_;
  settings_seen<float, float, float, float, text_anchor, float, bool, bool, bool, bool, bool> seen_;
};

class horizontal_layout_group final : public horizontal_or_vertical_layout_group {
 public:
  horizontal_layout_group() : horizontal_or_vertical_layout_group(false) {}
};

class vertical_layout_group final : public horizontal_or_vertical_layout_group {
 public:
  vertical_layout_group() : horizontal_or_vertical_layout_group(true) {}
};

class grid_layout_group final : public layout_group {
 public:
  enum class corner { upper_left, upper_right, lower_left, lower_right };
  enum class start_axis_kind { horizontal, vertical };
  enum class constraint_kind { flexible, fixed_column_count, fixed_row_count };

  vec2 cell_size{100.0f, 100.0f};
  vec2 spacing{0.0f, 0.0f};
  corner start_corner = corner::upper_left;
  start_axis_kind start_axis = start_axis_kind::horizontal;
  constraint_kind constraint = constraint_kind::flexible;
  int constraint_count = 2;

  void calculate_input(axis a) override;
  void set_layout(axis a) override;
  bool settings_changed() override {
    return seen_.changed(std::tuple_cat(
        base_settings(), std::make_tuple(cell_size, spacing, start_corner, start_axis, constraint, constraint_count)));
  }

 private:
  settings_seen<float, float, float, float, text_anchor, vec2, vec2, corner, start_axis_kind, constraint_kind, int>
      seen_;
};

class content_size_fitter final : public layout_component {
 public:
  CM_COMPONENT_KIND(content_size_fitter, kind_bits::content_size_fitter);
  content_size_fitter() { add_kinds(kind); }

  enum class fit_mode { unconstrained, min_size, preferred_size };
  fit_mode horizontal_fit = fit_mode::unconstrained;
  fit_mode vertical_fit = fit_mode::unconstrained;

  void set_layout(axis a);
  bool settings_changed() override { return seen_.changed({horizontal_fit, vertical_fit}); }

 private:
  settings_seen<fit_mode, fit_mode> seen_;
};

namespace layout_utility {
float min_size(const rect_transform& rt, axis a);
float preferred_size(const rect_transform& rt, axis a);
float flexible_size(const rect_transform& rt, axis a);
}  // namespace layout_utility

class layout_rebuilder {
 public:
  // Lays out the subtree under `rt` now (both axes).
  static void force_rebuild(rect_transform& rt);
  // Asks for a rebuild of the subtree at the next late update (changes made
  // through the interface's setters are noticed without it).
  static void mark_for_rebuild(rect_transform& rt);
};

// The interface's per-frame work, run by the event system's systems (and by
// tools that draw without one).
// Applies canvas scalers and fits every root canvas (of `rt`, or of every
// runtime) to the screen.
void fit_canvases(const runtime* rt = nullptr);
enum class layout_mode {
  // Lays out and re-places what changed since the last pass.
  on_change,
  // Rebuilds and re-places every canvas whole (the reference the other mode
  // is checked against).
  every_frame,
};
// fit_canvases, then the layout of the canvases.
void layout_pass(const runtime* rt = nullptr, layout_mode mode = layout_mode::on_change);

}  // namespace engine::ui
