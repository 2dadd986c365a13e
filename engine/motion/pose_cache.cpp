#include "engine/motion/pose_cache.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/hash.h"
#include "engine/render/software_raster.h"

namespace engine {

namespace {

// The surface every figure composes on: as large as the targets drawn so
// far, so parts are rasterized at their own target pixels (the same
// sampling as when they are drawn on the screen).
struct compose_surface {
  std::vector<std::uint32_t> px;
  int w = 0, h = 0;
  std::unique_ptr<software_raster> raster;
  draw_list list;

  bool fit(int need_w, int need_h) {
    if (raster && need_w <= w && need_h <= h) return true;
    raster.reset();
    w = std::max(w, need_w);
    h = std::max(h, need_h);
    px.assign(static_cast<std::size_t>(w) * h, 0u);
    raster = std::make_unique<software_raster>(px.data(), w, h, w * 4);
    return raster->ok();
  }
  std::size_t bytes() const { return px.size() * 4 + (raster ? raster->cache_bytes() : 0); }
};

compose_surface& surface() {
  static compose_surface s;
  return s;
}

std::size_t g_picture_bytes = 0;
unsigned long long g_composed = 0;

// Premultiplied (what the rasterizer writes) to straight alpha; blending
// the straight texels back premultiplies them to the same bytes.
std::uint32_t unpremultiply(std::uint32_t p) {
  const std::uint32_t a = p >> 24;
  if (a == 0) return 0;
  if (a == 255) return p;
  auto ch = [a](std::uint32_t c) { return std::min<std::uint32_t>(255u, (c * 255u + a / 2u) / a); };
  return a << 24 | ch(p >> 16 & 255u) << 16 | ch(p >> 8 & 255u) << 8 | ch(p & 255u);
}

irect intersect_px(const irect& a, const irect& b) {
  const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  if (x1 <= x0 || y1 <= y0) return {};
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

pose_cache::~pose_cache() { clear(); }

std::size_t pose_cache::total_bytes() { return g_picture_bytes + surface().bytes(); }
unsigned long long pose_cache::composed_count() { return g_composed; }

void pose_cache::clear() {
  while (!entries_.empty()) drop(entries_.size() - 1);
  has_last_ = false;
}

void pose_cache::drop(std::size_t i) {
  const std::size_t b = entries_[i].tex ? static_cast<std::size_t>(entries_[i].area.w) * entries_[i].area.h * 4 : 0;
  bytes_ -= b;
  g_picture_bytes -= b;
  entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
}

bool pose_cache::draw(draw_list& list, const std::vector<skeleton::draw_batch>& batches, std::size_t count,
                      const mat2d& xform, const material& mat) {
  if (count == 0 || !colours_picture(mat)) return false;
  // The pose: every triangle as it lands on the target.
  const mat2d m = list.view() * xform;
  hasher k;
  for (float f : {m.a, m.b, m.c, m.d, m.tx, m.ty}) k.add_float(f);
  const irect vp = list.viewport();
  k.add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(vp.x)) << 32 | static_cast<std::uint32_t>(vp.y));
  k.add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(vp.w)) << 32 | static_cast<std::uint32_t>(vp.h));
  for (std::size_t i = 0; i < count; ++i) {
    const auto& b = batches[i];
    if (!b.tex || b.blend != slot_blend::normal) return false;
    k.add(b.tex->id());
    k.add(static_cast<std::uint64_t>(b.tex->revision()));
    k.add(static_cast<std::uint64_t>(b.tex->linear_filter()));
    for (const vertex& v : b.verts)
      for (float f : {v.pos.x, v.pos.y, v.uv.x, v.uv.y, v.col.r, v.col.g, v.col.b, v.col.a}) k.add_float(f);
    for (int idx : b.indices) k.add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(idx)));
    k.add(static_cast<std::uint64_t>(0xFFFFFFFFu));
  }
  const std::uint64_t key = k.h;
  held_frames_ = has_last_ && key == last_key_ ? held_frames_ + 1 : 0;
  last_key_ = key;
  has_last_ = true;

  auto found = std::find_if(entries_.begin(), entries_.end(), [key](const entry& e) { return e.key == key; });
  if (found == entries_.end()) {
    // A new pose is drawn in parts until it has held for two more frames:
    // most poses of a moving figure are never drawn again.
    if (held_frames_ < 2) return false;
    entry e;
    e.key = key;
    compose_surface& s = surface();
    draw_list& cl = s.list;
    cl.clear();
    cl.begin(list.view(), vp.x + vp.w, vp.y + vp.h, vp);
    for (std::size_t i = 0; i < count; ++i)
      cl.mesh(batches[i].tex, batches[i].verts, batches[i].indices, blend_mode::normal, xform);
    // The pixels the parts may touch (a pixel wider each way), and what
    // drawing them costs: the pixels they cover together.
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    double parts_area = 0.0;
    const auto& pv = cl.vertices();
    const auto& pi = cl.indices();
    for (const auto& it : cl.items()) {
      for (std::uint32_t v = 0; v < it.vertex_count; ++v) {
        const auto& p = pv[it.first_vertex + v];
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
      }
      for (std::uint32_t t = 0; t + 2 < it.index_count; t += 3) {
        const auto& a = pv[it.first_vertex + static_cast<std::uint32_t>(pi[it.first_index + t])];
        const auto& b = pv[it.first_vertex + static_cast<std::uint32_t>(pi[it.first_index + t + 1])];
        const auto& c = pv[it.first_vertex + static_cast<std::uint32_t>(pi[it.first_index + t + 2])];
        parts_area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5;
      }
    }
    irect area;
    if (x0 <= x1 && y0 <= y1 && std::isfinite(x0) && std::isfinite(x1) && std::isfinite(y0) && std::isfinite(y1)) {
      const float lo = -1.0e6f, hi = 1.0e6f;
      const int ix0 = static_cast<int>(std::floor(std::clamp(x0, lo, hi))) - 1;
      const int iy0 = static_cast<int>(std::floor(std::clamp(y0, lo, hi))) - 1;
      const int ix1 = static_cast<int>(std::ceil(std::clamp(x1, lo, hi))) + 1;
      const int iy1 = static_cast<int>(std::ceil(std::clamp(y1, lo, hi))) + 1;
      area = intersect_px({ix0, iy0, ix1 - ix0, iy1 - iy0}, vp);
    }
    const std::size_t area_bytes = static_cast<std::size_t>(std::max(0, area.w)) * std::max(0, area.h) * 4;
    // One quad over the picture's box pays where the parts cover at least
    // half of it (each part's texels are sampled and blended apart).
    const bool pays = !area.empty() && area.w <= k_max_side && area.h <= k_max_side &&
                      static_cast<double>(area.w) * area.h <= 2.0 * parts_area &&
                      g_picture_bytes + area_bytes <= k_budget_bytes;
    if (!pays) return false;  // not kept: the figure may move to where it pays
    bool composed = s.fit(vp.x + vp.w, vp.y + vp.h);
    if (composed) {
      s.raster->set_limit(area);
      s.raster->fill(area, 0u);
      for (const auto& it : cl.items())
        if (!s.raster->draw(cl, it)) {
          composed = false;
          break;
        }
      s.raster->clear_limit();
      s.raster->end_frame();
    }
    if (composed) {
      std::vector<std::uint32_t> px(static_cast<std::size_t>(area.w) * area.h);
      for (int y = 0; y < area.h; ++y) {
        const std::uint32_t* row = s.px.data() + static_cast<std::size_t>(area.y + y) * s.w + area.x;
        for (int x = 0; x < area.w; ++x) px[static_cast<std::size_t>(y) * area.w + x] = unpremultiply(row[x]);
      }
      e.tex = std::make_shared<texture>(area.w, area.h, std::move(px));
      e.tex->set_linear_filter(false);
      e.area = area;
      bytes_ += area_bytes;
      g_picture_bytes += area_bytes;
      ++g_composed;
    }
    // A pose the rasterizer cannot compose is remembered as such.
    if (entries_.size() >= k_max_pictures) {
      std::size_t oldest = 0;
      for (std::size_t i = 1; i < entries_.size(); ++i)
        if (entries_[i].last_used < entries_[oldest].last_used) oldest = i;
      drop(oldest);
    }
    entries_.push_back(std::move(e));
    found = entries_.end() - 1;
  }
  found->last_used = ++tick_;
  if (!found->tex) return false;

  // The picture at its target pixels, drawn through the inverse of the
  // view so it lands on whole pixels as one plain copy.
  const irect& a = found->area;
  const mat2d to_space = list.view().inverse();
  const float fx0 = static_cast<float>(a.x), fy0 = static_cast<float>(a.y);
  const float fx1 = static_cast<float>(a.x + a.w), fy1 = static_cast<float>(a.y + a.h);
  const vertex quad[4] = {
      {{fx0, fy1}, {0.0f, 1.0f}, color::white()},
      {{fx0, fy0}, {0.0f, 0.0f}, color::white()},
      {{fx1, fy0}, {1.0f, 0.0f}, color::white()},
      {{fx1, fy1}, {1.0f, 1.0f}, color::white()},
  };
  static constexpr int k_quad_indices[6] = {0, 1, 2, 2, 3, 0};
  list.mesh(found->tex.get(), quad, k_quad_indices, blend_mode::normal, to_space, mat);
  return true;
}

bool pose_cache::colours_picture(const material& mat) {
  return !mat.grey && mat.intensity <= 1.0f && mat.dissolve <= 0.0f && mat.outline_width <= 0.0f && !mat.hologram;
}

}  // namespace engine
