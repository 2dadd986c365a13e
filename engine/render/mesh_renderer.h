// A textured triangle mesh drawn in the world at its object's transform,
// sorted by the sorting layer and order of its drawable base. For ground
// decals, trails and other shapes that are not one sprite rectangle.
//
//   auto* m = obj->add_component<engine::mesh_renderer>();
//   m->tex = some_texture;
//   m->vertices = {{{0, 0}, {0, 1}}, {{1, 0}, {1, 1}}, {{1, 1}, {1, 0}}};
//   m->indices = {0, 1, 2};
//   m->set_sorting_layer("Background");
#pragma once

#include <memory>
#include <vector>

#include "engine/render/draw.h"
#include "engine/render/texture.h"

namespace engine {

class mesh_renderer : public drawable {
 public:
  std::shared_ptr<const texture> tex;  // null: solid vertex colours
  // Positions in the object's local space (world units); uv normalized over
  // the whole texture, (0,0) its top-left corner.
  std::vector<vertex> vertices;
  // Triangles, three indices each; empty: the vertices taken in threes.
  std::vector<int> indices;
  // Multiplies every vertex colour.
  color tint = color::white();
  blend_mode blend = blend_mode::normal;
  // Effects as on sprites (grey, intensity, strong tint, dissolve, hologram
  // by vertex rows; no outline).
  material mat;

  void set_alpha(float a) { tint.a = a; }
  // Replaces the mesh with one axis-aligned quad showing the whole texture
  // (lower-left corner `r.x, r.y`, y up).
  void set_quad(const rect& r);
  // The bounding rectangle of the vertices in local space (empty: none).
  rect local_bounds() const;

  void draw(draw_list& list) override;
};

}  // namespace engine
