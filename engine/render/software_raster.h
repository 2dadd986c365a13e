// The headless renderer's pixel work: draw items composited straight into
// the off-screen ARGB8888 surface with pixman (SIMD blending, affine
// transforms, nearest and bilinear sampling, solid masks, triangles).
//
// The cheapest path is taken for each case:
//   - an unscaled, unrotated, untinted copy is a plain blend;
//   - scaled or rotated copies sample through a transform (nearest unless
//     the texture asks for linear filtering and is scaled far);
//   - an alpha below one is a solid mask, never a per-pixel modulate;
//   - a colour tint draws from a tinted copy of the sprite's region, made
//     once and kept while the tint stays in use;
//   - solid rectangles are fills; solid polygons are rasterized triangles.
// Items it cannot draw exactly (render-texture sources, multiply and copy
// blends of textures, triangles with per-vertex colours or textures) are
// left to the caller, which hands them to SDL's software renderer.
//
// Output depends only on the items drawn, so it is identical run to run.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/render/draw.h"
#include "engine/render/texture.h"

union pixman_image;

namespace engine {

class software_raster {
 public:
  // Draws into `pixels` (ARGB8888, premultiplied where not opaque), which
  // must outlive this object.
  software_raster(void* pixels, int width, int height, int pitch);
  ~software_raster();
  software_raster(const software_raster&) = delete;
  software_raster& operator=(const software_raster&) = delete;

  bool ok() const { return dst_ != nullptr; }

  // Writes `argb` (as it stands) into every pixel of `r` (clipped).
  void fill(const irect& r, std::uint32_t argb);
  // Draws one item of `list`; false when this item is not one it can draw.
  bool draw(const draw_list& list, const draw_list::item& it);
  // Drops tinted copies and premultiplied textures not used for a while.
  // Call once per drawn frame.
  void end_frame();

  // Sizes of the caches (for tests and diagnostics).
  std::size_t cached_textures() const { return premul_.size(); }
  std::size_t cached_tints() const { return tints_.size(); }

 private:
  struct pixels_copy {
    unsigned long long revision = 0;
    std::vector<std::uint32_t> px;
    int w = 0, h = 0;
    unsigned long long last_used = 0;
  };
  bool draw_textured_quad(const draw_list& list, const draw_list::item& it);
  bool draw_solid_quad(const draw_list& list, const draw_list::item& it);
  bool draw_solid_triangles(const draw_list& list, const draw_list::item& it);
  // What a texel region is made of: one colour throughout, or the same
  // along each row (a stretch along x needs no filtering) or column.
  struct region_info {
    unsigned long long revision = 0;
    bool uniform = false;
    bool rows_constant = false;
    bool columns_constant = false;
    std::uint32_t colour = 0;  // straight ARGB when uniform
    unsigned long long last_used = 0;
  };
  const region_info& info_of(const texture& tex, const irect& region);
  const pixels_copy& premultiplied(const texture& tex);
  const pixels_copy& tinted(const texture& tex, const irect& region, std::uint32_t rgb);
  pixman_image* alpha_mask(std::uint8_t a);

  pixman_image* dst_ = nullptr;
  int w_ = 0, h_ = 0;
  unsigned long long frame_ = 1;
  std::map<std::uint64_t, pixels_copy> premul_;  // by texture id
  std::map<std::tuple<std::uint64_t, int, int, int, int, std::uint32_t>, pixels_copy> tints_;
  std::map<std::tuple<std::uint64_t, int, int, int, int>, region_info> regions_;
  pixman_image* masks_[256] = {};
};

}  // namespace engine
