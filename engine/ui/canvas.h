// Canvases: the roots interface elements are drawn and hit-tested under.
//
// A root canvas in screen-overlay mode covers the whole screen; in camera
// mode it covers the camera's viewport and draws in that camera's pass order.
// A nested canvas draws inline with its parent canvas unless it overrides
// sorting, in which case it is ordered among the root canvases by its own
// sorting layer and order.
//
// Draw order: canvases from lowest to highest (camera canvases below overlay
// canvases; then sorting layer, then sort order, then hierarchy order);
// inside a canvas, the hierarchy depth first in sibling order. Hit tests go
// the opposite way: highest canvas first, last drawn element first.
#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/draw.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

enum class render_mode { screen_space_overlay, screen_space_camera };

// The screen the interface lays out against: the installed renderer's size,
// unless a size is set (tests and tools), else 1280x720.
struct screen {
  static vec2 size();
  // A size of {0, 0} clears the override.
  static void set_size(vec2 size);
  // Physical density used by constant_physical_size scaling (default 96).
  static float dpi();
  static void set_dpi(float dpi);
};

// The canvas draws its subtree as one drawable: sorting layer and order in
// layer (drawable's) are the canvas's sorting layer and sort order.
class canvas : public drawable {
 public:
  CM_COMPONENT_KIND(canvas, kind_bits::canvas);
  canvas() { add_kinds(kind); }

  render_mode mode() const { return mode_; }
  void set_mode(render_mode m) { mode_ = m; }
  // The camera of a camera-mode canvas (null: behaves as overlay).
  camera* world_camera() const { return camera_.get(); }
  void set_world_camera(camera* c);

  int sort_order() const { return order_in_layer(); }
  void set_sort_order(int o) { set_order_in_layer(o); }
  bool override_sorting() const { return override_sorting_; }
  void set_override_sorting(bool on) { override_sorting_ = on; }

  // Whether the pointer hits graphics of this canvas at all.
  bool raycast_enabled = true;

  // Set by a canvas_scaler on this canvas (1 without one).
  float scale_factor() const { return scale_factor_; }
  void set_scale_factor(float f);

  // A canvas sorts on its own if it is a root or overrides sorting.
  bool is_root_canvas() const;
  bool sorts_itself() const { return is_root_canvas() || override_sorting_; }
  // The canvas this one draws with (itself when it sorts itself).
  canvas* sorting_canvas();
  canvas* root_canvas();
  // The nearest enabled canvas at or above an object.
  static canvas* of(const game_object& obj);
  bool uses_camera() const { return mode_ == render_mode::screen_space_camera && camera_; }

  // The screen rectangle (pixels, lower-left origin) a root canvas covers.
  rect pixel_rect() const;
  // Screen point (pixels from the lower-left corner) to a point in this
  // canvas's world and back. Identity for overlay canvases.
  vec2 screen_to_world(vec2 screen_point) const;
  vec2 world_to_screen(vec2 world_point) const;

  // Sizes and places a root canvas for the current screen (the layout pass
  // runs this every frame).
  void fit_to_screen();

  void awake() override;
  void on_enable() override;
  void on_disable() override;
  void on_destroy() override;
  void draw(draw_list& list) override;
  draw_space space() const override { return uses_camera() ? draw_space::world : draw_space::screen_overlay; }

  // Enabled canvases, in no particular order.
  static const std::vector<canvas*>& all();
  // Active canvases that sort themselves, in draw order (lowest first), the
  // same order the renderer draws them in; only those of `rt` when given.
  static std::vector<canvas*> sorted(const runtime* rt = nullptr);
  static bool draws_before(const canvas* a, const canvas* b);

 private:
  render_mode mode_ = render_mode::screen_space_overlay;
  ref<camera> camera_;
  bool override_sorting_ = false;
  float scale_factor_ = 1.0f;
};

// Scales a root canvas to the screen.
enum class scale_mode { constant_pixel_size, scale_with_screen_size, constant_physical_size };
enum class screen_match_mode { match_width_or_height, expand, shrink };

class canvas_scaler : public component {
 public:
  CM_COMPONENT_KIND(canvas_scaler, kind_bits::canvas_scaler);
  canvas_scaler() { add_kinds(kind); }

  scale_mode ui_scale_mode = scale_mode::constant_pixel_size;
  // constant_pixel_size
  float scale_factor = 1.0f;
  // scale_with_screen_size
  vec2 reference_resolution{800.0f, 600.0f};
  screen_match_mode match_mode = screen_match_mode::match_width_or_height;
  // 0 matches the width, 1 the height, in between a logarithmic blend.
  float match_width_or_height = 0.0f;
  // constant_physical_size: the density the layout was made for.
  float default_dpi = 96.0f;

  // The factor for a screen size.
  float compute_scale(vec2 screen_size) const;
  // Applies the factor to the canvas on the same object.
  void apply();
};

// Fades and gates a subtree: alpha multiplies down nested groups; a group
// that is not interactable disables the selectables under it; a group that
// does not block raycasts makes its graphics transparent to the pointer.
class canvas_group : public component {
 public:
  CM_COMPONENT_KIND(canvas_group, kind_bits::canvas_group);
  canvas_group() { add_kinds(kind); }

  float alpha = 1.0f;
  bool interactable = true;
  bool blocks_raycasts = true;
  // Stops the walk: groups above this one do not apply.
  bool ignore_parent_groups = false;

  // Combined values for an object (through every group above it).
  static float alpha_of(const game_object& obj);
  static bool interactable_of(const game_object& obj);
  static bool blocks_raycasts_of(const game_object& obj);
};

// Clips the graphics under it to its rectangle (intersected with enclosing
// masks); points outside it do not hit them either.
class rect_mask : public component {
 public:
  CM_COMPONENT_KIND(rect_mask, kind_bits::rect_mask);
  rect_mask() { add_kinds(kind); }

  // Extra margin inside the rectangle, per edge (x left, y bottom, z right, w top).
  float padding_left = 0.0f, padding_bottom = 0.0f, padding_right = 0.0f, padding_top = 0.0f;

  // The clip in screen pixels (lower-left origin), intersected with masks above.
  rect screen_clip() const;
  // The clip of everything under `obj` (everything when *clipped is false).
  static rect clip_for(const game_object& obj, bool* clipped);
};

}  // namespace engine::ui
