#include "engine/render/software_raster.h"

#include <pixman.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// a * b / 255, rounded to nearest (exact for every pair of bytes).
inline std::uint32_t mul_un8(std::uint32_t a, std::uint32_t b) {
  const std::uint32_t t = a * b + 128u;
  return (t + (t >> 8)) >> 8;
}

inline std::uint32_t premultiply(std::uint32_t p) {
  const std::uint32_t a = p >> 24;
  if (a == 255u) return p;
  if (a == 0u) return 0u;
  return a << 24 | mul_un8((p >> 16) & 255u, a) << 16 | mul_un8((p >> 8) & 255u, a) << 8 | mul_un8(p & 255u, a);
}

irect intersect(const irect& a, const irect& b) {
  const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

bool op_of(blend_mode b, pixman_op_t& op) {
  switch (b) {
    case blend_mode::normal: op = PIXMAN_OP_OVER; return true;
    case blend_mode::additive: op = PIXMAN_OP_ADD; return true;
    case blend_mode::none: op = PIXMAN_OP_SRC; return true;
    case blend_mode::multiply: return false;
  }
  return false;
}

pixman_color_t premultiplied_color(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
  return {static_cast<std::uint16_t>(mul_un8(r, a) * 257u), static_cast<std::uint16_t>(mul_un8(g, a) * 257u),
          static_cast<std::uint16_t>(mul_un8(b, a) * 257u), static_cast<std::uint16_t>(a * 257u)};
}

long clamp_to_int(float v) { return std::lround(std::clamp(v, -1.0e7f, 1.0e7f)); }

// A quad's corners (TL, TR, BR, BL in target pixels): an axis-aligned one
// is snapped to whole pixels, so neighbouring cells of a nine-slice or a
// tiling meet without gaps or overlaps.
struct quad_shape {
  double x[4], y[4];
  bool axis_aligned = false;
  irect bounds;  // pixels the quad may touch
};

bool shape_of(const draw_list::pixel_vertex* v, quad_shape& q) {
  const float ex_x = v[1].x - v[0].x, ex_y = v[1].y - v[0].y;
  const float ey_x = v[3].x - v[0].x, ey_y = v[3].y - v[0].y;
  const float w = std::sqrt(ex_x * ex_x + ex_y * ex_y), h = std::sqrt(ey_x * ey_x + ey_y * ey_y);
  if (!(w > 0.0f) || !(h > 0.0f) || !std::isfinite(w) || !std::isfinite(h)) return false;
  // Only rectangles (no shear).
  if (std::fabs(ex_x * ey_x + ex_y * ey_y) > 1e-3f * w * h) return false;
  const float tol = 1e-4f;
  const bool straight = std::fabs(ex_y) <= tol * w && std::fabs(ey_x) <= tol * h;
  const bool quarter = std::fabs(ex_x) <= tol * w && std::fabs(ey_y) <= tol * h;
  if (straight || quarter) {
    const float cx = (v[0].x + v[2].x) * 0.5f, cy = (v[0].y + v[2].y) * 0.5f;
    const float hw = (straight ? w : h) * 0.5f, hh = (straight ? h : w) * 0.5f;
    const long x0 = clamp_to_int(cx - hw), x1 = clamp_to_int(cx + hw);
    const long y0 = clamp_to_int(cy - hh), y1 = clamp_to_int(cy + hh);
    q.axis_aligned = true;
    q.bounds = {static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0), static_cast<int>(y1 - y0)};
    for (int i = 0; i < 4; ++i) {
      q.x[i] = static_cast<double>(v[i].x < cx ? x0 : x1);
      q.y[i] = static_cast<double>(v[i].y < cy ? y0 : y1);
    }
    return true;
  }
  double x0 = 1e30, y0 = 1e30, x1 = -1e30, y1 = -1e30;
  for (int i = 0; i < 4; ++i) {
    q.x[i] = v[i].x;
    q.y[i] = v[i].y;
    x0 = std::min(x0, q.x[i]);
    y0 = std::min(y0, q.y[i]);
    x1 = std::max(x1, q.x[i]);
    y1 = std::max(y1, q.y[i]);
  }
  x0 = std::clamp(std::floor(x0), -1.0e7, 1.0e7);
  y0 = std::clamp(std::floor(y0), -1.0e7, 1.0e7);
  x1 = std::clamp(std::ceil(x1), -1.0e7, 1.0e7);
  y1 = std::clamp(std::ceil(y1), -1.0e7, 1.0e7);
  q.bounds = {static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0), static_cast<int>(y1 - y0)};
  return true;
}

