/*
 * Turns rendered cairo pixels into straight-alpha images and prepares them for an atlas page.
 * from_cairo walks a buffer row by row and passes each pixel through unpremultiply; bleed spreads
 * colour into the clear pixels around the art, and blit_extruded copies an image to a page with
 * its edge repeated. The functions share no state beyond the image they are given.
 */
#include "scripts/bake/atlas/pixels.h"

#include <algorithm>

namespace bake {

uint32_t unpremultiply(uint32_t p) {
  const uint32_t a = p >> 24;
  if (a == 0) return 0;
  if (a == 255) return p;
  auto ch = [a](uint32_t c) {
    // Adding a / 2 before the division rounds to nearest: with a = 128 and c = 64, (16320 + 64) /
    // 128 gives 128. A channel above its alpha would pass 255, hence the cap.
    uint32_t v = (c * 255 + a / 2) / a;
    return v > 255 ? 255u : v;
  };
  const uint32_t r = ch((p >> 16) & 0xFF);
  const uint32_t g = ch((p >> 8) & 0xFF);
  const uint32_t b = ch(p & 0xFF);
  return (a << 24) | (r << 16) | (g << 8) | b;
}

image from_cairo(const unsigned char* data, int w, int h, int stride) {
  image img;
  img.w = w;
  img.h = h;
  img.px.resize(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y) {
    // Cairo stores each pixel as a native-endian uint32 in ARGB order, the
    // same layout as SDL_PIXELFORMAT_ARGB8888.
    const unsigned char* row = data + static_cast<size_t>(y) * stride;
    for (int x = 0; x < w; ++x) {
      uint32_t v;
      const unsigned char* s = row + static_cast<size_t>(x) * 4;
      std::copy(s, s + 4, reinterpret_cast<unsigned char*>(&v));
      img.at(x, y) = unpremultiply(v);
    }
  }
  return img;
}

void bleed(image& img, int passes) {
  std::vector<uint32_t> next;
  for (int pass = 0; pass < passes; ++pass) {
    // Fills go into a copy, so a pass sees only colours from before it began and grows the fill by
    // one pixel ring, whatever the scan order.
    next = img.px;
    bool changed = false;
    for (int y = 0; y < img.h; ++y) {
      for (int x = 0; x < img.w; ++x) {
        if ((img.at(x, y) >> 24) != 0 || (img.at(x, y) & 0xFFFFFF) != 0) continue;
        uint32_t r = 0, g = 0, b = 0, n = 0;
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx, ny = y + dy;
            if ((dx == 0 && dy == 0) || nx < 0 || ny < 0 || nx >= img.w || ny >= img.h) continue;
            const uint32_t q = img.at(nx, ny);
            // A neighbour counts when it has alpha or was filled by an
            // earlier pass (colour but no alpha).
            if ((q >> 24) == 0 && (q & 0xFFFFFF) == 0) continue;
            r += (q >> 16) & 0xFF;
            g += (q >> 8) & 0xFF;
            b += q & 0xFF;
            ++n;
          }
        }
        if (n == 0) continue;
        r = (r + n / 2) / n;
        g = (g + n / 2) / n;
        b = (b + n / 2) / n;
        // Pure black would read as "unfilled"; nudge it to 1 in blue.
        uint32_t c = (r << 16) | (g << 8) | b;
        if (c == 0) c = 1;
        next[static_cast<size_t>(y) * img.w + x] = c;
        changed = true;
      }
    }
    img.px.swap(next);
    if (!changed) break;
  }
}

void blit_extruded(image& dst, const image& src, int x0, int y0, int extrude) {
  for (int y = -extrude; y < src.h + extrude; ++y) {
    const int ty = y0 + y;
    if (ty < 0 || ty >= dst.h) continue;
    // Coordinates outside src clamp to its nearest edge pixel; this needs src to have at least one
    // row and one column.
    const int sy = std::clamp(y, 0, src.h - 1);
    for (int x = -extrude; x < src.w + extrude; ++x) {
      const int tx = x0 + x;
      if (tx < 0 || tx >= dst.w) continue;
      const int sx = std::clamp(x, 0, src.w - 1);
      dst.at(tx, ty) = src.at(sx, sy);
    }
  }
}

}  // namespace bake
