/*
 * Feeds a draw list with sprites and with polylines turned into textured quads. The sprite side
 * copies its settings into one draw entry per call, while the line side rebuilds its mesh from the
 * points and the list's time on each draw. Animation is computed from that time and not
 * accumulated, so neither component keeps state from frame to frame.
 */
#include "engine/render/sprite_renderer.h"

#include <cmath>

namespace engine {

rect sprite_renderer::local_bounds() const {
  if (!spr) return {};
  const vec2 s = size ? *size : spr->world_size();
  return {-spr->pivot().x * s.x, -spr->pivot().y * s.y, s.x, s.y};
}

void sprite_renderer::draw(draw_list& list) {
  if (!spr || !spr->tex()) return;
  sprite_draw d;
  // The entry holds a raw pointer, so this component's shared_ptr must keep the sprite alive until
  // the list has been used.
  d.spr = spr.get();
  d.xform = transform().local_to_world();
  d.tint = tint;
  d.flip_x = flip_x;
  d.flip_y = flip_y;
  d.size = size;
  d.mode = draw_mode;
  d.blend = blend;
  d.mat = mat;
  d.uv_offset = uv_offset;
  d.tiling = tiling;
  if (mat.hologram) d.mat.hologram_phase = mat.hologram_phase + static_cast<float>(list.time) * hologram_speed;
  list.sprite(d);
}

// --- line_renderer -----------------------------------------------------------------

void line_renderer::build_mesh(double time, std::vector<vertex>& verts, std::vector<int>& indices) const {
  verts.clear();
  indices.clear();
  // The outputs are cleared before this test, so a line with nothing to show gives an empty mesh,
  // which draw() skips.
  if (points.size() < 2 || width <= 0.0f) return;
  // Total length, for colour and texture coordinates along the line.
  static thread_local std::vector<float> dist;
  dist.assign(points.size(), 0.0f);
  // Running distance from the start: segments of length 3 and 4 give {0, 3, 7}. Colours and u both
  // derive from it, so they stay continuous across joints.
  for (std::size_t i = 1; i < points.size(); ++i) dist[i] = dist[i - 1] + vec2::distance(points[i - 1], points[i]);
  const float total = dist.back();
  if (total <= 0.0f) return;
  const float half = width * 0.5f;
  const float offset = uv_offset + static_cast<float>(time) * scroll_speed;

  // Miter-free joints: each segment is its own quad, split where the texture
  // tiles wrap so every piece keeps its u inside [0, 1] (SDL clamps).
  auto color_at = [&](float d) { return color::lerp(start_color, end_color, d / total); };
  auto add_piece = [&](vec2 a, vec2 b, vec2 n, float da, float db, float ua, float ub) {
    const int base = static_cast<int>(verts.size());
    verts.push_back({a + n * half, {ua, 0.0f}, color_at(da)});
    verts.push_back({b + n * half, {ub, 0.0f}, color_at(db)});
    verts.push_back({b - n * half, {ub, 1.0f}, color_at(db)});
    verts.push_back({a - n * half, {ua, 1.0f}, color_at(da)});
    for (int k : {0, 1, 2, 0, 2, 3}) indices.push_back(base + k);
  };
  for (std::size_t i = 1; i < points.size(); ++i) {
    const vec2 a = points[i - 1], b = points[i];
    const float len = dist[i] - dist[i - 1];
    // Repeated points give a zero-length segment, which has no direction and would divide by zero
    // below.
    if (len <= 0.0f) continue;
    const vec2 dir = (b - a) / len;
    const vec2 n{-dir.y, dir.x};
    if (!tex || tile_length <= 0.0f) {
      // Stretched once over the whole line (scrolling wraps it around).
      float ua = dist[i - 1] / total + offset, ub = dist[i] / total + offset;
      const float shift = std::floor(ua);
      ua -= shift;
      ub -= shift;
      if (ub <= 1.0f || !tex) {
        add_piece(a, b, n, dist[i - 1], dist[i], ua, ub);
      } else {
        // A segment is no longer than the line, so it crosses at most one wrap. With ua 0.75 and
        // ub 1.25, t is 0.5: the pieces run 0.75 to 1 and 0 to 0.25.
        const float t = (1.0f - ua) / (ub - ua);
        const vec2 m = vec2::lerp(a, b, t);
        const float dm = dist[i - 1] + len * t;
        add_piece(a, m, n, dist[i - 1], dm, ua, 1.0f);
        add_piece(m, b, n, dm, dist[i], 0.0f, ub - 1.0f);
      }
      continue;
    }
    // Tiled: u runs one per tile_length; cut at each whole u.
    float d0 = dist[i - 1];
    const float d_end = dist[i];
    int guard = 0;
    while (d0 < d_end && guard++ < 4096) {
      const float u0 = d0 / tile_length + offset;
      const float tile = std::floor(u0);
      // With tile_length 2 and offset 0.25, a piece starting at distance 0 has u 0.25 and is cut
      // at (1 - 0.25) * 2 = 1.5, where u reaches 1.
      const float d_cut = std::min(d_end, (tile + 1.0f - offset) * tile_length);
      // Rounding can put the cut at or before d0; taking the rest of the segment then keeps the
      // loop moving, and the min() below holds u at 1.
      float d1 = d_cut > d0 ? d_cut : d_end;
      const float u1 = d1 / tile_length + offset - tile;
      const vec2 pa = vec2::lerp(a, b, (d0 - dist[i - 1]) / len);
      const vec2 pb = vec2::lerp(a, b, (d1 - dist[i - 1]) / len);
      add_piece(pa, pb, n, d0, d1, u0 - tile, std::min(u1, 1.0f));
      d0 = d1;
    }
  }
}

void line_renderer::draw(draw_list& list) {
  // Scratch kept between calls (build_mesh clears it).
  static thread_local std::vector<vertex> verts;
  static thread_local std::vector<int> indices;
  build_mesh(list.time, verts, indices);
  if (verts.empty()) return;
  const mat2d xf = use_world_space ? mat2d{} : transform().local_to_world();
  list.mesh(tex.get(), verts, indices, blend, xf);
}

}  // namespace engine
