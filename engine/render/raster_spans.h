// The software rasterizer's own pixel loops: a convex polygon (a triangle or
// a turned, sheared or tinted quad) filled row by row with texels of a
// source through an affine map, each texel coloured and blended on the way.
// Used by software_raster for what pixman has no fast path for.
//
// Coverage: a pixel is drawn when its centre lies inside the polygon; a
// centre exactly on an edge belongs to the polygon on the edge's left (or,
// for a horizontal edge, above it), so triangles sharing an edge cover each
// pixel once. Each row's span is found before sampling; the texel
// coordinates then step in 16.16 fixed point along the row, with no test per
// pixel. The colour and blend arithmetic is integer, so the output is the
// same run to run.
#pragma once

#include <cstdint>

#include "engine/render/texture.h"

namespace engine::raster {

// Premultiplied ARGB texels: the source rectangle's first texel, its row
// stride in texels and its size.
// `lit`: a rectangle of the source holding every texel that is not clear
// (those outside it are all zero), so that pixels which can only meet texels
// outside it are passed over; a negative width when not known.
struct source {
  const std::uint32_t* px = nullptr;
  int stride = 0;
  int w = 0, h = 0;
  irect lit{0, 0, -1, -1};
};

// What a premultiplied texel s (alpha sa) becomes before it is blended:
//   colour c: (s.c * mul.c + sa * add.c) / 255,   alpha: sa * mul.a / 255.
// `mul` is the item's colour and alpha; `add` a colour laid over the texel
// in proportion to its alpha (a flash), already scaled by the item's alpha.
// Packed like the pixels (0xAARRGGBB).
struct colour_op {
  std::uint32_t mul = 0xFFFFFFFFu;
  std::uint32_t add = 0;
  bool plain() const { return mul == 0xFFFFFFFFu && add == 0; }
  // The item colour (r, g, b, a) and flash colour (fr, fg, fb), straight.
  static colour_op of(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a, std::uint8_t fr = 0,
                      std::uint8_t fg = 0, std::uint8_t fb = 0);
};

// The op applied to one premultiplied texel (what the loops do per pixel).
std::uint32_t apply(colour_op op, std::uint32_t premultiplied_texel);

enum class blend_op { over, add };
// Bilinear sampling takes the source's edge texels for the neighbours past
// its edge; `bilinear_clear_edges` takes clear ones, so the picture fades out
// over the half texel beyond its edge (draw the polygon that far out).
enum class filter { nearest, bilinear, bilinear_clear_edges };

// Target pixel (X, Y) (pixel units, y down) -> source texel (u, v) =
// (a X + b Y + c, d X + e Y + f); texel (i, j) covers [i, i+1) x [j, j+1).
struct affine {
  double a = 1, b = 0, c = 0, d = 0, e = 1, f = 0;
};

struct target {
  std::uint32_t* px = nullptr;  // premultiplied ARGB, row-major
  int stride = 0;               // pixels per row
  irect clip;                   // pixels that may be written
  int x0 = 0, y0 = 0;           // the pixel `px` points at (a window of a larger picture)
};

// How each row's span and first texel coordinates are found: stepped from
// the row before (fast), or worked out afresh for every row (slower; the
// stepped form gives the same pixels).
enum class row_setup { stepped, per_row };

// Fills the convex polygon of `n` (3 or 4) corners, in either winding.
void fill_polygon(const target& t, const double* xs, const double* ys, int n, const affine& m, const source& s,
                  colour_op op, blend_op blend, filter f, row_setup rs = row_setup::stepped);

// Fills a triangle shaded across its corners: `colours` holds each corner's
// colour and alpha (straight, 0xAARRGGBB), taken linearly across the
// triangle to each pixel's centre, where the texel is coloured as
// colour_op::of(that colour, `flash`'s red, green and blue) colours it.
void fill_shaded_triangle(const target& t, const double* xs, const double* ys, const std::uint32_t* colours,
                          std::uint32_t flash, const affine& m, const source& s, blend_op blend, filter f,
                          row_setup rs = row_setup::stepped);

// Blends texels of `s` onto the pixels of `r` through tables: pixel (x, y)
// takes the texel cols[x - r.x] + rows[y - r.y] places after s.px, every
// one inside the source (a scale with no turn or a right-angle one, sampled
// at the nearest texels).
void fill_table(const target& t, const irect& r, const int* cols, const int* rows, const source& s, colour_op op);

// The same for an axis-aligned rectangle of whole pixels.
void fill_rect(const target& t, const irect& r, const affine& m, const source& s, colour_op op, blend_op blend,
               filter f);

// The loops above come in two builds that draw the same pixels: one for any
// processor, and one for x86-64 processors with AVX2 (wider lanes), which
// is used where the processor has it.
enum class loop_build { portable, avx2 };
loop_build loops_in_use();
// Asks for a build (avx2 only takes where it was built and the processor
// has it); returns the build now in use. For comparing the two: drawing
// goes on with whichever is in use.
loop_build use_loops(loop_build b);

}  // namespace engine::raster
