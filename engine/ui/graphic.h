// Graphics: interface elements that draw a mesh inside their rectangle.
//
// A graphic builds its mesh in the local space of its rect_transform (the
// pivot at the origin, y up); the draw pass maps it through the object's
// transform onto the screen. The final vertex colour is the mesh colour
// times the cross-fade tint (selectable transitions) times the alpha of the
// canvas groups above.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/render/draw.h"
#include "engine/render/texture.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

class canvas;

// Vertices are engine::vertex: position in local space, uv normalized over
// the texture with (0,0) at its top-left, straight colour.
struct mesh {
  std::vector<vertex> vertices;
  std::vector<int> indices;  // triangles

  void clear() {
    vertices.clear();
    indices.clear();
  }
  int add_vertex(vec2 p, vec2 uv, const engine::color& c);
  void add_triangle(int a, int b, int c);
  // An axis-aligned quad from (p0) lower-left to (p1) upper-right; uv0 is the
  // texture point at p0's x and p1's y (top-left), uv1 at p1's x and p0's y.
  void add_quad(vec2 p0, vec2 p1, vec2 uv_top_left, vec2 uv_bottom_right, const engine::color& c);
  // Sum of triangle areas (tests and hit checks).
  float area() const;
};

// What a graphic draws into during its canvas's draw pass. Items it submits
// keep the canvas's sort key and clips.
struct graphic_draw {
  draw_list& dl;
  mat2d xform;                // the element's local space to the drawing space
  engine::color multiplier;   // cross-fade tint times canvas-group alpha: multiplies vertex colours
  std::vector<vertex>& scratch;  // reusable vertex buffer
};

class graphic : public component {
 public:
  CM_COMPONENT_KIND(graphic, kind_bits::graphic);
  graphic() { add_kinds(kind); }

  const engine::color& color() const { return color_; }
  void set_color(const engine::color& c);
  float alpha() const { return color_.a; }
  void set_alpha(float a) { set_color(color_.with_alpha(a)); }

  // Whether the pointer hits this graphic (and is stopped by it).
  bool raycast_target = true;
  // Shrinks (positive) or grows (negative) the hit area, per edge, local units.
  float raycast_padding_left = 0.0f, raycast_padding_bottom = 0.0f;
  float raycast_padding_right = 0.0f, raycast_padding_top = 0.0f;

  // The cross-fade tint selectables drive; it multiplies the colour.
  const engine::color& canvas_tint() const { return tint_; }
  void cross_fade_color(const engine::color& target, float duration, bool ignore_time_scale, bool use_alpha = true);
  void cross_fade_alpha(float alpha, float duration, bool ignore_time_scale);
  bool fading() const { return fading_; }

  rect_transform* rect_tf() const;
  canvas* owning_canvas() const;

  // The texture the mesh samples (null: plain colour).
  virtual const texture* main_texture() const { return nullptr; }
  // The mesh in local space, rebuilt when marked dirty or the rectangle
  // changed size.
  const mesh& current_mesh();
  void set_vertices_dirty() { mesh_dirty_ = true; }
  virtual void set_all_dirty() { mesh_dirty_ = true; }

  // Submits the graphic's draw items. The default draws current_mesh() with
  // main_texture() and normal blending; a graphic that needs several
  // textures, other blend modes or effect passes overrides it.
  virtual void submit(graphic_draw& ctx);

  // True if a screen point falls inside the (padded) rectangle.
  virtual bool hit(vec2 screen_point) const;

  // Preferred size for layout groups (-1: no preference). A graphic whose
  // preferred size changes calls preferred_size_changed().
  virtual float preferred_width() const { return -1.0f; }
  virtual float preferred_height() const { return -1.0f; }

  void awake() override;
  void on_enable() override;
  void on_disable() override;
  void on_destroy_pending() override;

  // Steps every running fade (the interface's late-update pass does this).
  static void step_fades(float unscaled_dt, float scaled_dt);

 protected:
  // Tells the layout that the preferred size may have changed.
  void preferred_size_changed();
  virtual void populate_mesh(mesh& m);
  // A value that forces a mesh rebuild when it changes (text: the canvas
  // scale it was rendered at).
  virtual float mesh_signature() const { return 0.0f; }

  engine::color color_ = engine::color::white();

 private:
  engine::color tint_ = engine::color::white();
  engine::color fade_from_, fade_to_;
  float fade_time_ = 0.0f, fade_duration_ = 0.0f;
  bool fading_ = false, fade_unscaled_ = true;

  mesh mesh_;
  bool mesh_dirty_ = true;
  rect mesh_rect_{};
  float mesh_signature_ = 0.0f;
};

// A plain colour rectangle that draws nothing but can catch the pointer
// (a full-screen click blocker, an invisible hit area).
class raycast_area final : public graphic {
 protected:
  void populate_mesh(mesh& m) override { m.clear(); }
};

}  // namespace engine::ui
