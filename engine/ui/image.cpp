/*
 * Turns a sprite into a plain quad, a nine-slice or a partial fill, and chooses how it reaches the
 * draw list. Setters mark the inherited mesh dirty, and populate_mesh() later picks the builder
 * for the current type. submit() leaves plain images to the base class, sends simple ones with a
 * material or texture scroll through sprite drawing, and draws the rest as a mesh with the
 * material. The builders share sprite_uv() for texture coordinates; simple and filled images also
 * share aspect_fitted(), which may shrink the rectangle.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace {
// Texels per interface unit: the sprite's pixels-per-unit relative to the
// reference of 100 texels per unit, so a default sprite maps one texel to one
// interface unit.
float units_scale(const sprite* s, float multiplier) {
  // A sprite of 200 texels per unit gives 2 with a multiplier of 1, so 64 texels span 32 interface
  // units. Results that are not positive fall back to 1, because callers divide by this.
  const float ppu = s ? s->pixels_per_unit() / sprite::k_default_pixels_per_unit : 1.0f;
  const float v = ppu * (multiplier > 0.0f ? multiplier : 1.0f);
  return v > 0.0f ? v : 1.0f;
}
}  // namespace

void image::set_sprite(std::shared_ptr<const sprite> s) {
  if (s == sprite_) return;
  sprite_ = std::move(s);
  set_vertices_dirty();
  preferred_size_changed();
}

void image::set_type(image_type t) {
  type_ = t;
  set_vertices_dirty();
}

void image::set_preserve_aspect(bool on) {
  preserve_aspect_ = on;
  set_vertices_dirty();
}

void image::set_fill_center(bool on) {
  fill_center_ = on;
  set_vertices_dirty();
}

void image::set_pixels_per_unit_multiplier(float m) {
  // The multiplier changes the preferred size as well as the border widths, so the layout is told
  // too.
  ppu_multiplier_ = m > 0.0f ? m : 1.0f;
  set_vertices_dirty();
  preferred_size_changed();
}

void image::set_fill_method(fill_method m) {
  fill_method_ = m;
  set_vertices_dirty();
}

void image::set_fill_origin(int o) {
  fill_origin_ = o;
  set_vertices_dirty();
}

void image::set_fill_amount(float a) {
  a = clamp01(a);
  // Gauges may set the same amount repeatedly; comparing after the clamp avoids a rebuild, also
  // for values beyond 0..1.
  if (a == fill_amount_) return;
  fill_amount_ = a;
  set_vertices_dirty();
}

void image::set_fill_clockwise(bool on) {
  fill_clockwise_ = on;
  set_vertices_dirty();
}

float image::preferred_width() const {
  if (!sprite_) return 0.0f;
  return sprite_->pixel_size().x / units_scale(sprite_.get(), ppu_multiplier_);
}

float image::preferred_height() const {
  if (!sprite_) return 0.0f;
  return sprite_->pixel_size().y / units_scale(sprite_.get(), ppu_multiplier_);
}

void image::set_native_size() {
  rect_transform* rt = rect_tf();
  if (!rt || !sprite_) return;
  // Joining the anchors first removes the stretch with the parent, so the size delta alone gives
  // the size.
  rt->set_anchor_max(rt->anchor_min());
  rt->set_size_delta({preferred_width(), preferred_height()});
}

void image::sprite_uv(vec2& tl, vec2& br) const {
  // Without a usable texture the whole 0..1 range stands in, which suits a plain colour quad.
  tl = {0.0f, 0.0f};
  br = {1.0f, 1.0f};
  if (!sprite_ || !sprite_->tex()) return;
  const float tw = static_cast<float>(sprite_->tex()->width()), th = static_cast<float>(sprite_->tex()->height());
  if (tw <= 0.0f || th <= 0.0f) return;
  const irect& r = sprite_->region();
  // A 32x32 region at (64, 32) in a 128x128 texture gives tl (0.5, 0.25) and br (0.75, 0.5); v
  // grows downwards.
  tl = {r.x / tw, r.y / th};
  br = {(r.x + r.w) / tw, (r.y + r.h) / th};
}

// Returns the largest rectangle of the sprite's proportions inside r, placing the spare room by
// the pivot. A 200x100 sprite in a 100x100 rectangle becomes 100x50, and with a pivot y of 0.5 it
// moves up by 25. Empty sizes return r unchanged, which avoids dividing by zero.
rect image::aspect_fitted(const rect& r) const {
  if (!preserve_aspect_ || !sprite_) return r;
  const vec2 ps = sprite_->pixel_size();
  if (ps.x <= 0.0f || ps.y <= 0.0f || r.w <= 0.0f || r.h <= 0.0f) return r;
  const float sprite_ratio = ps.x / ps.y, rect_ratio = r.w / r.h;
  const vec2 piv = rect_tf() ? rect_tf()->pivot() : vec2{0.5f, 0.5f};
  rect out = r;
  if (sprite_ratio > rect_ratio) {
    out.h = r.w / sprite_ratio;
    out.y = r.y + (r.h - out.h) * piv.y;
  } else {
    out.w = r.h * sprite_ratio;
    out.x = r.x + (r.w - out.w) * piv.x;
  }
  return out;
}

void image::submit(graphic_draw& ctx) {
  const bool scrolled = uv_offset_.x != 0.0f || uv_offset_.y != 0.0f || tiling_.x != 1.0f || tiling_.y != 1.0f;
  // The base class draws the cached mesh without material or scroll, so it serves when neither is
  // set or there is no texture.
  if (!sprite_ || !sprite_->tex() || (material_.is_plain() && !scrolled)) {
    graphic::submit(ctx);
    return;
  }
  // The phase is advanced on a copy. It is computed from the absolute time, so adding it to the
  // stored material would accumulate.
  engine::material mat = material_;
  if (mat.hologram) mat.hologram_phase += static_cast<float>(ctx.dl.time) * hologram_speed;
  // A sliced image without borders counts as simple, matching the choice in populate_mesh().
  const bool simple = type_ == image_type::simple || (type_ == image_type::sliced && !sprite_->border().any());
  const rect_transform* rt = rect_tf();
  if (simple && rt) {
    // The sprite's pivot goes where it sits in the (aspect-fitted) rectangle.
    const rect r = aspect_fitted(rt->local_rect());
    const vec2 piv = sprite_->pivot();
    mat2d place;
    place.tx = r.x + piv.x * r.w;
    place.ty = r.y + piv.y * r.h;
    sprite_draw d;
    d.spr = sprite_.get();
    d.xform = ctx.xform * place;
    d.size = vec2{r.w, r.h};
    d.tint = color_ * ctx.multiplier;
    d.mat = mat;
    d.uv_offset = uv_offset_;
    d.tiling = tiling_;
    ctx.dl.sprite(d);
    return;
  }
  const mesh& m = current_mesh();
  if (m.vertices.empty()) return;
  ctx.scratch.assign(m.vertices.begin(), m.vertices.end());
  for (auto& v : ctx.scratch) v.col = v.col * ctx.multiplier;
  ctx.dl.mesh(main_texture(), ctx.scratch, m.indices, blend_mode::normal, ctx.xform, mat);
}

void image::populate_mesh(mesh& m) {
  const rect_transform* rt = rect_tf();
  if (!rt) return;
  const rect r = rt->local_rect();
  switch (type_) {
    case image_type::simple:
      populate_simple(m, r);
      break;
    case image_type::sliced:
      if (sprite_ && sprite_->border().any()) {
        populate_sliced(m, r);
      } else {
        populate_simple(m, r);
      }
      break;
    case image_type::filled:
      populate_filled(m, r);
      break;
  }
}

void image::populate_simple(mesh& m, const rect& r0) {
  const rect r = aspect_fitted(r0);
  vec2 tl, br;
  sprite_uv(tl, br);
  m.add_quad(r.min(), r.max(), tl, br, color_);
}

// Lays four stops along x and four along y, then emits up to nine quads between them. The corners
// keep their border size while the middle stretches. Both callers make sure that there is a sprite
// with borders. With a clip, the layout is still that of the full r and the cells are cut
// afterwards.
void image::populate_sliced(mesh& m, const rect& r, const rect* clip) {
  vec2 tl, br;
  sprite_uv(tl, br);
  const borders& b = sprite_->border();
  const float tw = static_cast<float>(sprite_->tex()->width()), th = static_cast<float>(sprite_->tex()->height());
  const float s = units_scale(sprite_.get(), ppu_multiplier_);
  float L = b.left / s, R = b.right / s, T = b.top / s, B = b.bottom / s;
  // A rectangle smaller than its borders shrinks them in proportion.
  if (L + R > r.w && L + R > 0.0f) {
    // Borders of 30 and 10 in a width of 20 give k = 0.5, hence 15 and 5. The uv stops below stay
    // as they are, so the whole border is squeezed rather than cropped.
    const float k = r.w / (L + R);
    L *= k;
    R *= k;
  }
  if (T + B > r.h && T + B > 0.0f) {
    const float k = r.h / (T + B);
    T *= k;
    B *= k;
  }
  const float xs[4] = {r.x, r.x + L, r.x_max() - R, r.x_max()};
  const float ys[4] = {r.y, r.y + B, r.y_max() - T, r.y_max()};  // bottom to top
  const float us[4] = {tl.x, tl.x + b.left / tw, br.x - b.right / tw, br.x};
  // Positions go up while v goes down, so the first entry is the bottom edge with the larger v.
  const float vs[4] = {br.y, br.y - b.bottom / th, tl.y + b.top / th, tl.y};  // matching ys
  for (int j = 0; j < 3; ++j) {
    for (int i = 0; i < 3; ++i) {
      if (i == 1 && j == 1 && !fill_center_) continue;
      // Collapsed cells add no quad, and skipping them keeps the clip's divisions below from
      // having a zero divisor.
      if (xs[i + 1] - xs[i] <= 0.0f || ys[j + 1] - ys[j] <= 0.0f) continue;
      float x0 = xs[i], x1 = xs[i + 1], y0 = ys[j], y1 = ys[j + 1];
      float u0 = us[i], u1 = us[i + 1], v0 = vs[j], v1 = vs[j + 1];  // v0 at y0 (bottom)
      if (clip) {
        // Cut the cell to the clip, moving its uv with the edges.
        const float cx0 = std::max(x0, clip->x), cx1 = std::min(x1, clip->x_max());
        const float cy0 = std::max(y0, clip->y), cy1 = std::min(y1, clip->y_max());
        if (cx1 <= cx0 || cy1 <= cy0) continue;
        auto lerp = [](float a, float b, float t) { return a + (b - a) * t; };
        // A cell from x 0 to 20 with u from 0 to 0.2, cut at 15, ends at u 0.15, so the picture is
        // cropped and not squashed.
        const float nu0 = lerp(u0, u1, (cx0 - x0) / (x1 - x0)), nu1 = lerp(u0, u1, (cx1 - x0) / (x1 - x0));
        const float nv0 = lerp(v0, v1, (cy0 - y0) / (y1 - y0)), nv1 = lerp(v0, v1, (cy1 - y0) / (y1 - y0));
        x0 = cx0; x1 = cx1; y0 = cy0; y1 = cy1;
        u0 = nu0; u1 = nu1; v0 = nv0; v1 = nv1;
      }
      // add_quad() takes the top-left uv first; v1 belongs to the top edge y1.
      m.add_quad({x0, y0}, {x1, y1}, {u0, v1}, {u1, v0}, color_);
    }
  }
}

void image::populate_filled(mesh& m, const rect& r0) {
  if (fill_amount_ <= 0.0f) return;
  const rect r = aspect_fitted(r0);
  vec2 tl, br;
  sprite_uv(tl, br);
  // Works in the normalized square of the rectangle (0..1 both ways, y up),
  // so a radial fill sweeps equal parts of a stretched image.
  auto vertex = [&](vec2 n) {
    const vec2 p{r.x + n.x * r.w, r.y + n.y * r.h};
    const vec2 uv{tl.x + n.x * (br.x - tl.x), br.y - n.y * (br.y - tl.y)};
    return m.add_vertex(p, uv, color_);
  };
  const float a = fill_amount_;
  if (fill_method_ == fill_method::horizontal || fill_method_ == fill_method::vertical) {
    vec2 n0{0.0f, 0.0f}, n1{1.0f, 1.0f};
    // Origin 1 is right or top; other values fill from left or bottom. An amount of 0.25 from the
    // right leaves x from 0.75 to 1.
    const bool from_end = fill_origin_ == 1;
    if (fill_method_ == fill_method::horizontal) {
      if (from_end) n0.x = 1.0f - a; else n1.x = a;
    } else {
      if (from_end) n0.y = 1.0f - a; else n1.y = a;
    }
    if (sprite_ && sprite_->border().any()) {
      // A bordered sprite fills as a nine-slice cut at the fill edge, so a
      // rounded gauge keeps its rounded start.
      const rect clip{r.x + n0.x * r.w, r.y + n0.y * r.h, (n1.x - n0.x) * r.w, (n1.y - n0.y) * r.h};
      // The slices are laid out for the full rectangle before the cut, so a low amount does not
      // shrink the borders.
      populate_sliced(m, r, &clip);
      return;
    }
    const int i0 = vertex(n0), i1 = vertex({n0.x, n1.y}), i2 = vertex(n1), i3 = vertex({n1.x, n0.y});
    m.add_triangle(i0, i1, i2);
    m.add_triangle(i2, i3, i0);
    return;
  }

  // Radial fills: a wedge from a centre point, starting at the most
  // counter-clockwise edge of its range when filling clockwise (and at the
  // other end otherwise), cut out of the square.
  vec2 c;
  float lo = 0.0f, range = 360.0f;
  // The mask keeps the table index within 0..3 for arbitrary integers: 5 becomes 1.
  const int o = fill_origin_ & 3;
  if (fill_method_ == fill_method::radial_90) {
    static const vec2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    // Angles are in degrees, counter-clockwise from +x. Each entry begins the quarter that looks
    // from its corner into the square: bottom-left covers 0..90, top-left -90..0.
    static const float los[4] = {0.0f, -90.0f, 180.0f, 90.0f};
    c = corners[o];
    lo = los[o];
    range = 90.0f;
  } else if (fill_method_ == fill_method::radial_180) {
    static const vec2 mids[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
    static const float los[4] = {0.0f, -90.0f, 180.0f, 90.0f};
    c = mids[o];
    lo = los[o];
    range = 180.0f;
  } else {
    static const float starts[4] = {-90.0f, 0.0f, 90.0f, 180.0f};
    c = {0.5f, 0.5f};
    lo = starts[o];
    range = 360.0f;
  }
  const float dir = fill_clockwise_ ? -1.0f : 1.0f;
  // For 360 the start is the origin itself; for partial ranges it is the end
  // of the range the sweep leaves from.
  const float start = range == 360.0f ? lo : (fill_clockwise_ ? lo + range : lo);
  const float sweep = a * range;

  // Follows a ray from the centre to the nearest side of the unit square. From (0.5, 0.5) at 45
  // degrees both sides give t = 0.707, which is the corner (1, 1). The 1e-6 thresholds matter when
  // the centre lies on a side: rounding can give a ray along that side a tiny outward component,
  // which would make t zero and collapse the point onto the centre.
  auto boundary = [&](float deg) {
    const float rad = deg * k_deg2rad;
    const float dx = std::cos(rad), dy = std::sin(rad);
    float t = 1e30f;
    if (dx > 1e-6f) t = std::min(t, (1.0f - c.x) / dx);
    if (dx < -1e-6f) t = std::min(t, (0.0f - c.x) / dx);
    if (dy > 1e-6f) t = std::min(t, (1.0f - c.y) / dy);
    if (dy < -1e-6f) t = std::min(t, (0.0f - c.y) / dy);
    if (t > 1e29f) t = 0.0f;
    vec2 p{c.x + dx * t, c.y + dy * t};
    p.x = std::clamp(p.x, 0.0f, 1.0f);
    p.y = std::clamp(p.y, 0.0f, 1.0f);
    return p;
  };

  // An outline point of the wedge; rel is its angle from the start, measured in the direction of
  // the sweep.
  struct pt {
    float rel;
    vec2 n;
  };
  std::vector<pt> pts;
  pts.push_back({0.0f, boundary(start)});
  static const vec2 square[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  for (const vec2& q : square) {
    const vec2 d = q - c;
    // When the centre is itself a corner, that corner has no direction and is left out.
    if (d.sqr_length() < 1e-12f) continue;
    const float ang = std::atan2(d.y, d.x) * k_rad2deg;
    float rel = std::fmod(dir * (ang - start), 360.0f);
    if (rel < 0.0f) rel += 360.0f;
    // Keeps the corners strictly inside the sweep; the ends are added separately, and the margin
    // avoids sliver triangles there. For a clockwise 360 fill from the bottom at amount 0.5, the
    // corners lie at 45, 135, 225 and 315, so the two left ones are kept.
    if (rel > 1e-4f && rel < sweep - 1e-4f) pts.push_back({rel, q});
  }
  pts.push_back({sweep, boundary(start + dir * sweep)});
  // The corners come in table order, while the fan needs them by angle. The first and last points
  // are already in place and are excluded.
  std::sort(pts.begin() + 1, pts.end() - 1, [](const pt& x, const pt& y) { return x.rel < y.rel; });

  const int ic = vertex(c);
  int prev = vertex(pts[0].n);
  for (std::size_t i = 1; i < pts.size(); ++i) {
    const int cur = vertex(pts[i].n);
    // Keep every triangle counter-clockwise on screen-independent terms: the
    // draw pass does not cull, so the order only has to be consistent.
    m.add_triangle(ic, prev, cur);
    prev = cur;
  }
}

}  // namespace engine::ui
