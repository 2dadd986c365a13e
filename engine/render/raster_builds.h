// The builds of the rasterizer's pixel loops (raster_spans.cpp): each one's
// entry points, which the functions of raster_spans.h hand over to.
#pragma once

#include "engine/render/raster_spans.h"

namespace engine::raster {

struct loop_set {
  decltype(&fill_polygon) polygon;
  decltype(&fill_shaded_triangle) shaded_triangle;
  decltype(&fill_table) table;
  decltype(&fill_rect) rect;
};

// Built for any processor of the platform.
namespace portable {
extern const loop_set loops;
}

// Built for x86-64 processors with AVX2 (with GCC only; see
// raster_spans_avx2.cpp).
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__)
#define CM_RASTER_HAS_AVX2 1
namespace avx2 {
extern const loop_set loops;
}
#endif

}  // namespace engine::raster
