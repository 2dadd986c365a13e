// The draw API. Drawing code never calls SDL: it fills a draw_list with
// textured quads, solid rectangles, nine-slices and triangle meshes, given in
// its own 2D space (world units for cameras, screen points for overlay
// canvases: x right, y up) with a 2D transform. The renderer turns every item
// into target pixels at once, sorts the list, batches neighbouring items that
// share texture, blend mode and clip into one SDL_RenderGeometry call, and
// draws.
//
// Order: items are sorted by (sorting layer order, order in layer, depth
// [larger z first, i.e. further back], drawable serial, submission order).
// The renderer sets the first four for each drawable before calling its
// draw(); a drawable may change them for its own later items (a canvas
// with nested sorting) through set_sort().
//
// Texture pointers in items must stay valid until the frame's render ends
// (hold the texture in the component that draws it).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace engine {

class camera;
class renderer;

// --- sorting layers --------------------------------------------------------
// Named layers drawn in list order (index 0 first, furthest back). The list
// is a project setting shared by every renderer; "Default" always exists.
namespace sorting_layers {
void set(std::vector<std::string> names_in_draw_order);
const std::vector<std::string>& names();
// Draw order of a layer; an unknown name orders as "Default".
int order_of(std::string_view name);
bool exists(std::string_view name);
}  // namespace sorting_layers

struct sort_key {
  int layer_order = 0;    // sorting_layers::order_of(layer name)
  int order = 0;          // order in layer
  float depth = 0.0f;     // z; larger is drawn first
  std::uint32_t serial = 0;  // the drawable's creation serial (tie breaker)
};

// A mesh vertex: position in the item's space, uv normalized over the whole
// texture (0,0 top-left texel corner, 1,1 bottom-right), straight colour.
struct vertex {
  vec2 pos;
  vec2 uv;
  color col = color::white();
};

// Per-item effects that need no shader. Every field defaults to "off".
struct material {
  bool grey = false;              // greyscale variant of the texture
  float intensity = 1.0f;         // < 1 darkens (colour multiply); > 1 adds an
                                  // additive pass of (intensity - 1), capped at 1
  color strong_tint = color::clear();  // lerp towards strong_tint.rgb by strong_tint.a
  float dissolve = 0.0f;          // 0 whole .. 1 gone, noise threshold in 16 steps
  float outline_width = 0.0f;     // in texels of the sprite; 0 = no outline
  color outline_color = color::white();
  bool hologram = false;          // tinted by hologram_color, horizontal scanlines
  color hologram_color{0.4f, 0.9f, 1.0f, 0.85f};
  float hologram_lines = 24.0f;   // scanlines over the sprite's height
  float hologram_depth = 0.5f;    // 0..1 how dark the dim part of a line gets
  float hologram_phase = 0.0f;    // scroll position in lines (animate with time)

  bool is_plain() const {
    return !grey && intensity == 1.0f && strong_tint.a <= 0.0f && dissolve <= 0.0f && outline_width <= 0.0f &&
           !hologram;
  }
};

enum class sprite_draw_mode { simple, sliced };

// One sprite to draw: the sprite's rectangle is placed by its pivot at the
// origin of `xform`. `size` (world units) overrides the sprite's own size:
// scaled in simple mode, nine-sliced in sliced mode (borders keep their
// size: border texels * border_scale world units, where border_scale
// defaults to 1 / pixels per unit; borders shrink proportionally when the
// size is smaller than both borders together).
struct sprite_draw {
  const sprite* spr = nullptr;
  mat2d xform;
  color tint = color::white();
  bool flip_x = false;
  bool flip_y = false;
  std::optional<vec2> size;
  sprite_draw_mode mode = sprite_draw_mode::simple;
  float border_scale = 0.0f;  // 0: 1 / pixels_per_unit
  bool fill_center = true;    // sliced: draw the centre cell
  blend_mode blend = blend_mode::normal;
  material mat;
  // Texture scroll and repeat (simple mode): the sprite's region repeats
  // `tiling` times across the rectangle (clamped to 1/64..64), and every
  // point samples `uv_offset` regions further on (x right, y up), so a
  // growing offset moves the picture left / down, wrapping. Each repeat is
  // its own quad, cut where the region wraps, since SDL clamps texture
  // coordinates. Sliced drawing and hologram strips ignore both.
  vec2 uv_offset{0.0f, 0.0f};
  vec2 tiling{1.0f, 1.0f};

  bool scrolls() const { return uv_offset.x != 0.0f || uv_offset.y != 0.0f || tiling.x != 1.0f || tiling.y != 1.0f; }
};

// A textured (or solid) quad: `dst` is the rectangle in local space (y up),
// `src` the texel rectangle (empty: whole texture).
struct quad_draw {
  const texture* tex = nullptr;  // null: solid colour
  irect src;
  rect dst;
  mat2d xform;
  color tint = color::white();
  bool flip_x = false;
  bool flip_y = false;
  blend_mode blend = blend_mode::normal;
  texture_variant variant = texture_variant::base;
};

class draw_list {
 public:
  // --- what the renderer sets per camera / drawable ------------------------
  // `view` maps the drawing space to target pixels (y down); `target_size`
  // is the target's size in pixels; `viewport` the pixel area drawn into.
  void begin(const mat2d& view, int target_w, int target_h, irect viewport);
  void set_sort(const sort_key& k) { key_ = k; }
  const sort_key& sort() const { return key_; }
  const mat2d& view() const { return view_; }
  irect viewport() const { return viewport_; }
  // Camera being drawn (null for screen-overlay drawing).
  const camera* current_camera() const { return camera_; }
  void set_camera(const camera* c) { camera_ = c; }
  // Seconds of scaled time, for effects that animate (hologram lines).
  double time = 0.0;

