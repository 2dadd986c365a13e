// The headless renderer's pixel work: draw items composited straight into
// the off-screen ARGB8888 surface with pixman (SIMD blending, affine
// transforms, nearest and bilinear sampling, solid masks, triangles).
//
// The cheapest path is taken for each case:
//   - an unscaled, unrotated, untinted copy is a plain blend (a plain copy
//     when the region is opaque);
//   - scaled, untinted rectangles sampled at the nearest texels are blended
//     by the engine's span loops through tables of the texel columns and
//     rows pixman would sample (the same pixels, fewer instructions); those
//     the texture asks to filter (scaled far) go through a pixman transform;
//   - tinted or flashing rectangles, turned or sheared quads and textured
//     triangles go through the engine's own span loops (raster_spans.h),
//     which apply the colour, alpha and flash while blending: no tinted
//     copy is made per frame (only a big picture drawn the same way frame
//     after frame is coloured and resampled once into a copy, as a plain
//     one is);
//   - a region of one colour is a fill; solid polygons are rasterized
//     triangles.
// Triangles shaded across their corners (plain or textured) take each
// pixel's colour from the corners' colours at its centre, in fixed point.
// Items it cannot draw exactly (render-texture sources, multiply and copy
// blends of textures) are left to the caller, which hands them to SDL's
// software renderer.
//
// Output depends only on the items drawn, so it is identical run to run.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/render/draw.h"
#include "engine/render/raster_spans.h"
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

  // Later drawing writes only pixels inside `r` (and the surface); what an
  // item samples and caches does not depend on it, so a pixel comes out the
  // same whatever limit it was drawn under. clear_limit() lifts it.
  void set_limit(const irect& r) { limit_ = r; }
  void clear_limit() { limit_ = {0, 0, w_, h_}; }

  // Writes `argb` (as it stands) into every pixel of `r` (clipped).
  void fill(const irect& r, std::uint32_t argb);
  // True when drawing `it` replaces every pixel of `r` whatever was there
  // (an opaque rectangle over all of it): what is under it need not be drawn.
  bool covers(const draw_list& list, const draw_list::item& it, const irect& r);
  // Draws one item of `list`; false when this item is not one it can draw.
  bool draw(const draw_list& list, const draw_list::item& it);
  // Drops premultiplied textures and region facts not used for a while.
  // Call once per drawn frame.
  void end_frame();

  // Sizes of the caches (for tests and diagnostics).
  std::size_t cached_textures() const { return premul_.size(); }
  std::size_t resampled_copies() const;
  // Bytes held by the caches (premultiplied textures, resampled copies).
  std::size_t cache_bytes() const;

 private:
  // A pixman image this rasterizer holds (unreferenced when it goes).
  class image_ref {
   public:
    image_ref() = default;
    image_ref(const image_ref&) = delete;
    image_ref& operator=(const image_ref&) = delete;
    image_ref(image_ref&& o) noexcept : p_(o.p_) { o.p_ = nullptr; }
    image_ref& operator=(image_ref&& o) noexcept;
    ~image_ref() { reset(); }
    void reset(pixman_image* p = nullptr);
    pixman_image* get() const { return p_; }

   private:
    pixman_image* p_ = nullptr;
  };
  struct pixels_copy {
    unsigned long long revision = 0;
    std::vector<std::uint32_t> px;
    int w = 0, h = 0;
    unsigned long long last_used = 0;
  };
  bool draw_textured_quad(const draw_list& list, const draw_list::item& it);
  bool draw_solid_quad(const draw_list& list, const draw_list::item& it);
  bool draw_solid_triangles(const draw_list& list, const draw_list::item& it);
  bool draw_textured_triangles(const draw_list& list, const draw_list::item& it);
  // Solid triangles whose corners differ in colour (normal or additive).
  bool draw_shaded_solid_triangles(const draw_list& list, const draw_list::item& it);
  // One triangle of a mesh: of one colour, or shaded across its corners.
  static void fill_triangle(const raster::target& t, const double* xs, const double* ys,
                            const draw_list::pixel_vertex* const* corners, std::uint32_t flash,
                            const raster::affine& m, const raster::source& src, raster::blend_op blend,
                            raster::filter f);
  // An opaque-coloured rectangle scaled without a turn or turned by a right
  // angle, sampled at the nearest texels exactly where pixman would sample
  // it (the 16.16 matrix m..) and blended by the span loops; false when it
  // cannot be.
  bool nearest_scaled(const texture& tex, const irect& reg, const std::uint32_t* bits, const irect& out,
                      std::int32_t m00, std::int32_t m01, std::int32_t m02, std::int32_t m10, std::int32_t m11,
                      std::int32_t m12);
  raster::target target_for(const irect& clip) const;
  // What a texel region is made of: one colour throughout, or the same
  // along each row (a stretch along x needs no filtering) or column.
  struct region_info {
    unsigned long long revision = 0;
    bool uniform = false;
    bool rows_constant = false;
    bool columns_constant = false;
    bool opaque = false;  // every texel's alpha is 255
    std::uint32_t colour = 0;  // straight ARGB when uniform
    irect lit;                 // the texels that are not clear, within the region
    unsigned long long last_used = 0;
    // The region's premultiplied texels as a pixman image (made on first
    // use and kept while they stay where they are), and where they were.
    image_ref image;
    const std::uint32_t* image_bits = nullptr;
    int image_stride = 0;
  };
  // A big scaled rectangle drawn the same way frame after frame (a
  // background, a tinted panel) is resampled once, with its colour, into a
  // copy of its pixels, which later frames blend as they are.
  struct resampled {
    std::uint64_t tex_id = 0;
    unsigned long long revision = 0;
    irect region, area;
    double map[6] = {};
    bool bilinear = false;
    raster::colour_op colour;
    std::vector<std::uint32_t> px;  // area.w x area.h, premultiplied; empty until made
    image_ref image;                // px as a pixman image, once made
    unsigned long long last_used = 0;
  };
  // The copy for this drawing, or null when it is not (yet) worth one.
  // `make` fills a cleared copy (area.w x area.h pixels, the area's
  // top-left pixel first) with what the drawing would put on clear pixels.
  template <class Make>
  const resampled* resampled_copy(const texture& tex, const irect& region, const irect& area, const double map[6],
                                  bool bilinear, raster::colour_op colour, Make&& make);
  region_info& info_of(const texture& tex, const irect& region);
  // The region's texels (`bits`, rows `stride` bytes apart) as a pixman
  // image, kept in `info`; null when pixman refuses.
  static pixman_image* region_image(region_info& info, const irect& region, std::uint32_t* bits, int stride);
  const pixels_copy& premultiplied(const texture& tex);
  pixman_image* alpha_mask(std::uint8_t a);

  irect writable() const;

  pixman_image* dst_ = nullptr;
  int w_ = 0, h_ = 0;
  irect limit_;
  unsigned long long frame_ = 1;
  std::map<std::uint64_t, pixels_copy> premul_;  // by texture id
  std::map<std::tuple<std::uint64_t, int, int, int, int>, region_info> regions_;
  // Nodes of entries dropped from the two maps, kept for the next new
  // entries (a new texture or region then allocates no node, and a
  // premultiplied copy of up to k_spare_copy_bytes keeps its buffer).
  std::vector<decltype(premul_)::node_type> spare_premul_;
  std::vector<decltype(regions_)::node_type> spare_regions_;
  pixman_image* masks_[256] = {};
  std::vector<resampled> resampled_;
  std::vector<int> cols_, rows_;  // texel offsets along the pixel columns and rows of one scaled rectangle
};

}  // namespace engine
