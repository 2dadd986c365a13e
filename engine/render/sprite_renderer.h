// Components that draw sprites and lines in the world.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/draw.h"
#include "engine/render/sprite.h"

namespace engine {

// Draws one sprite at its object's transform (pivot at the object's
// position). Culled by the cameras' masks through the object's layer.
class sprite_renderer : public drawable {
 public:
  std::shared_ptr<const sprite> spr;
  color tint = color::white();
  bool flip_x = false;
  bool flip_y = false;
  sprite_draw_mode draw_mode = sprite_draw_mode::simple;
  // World-unit size; unset: the sprite's own size (texels / pixels per unit).
  std::optional<vec2> size;
  blend_mode blend = blend_mode::normal;
  material mat;
  // Scroll the hologram lines by this many lines per second of scaled time.
  float hologram_speed = 2.0f;
  // Texture scroll and repeat in simple mode (see sprite_draw): the region
  // repeats `tiling` times over the rectangle, sampling `uv_offset` regions
  // further on (x right, y up; a growing offset moves the picture left/down).
  vec2 uv_offset{0.0f, 0.0f};
  vec2 tiling{1.0f, 1.0f};

  void set_sprite(std::shared_ptr<const sprite> s) { spr = std::move(s); }
  void set_alpha(float a) { tint.a = a; }
  // The drawn rectangle in local space (pivot at 0,0).
  rect local_bounds() const;

  void draw(draw_list& list) override;
};

// A polyline with a width, drawn as a triangle strip. A texture repeats
// along the line every `tile_length` world units (0: stretched once over the
// whole line); `uv_offset` shifts it along the line in tiles, and
// `scroll_speed` (tiles per second of scaled time) scrolls it.
class line_renderer : public drawable {
 public:
  std::vector<vec2> points;  // in the object's local space (or world space)
  bool use_world_space = false;
  float width = 0.1f;
  color start_color = color::white();
  color end_color = color::white();
  std::shared_ptr<const texture> tex;  // null: solid
  float tile_length = 0.0f;
  float uv_offset = 0.0f;
  float scroll_speed = 0.0f;
  blend_mode blend = blend_mode::normal;

  void draw(draw_list& list) override;
  // The mesh draw() submits (exposed for tests). `time` is scaled seconds.
  void build_mesh(double time, std::vector<vertex>& verts, std::vector<int>& indices) const;
};

}  // namespace engine
