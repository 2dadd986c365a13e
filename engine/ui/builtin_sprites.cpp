/*
 * Rasterises small white shapes into pixel buffers and wraps each one as a sprite whose shape
 * lives in the alpha channel alone. The shape functions, or the helper two of them share, first
 * clamp their arguments, then look the clamped values up in a function-local static map, and
 * compute pixels only on a miss. The maps hold shared pointers and drop nothing, so later callers
 * with the same key get the same sprite. No lock guards them, so calls must not overlap between
 * threads.
 */
#include "engine/ui/builtin_sprites.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

namespace engine::ui::builtin_sprites {

namespace {

// Packs coverage into the top byte: 0.5 becomes 127.5, rounds to 128 and gives 0x80FFFFFF. The
// colour stays white even at zero alpha, so filtering between neighbouring texels changes only the
// alpha.
std::uint32_t white(float coverage) {
  const int a = std::clamp(static_cast<int>(std::lround(coverage * 255.0f)), 0, 255);
  return (static_cast<std::uint32_t>(a) << 24) | 0x00FFFFFFu;
}

// Signed distance from a point to a rounded rectangle's edge (negative inside).
float rounded_distance(float px, float py, float w, float h, float r) {
  // Taking the absolute offset from the centre folds the four corners into one; q is then measured
  // from the centre of that corner's arc.
  const float qx = std::fabs(px - w * 0.5f) - (w * 0.5f - r);
  const float qy = std::fabs(py - h * 0.5f) - (h * 0.5f - r);
  const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
  // The first term measures points beyond the arc centre, the second is negative only when both
  // offsets are. For size 28 and radius 12, the middle gives q = -2 on both axes, hence 0 - 2 - 12
  // = -14, which is the distance to the nearest side.
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

// px is taken over by the texture and must hold w * h texels in rows; the sprite spans the whole
// texture.
std::shared_ptr<const sprite> make(int w, int h, std::vector<std::uint32_t> px, borders b, const char* name) {
  auto tex = std::make_shared<texture>(w, h, std::move(px));
  return std::make_shared<sprite>(tex, irect{0, 0, w, h}, vec2{0.5f, 0.5f}, b, sprite::k_default_pixels_per_unit, name);
}

}  // namespace

std::shared_ptr<const sprite> rounded_rect(int radius) {
  static std::map<int, std::shared_ptr<const sprite>> cache;
  // Clamping comes before the lookup, so that radius 0 and radius -5 share the entry for 1.
  radius = std::clamp(radius, 1, 128);
  if (auto it = cache.find(radius); it != cache.end()) return it->second;
  const int size = radius * 2 + 4;
  std::vector<std::uint32_t> px(static_cast<std::size_t>(size) * size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float d = rounded_distance(x + 0.5f, y + 0.5f, static_cast<float>(size), static_cast<float>(size),
                                       static_cast<float>(radius));
      // The texel centre is sampled, so an edge running through it (d = 0) gives half coverage,
      // and the ramp from opaque to clear is one texel wide.
      px[static_cast<std::size_t>(y) * size + x] = white(std::clamp(0.5f - d, 0.0f, 1.0f));
    }
  }
  // One texel more than the radius keeps the soft corner out of the stretched part: radius 12
  // gives size 28 and borders of 13, leaving 2 texels in the middle.
  const float b = static_cast<float>(radius + 1);
  auto s = make(size, size, std::move(px), {b, b, b, b}, "rounded_rect");
  cache[radius] = s;
  return s;
}

std::shared_ptr<const sprite> rounded_frame(int radius, int thickness) {
  static std::map<std::pair<int, int>, std::shared_ptr<const sprite>> cache;
  radius = std::clamp(radius, 1, 128);
  // Uses the radius already clamped above, so the range is valid and the outline is no thicker
  // than the corner arc.
  thickness = std::clamp(thickness, 1, radius);
  const auto key = std::make_pair(radius, thickness);
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  const int size = radius * 2 + 4;
  std::vector<std::uint32_t> px(static_cast<std::size_t>(size) * size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float d = rounded_distance(x + 0.5f, y + 0.5f, static_cast<float>(size), static_cast<float>(size),
                                       static_cast<float>(radius));
      const float outer = std::clamp(0.5f - d, 0.0f, 1.0f);
      // -d is the depth inside the edge. With thickness 2, depth 1 gives full coverage, depth 2
      // gives 0.5 and depth 3 gives 0; the product with outer leaves just the ring.
      const float inner = std::clamp(0.5f - (-d - thickness), 0.0f, 1.0f);
      px[static_cast<std::size_t>(y) * size + x] = white(outer * inner);
    }
  }
  const float b = static_cast<float>(radius + 1);
  auto s = make(size, size, std::move(px), {b, b, b, b}, "rounded_frame");
  cache[key] = s;
  return s;
}

