// Pixel helpers for baking: cairo's premultiplied ARGB32 to straight alpha,
// colour bleeding into transparent pixels, and edge extrusion on a page.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace bake {

// A straight-alpha image in SDL_PIXELFORMAT_ARGB8888 layout (one uint32 per
// pixel, 0xAARRGGBB), rows tightly packed.
struct image {
  int w = 0;
  int h = 0;
  std::vector<uint32_t> px;
  uint32_t at(int x, int y) const { return px[static_cast<size_t>(y) * w + x]; }
  uint32_t& at(int x, int y) { return px[static_cast<size_t>(y) * w + x]; }
};

// Straight colour of one premultiplied pixel: c * 255 / a rounded to nearest,
// in integer arithmetic; a fully transparent pixel becomes 0.
uint32_t unpremultiply(uint32_t argb_premul);

// Converts a cairo ARGB32 buffer (stride in bytes) into a straight image.
image from_cairo(const unsigned char* data, int w, int h, int stride);

// Gives fully transparent pixels the average colour of their non-transparent
// neighbours, repeated `passes` times, so linear filtering at sprite edges
// does not pull in black. Alpha is unchanged.
void bleed(image& img, int passes);

// Copies `src` onto `dst` at (x, y) and repeats its outermost rows and columns
// `extrude` pixels outward (clipped to the page).
void blit_extruded(image& dst, const image& src, int x, int y, int extrude);

}  // namespace bake
