/*
 * Builds, measures and submits a textured triangle mesh. The draw step tints a copy of the
 * vertices, so the stored colours keep their values from frame to frame.
 */
#include "engine/render/mesh_renderer.h"

#include <algorithm>

namespace engine {

void mesh_renderer::set_quad(const rect& r) {
  // Positions run y up while v runs down the texture, so the two upper corners take v = 0.
  vertices = {{{r.x, r.y_max()}, {0.0f, 0.0f}},
              {{r.x_max(), r.y_max()}, {1.0f, 0.0f}},
              {{r.x_max(), r.y}, {1.0f, 1.0f}},
              {{r.x, r.y}, {0.0f, 1.0f}}};
  indices = {0, 1, 2, 0, 2, 3};
}

rect mesh_renderer::local_bounds() const {
  if (vertices.empty()) return {};
  float x0 = vertices[0].pos.x, x1 = x0, y0 = vertices[0].pos.y, y1 = y0;
  for (const vertex& v : vertices) {
    x0 = std::min(x0, v.pos.x);
    x1 = std::max(x1, v.pos.x);
    y0 = std::min(y0, v.pos.y);
    y1 = std::max(y1, v.pos.y);
  }
  // A single vertex gives a rectangle of zero size at its position.
  return {x0, y0, x1 - x0, y1 - y0};
}

void mesh_renderer::draw(draw_list& list) {
  if (vertices.empty() || tint.a <= 0.0f) return;
  std::vector<vertex> verts(vertices);
  for (vertex& v : verts) v.col = v.col * tint;
  list.mesh(tex.get(), verts, indices, blend, transform().local_to_world(), mat);
}

}  // namespace engine