std::shared_ptr<const sprite> circle(int d) {
  static std::map<int, std::shared_ptr<const sprite>> cache;
  d = std::clamp(d, 2, 512);
  if (auto it = cache.find(d); it != cache.end()) return it->second;
  std::vector<std::uint32_t> px(static_cast<std::size_t>(d) * d);
  const float r = d * 0.5f;
  for (int y = 0; y < d; ++y) {
    for (int x = 0; x < d; ++x) {
      const float dx = x + 0.5f - r, dy = y + 0.5f - r;
      // The radius is pulled in by half a texel so that the soft edge ends inside the texture: for
      // d = 64, coverage is 1 at 31 texels from the centre and 0 at 32.
      const float dist = std::sqrt(dx * dx + dy * dy) - (r - 0.5f);
      px[static_cast<std::size_t>(y) * d + x] = white(std::clamp(0.5f - dist, 0.0f, 1.0f));
    }
  }
  auto s = make(d, d, std::move(px), {}, "circle");
  cache[d] = s;
  return s;
}

namespace {
// A white anti-aliased polyline of two strokes a->b->c (texel space, y down)
// with a half width, on a transparent square of `size` texels; cached per
// size in `cache`.
std::shared_ptr<const sprite> two_stroke_glyph(std::map<int, std::shared_ptr<const sprite>>& cache, int size,
                                               vec2 a_n, vec2 b_n, vec2 c_n, float half_n, const char* name) {
  size = std::clamp(size, 8, 256);
  // The key is the size alone, so each glyph must pass its own map; with a shared one, a chevron
  // could come back as a check mark.
  if (auto it = cache.find(size); it != cache.end()) return it->second;
  std::vector<std::uint32_t> px(static_cast<std::size_t>(size) * size);
  const float s = static_cast<float>(size);
  const vec2 a = a_n * s, b = b_n * s, c = c_n * s;
  const float half = half_n * s;
  auto seg = [](vec2 p, vec2 p0, vec2 p1) {
    const vec2 d = p1 - p0;
    // Clamping t to the segment gives the strokes round ends. The two end points must differ, or
    // the division is by zero.
    const float t = std::clamp(vec2::dot(p - p0, d) / d.sqr_length(), 0.0f, 1.0f);
    return (p - (p0 + d * t)).length();
  };
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const vec2 p{x + 0.5f, y + 0.5f};
      // The nearer stroke wins, which joins both at b without a seam or doubled alpha.
      const float d = std::min(seg(p, a, b), seg(p, b, c)) - half;
      px[static_cast<std::size_t>(y) * size + x] = white(std::clamp(0.5f - d, 0.0f, 1.0f));
    }
  }
  auto sp = make(size, size, std::move(px), {}, name);
  cache[size] = sp;
  return sp;
}
}  // namespace

std::shared_ptr<const sprite> check_mark(int size) {
  static std::map<int, std::shared_ptr<const sprite>> cache;
  // Two strokes: (0.18,0.52)->(0.42,0.76) and (0.42,0.76)->(0.84,0.26), image y down.
  return two_stroke_glyph(cache, size, {0.18f, 0.52f}, {0.42f, 0.76f}, {0.84f, 0.26f}, 0.075f, "check_mark");
}

std::shared_ptr<const sprite> chevron_down(int size) {
  static std::map<int, std::shared_ptr<const sprite>> cache;
  return two_stroke_glyph(cache, size, {0.2f, 0.35f}, {0.5f, 0.65f}, {0.8f, 0.35f}, 0.08f, "chevron_down");
}

std::shared_ptr<const sprite> vertical_gradient(float bottom_alpha, int height) {
  static std::map<std::pair<int, int>, std::shared_ptr<const sprite>> cache;
  height = std::clamp(height, 2, 1024);
  // The alpha is reduced to 8 bits for the key, and the rows are computed from that value too, so
  // 0.5 and 0.501 (both 128) yield the same sprite whichever is asked for first.
  const int ba = std::clamp(static_cast<int>(std::lround(bottom_alpha * 255.0f)), 0, 255);
  const auto key = std::make_pair(ba, height);
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  std::vector<std::uint32_t> px(static_cast<std::size_t>(height) * 4);
  for (int y = 0; y < height; ++y) {
    // The minimum height of 2 keeps this divisor above zero. Height 3 with bottom alpha 0 gives
    // rows of 1, 0.5 and 0.
    const float t = static_cast<float>(y) / static_cast<float>(height - 1);
    const float a = 1.0f + (ba / 255.0f - 1.0f) * t;
    for (int x = 0; x < 4; ++x) px[static_cast<std::size_t>(y) * 4 + x] = white(a);
  }
  auto s = make(4, height, std::move(px), {}, "vertical_gradient");
  cache[key] = s;
  return s;
}

}  // namespace engine::ui::builtin_sprites
