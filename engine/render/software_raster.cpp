#include "engine/render/software_raster.h"

#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/raster_spans.h"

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

irect grow(const irect& r, int by) { return {r.x - by, r.y - by, r.w + 2 * by, r.h + 2 * by}; }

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

}  // namespace

software_raster::image_ref& software_raster::image_ref::operator=(image_ref&& o) noexcept {
  if (this != &o) {
    reset(o.p_);
    o.p_ = nullptr;
  }
  return *this;
}

void software_raster::image_ref::reset(pixman_image* p) {
  if (p_) pixman_image_unref(p_);
  p_ = p;
}

software_raster::software_raster(void* pixels, int width, int height, int pitch)
    : w_(width), h_(height), limit_{0, 0, width, height} {
  if (pixels && width > 0 && height > 0)
    dst_ = pixman_image_create_bits(PIXMAN_a8r8g8b8, width, height, static_cast<std::uint32_t*>(pixels), pitch);
}

software_raster::~software_raster() {
  for (pixman_image* m : masks_)
    if (m) pixman_image_unref(m);
  if (dst_) pixman_image_unref(dst_);
}

irect software_raster::writable() const { return intersect(limit_, {0, 0, w_, h_}); }

void software_raster::fill(const irect& r_in, std::uint32_t argb) {
  if (!dst_) return;
  const irect r = intersect(r_in, writable());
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

namespace {

// Nodes kept of dropped cache entries, and the largest premultiplied
// buffer a kept node holds on to.
constexpr std::size_t k_spare_nodes = 32;
constexpr std::size_t k_spare_copy_bytes = 256u * 1024u;

// The entry of `map` at `key`, made (empty, as `blank` leaves a kept one)
// from a kept node when there is one.
template <class Map, class Blank>
typename Map::mapped_type& entry_at(Map& map, std::vector<typename Map::node_type>& spare,
                                    const typename Map::key_type& key, Blank&& blank) {
  if (auto it = map.find(key); it != map.end()) return it->second;
  if (spare.empty()) return map.try_emplace(key).first->second;
  auto node = std::move(spare.back());
  spare.pop_back();
  node.key() = key;
  blank(node.mapped());
  return map.insert(std::move(node)).position->second;
}

// Drops the entries of `map` that `unused` picks, keeping some nodes.
template <class Map, class Unused>
void drop_entries(Map& map, std::vector<typename Map::node_type>& spare, Unused&& unused) {
  for (auto it = map.begin(); it != map.end();) {
    if (!unused(it->second)) {
      ++it;
      continue;
    }
    if (spare.size() < k_spare_nodes)
      spare.push_back(map.extract(it++));
    else
      it = map.erase(it);
  }
}

}  // namespace

const software_raster::pixels_copy& software_raster::premultiplied(const texture& tex) {
  pixels_copy& c = entry_at(premul_, spare_premul_, tex.id(), [](pixels_copy& kept) {
    // Revisions start at 1: the copy is made anew for the texture.
    kept.revision = 0;
    kept.w = kept.h = 0;
    if (kept.px.capacity() * 4 > k_spare_copy_bytes) std::vector<std::uint32_t>().swap(kept.px);
  });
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

pixman_image* software_raster::region_image(region_info& info, const irect& reg, std::uint32_t* bits, int stride) {
  if (!info.image.get() || info.image_bits != bits || info.image_stride != stride) {
    info.image.reset(pixman_image_create_bits(PIXMAN_a8r8g8b8, reg.w, reg.h, bits, stride));
    info.image_bits = bits;
    info.image_stride = stride;
  }
  return info.image.get();
}

software_raster::region_info& software_raster::info_of(const texture& tex, const irect& reg) {
  region_info& r = entry_at(regions_, spare_regions_, {tex.id(), reg.x, reg.y, reg.w, reg.h},
                            [](region_info& kept) { kept = region_info{}; });
  r.last_used = frame_;
  if (r.revision == tex.revision()) return r;
  r.revision = tex.revision();
  const auto& px = tex.pixels();
  const int tw = tex.width();
  auto at = [&](int x, int y) { return px[static_cast<std::size_t>(reg.y + y) * tw + reg.x + x]; };
  bool rows = true, cols = true;
  std::uint32_t alpha_and = 0xFF000000u;
  int lx0 = reg.w, ly0 = reg.h, lx1 = 0, ly1 = 0;
  for (int y = 0; y < reg.h; ++y)
    for (int x = 0; x < reg.w; ++x) {
      const std::uint32_t p = at(x, y);
      alpha_and &= p;
      if (rows && p != at(0, y)) rows = false;
      if (cols && p != at(x, 0)) cols = false;
      if ((p >> 24) != 0) {
        lx0 = std::min(lx0, x);
        lx1 = std::max(lx1, x + 1);
        ly0 = std::min(ly0, y);
        ly1 = std::max(ly1, y + 1);
      }
    }
  r.opaque = alpha_and == 0xFF000000u;
  r.lit = lx1 > lx0 ? irect{lx0, ly0, lx1 - lx0, ly1 - ly0} : irect{};
  r.rows_constant = rows;
  r.columns_constant = cols;
  r.uniform = rows && cols;
  r.colour = at(0, 0);
  return r;
}

namespace {
// Resampled copies are made for rectangles of at least this many pixels,
// up to this many bytes in all.
constexpr long k_resample_min_pixels = 64 * 1024;
constexpr std::size_t k_resample_max_bytes = 16u << 20;
}  // namespace

std::size_t software_raster::resampled_copies() const {
  std::size_t n = 0;
  for (const resampled& r : resampled_) n += r.px.empty() ? 0 : 1;
  return n;
}

std::size_t software_raster::cache_bytes() const {
  std::size_t b = 0;
  for (const auto& [id, c] : premul_) b += c.px.size() * 4;
  for (const auto& n : spare_premul_) b += n.mapped().px.capacity() * 4;
  for (const resampled& r : resampled_) b += r.px.size() * 4;
  return b;
}

template <class Make>
const software_raster::resampled* software_raster::resampled_copy(const texture& tex, const irect& region,
                                                                  const irect& area, const double map[6],
                                                                  bool bilinear, raster::colour_op colour,
                                                                  Make&& make) {
  if (static_cast<long>(area.w) * area.h < k_resample_min_pixels) return nullptr;
  for (resampled& r : resampled_) {
    if (r.tex_id == tex.id() && r.revision == tex.revision() && r.region == region && r.area == area &&
        r.bilinear == bilinear && r.colour.mul == colour.mul && r.colour.add == colour.add &&
        std::equal(map, map + 6, r.map)) {
      // Seen in the last frame drawn: the drawing repeats, so keep a copy.
      if (r.px.empty() && r.last_used + 1 == frame_) {
        std::size_t held = 0;
        for (const resampled& o : resampled_) held += o.px.size() * 4;
        const std::size_t need = static_cast<std::size_t>(area.w) * area.h * 4;
        if (held + need <= k_resample_max_bytes) {
          r.px.assign(need / 4, 0u);
          if (make(r.px.data()))
            r.image.reset(pixman_image_create_bits(PIXMAN_a8r8g8b8, area.w, area.h, r.px.data(), area.w * 4));
          if (!r.image.get()) r.px.clear();
        }
      }
      r.last_used = frame_;
      return r.px.empty() ? nullptr : &r;
    }
  }
  resampled r;
  r.tex_id = tex.id();
  r.revision = tex.revision();
  r.region = region;
  r.area = area;
  r.bilinear = bilinear;
  r.colour = colour;
  std::copy(map, map + 6, r.map);
  r.last_used = frame_;
  resampled_.push_back(std::move(r));
  return nullptr;
}

namespace {
// Blends the `out` part of a copy `px` of the pixels of `area` (`copy`, its
// image) onto `dst`; a copy that replaces what is under it is copied row by
// row.
bool blend_copy(pixman_image_t* dst, pixman_image_t* copy, const std::vector<std::uint32_t>& px, const irect& area,
                pixman_op_t op, pixman_image_t* mask, const irect& out) {
  if (!copy) return false;
  if (op == PIXMAN_OP_SRC && !mask) {
    auto* bits = static_cast<std::uint32_t*>(static_cast<void*>(pixman_image_get_data(dst)));
    const std::ptrdiff_t stride = pixman_image_get_stride(dst) / 4;
    for (int y = 0; y < out.h; ++y)
      std::memcpy(bits + (out.y + y) * stride + out.x,
                  px.data() + static_cast<std::ptrdiff_t>(out.y - area.y + y) * area.w + (out.x - area.x),
                  static_cast<std::size_t>(out.w) * 4);
    return true;
  }
  pixman_image_composite32(op, copy, mask, dst, out.x - area.x, out.y - area.y, 0, 0, out.x, out.y, out.w, out.h);
  return true;
}
}  // namespace

void software_raster::end_frame() {
  ++frame_;
  // A copy not drawn in the frame just ended is dropped: what it showed has
  // moved or gone.
  std::erase_if(resampled_, [&](const resampled& r) { return r.last_used + 1 < frame_; });
  if (frame_ % 64 != 0) return;
  constexpr unsigned long long keep = 120;  // drawn frames an unused copy is kept
  drop_entries(premul_, spare_premul_, [&](const pixels_copy& c) { return c.last_used + keep < frame_; });
  drop_entries(regions_, spare_regions_, [&](const region_info& r) { return r.last_used + keep < frame_; });
}

bool software_raster::covers(const draw_list& list, const draw_list::item& it, const irect& r) {
  if (!it.quad || !it.tex || it.tex->is_target() || r.empty()) return false;
  if (it.blend != blend_mode::normal) return false;
  const auto* v = list.vertices().data() + it.first_vertex;
  if (v[0].a != 255) return false;
  const texture& tex = *it.tex;
  const int tw = tex.width(), th = tex.height();
  if (tw <= 0 || th <= 0 || static_cast<std::size_t>(tw) * th != tex.pixels().size()) return false;
  quad_shape q;
  if (!shape_of(v, q) || !q.axis_aligned) return false;
  const irect drawn = intersect(q.bounds, it.clip);
  if (!(intersect(drawn, r) == r)) return false;
  const double U0 = static_cast<double>(v[0].u) * tw, U1 = static_cast<double>(v[1].u) * tw;
  const double Vt = static_cast<double>(v[0].v) * th, Vb = static_cast<double>(v[3].v) * th;
  const long x0 = std::lround(std::min(U0, U1)), x1 = std::lround(std::max(U0, U1));
  const long y0 = std::lround(std::min(Vt, Vb)), y1 = std::lround(std::max(Vt, Vb));
  const irect reg = intersect({static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0),
                               static_cast<int>(y1 - y0)},
                              {0, 0, tw, th});
  return !reg.empty() && info_of(tex, reg).opaque;
}

bool software_raster::draw(const draw_list& list, const draw_list::item& it) {
  if (!dst_) return false;
  if (it.quad) return it.tex ? draw_textured_quad(list, it) : draw_solid_quad(list, it);
  if (!it.tex) return draw_solid_triangles(list, it);
  return draw_textured_triangles(list, it);
}

raster::target software_raster::target_for(const irect& clip) const {
  raster::target t;
  t.px = static_cast<std::uint32_t*>(static_cast<void*>(pixman_image_get_data(dst_)));
  t.stride = pixman_image_get_stride(dst_) / 4;
  t.clip = intersect(clip, writable());
  return t;
}

namespace {

// The item's colour, alpha and flash as the span loops apply them.
raster::colour_op colour_of(const draw_list::pixel_vertex& v, std::uint32_t flash) {
  return raster::colour_op::of(v.r, v.g, v.b, v.a, static_cast<std::uint8_t>(flash >> 16),
                               static_cast<std::uint8_t>(flash >> 8), static_cast<std::uint8_t>(flash));
}

// Linear textures are filtered where nearest sampling would show: enlarged
// by a third or more, or shrunk to less than two thirds (texels per pixel
// along each axis of the source). Close to their own size, or shrunk a
// little, they copy texels (turned ones too).
bool far_scale(double texels_per_pixel) { return texels_per_pixel > 1.5 || texels_per_pixel < 0.75; }

}  // namespace

namespace {

// Calls fn(corners, xs, ys) for each triangle of a mesh item: its three
// vertices and their target positions.
template <class Fn>
void for_each_triangle(const draw_list& list, const draw_list::item& it, Fn&& fn) {
  const auto* v = list.vertices().data() + it.first_vertex;
  const int* idx = list.indices().data() + it.first_index;
  for (std::uint32_t k = 0; k + 2 < it.index_count; k += 3) {
    const draw_list::pixel_vertex* corners[3] = {&v[idx[k]], &v[idx[k + 1]], &v[idx[k + 2]]};
    const double xs[3] = {corners[0]->x, corners[1]->x, corners[2]->x};
    const double ys[3] = {corners[0]->y, corners[1]->y, corners[2]->y};
    fn(corners, xs, ys);
  }
}

}  // namespace

bool software_raster::draw_textured_triangles(const draw_list& list, const draw_list::item& it) {
  const texture& tex = *it.tex;
  if (tex.is_target()) return false;
  raster::blend_op blend;
  if (it.blend == blend_mode::normal) {
    blend = raster::blend_op::over;
  } else if (it.blend == blend_mode::additive) {
    blend = raster::blend_op::add;
  } else {
    return false;
  }
  const int tw = tex.width(), th = tex.height();
  if (tw <= 0 || th <= 0 || static_cast<std::size_t>(tw) * th != tex.pixels().size()) return true;
  if (it.vertex_count == 0 || it.index_count < 3) return true;
  const raster::target t = target_for(it.clip);
  if (t.clip.empty()) return true;
  const pixels_copy& p = premultiplied(tex);
  const raster::source src{p.px.data(), tw, tw, th};
  for_each_triangle(list, it, [&](const draw_list::pixel_vertex* const* corners, const double* xs, const double* ys) {
    // Pixel -> texel: the affine map through the three corners.
    const double x1 = xs[1] - xs[0], y1 = ys[1] - ys[0], x2 = xs[2] - xs[0], y2 = ys[2] - ys[0];
    const double det = x1 * y2 - x2 * y1;
    if (!(std::fabs(det) > 1e-12)) return;
    double us[3], vs[3];
    for (int j = 0; j < 3; ++j) {
      us[j] = static_cast<double>(corners[j]->u) * tw;
      vs[j] = static_cast<double>(corners[j]->v) * th;
    }
    const double u1 = us[1] - us[0], u2 = us[2] - us[0], v1 = vs[1] - vs[0], v2 = vs[2] - vs[0];
    raster::affine m;
    m.a = (u1 * y2 - u2 * y1) / det;
    m.b = (u2 * x1 - u1 * x2) / det;
    m.c = us[0] - m.a * xs[0] - m.b * ys[0];
    m.d = (v1 * y2 - v2 * y1) / det;
    m.e = (v2 * x1 - v1 * x2) / det;
    m.f = vs[0] - m.d * xs[0] - m.e * ys[0];
    if (!std::isfinite(m.a + m.b + m.c + m.d + m.e + m.f)) return;
    const bool bilinear = tex.linear_filter() && (far_scale(std::hypot(m.a, m.b)) || far_scale(std::hypot(m.d, m.e)));
    const raster::filter f = bilinear ? raster::filter::bilinear : raster::filter::nearest;
    fill_triangle(t, xs, ys, corners, it.flash, m, src, blend, f);
  });
  return true;
}

void software_raster::fill_triangle(const raster::target& t, const double* xs, const double* ys,
                                    const draw_list::pixel_vertex* const* corners, std::uint32_t flash,
                                    const raster::affine& m, const raster::source& src, raster::blend_op blend,
                                    raster::filter f) {
  const auto& a = *corners[0];
  const auto& b = *corners[1];
  const auto& c = *corners[2];
  auto packed = [](const draw_list::pixel_vertex& p) {
    return std::uint32_t{p.a} << 24 | std::uint32_t{p.r} << 16 | std::uint32_t{p.g} << 8 | p.b;
  };
  const std::uint32_t colours[3] = {packed(a), packed(b), packed(c)};
  if (colours[0] == colours[1] && colours[0] == colours[2]) {
    if (a.a != 0) raster::fill_polygon(t, xs, ys, 3, m, src, colour_of(a, flash), blend, f);
    return;
  }
  // Shaded across its corners: every pixel takes its own colour.
  if ((colours[0] | colours[1] | colours[2]) >> 24 == 0) return;
  raster::fill_shaded_triangle(t, xs, ys, colours, flash, m, src, blend, f);
}

bool software_raster::nearest_scaled(const texture& tex, const irect& reg, const std::uint32_t* bits, const irect& out,
                                     std::int32_t m00, std::int32_t m01, std::int32_t m02, std::int32_t m10,
                                     std::int32_t m11, std::int32_t m12) {
  // Only a scale, with or without a right-angle turn, in the fixed-point
  // matrix pixman would use.
  const bool straight = m01 == 0 && m10 == 0, turned = m00 == 0 && m11 == 0;
  if (!(straight || turned) || out.empty()) return false;
  // Where pixman samples: the transform of the first pixel's centre in 16.16
  // fixed point (the fraction's product rounded), less the smallest step so
  // that a centre on a texel edge takes the texel before it; then one step
  // of the matrix per pixel and per row, the texel clamped into the region
  // (its pad repeat).
  auto start = [](std::int64_t m, std::int64_t translate, int at) {
    return m * at + translate + ((m * 0x8000 + 0x8000) >> 16) - 1;
  };
  // Along a pixel row the texel coordinate that changes steps by `along`,
  // from one row to the next the other by `across` (turned, a pixel row
  // runs down a texel column).
  const std::int32_t along = straight ? m00 : m10, across = straight ? m11 : m01;
  const std::int64_t vx0 = start(along, straight ? m02 : m12, out.x), vy0 = start(across, straight ? m12 : m02, out.y);
  const std::int64_t vx1 = vx0 + static_cast<std::int64_t>(along) * (out.w - 1);
  const std::int64_t vy1 = vy0 + static_cast<std::int64_t>(across) * (out.h - 1);
  constexpr std::int64_t k_limit = std::int64_t{1} << 30;
  for (std::int64_t c : {vx0, vx1, vy0, vy1})
    if (c <= -k_limit || c >= k_limit) return false;
  cols_.resize(static_cast<std::size_t>(out.w));
  rows_.resize(static_cast<std::size_t>(out.h));
  // Offsets of texels from the region's first one: pixel (x, y) takes the
  // texel at cols[x] + rows[y].
  const int stride = tex.width();
  const int last_x = (straight ? reg.w : reg.h) - 1, last_y = (straight ? reg.h : reg.w) - 1;
  const int x_step = straight ? 1 : stride, y_step = straight ? stride : 1;
  std::int32_t vx = static_cast<std::int32_t>(vx0), vy = static_cast<std::int32_t>(vy0);
  for (int i = 0; i < out.w; ++i, vx += along)
    cols_[static_cast<std::size_t>(i)] = std::clamp(vx >> 16, 0, last_x) * x_step;
  for (int j = 0; j < out.h; ++j, vy += across)
    rows_[static_cast<std::size_t>(j)] = std::clamp(vy >> 16, 0, last_y) * y_step;
  raster::target t = target_for(out);
  raster::fill_table(t, out, cols_.data(), rows_.data(), raster::source{bits, stride, reg.w, reg.h},
                     raster::colour_op{});
  return true;
}

bool software_raster::draw_solid_quad(const draw_list& list, const draw_list::item& it) {
  const auto* v = list.vertices().data() + it.first_vertex;
  pixman_op_t op;
  if (!op_of(it.blend, op)) return false;
  quad_shape q;
  if (!shape_of(v, q)) return true;  // degenerate: nothing to draw
  if (!q.axis_aligned) return draw_solid_triangles(list, it);
  const irect r = intersect(intersect(q.bounds, it.clip), writable());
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
  pixman_op_t op;
  if (!op_of(it.blend, op) || op == PIXMAN_OP_SRC) return false;
  for (std::uint32_t k = 1; k < it.vertex_count; ++k)
    if (v[k].r != v[0].r || v[k].g != v[0].g || v[k].b != v[0].b || v[k].a != v[0].a)
      return draw_shaded_solid_triangles(list, it);
  if (v[0].a == 0) return true;
  const int* idx = list.indices().data() + it.first_index;
  std::vector<pixman_triangle_t> tris;
  tris.reserve(it.index_count / 3);
  auto pt = [&](int k) {
    return pixman_point_fixed_t{to_fixed(v[k].x), to_fixed(v[k].y)};
  };
  for (std::uint32_t k = 0; k + 2 < it.index_count; k += 3) tris.push_back({pt(idx[k]), pt(idx[k + 1]), pt(idx[k + 2])});
  const irect clip = intersect(it.clip, writable());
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

bool software_raster::draw_shaded_solid_triangles(const draw_list& list, const draw_list::item& it) {
  const raster::target t = target_for(it.clip);
  if (t.clip.empty()) return true;
  // One white texel, sampled everywhere: the pixels take the corners' colours.
  static const std::uint32_t white = 0xFFFFFFFFu;
  const raster::source src{&white, 1, 1, 1};
  const raster::affine m{0.0, 0.0, 0.5, 0.0, 0.0, 0.5};
  const raster::blend_op blend = it.blend == blend_mode::additive ? raster::blend_op::add : raster::blend_op::over;
  for_each_triangle(list, it, [&](const draw_list::pixel_vertex* const* corners, const double* xs, const double* ys) {
    fill_triangle(t, xs, ys, corners, 0, m, src, blend, raster::filter::nearest);
  });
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

  // `area`: the pixels the item covers (a turned quad's soft edge may reach
  // a pixel past its corners); `out`: those this call may write.
  const irect area = intersect(intersect(q.axis_aligned ? q.bounds : grow(q.bounds, 1), it.clip), {0, 0, w_, h_});
  const irect out = intersect(area, writable());
  if (out.empty()) return true;

  const raster::colour_op colour = colour_of(v[0], it.flash);
  // A region of one colour (the middle of a nine-slice, a flat gauge) is a
  // fill, however far it is stretched.
  region_info& info = info_of(tex, reg);
  if (q.axis_aligned && info.uniform) {
    const std::uint32_t c = raster::apply(colour, premultiply(info.colour));
    if ((c >> 24) == 0) return true;
    const pixman_color_t pc{static_cast<std::uint16_t>(((c >> 16) & 255u) * 257u),
                            static_cast<std::uint16_t>(((c >> 8) & 255u) * 257u),
                            static_cast<std::uint16_t>((c & 255u) * 257u), static_cast<std::uint16_t>((c >> 24) * 257u)};
    const pixman_rectangle16_t rect{static_cast<std::int16_t>(out.x), static_cast<std::int16_t>(out.y),
                                    static_cast<std::uint16_t>(out.w), static_cast<std::uint16_t>(out.h)};
    pixman_image_fill_rectangles(op, dst_, &pc, 1, &rect);
    return true;
  }

  const pixels_copy& p = premultiplied(tex);
  std::uint32_t* bits = const_cast<std::uint32_t*>(p.px.data()) + static_cast<std::size_t>(reg.y) * tw + reg.x;
  const int stride = tw * 4;

  const double su = std::hypot(b00, b01), sv = std::hypot(b10, b11);
  // A stretch along rows (or columns) that do not change needs no filter.
  const bool far_u = far_scale(su), far_v = far_scale(sv);
  const bool bilinear = tex.linear_filter() && ((far_u && !info.rows_constant) || (far_v && !info.columns_constant));

  if (!q.axis_aligned || !colour.plain()) {
    // Turned or coloured: the span loops, which tint and flash on the way.
    const raster::target t = target_for(out);
    const raster::source s{bits, tw, reg.w, reg.h, info.lit};
    const raster::affine m{b00, b01, c0, b10, b11, c1};
    const raster::blend_op blend = op == PIXMAN_OP_ADD ? raster::blend_op::add : raster::blend_op::over;
    if (q.axis_aligned) {
      const raster::filter f = bilinear ? raster::filter::bilinear : raster::filter::nearest;
      // A big coloured picture drawn the same way again is coloured and
      // resampled once; later frames blend the copy.
      const double map[6] = {b00, b01, c0, b10, b11, c1};
      const resampled* r = resampled_copy(tex, reg, area, map, bilinear, colour, [&](std::uint32_t* px) {
        raster::target c;
        c.px = px;
        c.stride = area.w;
        c.clip = area;
        c.x0 = area.x;
        c.y0 = area.y;
        raster::fill_rect(c, q.bounds, m, s, colour, raster::blend_op::over, f);
        return true;
      });
      if (r && blend_copy(dst_, r->image.get(), r->px, r->area, op, nullptr, out)) return true;
      raster::fill_rect(t, q.bounds, m, s, colour, blend, f);
    } else if (!bilinear) {
      raster::fill_polygon(t, q.x, q.y, 4, m, s, colour, blend, raster::filter::nearest);
    } else {
      // Filtered and turned: the picture fades out over half a texel past
      // its edges (at most a pixel), so the quad is drawn that much larger.
      const double det = b00 * b11 - b01 * b10;
      const double gu = std::min(0.5, su), gv = std::min(0.5, sv);
      const double ex[4] = {-gu, reg.w + gu, reg.w + gu, -gu}, ey[4] = {-gv, -gv, reg.h + gv, reg.h + gv};
      double px[4], py[4];
      for (int k = 0; k < 4; ++k) {
        const double du_ = ex[k] - c0, dv_ = ey[k] - c1;
        px[k] = (b11 * du_ - b01 * dv_) / det;
        py[k] = (-b10 * du_ + b00 * dv_) / det;
      }
      raster::fill_polygon(t, px, py, 4, m, s, colour, blend, raster::filter::bilinear_clear_edges);
    }
    return true;
  }

  // Plain copies of whole rectangles go to pixman. An opaque region drawn
  // opaque replaces what is under it.
  if (op == PIXMAN_OP_OVER && info.opaque && v[0].a == 255) op = PIXMAN_OP_SRC;
  const bool identity = std::fabs(b00 - 1.0) < 1e-9 && std::fabs(b11 - 1.0) < 1e-9 && std::fabs(b01) < 1e-9 &&
                        std::fabs(b10) < 1e-9 && std::fabs(c0 - std::round(c0)) < 1e-9 &&
                        std::fabs(c1 - std::round(c1)) < 1e-9;
  if (!identity && !bilinear && static_cast<long>(area.w) * area.h < k_resample_min_pixels &&
      (op == PIXMAN_OP_OVER || op == PIXMAN_OP_SRC) && v[0].a == 255 &&
      nearest_scaled(tex, reg, bits, out, to_fixed(b00), to_fixed(b01), to_fixed(c0), to_fixed(b10), to_fixed(b11),
                     to_fixed(c1)))
    return true;
  // The region's image is kept: its transform, filter and repeat are set
  // for each drawing.
  pixman_image_t* src = region_image(info, reg, bits, stride);
  if (!src) return false;
  pixman_image_t* mask = v[0].a == 255 ? nullptr : alpha_mask(v[0].a);
  if (identity) {
    pixman_image_set_transform(src, nullptr);
    pixman_image_set_filter(src, PIXMAN_FILTER_NEAREST, nullptr, 0);
    pixman_image_set_repeat(src, PIXMAN_REPEAT_NONE);
    // A plain blend: whole texels onto whole pixels.
    const int sx = out.x + static_cast<int>(std::lround(c0)), sy = out.y + static_cast<int>(std::lround(c1));
    pixman_image_composite32(op, src, mask, dst_, sx, sy, 0, 0, out.x, out.y, out.w, out.h);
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
    // A snapped rectangle covers its area exactly: clamp at the region's edges.
    pixman_image_set_repeat(src, PIXMAN_REPEAT_PAD);
    const double map[6] = {b00, b01, c0, b10, b11, c1};
    const resampled* r = resampled_copy(tex, reg, area, map, bilinear, colour, [&](std::uint32_t* px) {
      pixman_image_t* copy = pixman_image_create_bits(PIXMAN_a8r8g8b8, area.w, area.h, px, area.w * 4);
      if (!copy) return false;
      pixman_image_composite32(PIXMAN_OP_SRC, src, nullptr, copy, area.x, area.y, 0, 0, 0, 0, area.w, area.h);
      pixman_image_unref(copy);
      return true;
    });
    if (r && blend_copy(dst_, r->image.get(), r->px, r->area, op, mask, out)) return true;
    pixman_image_composite32(op, src, mask, dst_, out.x, out.y, 0, 0, out.x, out.y, out.w, out.h);
  }
  return true;
}

}  // namespace engine