pixman_fixed_t to_fixed(double v) { return pixman_double_to_fixed(std::clamp(v, -32000.0, 32000.0)); }

// dst OVER src (both premultiplied ARGB), per channel d = s + d * (255 - sa) / 255.
inline std::uint32_t over(std::uint32_t s, std::uint32_t d) {
  const std::uint32_t ia = 255u - (s >> 24);
  std::uint32_t rb = (d & 0x00FF00FFu) * ia + 0x00800080u;
  rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
  std::uint32_t ag = ((d >> 8) & 0x00FF00FFu) * ia + 0x00800080u;
  ag = (ag + ((ag >> 8) & 0x00FF00FFu)) & 0xFF00FF00u;
  return s + (rb | ag);
}

// s * m / 255 for every channel of a premultiplied pixel.
inline std::uint32_t scale_by(std::uint32_t s, std::uint32_t m) {
  std::uint32_t rb = (s & 0x00FF00FFu) * m + 0x00800080u;
  rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
  std::uint32_t ag = ((s >> 8) & 0x00FF00FFu) * m + 0x00800080u;
  ag = (ag + ((ag >> 8) & 0x00FF00FFu)) & 0xFF00FF00u;
  return rb | ag;
}

// Per-channel saturating s + d.
inline std::uint32_t add_sat(std::uint32_t s, std::uint32_t d) {
  std::uint32_t out = 0;
  for (int sh = 0; sh < 32; sh += 8) {
    const std::uint32_t c = ((s >> sh) & 255u) + ((d >> sh) & 255u);
    out |= (c > 255u ? 255u : c) << sh;
  }
  return out;
}

// One row of a rotated copy: `n` pixels from `row`, texel coordinates
// (16.16 fixed point, relative to the region) starting at u, v.
template <bool additive, bool masked>
void rotated_row(std::uint32_t* __restrict row, int n, const std::uint32_t* __restrict src, int src_stride, int rw,
                 int rh, std::int32_t u, std::int32_t v, std::int32_t du, std::int32_t dv, std::uint32_t alpha) {
  for (int i = 0; i < n; ++i, u += du, v += dv) {
    const int tu = u >> 16, tv = v >> 16;
    if (static_cast<unsigned>(tu) >= static_cast<unsigned>(rw) || static_cast<unsigned>(tv) >= static_cast<unsigned>(rh))
      continue;
    std::uint32_t p = src[tv * src_stride + tu];
    if (!p) continue;
    if constexpr (masked) p = scale_by(p, alpha);
    if constexpr (additive) {
      row[i] = add_sat(p, row[i]);
    } else {
      row[i] = (p >> 24) == 255u ? p : over(p, row[i]);
    }
  }
}

// A rotated copy with nearest sampling, row by row: each row samples only
// the pixels whose centres map inside the region (texel = B * centre + c).
void rotated_nearest(std::uint32_t* dst, int dst_stride, const irect& area, const std::uint32_t* src, int src_stride,
                     int rw, int rh, const double b[4], double c0, double c1, std::uint32_t alpha, bool additive) {
  constexpr double one = 65536.0;
  if (rw >= 32768 || rh >= 32768) return;
  const auto du = static_cast<std::int32_t>(std::lround(b[0] * one));
  const auto dv = static_cast<std::int32_t>(std::lround(b[2] * one));
  auto* row_fn = additive ? (alpha != 255u ? &rotated_row<true, true> : &rotated_row<true, false>)
                          : (alpha != 255u ? &rotated_row<false, true> : &rotated_row<false, false>);
  for (int y = area.y; y < area.y + area.h; ++y) {
    const double py = y + 0.5;
    // Columns where 0 <= u < rw and 0 <= v < rh, widened by one pixel each
    // way; the exact test is per pixel.
    double lo = area.x, hi = area.x + area.w;
    auto narrow = [&](double slope, double at0, double limit) {
      // at0 + slope * (x + 0.5) in [0, limit)
      if (std::fabs(slope) < 1e-12) {
        if (at0 + slope * 0.5 < 0.0 || at0 + slope * 0.5 >= limit) hi = lo;
        return;
      }
      double x0 = (0.0 - at0) / slope - 0.5, x1 = (limit - at0) / slope - 0.5;
      if (x0 > x1) std::swap(x0, x1);
      lo = std::max(lo, std::floor(x0) - 1.0);
      hi = std::min(hi, std::ceil(x1) + 1.0);
    };
    narrow(b[0], b[1] * py + c0, rw);
    narrow(b[2], b[3] * py + c1, rh);
    if (hi <= lo) continue;
    const int xa = static_cast<int>(lo), xb = static_cast<int>(hi);
    const double px = xa + 0.5;
    const double u = std::clamp((b[0] * px + b[1] * py + c0) * one, -2.0e9, 2.0e9);
    const double v = std::clamp((b[2] * px + b[3] * py + c1) * one, -2.0e9, 2.0e9);
    // Floor division stays right for the negative coordinates at a span's
    // widened ends: they fail the unsigned test.
    row_fn(dst + static_cast<std::ptrdiff_t>(y) * dst_stride + xa, xb - xa, src, src_stride, rw, rh,
           static_cast<std::int32_t>(std::floor(u)), static_cast<std::int32_t>(std::floor(v)), du, dv, alpha);
  }
}

}  // namespace