  // --- drawing --------------------------------------------------------------
  void sprite(const sprite_draw& d);
  void quad(const quad_draw& q);
  // A solid rectangle in local space.
  void fill_rect(const rect& r, const mat2d& xform, color c, blend_mode blend = blend_mode::normal);
  // Triangles; `indices` index `verts` in threes. An empty `indices` draws
  // verts as a plain triangle list.
  void mesh(const texture* tex, std::span<const vertex> verts, std::span<const int> indices,
            blend_mode blend = blend_mode::normal, const mat2d& xform = {},
            texture_variant variant = texture_variant::base);
  // The same triangles with material effects, through the texture's
  // variants: grey and dissolve sample the derived texture, intensity and
  // strong tint change the vertex colours and add additive passes, and a
  // hologram tints and dims the vertices along the scanline wave over the
  // mesh's height (as fine as the mesh's rows of vertices). Outlines need a
  // sprite region and are left to sprite(). A plain material draws as mesh().
  void mesh(const texture* tex, std::span<const vertex> verts, std::span<const int> indices, blend_mode blend,
            const mat2d& xform, const material& mat);

  // Clipping: later items are clipped to the rectangle (in the drawing space,
  // transformed by xform; the pixel bounding box is used), intersected with
  // any enclosing clip. Pops restore the previous clip.
  void push_clip(const rect& r, const mat2d& xform = {});
  void pop_clip();

  // Pixel-space bounding box of a local rectangle under xform (for culling).
  irect pixel_bounds(const rect& r, const mat2d& xform) const;
  // False when a local rectangle under xform falls entirely outside the
  // viewport and current clip: its drawing can be skipped.
  bool visible(const rect& r, const mat2d& xform) const;

  // --- renderer side ----------------------------------------------------------
  struct item {
    sort_key key;
    std::uint32_t seq = 0;
    const texture* tex = nullptr;  // the concrete (variant) texture; null: solid
    blend_mode blend = blend_mode::normal;
    irect clip;  // pixel clip (always set: the viewport at least)
    bool quad = false;  // 4 vertices TL, TR, BR, BL of one uniformly coloured rectangle
    // A colour (0x00RRGGBB) laid over the texels in proportion to their
    // alpha, times the vertex alpha: a material's strong tint. Drawn as the
    // texture's white silhouette added on top where the backend cannot
    // apply it in one pass. 0: none.
    std::uint32_t flash = 0;
    std::uint32_t first_vertex = 0, vertex_count = 0;
    std::uint32_t first_index = 0, index_count = 0;  // relative to first_vertex
  };
  struct pixel_vertex {
    float x, y;
    std::uint8_t r, g, b, a;
    float u, v;
  };
  const std::vector<item>& items() const { return items_; }
  const std::vector<pixel_vertex>& vertices() const { return verts_; }
  const std::vector<int>& indices() const { return idx_; }
  // Sorts the items by key (stable).
  void sort_items();
  void clear();

 private:
  item& push_item(const texture* tex, blend_mode blend, std::uint32_t nverts, std::uint32_t nidx);
  void emit_quad(const texture* tex, const irect& src, const rect& dst, const mat2d& xform, color tint, bool flip_x,
                 bool flip_y, blend_mode blend);
  void emit_sprite_pass(const sprite_draw& d, const texture* tex, color tint, blend_mode blend, int strips,
                        const material* holo);
  void emit_uv_quad(const texture* tex, const rect& dst, const mat2d& xform, float u0, float v_top, float u1,
                    float v_bottom, color tint, blend_mode blend);
  void emit_tiled(const sprite_draw& d, const texture* tex, const rect& r, color tint, blend_mode blend);

  mat2d view_;
  int target_w_ = 0, target_h_ = 0;
  irect viewport_;
  const camera* camera_ = nullptr;
  sort_key key_;
  std::vector<irect> clips_;
  std::vector<item> items_;
  std::vector<pixel_vertex> verts_;
  std::vector<int> idx_;
  std::uint32_t seq_ = 0;
};

// --- drawables -------------------------------------------------------------
enum class draw_space {
  world,           // drawn by every camera whose culling mask has the object's layer
  screen_overlay,  // drawn once after all cameras, in screen points (y up, origin lower-left)
};

// Base of every component that draws. The renderer finds live drawables by
// itself (no registration call needed); each enabled drawable on an active
// object is asked to draw once per camera that sees its object's layer (or
// once per frame for screen_overlay).
class drawable : public component {
 public:
  drawable();
  ~drawable() override;

  virtual void draw(draw_list& list) = 0;
  virtual draw_space space() const { return draw_space::world; }

  // Sorting: named sorting layer, order within it.
  const std::string& sorting_layer() const { return sorting_layer_; }
  void set_sorting_layer(std::string name) { sorting_layer_ = std::move(name); }
  int order_in_layer() const { return order_in_layer_; }
  void set_order_in_layer(int order) { order_in_layer_ = order; }
  // The key the renderer sets before draw(): layer, order, the object's z.
  sort_key default_sort_key() const;
  std::uint32_t serial() const { return serial_; }

  // Every live drawable of the process (main thread only), in no set order.
  static const std::vector<drawable*>& all();

 private:
  std::string sorting_layer_ = "Default";
  int order_in_layer_ = 0;
  std::uint32_t serial_ = 0;
  std::size_t slot_ = 0;
};

}  // namespace engine
