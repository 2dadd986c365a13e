/*
 * Builds an element's mesh on demand and puts it in the draw list, runs timed tint fades and tests
 * pointer hits. Setters mark the mesh dirty; submit() asks current_mesh(), which calls
 * populate_mesh() when something relevant has changed. The tint is applied to a copy at draw time,
 * so a running fade needs no rebuild. Running fades sit in a file-wide list that step_fades()
 * advances and prunes.
 */
#include "engine/ui/graphic.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/canvas.h"
#include "engine/ui/layout_marks.h"

namespace engine::ui {

// --- mesh ---------------------------------------------------------------------

int mesh::add_vertex(vec2 p, vec2 uv, const engine::color& c) {
  vertices.push_back({p, uv, c});
  return static_cast<int>(vertices.size()) - 1;
}

void mesh::add_triangle(int a, int b, int c) {
  indices.push_back(a);
  indices.push_back(b);
  indices.push_back(c);
}

void mesh::add_quad(vec2 p0, vec2 p1, vec2 uv_tl, vec2 uv_br, const engine::color& c) {
  const int i0 = add_vertex({p0.x, p0.y}, {uv_tl.x, uv_br.y}, c);  // lower-left
  const int i1 = add_vertex({p0.x, p1.y}, {uv_tl.x, uv_tl.y}, c);  // upper-left
  const int i2 = add_vertex({p1.x, p1.y}, {uv_br.x, uv_tl.y}, c);  // upper-right
  const int i3 = add_vertex({p1.x, p0.y}, {uv_br.x, uv_br.y}, c);  // lower-right
  add_triangle(i0, i1, i2);
  add_triangle(i2, i3, i0);
}

float mesh::area() const {
  double a = 0.0;
  // Testing i + 2 skips an incomplete last triple and is sound for an empty list, where size() - 2
  // would wrap around.
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    const vec2 p = vertices[indices[i]].pos, q = vertices[indices[i + 1]].pos,
               r = vertices[indices[i + 2]].pos;
    // Half the absolute cross product, so winding does not matter: (0,0), (0,2), (3,2) gives |0*2
    // - 3*2| * 0.5 = 3.
    a += std::fabs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) * 0.5;
  }
  return static_cast<float>(a);
}

// --- graphic ------------------------------------------------------------------

namespace {
std::vector<ref<graphic>> g_fading;
}

void graphic::awake() {
  ensure_rect_transform(owner());
  mesh_dirty_ = true;
}

void graphic::on_enable() {
  mesh_dirty_ = true;
  preferred_size_changed();
}

void graphic::on_disable() { preferred_size_changed(); }
void graphic::on_destroy_pending() { preferred_size_changed(); }
void graphic::preferred_size_changed() { layout_marks::inputs_changed(owner()); }

void graphic::set_color(const engine::color& c) {
  if (c == color_) return;
  color_ = c;
  mesh_dirty_ = true;
}

rect_transform* graphic::rect_tf() const { return rect_of(&owner()); }
canvas* graphic::owning_canvas() const { return canvas::of(owner()); }

void graphic::cross_fade_color(const engine::color& target, float duration, bool ignore_time_scale, bool use_alpha) {
  engine::color to = target;
  if (!use_alpha) to.a = tint_.a;
  // Applying the tint at once also keeps a zero duration away from the division in step_fades().
  if (duration <= 0.0f) {
    tint_ = to;
    fading_ = false;
    return;
  }
  // A fade started during another one leaves from the tint reached so far, so the colour does not
  // jump.
  fade_from_ = tint_;
  fade_to_ = to;
  fade_time_ = 0.0f;
  fade_duration_ = duration;
  fade_unscaled_ = ignore_time_scale;
  if (!fading_) g_fading.emplace_back(this);
  fading_ = true;
}

void graphic::cross_fade_alpha(float a, float duration, bool ignore_time_scale) {
  cross_fade_color(tint_.with_alpha(a), duration, ignore_time_scale, true);
}

void graphic::step_fades(float unscaled_dt, float scaled_dt) {
  // The index advances only past entries that stay. A finished or destroyed one is overwritten by
  // the last entry, and the same slot is then looked at again.
  for (std::size_t i = 0; i < g_fading.size();) {
    graphic* g = g_fading[i].get();
    if (g && g->fading_) {
      g->fade_time_ += g->fade_unscaled_ ? unscaled_dt : scaled_dt;
      const float t = clamp01(g->fade_time_ / g->fade_duration_);
      g->tint_ = engine::color::lerp(g->fade_from_, g->fade_to_, t);
      if (t >= 1.0f) g->fading_ = false;
    }
    if (!g || !g->fading_) {
      g_fading[i] = g_fading.back();
      g_fading.pop_back();
    } else {
      ++i;
    }
  }
}

const mesh& graphic::current_mesh() {
  const rect_transform* rt = rect_tf();
  const rect r = rt ? rt->local_rect() : rect{};
  const float sig = mesh_signature();
  // The rectangle and signature are compared here because nothing marks the mesh dirty when they
  // change.
  if (mesh_dirty_ || !(r == mesh_rect_) || sig != mesh_signature_) {
    mesh_.clear();
    populate_mesh(mesh_);
    mesh_rect_ = r;
    mesh_signature_ = sig;
    mesh_dirty_ = false;
  }
  return mesh_;
}

void graphic::submit(graphic_draw& ctx) {
  const mesh& m = current_mesh();
  if (m.vertices.empty()) return;
  // The multiplier goes onto a copy; applied to the cached mesh it would compound from one draw to
  // the next.
  ctx.scratch.assign(m.vertices.begin(), m.vertices.end());
  for (auto& v : ctx.scratch) v.col = v.col * ctx.multiplier;
  ctx.dl.mesh(main_texture(), ctx.scratch, m.indices, blend_mode::normal, ctx.xform);
}

void graphic::populate_mesh(mesh& m) {
  const rect_transform* rt = rect_tf();
  if (!rt) return;
  const rect r = rt->local_rect();
  m.add_quad(r.min(), r.max(), {0.0f, 0.0f}, {1.0f, 1.0f}, color_);
}

bool graphic::hit(vec2 screen_point) const {
  const rect_transform* rt = rect_tf();
  if (!rt) return false;
  const canvas* cv = canvas::of(owner());
  const vec2 world = cv ? cv->screen_to_world(screen_point) : screen_point;
  const mat2d& m = owner().transform().local_to_world();
  // A zero determinant, as from a scale of 0 on one axis, has no inverse; such an element cannot
  // be hit.
  if (m.a * m.d - m.b * m.c == 0.0f) return false;
  const vec2 local = m.inverse().apply(world);
  rect r = rt->local_rect();
  // For a rectangle from 0 to 100, left padding 10 and right padding -5 accept x from 10 to 105.
  const float x0 = r.x + raycast_padding_left, x1 = r.x_max() - raycast_padding_right;
  const float y0 = r.y + raycast_padding_bottom, y1 = r.y_max() - raycast_padding_top;
  return local.x >= x0 && local.x <= x1 && local.y >= y0 && local.y <= y1;
}

}  // namespace engine::ui