software_raster::software_raster(void* pixels, int width, int height, int pitch) : w_(width), h_(height) {
  if (pixels && width > 0 && height > 0)
    dst_ = pixman_image_create_bits(PIXMAN_a8r8g8b8, width, height, static_cast<std::uint32_t*>(pixels), pitch);
}

software_raster::~software_raster() {
  for (pixman_image* m : masks_)
    if (m) pixman_image_unref(m);
  if (dst_) pixman_image_unref(dst_);
}

void software_raster::fill(const irect& r_in, std::uint32_t argb) {
  if (!dst_) return;
  const irect r = intersect(r_in, {0, 0, w_, h_});
  if (r.empty()) return;
  pixman_fill(pixman_image_get_data(dst_), pixman_image_get_stride(dst_) / 4, 32, r.x, r.y, r.w, r.h, argb);
}

pixman_image* software_raster::alpha_mask(std::uint8_t a) {
  if (!masks_[a]) {
    const pixman_color_t c{0, 0, 0, static_cast<std::uint16_t>(a * 257u)};
    masks_[a] = pixman_image_create_solid_fill(&c);
  }
  return masks_[a];
}

const software_raster::pixels_copy& software_raster::premultiplied(const texture& tex) {
  pixels_copy& c = premul_[tex.id()];
  c.last_used = frame_;
  if (c.revision != tex.revision() || c.w != tex.width() || c.h != tex.height()) {
    const auto& src = tex.pixels();
    c.px.resize(src.size());
    for (std::size_t i = 0; i < src.size(); ++i) c.px[i] = premultiply(src[i]);
    c.w = tex.width();
    c.h = tex.height();
    c.revision = tex.revision();
  }
  return c;
}

const software_raster::pixels_copy& software_raster::tinted(const texture& tex, const irect& reg, std::uint32_t rgb) {
  pixels_copy& c = tints_[{tex.id(), reg.x, reg.y, reg.w, reg.h, rgb}];
  c.last_used = frame_;
  if (c.revision != tex.revision() || c.w != reg.w || c.h != reg.h) {
    const std::uint32_t tr = (rgb >> 16) & 255u, tg = (rgb >> 8) & 255u, tb = rgb & 255u;
    c.px.resize(static_cast<std::size_t>(reg.w) * reg.h);
    const auto& src = tex.pixels();
    for (int y = 0; y < reg.h; ++y) {
      const std::uint32_t* row = src.data() + static_cast<std::size_t>(reg.y + y) * tex.width() + reg.x;
      std::uint32_t* out = c.px.data() + static_cast<std::size_t>(y) * reg.w;
      for (int x = 0; x < reg.w; ++x) {
        const std::uint32_t p = row[x];
        out[x] = premultiply((p & 0xFF000000u) | mul_un8((p >> 16) & 255u, tr) << 16 |
                             mul_un8((p >> 8) & 255u, tg) << 8 | mul_un8(p & 255u, tb));
      }
    }
    c.w = reg.w;
    c.h = reg.h;
    c.revision = tex.revision();
  }
  return c;
}

