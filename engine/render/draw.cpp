/*
 * Turns sprites, quads and meshes into a list of draw items with vertices already in target
 * pixels, and holds the sorting layers and drawable registry behind the sort keys. begin() sets
 * view, target and viewport but leaves queued items in place; clear() empties the list. Drawing
 * calls cull against the current clip, then push_item records key, clip and ranges before the
 * matching vertices and indices are appended. Effects add passes that share one key and rely on
 * submission order. sort_items() then reorders the items without moving their geometry. Layer
 * names, registry and serial counter are process-wide and unlocked.
 */
#include "engine/render/draw.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

#include "engine/core/log.h"

namespace engine {

// --- sorting layers ---------------------------------------------------------------

namespace sorting_layers {
namespace {
// A function-local static is built on first use, so other static objects can ask for layers during
// start-up.
std::vector<std::string>& layer_names() {
  static std::vector<std::string> n{"Default"};
  return n;
}
}  // namespace

// Replaces the whole order; a repeated name keeps its first position. Sort keys hold the layer's
// index, so keys made before this call keep the old numbering.
void set(std::vector<std::string> names_in_draw_order) {
  auto& n = layer_names();
  n.clear();
  for (auto& s : names_in_draw_order)
    if (std::find(n.begin(), n.end(), s) == n.end()) n.push_back(std::move(s));
  // "Default" must stay in the list because order_of falls back to it. Left out, it goes to the
  // back: {"Back", "Front"} becomes Default, Back, Front, while {"Back", "Default"} is kept as
  // given.
  if (std::find(n.begin(), n.end(), "Default") == n.end()) n.insert(n.begin(), "Default");
}

const std::vector<std::string>& names() { return layer_names(); }

// An unknown name sorts as if it were on "Default", wherever that stands in the order; use
// exists() to tell the two cases apart.
int order_of(std::string_view name) {
  const auto& n = layer_names();
  for (std::size_t i = 0; i < n.size(); ++i)
    if (n[i] == name) return static_cast<int>(i);
  for (std::size_t i = 0; i < n.size(); ++i)
    if (n[i] == "Default") return static_cast<int>(i);
  return 0;
}

bool exists(std::string_view name) {
  const auto& n = layer_names();
  return std::find(n.begin(), n.end(), name) != n.end();
}
}  // namespace sorting_layers

// --- drawable ------------------------------------------------------------------------

namespace {
std::vector<drawable*>& drawable_list() {
  static std::vector<drawable*> v;
  return v;
}
// Serials are not reused when a drawable dies, so they give creation order as a late tie-break in
// sort_items.
std::uint32_t next_drawable_serial = 1;

// The nearest byte, halves away from zero (what std::lround gives, without
// its call: v - trunc(v) is exact for these values).
std::uint8_t to_u8(float c) {
  // Example: 0.5 gives 127.5, which truncates to 127 with a remainder of 0.5 and so becomes 128.
  const float v = clamp01(c) * 255.0f;
  const int i = static_cast<int>(v);
  return static_cast<std::uint8_t>(v - static_cast<float>(i) >= 0.5f ? i + 1 : i);
}

// Rectangles that don't overlap give zero width or height instead of a negative one, which is what
// the empty() tests rely on. Spans 0..10 and 20..25 give x 20, width 0.
irect intersect(const irect& a, const irect& b) {
  const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// A strong tint's colour times its amount, as an item's flash.
std::uint32_t flash_of(const color& c, float amount) {
  // Packed as 0xRRGGBB; the tint's alpha is not stored. Colour (1, 0.5, 0) at amount 0.5 gives
  // 0x804000.
  return static_cast<std::uint32_t>(to_u8(c.r * amount)) << 16 | static_cast<std::uint32_t>(to_u8(c.g * amount)) << 8 |
         to_u8(c.b * amount);
}
}  // namespace

// slot_ remembers the position in the registry, so the destructor can remove the entry without a
// search.
drawable::drawable() : serial_(next_drawable_serial++) {
  auto& v = drawable_list();
  slot_ = v.size();
  v.push_back(this);
}

drawable::~drawable() {
  auto& v = drawable_list();
  if (slot_ < v.size() && v[slot_] == this) {
    // The last entry moves into the gap and its slot_ must follow, or its own destructor would
    // look in the wrong place. Removal therefore changes the order of all(), and destroying a
    // drawable while looping over that list disturbs the loop.
    v[slot_] = v.back();
    v[slot_]->slot_ = slot_;
    v.pop_back();
  }
}

const std::vector<drawable*>& drawable::all() { return drawable_list(); }

sort_key drawable::default_sort_key() const {
  sort_key k;
  k.layer_order = sorting_layers::order_of(sorting_layer_);
  k.order = order_in_layer_;
  // The transform is read only while the drawable is active and enabled; otherwise depth is 0.
  k.depth = is_active_and_enabled() ? transform().position().z : 0.0f;
  k.serial = serial_;
  return k;
}

// --- draw_list ---------------------------------------------------------------------

void draw_list::begin(const mat2d& view, int target_w, int target_h, irect viewport) {
  view_ = view;
  target_w_ = target_w;
  target_h_ = target_h;
  // Clamping to the target here means that clips, which are intersected with viewport_, cannot
  // reach outside it either.
  viewport_ = intersect(viewport, {0, 0, target_w, target_h});
  // Clips left unpopped by the previous view must not cut into this one, and key_ returns to its
  // default until a new one is set.
  clips_.clear();
  key_ = {};
}

// The vectors keep their capacity, so refilling the list each frame needs few allocations. The
// view, target size and viewport stay as begin() set them.
void draw_list::clear() {
  items_.clear();
  verts_.clear();
  idx_.clear();
  clips_.clear();
  seq_ = 0;
}

// All four corners are transformed because the view or xform may rotate the rectangle; the result
// is the axis-aligned box around them. It rounds outward: 2.3 to 7.1 gives x 2, width 6.
irect draw_list::pixel_bounds(const rect& r, const mat2d& xform) const {
  const mat2d m = view_ * xform;
  const vec2 p[4] = {m.apply({r.x, r.y}), m.apply({r.x_max(), r.y}), m.apply({r.x_max(), r.y_max()}),
                     m.apply({r.x, r.y_max()})};
  float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
  for (const vec2& q : p) {
    x0 = std::min(x0, q.x);
    x1 = std::max(x1, q.x);
    y0 = std::min(y0, q.y);
    y1 = std::max(y1, q.y);
  }
  // Guard against huge or invalid values before converting to int.
  auto to_i = [](float v) { return static_cast<int>(std::clamp(v, -1.0e8f, 1.0e8f)); };
  // A value differs from itself only when it is NaN. Such a box comes back empty, so emit_quad
  // drops the quad.
  if (!(x0 == x0) || !(y0 == y0) || !(x1 == x1) || !(y1 == y1)) return {};
  const int ix0 = to_i(std::floor(x0)), iy0 = to_i(std::floor(y0));
  const int ix1 = to_i(std::ceil(x1)), iy1 = to_i(std::ceil(y1));
  return {ix0, iy0, ix1 - ix0, iy1 - iy0};
}

bool draw_list::visible(const rect& r, const mat2d& xform) const {
  const irect clip = clips_.empty() ? viewport_ : clips_.back();
  const irect b = pixel_bounds(r, xform);
  // A zero-width box still touches pixels on its edge when it lies inside.
  const irect grown{b.x, b.y, std::max(b.w, 1), std::max(b.h, 1)};
  // With the box grown to one pixel, a line exactly at x = 5 (floor and ceil both 5, width 0)
  // still counts as visible.
  return !intersect(grown, clip).empty();
}

// Clips nest: the new one is cut by the current one, so an inner clip cannot widen an outer one. A
// rotated rectangle clips by its bounding box, not by its slanted edges.
void draw_list::push_clip(const rect& r, const mat2d& xform) {
  const irect cur = clips_.empty() ? viewport_ : clips_.back();
  clips_.push_back(intersect(pixel_bounds(r, xform), cur));
}

void draw_list::pop_clip() {
  // With nothing pushed this does nothing; once the stack is empty the viewport is the clip again.
  if (!clips_.empty()) clips_.pop_back();
}

// Ranges start at the current ends of verts_ and idx_, so the caller must append exactly nverts
// vertices and nidx indices before the next item. Indices count from the item's own first vertex.
// The returned reference lasts until the next push, which may reallocate items_.
draw_list::item& draw_list::push_item(const texture* tex, blend_mode blend, std::uint32_t nverts, std::uint32_t nidx) {
  item it;
  it.key = key_;
  // Numbers run in submission order and are what keeps passes with equal keys in sequence after
  // sorting.
  it.seq = seq_++;
  it.tex = tex;
  it.blend = blend;
  // The clip is copied into the item, so a later pop_clip does not affect what is already queued.
  it.clip = clips_.empty() ? viewport_ : clips_.back();
  it.first_vertex = static_cast<std::uint32_t>(verts_.size());
  it.vertex_count = nverts;
  it.first_index = static_cast<std::uint32_t>(idx_.size());
  it.index_count = nidx;
  items_.push_back(it);
  return items_.back();
}


static void push_quad_vertices(std::vector<draw_list::pixel_vertex>& out, const mat2d& m, const rect& dst,
                               float u0, float v_top, float u1, float v_bottom, std::uint8_t r, std::uint8_t g,
                               std::uint8_t b, std::uint8_t a) {
  // Top-left, top-right, bottom-right, bottom-left (y up in local space).
  const vec2 tl = m.apply({dst.x, dst.y_max()});
  const vec2 tr = m.apply({dst.x_max(), dst.y_max()});
  const vec2 br = m.apply({dst.x_max(), dst.y});
  const vec2 bl = m.apply({dst.x, dst.y});
  // This perimeter order is what the index pattern 0,1,2,0,2,3 expects: two triangles sharing the
  // top-left to bottom-right diagonal.
  out.push_back({tl.x, tl.y, r, g, b, a, u0, v_top});
  out.push_back({tr.x, tr.y, r, g, b, a, u1, v_top});
  out.push_back({br.x, br.y, r, g, b, a, u1, v_bottom});
  out.push_back({bl.x, bl.y, r, g, b, a, u0, v_bottom});
}


void draw_list::emit_quad(const texture* tex, const irect& src_in, const rect& dst, const mat2d& xform, color tint,
                          bool flip_x, bool flip_y, blend_mode blend) {
  // Only sizes of exactly zero are dropped here; a negative width or height goes on to the bounds
  // test.
  if (dst.w == 0.0f || dst.h == 0.0f || tint.a <= 0.0f) return;
  const irect clip = clips_.empty() ? viewport_ : clips_.back();
  if (intersect(pixel_bounds(dst, xform), clip).empty()) return;
  irect src = src_in;
  // An empty source rectangle means the whole texture.
  if (tex && src.empty()) src = {0, 0, tex->width(), tex->height()};
  if (tex && (tex->width() <= 0 || tex->height() <= 0)) return;
  const mat2d m = view_ * xform;
  float u0 = 0, u1 = 0, vt = 0, vb = 0;
  if (tex) {
    const float tw = static_cast<float>(tex->width()), th = static_cast<float>(tex->height());
    // Texel rows run downward, so src.y is the top edge. A source of {32, 0, 16, 16} in a 64x64
    // texture gives u 0.5 to 0.75 and v 0 to 0.25.
    u0 = static_cast<float>(src.x) / tw;
    u1 = static_cast<float>(src.x + src.w) / tw;
    vt = static_cast<float>(src.y) / th;
    vb = static_cast<float>(src.y + src.h) / th;
    // A flip swaps texture coordinates and leaves the corners in place, so the quad covers the
    // same pixels.
    if (flip_x) std::swap(u0, u1);
    if (flip_y) std::swap(vt, vb);
  }
  push_item(tex, blend, 4, 6).quad = true;
  push_quad_vertices(verts_, m, dst, u0, vt, u1, vb, to_u8(tint.r), to_u8(tint.g), to_u8(tint.b), to_u8(tint.a));
  for (int i : {0, 1, 2, 0, 2, 3}) idx_.push_back(i);
}

void draw_list::quad(const quad_draw& q) {
  // Without a texture the variant is ignored and the quad is filled with the tint alone.
  const texture* tex = q.tex ? &q.tex->variant(q.variant) : nullptr;
  emit_quad(tex, q.src, q.dst, q.xform, q.tint, q.flip_x, q.flip_y, q.blend);
}

void draw_list::fill_rect(const rect& r, const mat2d& xform, color c, blend_mode blend) {
  emit_quad(nullptr, {}, r, xform, c, false, false, blend);
}

void draw_list::mesh(const texture* tex, std::span<const vertex> verts, std::span<const int> indices,
                     blend_mode blend, const mat2d& xform, texture_variant variant) {
  if (verts.empty()) return;
  if (tex) tex = &tex->variant(variant);
  // Leftover corners that don't complete a triangle are ignored: 7 become 6. With no index list
  // the vertices are taken in order, three per triangle.
  const std::size_t nidx = indices.empty() ? verts.size() / 3 * 3 : indices.size() / 3 * 3;
  if (nidx == 0) return;
  for (std::size_t i = 0; i < nidx; ++i) {
    const int k = indices.empty() ? static_cast<int>(i) : indices[i];
    // Every index in use is checked before anything is written, so a bad mesh leaves the list as
    // it was, and later lookups need no bounds test.
    if (k < 0 || static_cast<std::size_t>(k) >= verts.size()) {
      CM_ENGINE_WARNING("render", "mesh index out of range; mesh skipped");
      return;
    }
  }
  const mat2d m = view_ * xform;
  const irect clip = clips_.empty() ? viewport_ : clips_.back();
  // Cull on the mesh's pixel bounds.
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  // From here on verts_ holds a temporary block starting at base. Each way out must cut back to
  // base, or the next item would start after stray vertices.
  const std::size_t base = verts_.size();
  for (const vertex& v : verts) {
    const vec2 p = m.apply(v.pos);
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
    verts_.push_back({p.x, p.y, to_u8(v.col.r), to_u8(v.col.g), to_u8(v.col.b), to_u8(v.col.a), v.uv.x, v.uv.y});
  }
  // The extra pixel on each side keeps a mesh with no width or height from counting as empty, and
  // the clamps keep the conversions within int range.
  const irect box{static_cast<int>(std::floor(std::clamp(x0, -1e8f, 1e8f))),
                  static_cast<int>(std::floor(std::clamp(y0, -1e8f, 1e8f))),
                  static_cast<int>(std::ceil(std::clamp(x1 - x0, 0.0f, 2e8f))) + 1,
                  static_cast<int>(std::ceil(std::clamp(y1 - y0, 0.0f, 2e8f))) + 1};
  if (intersect(box, clip).empty()) {
    verts_.resize(base);
    return;
  }
  // The transformed vertices stay where they are (from `base`); the pieces
  // below copy what they use after them, then the block is dropped.
  const std::size_t nv = verts.size();
  auto index_at = [&](std::size_t i) { return indices.empty() ? static_cast<int>(i) : indices[i]; };
  // Scratch kept between calls (an interface draws thousands of small
  // meshes a frame).
  struct piece {
    // v0 and i0 are offsets into out_verts and out_idx, not into the list's own storage.
    bool quad;
    std::size_t v0, nv, i0, ni;
  };
  static thread_local std::vector<int> remap, out_idx, run;  // run: triangle corners of the current run
  static thread_local std::vector<pixel_vertex> out_verts;
  static thread_local std::vector<piece> pieces;
  // Turns the pending triangles into one piece with its own compact vertex block, numbering
  // vertices by first use. Corners 7,2,9,9,2,4 become 0,1,2,2,1,3 with four vertices copied.
  auto flush_run = [&] {
    if (run.empty()) return;
    // Numbers from an earlier run refer to that run's block, so the table is reset before reuse.
    std::fill(remap.begin(), remap.end(), -1);
    const std::size_t v0 = out_verts.size(), i0 = out_idx.size();
    for (int k : run) {
      if (remap[static_cast<std::size_t>(k)] < 0) {
        remap[static_cast<std::size_t>(k)] = static_cast<int>(out_verts.size() - v0);
        out_verts.push_back(verts_[base + static_cast<std::size_t>(k)]);
      }
      out_idx.push_back(remap[static_cast<std::size_t>(k)]);
    }
    pieces.push_back({false, v0, out_verts.size() - v0, i0, out_idx.size() - i0});
    run.clear();
  };
  // Two triangles that make a uniformly coloured rectangle with an
  // axis-aligned texture mapping become a quad item (the software renderer
  // copies those exactly instead of rasterizing triangles).
  auto as_quad = [&](const int* a, const int* b, std::array<int, 4>& q) {
    // shared receives the two indices common to both triangles (the diagonal), oa and ob the
    // remaining corner of each. Triangles {0,1,2} and {0,2,3} give shared 0 and 2, oa 1, ob 3.
    // Matching is by index, so separate vertices at the same position do not count as shared.
    int shared[2], ns = 0, oa = -1, ob = -1;
    for (int i = 0; i < 3; ++i) {
      bool in_b = false;
      for (int j = 0; j < 3; ++j) in_b = in_b || a[i] == b[j];
      if (in_b) {
        if (ns == 2) return false;
        shared[ns++] = a[i];
      } else {
        oa = a[i];
      }
    }
    if (ns != 2 || oa < 0) return false;
    for (int j = 0; j < 3; ++j)
      if (b[j] != shared[0] && b[j] != shared[1]) ob = b[j];
    if (ob < 0 || ob == oa || shared[0] == shared[1]) return false;
    const pixel_vertex& po = verts_[base + static_cast<std::size_t>(oa)];
    const pixel_vertex& pq = verts_[base + static_cast<std::size_t>(ob)];
    const pixel_vertex& s0 = verts_[base + static_cast<std::size_t>(shared[0])];
    const pixel_vertex& s1 = verts_[base + static_cast<std::size_t>(shared[1])];
    for (const pixel_vertex* v : {&pq, &s0, &s1})
      if (v->r != po.r || v->g != po.g || v->b != po.b || v->a != po.a) return false;
    // Diagonals bisect each other and have the same length: a rectangle.
    const float tol = 1e-3f * (1.0f + std::fabs(po.x - pq.x) + std::fabs(po.y - pq.y));
    // Equal corner sums mean the diagonals have the same midpoint, which makes a parallelogram;
    // equal lengths below then make it a rectangle, rotated or not. Corners (0,0), (4,0), (5,2),
    // (1,2) pass this test but fail the next, with squared diagonals 29 and 13.
    if (std::fabs(po.x + pq.x - s0.x - s1.x) > tol || std::fabs(po.y + pq.y - s0.y - s1.y) > tol) return false;
    const float d1 = (po.x - pq.x) * (po.x - pq.x) + (po.y - pq.y) * (po.y - pq.y);
    const float d2 = (s0.x - s1.x) * (s0.x - s1.x) + (s0.y - s1.y) * (s0.y - s1.y);
    if (std::fabs(d1 - d2) > tol * (1.0f + std::sqrt(d1))) return false;
    // The same midpoint test on u and v makes the texture mapping continue evenly across both
    // triangles.
    if (std::fabs(po.u + pq.u - s0.u - s1.u) > 1e-6f || std::fabs(po.v + pq.v - s0.v - s1.v) > 1e-6f) return false;
    // One edge from the corner runs along u only, the other along v only.
    int along_u = -1, along_v = -1;
    for (int k = 0; k < 2; ++k) {
      const pixel_vertex& e = k == 0 ? s0 : s1;
      // The comparison is exact, so a mapping turned within the texture stays as triangles. If all
      // four corners share one u and v, both searches end on the same vertex and the pair is
      // refused below.
      if (e.v == po.v) along_u = shared[k];
      if (e.u == po.u) along_v = shared[k];
    }
    if (along_u < 0 || along_v < 0 || along_u == along_v) return false;
    // Walks around the rectangle from oa with ob opposite, which suits the 0,1,2,0,2,3 pattern.
    // The first corner need not be the top-left.
    q = {oa, along_u, ob, along_v};
    return true;
  };
  const std::size_t ntri = nidx / 3;
  // The common case, one rectangle in two triangles: straight to a quad item.
  if (ntri == 2) {
    const int a[3] = {index_at(0), index_at(1), index_at(2)};
    const int b[3] = {index_at(3), index_at(4), index_at(5)};
    std::array<int, 4> q{};
    if (as_quad(a, b, q)) {
      // The corners are copied out before the temporary block is cut off, and the cut comes before
      // push_item because that reads verts_.size() as the item's start.
      const pixel_vertex corners[4] = {verts_[base + static_cast<std::size_t>(q[0])],
                                       verts_[base + static_cast<std::size_t>(q[1])],
                                       verts_[base + static_cast<std::size_t>(q[2])],
                                       verts_[base + static_cast<std::size_t>(q[3])]};
      verts_.resize(base);
      push_item(tex, blend, 4, 6).quad = true;
      verts_.insert(verts_.end(), corners, corners + 4);
      for (int k : {0, 1, 2, 0, 2, 3}) idx_.push_back(k);
      return;
    }
  }
  remap.assign(nv, -1);
  out_idx.clear();
  run.clear();
  out_verts.clear();
  pieces.clear();
  for (std::size_t t = 0; t < ntri;) {
    const int a[3] = {index_at(3 * t), index_at(3 * t + 1), index_at(3 * t + 2)};
    std::array<int, 4> q{};
    if (t + 1 < ntri) {
      const int b[3] = {index_at(3 * t + 3), index_at(3 * t + 4), index_at(3 * t + 5)};
      if (as_quad(a, b, q)) {
        // Triangles collected so far go out before the quad, so pieces keep the order of the index
        // list and overlapping parts of the mesh paint correctly.
        flush_run();
        const std::size_t v0 = out_verts.size(), i0 = out_idx.size();
        for (int k : q) out_verts.push_back(verts_[base + static_cast<std::size_t>(k)]);
        for (int k : {0, 1, 2, 0, 2, 3}) out_idx.push_back(k);
        pieces.push_back({true, v0, 4, i0, 6});
        t += 2;
        continue;
      }
    }
    // Only this triangle joins the run; the next one gets its own chance to pair with its
    // successor.
    run.insert(run.end(), a, a + 3);
    ++t;
  }
  flush_run();
  // What the pieces need is now in out_verts, so the temporary block can go and the first piece
  // starts at base.
  verts_.resize(base);
  for (const piece& pc : pieces) {
    item& it = push_item(tex, blend, static_cast<std::uint32_t>(pc.nv), static_cast<std::uint32_t>(pc.ni));
    it.quad = pc.quad;
    verts_.insert(verts_.end(), out_verts.begin() + static_cast<std::ptrdiff_t>(pc.v0),
                  out_verts.begin() + static_cast<std::ptrdiff_t>(pc.v0 + pc.nv));
    idx_.insert(idx_.end(), out_idx.begin() + static_cast<std::ptrdiff_t>(pc.i0),
                out_idx.begin() + static_cast<std::ptrdiff_t>(pc.i0 + pc.ni));
  }
}

// One pass of a sprite (base, additive intensity, tint or outline), simple or
// sliced. `strips` > 0 with `holo` draws the hologram scanline mesh.
void draw_list::emit_sprite_pass(const sprite_draw& d, const texture* tex, color tint, blend_mode blend, int strips,
                                 const material* holo) {
  // The caller has already made sure that the sprite and its texture are not null.
  const engine::sprite& s = *d.spr;
  const vec2 size = d.size ? *d.size : s.world_size();
  // The pivot is a fraction of the size and lands on the local origin: pivot 0.5 with width 2
  // spans -1 to 1.
  const rect r{-s.pivot().x * size.x, -s.pivot().y * size.y, size.x, size.y};
  const irect reg = s.region();
  if (tint.a <= 0.0f) return;

  if (d.mode == sprite_draw_mode::sliced && s.border().any()) {
    const borders& b = s.border();
    // Borders are in texels. With no scale given they appear at the sprite's natural size: 8
    // texels at 16 pixels per unit become 0.5 units.
    const float bs = d.border_scale > 0.0f ? d.border_scale : 1.0f / s.pixels_per_unit();
    float L = b.left * bs, R = b.right * bs, T = b.top * bs, B = b.bottom * bs;
    const float aw = std::fabs(size.x), ah = std::fabs(size.y);
    // Borders wider than the sprite shrink in proportion to fit. With L 3, R 1 and width 2, k is
    // 0.5, giving 1.5 and 0.5; the middle column is then empty and skipped.
    if (L + R > aw && L + R > 0.0f) {
      const float k = aw / (L + R);
      L *= k;
      R *= k;
    }
    if (T + B > ah && T + B > 0.0f) {
      const float k = ah / (T + B);
      T *= k;
      B *= k;
    }
    // Mirror about the rectangle's centre for flips (cells swap sides).
    mat2d xf = d.xform;
    if (d.flip_x || d.flip_y) {
      const vec2 c = r.center();
      mat2d mirror;
      mirror.a = d.flip_x ? -1.0f : 1.0f;
      mirror.d = d.flip_y ? -1.0f : 1.0f;
      // Negating x and adding twice the centre reflects about that centre: x becomes 2c - x. The
      // whole grid is mirrored, because swapping coordinates within each cell would leave the
      // borders on their old sides.
      mirror.tx = d.flip_x ? 2.0f * c.x : 0.0f;
      mirror.ty = d.flip_y ? 2.0f * c.y : 0.0f;
      xf = d.xform * mirror;
    }
    const float xs[4] = {r.x, r.x + L, r.x_max() - R, r.x_max()};
    const float ys[4] = {r.y, r.y + B, r.y_max() - T, r.y_max()};  // bottom to top
    const float tx[4] = {static_cast<float>(reg.x), reg.x + b.left, reg.x + reg.w - b.right,
                         static_cast<float>(reg.x + reg.w)};
    // Texel rows top to bottom map to local rows top (3) to bottom (0).
    const float ty[4] = {static_cast<float>(reg.y + reg.h), reg.y + reg.h - b.bottom, reg.y + b.top,
                         static_cast<float>(reg.y)};
    const float tw = static_cast<float>(tex->width()), th = static_cast<float>(tex->height());
    const irect clip = clips_.empty() ? viewport_ : clips_.back();
    const mat2d m = view_ * xf;
    for (int row = 0; row < 3; ++row) {
      for (int col = 0; col < 3; ++col) {
        if (row == 1 && col == 1 && !d.fill_center) continue;
        const rect cell{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
        if (cell.w <= 0.0f || cell.h <= 0.0f) continue;
        if (intersect(pixel_bounds(cell, xf), clip).empty()) continue;
        push_item(tex, blend, 4, 6).quad = true;
        // ty is indexed from bottom to top like ys, so row + 1 is the cell's upper edge and
        // supplies v_top.
        push_quad_vertices(verts_, m, cell, tx[col] / tw, ty[row + 1] / th, tx[col + 1] / tw, ty[row] / th,
                           to_u8(tint.r), to_u8(tint.g), to_u8(tint.b), to_u8(tint.a));
        for (int i : {0, 1, 2, 0, 2, 3}) idx_.push_back(i);
      }
    }
    return;
  }

  // Reached only by sprites drawn without slicing, since that branch has returned; a sliced
  // hologram gets its colour but no scanline bands.
  if (strips > 0 && holo) {
    // Horizontal bands whose vertex alpha follows the scanline wave.
    const float tw = static_cast<float>(tex->width()), th = static_cast<float>(tex->height());
    float u0 = reg.x / tw, u1 = (reg.x + reg.w) / tw;
    float vt = reg.y / th, vb = (reg.y + reg.h) / th;
    if (d.flip_x) std::swap(u0, u1);
    if (d.flip_y) std::swap(vt, vb);
    if (!visible(r, d.xform)) return;
    const mat2d m = view_ * d.xform;
    // The counts match the loops below: two vertices for each of strips + 1 rows and six indices
    // for each band.
    push_item(tex, blend, static_cast<std::uint32_t>(2 * (strips + 1)), static_cast<std::uint32_t>(6 * strips));
    const float lines = std::max(1.0f, holo->hologram_lines);
    const float depth = clamp01(holo->hologram_depth);
    for (int i = 0; i <= strips; ++i) {
      const float f = static_cast<float>(i) / static_cast<float>(strips);  // 0 top .. 1 bottom
      // The wave runs from 0 to 1. At its peak alpha falls to tint.a * (1 - depth); half a line
      // further it is back to tint.a.
      const float wave = 0.5f + 0.5f * std::cos(2.0f * k_pi * (f * lines + holo->hologram_phase));
      const float a = tint.a * (1.0f - depth * wave);
      const float y = r.y_max() - f * r.h;
      const float v = vt + (vb - vt) * f;
      const vec2 pl = m.apply({r.x, y}), pr = m.apply({r.x_max(), y});
      verts_.push_back({pl.x, pl.y, to_u8(tint.r), to_u8(tint.g), to_u8(tint.b), to_u8(a), u0, v});
      verts_.push_back({pr.x, pr.y, to_u8(tint.r), to_u8(tint.g), to_u8(tint.b), to_u8(a), u1, v});
    }
    for (int i = 0; i < strips; ++i) {
      const int k = 2 * i;
      // Vertices k and k + 1 are the band's upper left and right, k + 2 and k + 3 its lower left
      // and right.
      for (int j : {k, k + 1, k + 3, k, k + 3, k + 2}) idx_.push_back(j);
    }
    return;
  }

  if (d.scrolls()) {
    emit_tiled(d, tex, r, tint, blend);
    return;
  }
  emit_quad(tex, reg, r, d.xform, tint, d.flip_x, d.flip_y, blend);
}

// Like emit_quad, but takes finished texture coordinates, because the pieces of a scrolled sprite
// can begin and end between texels, which an integer source rectangle cannot express.
void draw_list::emit_uv_quad(const texture* tex, const rect& dst, const mat2d& xform, float u0, float v_top, float u1,
                             float v_bottom, color tint, blend_mode blend) {
  if (dst.w == 0.0f || dst.h == 0.0f || tint.a <= 0.0f) return;
  const irect clip = clips_.empty() ? viewport_ : clips_.back();
  if (intersect(pixel_bounds(dst, xform), clip).empty()) return;
  push_item(tex, blend, 4, 6).quad = true;
  push_quad_vertices(verts_, view_ * xform, dst, u0, v_top, u1, v_bottom, to_u8(tint.r), to_u8(tint.g),
                     to_u8(tint.b), to_u8(tint.a));
  for (int i : {0, 1, 2, 0, 2, 3}) idx_.push_back(i);
}

namespace {
// One axis of a scrolled, repeated mapping: the local span [from, to] cut
// where the region wraps. Each piece carries its local ends and the
// fraction of the region (0..1) at each end.
struct tile_piece {
  float p0, p1, f0, f1;
};
// Example: span 0 to 4, offset 0.25, repeats 2. The range 0.25 to 2.25 is cut at 1 and 2, giving
// local pieces 0-1.5, 1.5-3.5 and 3.5-4 with fractions 0.25-1, 0-1 and 0-0.25.
void tile_axis(float from, float to, float offset, float repeats, std::vector<tile_piece>& out) {
  out.clear();
  if (!std::isfinite(offset)) offset = 0.0f;
  if (!std::isfinite(repeats) || repeats <= 0.0f) repeats = 1.0f;
  // Keeps the division below well defined and limits one axis to 64 repeats, or 65 pieces when the
  // offset is fractional.
  repeats = std::clamp(repeats, 1.0f / 64.0f, 64.0f);
  const double start = offset, end = static_cast<double>(offset) + repeats;
  double a = start;
  // The cap also ends the loop when the offset is so large that whole + 1.0 rounds back to whole
  // and a stops advancing.
  while (a < end && out.size() < 130) {
    // floor, not truncation, lets negative offsets wrap the same way: -0.25 has whole -1 and
    // starts at fraction 0.75.
    const double whole = std::floor(a);
    const double b = std::min(whole + 1.0, end);
    const float t0 = static_cast<float>((a - start) / repeats), t1 = static_cast<float>((b - start) / repeats);
    out.push_back({from + (to - from) * t0, from + (to - from) * t1, static_cast<float>(a - whole),
                   static_cast<float>(b - whole)});
    a = b;
  }
}
}  // namespace

void draw_list::emit_tiled(const sprite_draw& d, const texture* tex, const rect& r, color tint, blend_mode blend) {
  if (!tex || tex->width() <= 0 || tex->height() <= 0) return;
  const irect reg = d.spr->region();
  const float tw = static_cast<float>(tex->width()), th = static_cast<float>(tex->height());
  // Scratch kept between calls.
  static thread_local std::vector<tile_piece> xs, ys;
  tile_axis(r.x, r.x_max(), d.uv_offset.x, d.tiling.x, xs);
  tile_axis(r.y, r.y_max(), d.uv_offset.y, d.tiling.y, ys);  // bottom to top
  // Each pairing of a vertical and a horizontal piece becomes one quad, so three by two pieces
  // give up to six items, each culled on its own.
  for (const tile_piece& py : ys) {
    // Fractions run up the picture; texel rows run down.
    float fb = py.f0, ft = py.f1;
    if (d.flip_y) {
      // A flip mirrors the picture inside each repeat; the pieces stay where they are.
      fb = 1.0f - fb;
      ft = 1.0f - ft;
    }
    const float v_bottom = (reg.y + (1.0f - fb) * reg.h) / th, v_top = (reg.y + (1.0f - ft) * reg.h) / th;
    for (const tile_piece& px : xs) {
      float fl = px.f0, fr = px.f1;
      if (d.flip_x) {
        fl = 1.0f - fl;
        fr = 1.0f - fr;
      }
      const float u0 = (reg.x + fl * reg.w) / tw, u1 = (reg.x + fr * reg.w) / tw;
      emit_uv_quad(tex, {px.p0, py.p0, px.p1 - px.p0, py.p1 - py.p0}, d.xform, u0, v_top, u1, v_bottom, tint, blend);
    }
  }
}

void draw_list::mesh(const texture* tex, std::span<const vertex> verts, std::span<const int> indices,
                     blend_mode blend, const mat2d& xform, const material& mt) {
  if (mt.is_plain()) {
    mesh(tex, verts, indices, blend, xform);
    return;
  }
  if (verts.empty()) return;
  const texture* t = tex;
  if (t && mt.grey) t = &t->variant(texture_variant::grey);
  if (mt.dissolve > 0.0f) {
    constexpr int steps = 16;
    // Dissolve is rounded up to sixteenths, which bounds the number of texture variants. 0.3 gives
    // 4.8 and so step 5; anything above 15/16 reaches 16 and draws nothing.
    const int step = std::clamp(static_cast<int>(std::ceil(mt.dissolve * steps)), 1, steps);
    if (step >= steps) return;  // fully dissolved
    if (t) t = &t->dissolve_variant(step, steps);
  }
  float k = 1.0f;
  // Brightness below 1 darkens the vertex colours here; above 1 it is added by the extra pass at
  // the end.
  if (mt.intensity < 1.0f) k = std::max(0.0f, mt.intensity);
  const float tint_amount = clamp01(mt.strong_tint.a);
  // The base keeps 1 - amount of its colour while the flash carries the tint times amount: at 0.25
  // that is three quarters and one quarter.
  k *= 1.0f - tint_amount;
  float y_top = 0.0f, y_bottom = 0.0f;
  if (mt.hologram) {
    y_top = -1e30f;
    y_bottom = 1e30f;
    // A mesh has no sprite rectangle, so the height the scanlines span comes from its vertices in
    // local space.
    for (const vertex& v : verts) {
      y_top = std::max(y_top, v.pos.y);
      y_bottom = std::min(y_bottom, v.pos.y);
    }
  }
  const float lines = std::max(1.0f, mt.hologram_lines);
  const float depth = clamp01(mt.hologram_depth);
  // The coloured copies are scratch kept between calls (a flashing figure
  // draws dozens of parts a frame); the plain mesh() below keeps its own.
  static thread_local std::vector<vertex> base, pass;
  base.assign(verts.begin(), verts.end());
  for (vertex& v : base) {
    v.col.r *= k;
    v.col.g *= k;
    v.col.b *= k;
    if (mt.hologram) {
      v.col = v.col * mt.hologram_color;
      // A mesh with no height uses 0, avoiding a division by zero.
      const float f = y_top > y_bottom ? (y_top - v.pos.y) / (y_top - y_bottom) : 0.0f;  // 0 top .. 1 bottom
      const float wave = 0.5f + 0.5f * std::cos(2.0f * k_pi * (f * lines + mt.hologram_phase));
      v.col.a *= 1.0f - depth * wave;
    }
  }
  // One mesh may yield no items or several, so the flash goes to whatever was added after this
  // mark.
  const std::size_t first_item = items_.size();
  mesh(t, base, indices, blend, xform);
  // The strong tint rides on the base items (see item::flash).
  if (tint_amount > 0.0f && t && !t->is_target()) {
    const std::uint32_t flash = flash_of(mt.strong_tint, tint_amount);
    for (std::size_t i = first_item; i < items_.size(); ++i) items_[i].flash = flash;
  }
  if (mt.intensity > 1.0f) {
    pass.assign(base.begin(), base.end());
    // Intensity 1.4 adds a pass at 0.4. The amount stops at 1, so values above 2 look the same as
    // 2. Alpha comes from the base copy, so hologram fading applies here too.
    const float add = std::min(1.0f, mt.intensity - 1.0f);
    for (std::size_t i = 0; i < pass.size(); ++i) pass[i].col = {add, add, add, base[i].col.a};
    mesh(t, pass, indices, blend_mode::additive, xform);
  }
}

void draw_list::sprite(const sprite_draw& d) {
  if (!d.spr || !d.spr->tex()) return;
  const engine::sprite& s = *d.spr;
  const texture* base = s.tex();
  const material& mt = d.mat;
  if (d.tint.a <= 0.0f) return;

  // Whole-sprite cull first (with room for an outline).
  {
    const vec2 size = d.size ? *d.size : s.world_size();
    rect r{-s.pivot().x * size.x, -s.pivot().y * size.y, size.x, size.y};
    if (mt.outline_width > 0.0f && s.region().w > 0 && s.region().h > 0) {
      // The outline width is in texels: 2 texels on a 32-texel region drawn 1 unit wide add 0.0625
      // units on each side. The region test above guards this division.
      const float ex = mt.outline_width * std::fabs(size.x) / s.region().w;
      const float ey = mt.outline_width * std::fabs(size.y) / s.region().h;
      r = {r.x - ex, r.y - ey, r.w + 2 * ex, r.h + 2 * ey};
    }
    if (!visible(r, d.xform)) return;
  }

  if (mt.is_plain()) {
    emit_sprite_pass(d, base, d.tint, d.blend, 0, nullptr);
    return;
  }

  const texture* tex = base;
  if (mt.grey) tex = &tex->variant(texture_variant::grey);
  if (mt.dissolve > 0.0f) {
    constexpr int steps = 16;
    const int step = std::clamp(static_cast<int>(std::ceil(mt.dissolve * steps)), 1, steps);
    if (step >= steps) return;  // fully dissolved
    tex = &tex->dissolve_variant(step, steps);
  }

  // Outline behind everything: the dilated silhouette, one quad.
  if (mt.outline_width > 0.0f && d.mode == sprite_draw_mode::simple && !base->is_target()) {
    const int radius = std::clamp(static_cast<int>(std::ceil(mt.outline_width)), 1, 64);
    // Built from the base texture, not from tex, so grey and dissolve do not alter the silhouette.
    const texture& o = base->outline_variant(s.region(), radius);
    const vec2 size = d.size ? *d.size : s.world_size();
    const rect r{-s.pivot().x * size.x, -s.pivot().y * size.y, size.x, size.y};
    // Uses the rounded-up radius, not the raw width, so that the quad grows by the same number of
    // texels as the variant was asked for.
    const float ex = radius * size.x / s.region().w, ey = radius * size.y / s.region().h;
    color oc = mt.outline_color;
    // The outline fades together with the sprite.
    oc.a *= d.tint.a;
    emit_quad(&o, {}, {r.x - ex, r.y - ey, r.w + 2 * ex, r.h + 2 * ey}, d.xform, oc, d.flip_x, d.flip_y,
              blend_mode::normal);
  }

  color c = d.tint;
  if (mt.intensity < 1.0f) {
    const float k = std::max(0.0f, mt.intensity);
    c.r *= k;
    c.g *= k;
    c.b *= k;
  }
  const float tint_amount = clamp01(mt.strong_tint.a);
  if (tint_amount > 0.0f) {
    c.r *= 1.0f - tint_amount;
    c.g *= 1.0f - tint_amount;
    c.b *= 1.0f - tint_amount;
  }
  int strips = 0;
  if (mt.hologram) {
    c = c * mt.hologram_color;
    // Four bands per line sample the wave at its peak, middle and trough: 20 lines give 80 bands.
    // The cap of 256 is reached at 64 lines.
    strips = std::clamp(static_cast<int>(std::lround(std::max(1.0f, mt.hologram_lines))) * 4, 4, 256);
  }
  // Marked after the outline was pushed, so the flash loop leaves the outline alone.
  const std::size_t first_item = items_.size();
  emit_sprite_pass(d, tex, c, d.blend, strips, mt.hologram ? &mt : nullptr);
  // The strong tint rides on the base items (see item::flash).
  if (tint_amount > 0.0f && !tex->is_target()) {
    const std::uint32_t flash = flash_of(mt.strong_tint, tint_amount);
    for (std::size_t i = first_item; i < items_.size(); ++i) items_[i].flash = flash;
  }

  if (mt.intensity > 1.0f) {
    const float k = std::min(1.0f, mt.intensity - 1.0f);
    // Shares the base pass's key and clip, and its higher sequence numbers put it on top after
    // sorting.
    emit_sprite_pass(d, tex, {k, k, k, c.a}, blend_mode::additive, strips, mt.hologram ? &mt : nullptr);
  }
}

namespace {
// Depths in the order of their values as unsigned numbers (the two zeros
// alike), with NaN past every other value, so the order below is a strict
// one whatever the depths.
std::uint32_t depth_rank(float d) {
  if (d != d) return 0xFFFFFFFFu;
  // Negative zero compares equal to zero, so this replaces it with positive zero and both get one
  // rank.
  if (d == 0.0f) d = 0.0f;
  const auto b = std::bit_cast<std::uint32_t>(d);
  // Positive values get the top bit set; negative ones are inverted, so larger magnitudes rank
  // lower. 1.0 becomes 0xBF800000, 0 becomes 0x80000000 and -1.0 becomes 0x407FFFFF.
  return (b & 0x80000000u) ? ~b : b | 0x80000000u;
}
}  // namespace

// Call it once the items are queued. Only the item records move; their first_vertex and
// first_index still point at the same geometry.
void draw_list::sort_items() {
  // Every item's submission number is its own, so no two items compare
  // equal and an unstable sort gives the stable order (without the buffer
  // a stable sort allocates).
  std::sort(items_.begin(), items_.end(), [](const item& a, const item& b) {
    if (a.key.layer_order != b.key.layer_order) return a.key.layer_order < b.key.layer_order;
    if (a.key.order != b.key.order) return a.key.order < b.key.order;
    const std::uint32_t da = depth_rank(a.key.depth), db = depth_rank(b.key.depth);
    // This comparison is reversed on purpose: greater depth comes first and is painted under
    // smaller depth, and NaN comes before everything else in its layer and order.
    if (da != db) return da > db;
    // At equal depth the lower serial comes first, which also keeps one drawable's items together
    // before seq orders them.
    if (a.key.serial != b.key.serial) return a.key.serial < b.key.serial;
    return a.seq < b.seq;
  });
}

}  // namespace engine