const software_raster::region_info& software_raster::info_of(const texture& tex, const irect& reg) {
  region_info& r = regions_[{tex.id(), reg.x, reg.y, reg.w, reg.h}];
  r.last_used = frame_;
  if (r.revision == tex.revision()) return r;
  r.revision = tex.revision();
  const auto& px = tex.pixels();
  const int tw = tex.width();
  auto at = [&](int x, int y) { return px[static_cast<std::size_t>(reg.y + y) * tw + reg.x + x]; };
  bool rows = true, cols = true;
  for (int y = 0; y < reg.h && (rows || cols); ++y)
    for (int x = 0; x < reg.w && (rows || cols); ++x) {
      const std::uint32_t p = at(x, y);
      if (rows && p != at(0, y)) rows = false;
      if (cols && p != at(x, 0)) cols = false;
    }
  r.rows_constant = rows;
  r.columns_constant = cols;
  r.uniform = rows && cols;
  r.colour = at(0, 0);
  return r;
}

void software_raster::end_frame() {
  ++frame_;
  if (frame_ % 64 != 0) return;
  constexpr unsigned long long keep = 120;  // drawn frames an unused copy is kept
  for (auto it = premul_.begin(); it != premul_.end();)
    it = it->second.last_used + keep < frame_ ? premul_.erase(it) : std::next(it);
  for (auto it = tints_.begin(); it != tints_.end();)
    it = it->second.last_used + keep < frame_ ? tints_.erase(it) : std::next(it);
  for (auto it = regions_.begin(); it != regions_.end();)
    it = it->second.last_used + keep < frame_ ? regions_.erase(it) : std::next(it);
}

bool software_raster::draw(const draw_list& list, const draw_list::item& it) {
  if (!dst_) return false;
  if (it.quad) return it.tex ? draw_textured_quad(list, it) : draw_solid_quad(list, it);
  if (!it.tex) return draw_solid_triangles(list, it);
  return false;
}

bool software_raster::draw_solid_quad(const draw_list& list, const draw_list::item& it) {
  const auto* v = list.vertices().data() + it.first_vertex;
  pixman_op_t op;
  if (!op_of(it.blend, op)) return false;
  quad_shape q;
  if (!shape_of(v, q)) return true;  // degenerate: nothing to draw
  if (!q.axis_aligned) return draw_solid_triangles(list, it);
  const irect r = intersect(intersect(q.bounds, it.clip), {0, 0, w_, h_});
  if (r.empty()) return true;
  if (op == PIXMAN_OP_SRC) {
    fill(r, static_cast<std::uint32_t>(v[0].a) << 24 | static_cast<std::uint32_t>(v[0].r) << 16 |
                static_cast<std::uint32_t>(v[0].g) << 8 | v[0].b);
    return true;
  }
  if (v[0].a == 0) return true;
  const pixman_color_t c = premultiplied_color(v[0].r, v[0].g, v[0].b, v[0].a);
  const pixman_rectangle16_t rect{static_cast<std::int16_t>(r.x), static_cast<std::int16_t>(r.y),
                                  static_cast<std::uint16_t>(r.w), static_cast<std::uint16_t>(r.h)};
  pixman_image_fill_rectangles(op, dst_, &c, 1, &rect);
  return true;
}

bool software_raster::draw_solid_triangles(const draw_list& list, const draw_list::item& it) {
  const auto* v = list.vertices().data() + it.first_vertex;
  if (it.vertex_count == 0 || it.index_count < 3) return true;
  for (std::uint32_t k = 1; k < it.vertex_count; ++k)
    if (v[k].r != v[0].r || v[k].g != v[0].g || v[k].b != v[0].b || v[k].a != v[0].a) return false;
  pixman_op_t op;
  if (!op_of(it.blend, op) || op == PIXMAN_OP_SRC) return false;
  if (v[0].a == 0) return true;
  const int* idx = list.indices().data() + it.first_index;
  std::vector<pixman_triangle_t> tris;
  tris.reserve(it.index_count / 3);
  auto pt = [&](int k) {
    return pixman_point_fixed_t{to_fixed(v[k].x), to_fixed(v[k].y)};
  };
  for (std::uint32_t k = 0; k + 2 < it.index_count; k += 3) tris.push_back({pt(idx[k]), pt(idx[k + 1]), pt(idx[k + 2])});
  const irect clip = intersect(it.clip, {0, 0, w_, h_});
  if (clip.empty()) return true;
  pixman_region32_t region;
  pixman_region32_init_rect(&region, clip.x, clip.y, static_cast<unsigned>(clip.w), static_cast<unsigned>(clip.h));
  pixman_image_set_clip_region32(dst_, &region);
  const pixman_color_t c = premultiplied_color(v[0].r, v[0].g, v[0].b, v[0].a);
  pixman_image_t* src = pixman_image_create_solid_fill(&c);
  pixman_composite_triangles(op, src, dst_, PIXMAN_a8, 0, 0, 0, 0, static_cast<int>(tris.size()), tris.data());
  pixman_image_unref(src);
  pixman_image_set_clip_region32(dst_, nullptr);
  pixman_region32_fini(&region);
  return true;
}

bool software_raster::draw_textured_quad(const draw_list& list, const draw_list::item& it) {
  const texture& tex = *it.tex;
  if (tex.is_target()) return false;
  pixman_op_t op;
  if (!op_of(it.blend, op) || op == PIXMAN_OP_SRC) return false;
  const auto* v = list.vertices().data() + it.first_vertex;  // TL, TR, BR, BL
  const int tw = tex.width(), th = tex.height();
  if (tw <= 0 || th <= 0 || static_cast<std::size_t>(tw) * th != tex.pixels().size()) return true;
  if (v[0].a == 0) return true;
  quad_shape q;
  if (!shape_of(v, q)) return true;

  // The texel region, and which of its sides each end of the quad samples.
  const double U0 = static_cast<double>(v[0].u) * tw, U1 = static_cast<double>(v[1].u) * tw;
  const double Vt = static_cast<double>(v[0].v) * th, Vb = static_cast<double>(v[3].v) * th;
  irect reg;
  {
    const long x0 = std::lround(std::min(U0, U1)), x1 = std::lround(std::max(U0, U1));
    const long y0 = std::lround(std::min(Vt, Vb)), y1 = std::lround(std::max(Vt, Vb));
    reg = intersect({static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0), static_cast<int>(y1 - y0)},
                    {0, 0, tw, th});
  }
  if (reg.empty()) return true;
  const double ua = U0 <= U1 ? 0.0 : reg.w, ub = U0 <= U1 ? reg.w : 0.0;
  const double va = Vt <= Vb ? 0.0 : reg.h, vb = Vt <= Vb ? reg.h : 0.0;

  // Target pixel -> region texel: p = v0 + s*ex + t*ey, texel = (ua + s*(ub-ua), va + t*(vb-va)).
  const double ex_x = q.x[1] - q.x[0], ex_y = q.y[1] - q.y[0];
  const double ey_x = q.x[3] - q.x[0], ey_y = q.y[3] - q.y[0];
  const double det = ex_x * ey_y - ex_y * ey_x;
  if (std::fabs(det) < 1e-12) return true;
  const double du = ub - ua, dv = vb - va;
  const double b00 = du * ey_y / det, b01 = -du * ey_x / det;
  const double b10 = -dv * ex_y / det, b11 = dv * ex_x / det;
  const double c0 = ua - (b00 * q.x[0] + b01 * q.y[0]);
  const double c1 = va - (b10 * q.x[0] + b11 * q.y[0]);

  const irect area = intersect(intersect(q.bounds, it.clip), {0, 0, w_, h_});
  if (area.empty()) return true;

  // A region of one colour (the middle of a nine-slice, a flat gauge) is a
  // fill, however far it is stretched.
  const region_info& info = info_of(tex, reg);
  if (q.axis_aligned && info.uniform) {
    const std::uint32_t c = info.colour;
    const auto r = static_cast<std::uint8_t>(mul_un8((c >> 16) & 255u, v[0].r));
    const auto g = static_cast<std::uint8_t>(mul_un8((c >> 8) & 255u, v[0].g));
    const auto b = static_cast<std::uint8_t>(mul_un8(c & 255u, v[0].b));
    const auto a = static_cast<std::uint8_t>(mul_un8(c >> 24, v[0].a));
    if (a == 0) return true;
    const pixman_color_t pc = premultiplied_color(r, g, b, a);
    const pixman_rectangle16_t rect{static_cast<std::int16_t>(area.x), static_cast<std::int16_t>(area.y),
                                    static_cast<std::uint16_t>(area.w), static_cast<std::uint16_t>(area.h)};
    pixman_image_fill_rectangles(op, dst_, &pc, 1, &rect);
    return true;
  }

  // The source: the region of the premultiplied texture, or a tinted copy.
  const std::uint32_t rgb = static_cast<std::uint32_t>(v[0].r) << 16 | static_cast<std::uint32_t>(v[0].g) << 8 | v[0].b;
  std::uint32_t* bits;
  int stride;
  if (rgb == 0xFFFFFFu) {
    const pixels_copy& p = premultiplied(tex);
    bits = const_cast<std::uint32_t*>(p.px.data()) + static_cast<std::size_t>(reg.y) * tw + reg.x;
    stride = tw * 4;
  } else {
    const pixels_copy& p = tinted(tex, reg, rgb);
    bits = const_cast<std::uint32_t*>(p.px.data());
    stride = reg.w * 4;
  }
  const bool identity = std::fabs(b00 - 1.0) < 1e-9 && std::fabs(b11 - 1.0) < 1e-9 && std::fabs(b01) < 1e-9 &&
                        std::fabs(b10) < 1e-9 && std::fabs(c0 - std::round(c0)) < 1e-9 &&
                        std::fabs(c1 - std::round(c1)) < 1e-9;
  pixman_image_t* src = pixman_image_create_bits(PIXMAN_a8r8g8b8, reg.w, reg.h, bits, stride);
  if (!src) return false;
  pixman_image_t* mask = v[0].a == 255 ? nullptr : alpha_mask(v[0].a);

  const double su = std::hypot(b00, b01), sv = std::hypot(b10, b11);
  // Linear textures are filtered where nearest sampling would show:
  // enlarged by a third or more, or shrunk to less than two thirds. Close to
  // their own size, or shrunk a little, they copy texels (turned ones too).
  const bool far = su > 1.5 || su < 0.75 || sv > 1.5 || sv < 0.75;
  // A stretch along rows (or columns) that do not change needs no filter.
  const bool far_u = su > 1.5 || su < 0.75, far_v = sv > 1.5 || sv < 0.75;
  const bool bilinear = tex.linear_filter() && far && ((far_u && !info.rows_constant) || (far_v && !info.columns_constant));
  if (!q.axis_aligned && !bilinear) {
    // Rotated, nearest: spans of the quad's own pixels, not its whole box.
    const double b[4] = {b00, b01, b10, b11};
    rotated_nearest(static_cast<std::uint32_t*>(static_cast<void*>(pixman_image_get_data(dst_))),
                    pixman_image_get_stride(dst_) / 4, area, bits, stride / 4, reg.w, reg.h, b, c0, c1, v[0].a,
                    op == PIXMAN_OP_ADD);
  } else if (identity) {
    // A plain blend: whole texels onto whole pixels.
    const int sx = area.x + static_cast<int>(std::lround(c0)), sy = area.y + static_cast<int>(std::lround(c1));
    pixman_image_composite32(op, src, mask, dst_, sx, sy, 0, 0, area.x, area.y, area.w, area.h);
  } else {
    pixman_transform_t t;
    t.matrix[0][0] = to_fixed(b00);
    t.matrix[0][1] = to_fixed(b01);
    t.matrix[0][2] = to_fixed(c0);
    t.matrix[1][0] = to_fixed(b10);
    t.matrix[1][1] = to_fixed(b11);
    t.matrix[1][2] = to_fixed(c1);
    t.matrix[2][0] = 0;
    t.matrix[2][1] = 0;
    t.matrix[2][2] = pixman_fixed_1;
    pixman_image_set_transform(src, &t);
    pixman_image_set_filter(src, bilinear ? PIXMAN_FILTER_BILINEAR : PIXMAN_FILTER_NEAREST, nullptr, 0);
    // A snapped rectangle covers its area exactly: clamp at the region's
    // edges. A rotated one leaves the corners of its box transparent.
    pixman_image_set_repeat(src, q.axis_aligned ? PIXMAN_REPEAT_PAD : PIXMAN_REPEAT_NONE);
    pixman_image_composite32(op, src, mask, dst_, area.x, area.y, 0, 0, area.x, area.y, area.w, area.h);
  }
  pixman_image_unref(src);
  return true;
}

}  // namespace engine

