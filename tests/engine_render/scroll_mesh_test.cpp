// Texture scroll and repeat on sprites, and the world mesh renderer with
// sorting and material effects.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/render/mesh_renderer.h"
#include "tests/engine_render/fixture.h"

using namespace rtest;

// Each case draws one sprite and checks single pixels against the texels they should show, then
// checks into how many draw items the region was split.
TEST(ScrollTexture, OffsetAndTilingWrapTheRegion) {
  // The 4x2 sprite centred at the origin covers pixels x 30..33, y 23..24
  // (row 23 shows texel row 0). Probes: pixel x, y -> texel x, y.
  struct scroll_case {
    const char* name;
    vec2 offset, tiling;
    // Left empty, the sprite keeps its own 4x2 size.
    std::optional<vec2> size;
    // A region that wraps is cut at the texture's edge, and each part is one item: an offset of
    // 0.25 gives a part of 3 texels and a part of 1.
    int items;
    std::vector<std::array<int, 4>> probes;
  };
  // An offset is a fraction of the region: 0.25 * 4 = 1 texel, so pixel 30 shows texel 1 and pixel
  // 33 wraps to (3 + 1) % 4 = 0. With size 8 and tiling 2 the sprite covers pixels 28 to 35, four
  // for each repeat.
  const std::vector<scroll_case> cases = {
      {"a quarter along x", {0.25f, 0.0f}, {1, 1}, {}, 2, {{30, 23, 1, 0}, {32, 23, 3, 0}, {33, 23, 0, 0}, {33, 24, 0, 1}}},
      {"half up y: rows swap", {0.0f, 0.5f}, {1, 1}, {}, 2, {{30, 23, 0, 1}, {30, 24, 0, 0}}},
      {"whole offsets change nothing", {-2.0f, 1.0f}, {1, 1}, {}, 1, {{30, 23, 0, 0}, {33, 24, 3, 1}}},
      {"twice across a double width", {0.0f, 0.0f}, {2, 1}, vec2{8, 2}, 2, {{28, 23, 0, 0}, {31, 23, 3, 0}, {32, 23, 0, 0}, {35, 24, 3, 1}}},
  };
  auto tex = four_by_two();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new scene for each case, so that neither sprites nor item counts carry over.
    scene s;
    auto* sr = s.add_sprite(tex, {0, 0});
    sr->uv_offset = c.offset;
    sr->tiling = c.tiling;
    sr->size = c.size;
    s.drawn_frame();
    auto px = s.shot();
    for (const auto& p : c.probes)
      EXPECT_EQ(s.at(px, p[0], p[1]), tex->pixel(p[2], p[3])) << "pixel " << p[0] << "," << p[1];
    EXPECT_EQ(s.ren->stats().items, c.items);
  }
}

TEST(ScrollTexture, BadValuesStayBounded) {
  scene s;
  auto* sr = s.add_sprite(four_by_two(), {0, 0});
  sr->tiling = {1e9f, -3.0f};  // clamped to 64 repeats; a bad count draws once
  sr->uv_offset = {std::numeric_limits<float>::quiet_NaN(), 0.0f};
  s.drawn_frame();
  // 64 repeats, plus one for a region cut by an offset. The lower bound below makes sure that bad
  // input does not make the sprite vanish.
  EXPECT_LE(s.ren->stats().items, 65);
  EXPECT_GT(s.ren->stats().items, 0);
}

TEST(MeshRenderer, DrawsTrianglesInItsSortingLayer) {
  // The layer list is shared by the whole process, so the test puts back the plain list at its
  // end. Later names draw in front of earlier ones.
  sorting_layers::set({"Default", "Front"});
  scene s;
  auto blue = s.add_sprite(solid(8, 8, argb(255, 0, 0, 255)), {0, 0});
  blue->set_order_in_layer(50);
  auto* m = s.rt->create_object("decal")->add_component<mesh_renderer>();
  m->tex = solid(2, 2, argb(255, 255, 0, 0));
  m->set_quad({-2, -2, 4, 4});
  m->set_sorting_layer("Front");
  EXPECT_EQ(m->local_bounds(), (rect{-2, -2, 4, 4}));
  s.frame();
  auto px = s.shot();
  // The quad covers pixels 30 to 33 across and the sprite 28 to 35, so the centre tests which one
  // is in front, while pixel 29 belongs to the sprite alone.
  EXPECT_EQ(s.at(px, 32, 24), argb(255, 255, 0, 0));  // in front despite the sprite's order
  EXPECT_EQ(s.at(px, 29, 24), argb(255, 0, 0, 255));  // the sprite around it
  // Back in Default below the sprite's order: hidden behind it.
  m->set_sorting_layer("Default");
  s.frame();
  EXPECT_EQ(s.at(s.shot(), 32, 24), argb(255, 0, 0, 255));
  // A triangle list without indices, moved by the object's transform.
  m->set_sorting_layer("Front");
  // With no indices, each run of three vertices is a triangle. Stale quad indices would refer to a
  // fourth vertex that the new list lacks.
  m->indices.clear();
  m->vertices = {{{0, 0}, {0, 0}}, {{6, 0}, {1, 0}}, {{0, 6}, {0, 1}}};
  m->owner().transform().set_position({-10, -10, 0});
  s.frame();
  px = s.shot();
  // The corners are now at (-10, -10), (-4, -10) and (-10, -4). The middle of pixel (23, 32) is at
  // (-8.5, -8.5), or (1.5, 1.5) in the triangle's own space, which is inside because 1.5 + 1.5 <
  // 6.
  EXPECT_EQ(s.at(px, 32 - 9, 24 + 8), argb(255, 255, 0, 0));
  EXPECT_EQ(s.at(px, 32, 24), argb(255, 0, 0, 255));
  sorting_layers::set({"Default"});
}

TEST(MeshRenderer, MaterialEffectsThroughVariants) {
  const std::uint32_t base = argb(255, 100, 60, 20);
  struct mat_case {
    const char* name;
    material m;
    color tint;
    std::uint32_t centre;
    int tolerance;
  };
  material grey;
  grey.grey = true;
  material up;
  up.intensity = 1.5f;
  material down;
  down.intensity = 0.5f;
  material tinted;
  // The alpha is the strength of the tint; at 1 nothing of the texture's colour is left.
  tinted.strong_tint = {0.0f, 1.0f, 1.0f, 1.0f};
  material gone;
  gone.dissolve = 1.0f;
  material holo;
  holo.hologram = true;
  holo.hologram_color = {1, 1, 1, 1};
  holo.hologram_depth = 0.0f;  // tint only: white leaves the colour
  // 29.9 + 35.22 + 2.28 = 67.4, rounded to 67. The grey case allows 2 of difference for a renderer
  // that rounds its weights.
  const int lum = static_cast<int>(std::lround(0.299 * 100 + 0.587 * 60 + 0.114 * 20));
  // The expected colours follow from the base (100, 60, 20): times 1.5 is (150, 90, 30), times 0.5
  // is (50, 30, 10), and a green tint of 0.5 turns 60 into 30. A fully dissolved mesh leaves the
  // opaque black background.
  const std::vector<mat_case> cases = {
      {"plain", {}, color::white(), base, 0},
      {"grey is the luminance variant", grey, color::white(), argb(255, lum, lum, lum), 2},
      {"intensity above one adds", up, color::white(), argb(255, 150, 90, 30), 1},
      {"intensity below one darkens", down, color::white(), argb(255, 50, 30, 10), 1},
      {"full strong tint is the tint colour", tinted, color::white(), argb(255, 0, 255, 255), 1},
      {"dissolve 1 hides it", gone, color::white(), 0xFF000000u, 0},
      {"hologram tint", holo, color::white(), base, 1},
      {"tint multiplies", {}, {1, 0.5f, 1, 1}, argb(255, 100, 30, 20), 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    scene s;
    auto* m = s.rt->create_object("mesh")->add_component<mesh_renderer>();
    m->tex = solid(4, 4, base);
    m->set_quad({-4, -4, 8, 8});
    m->mat = c.m;
    m->tint = c.tint;
    s.frame();
    const std::uint32_t got = s.at(s.shot(), 32, 24);
    // Compares blue, green, red and alpha one by one, since a difference between the packed values
    // would say nothing about a tolerance per channel.
    for (int sh : {0, 8, 16, 24})
      EXPECT_NEAR(static_cast<int>(got >> sh & 255u), static_cast<int>(c.centre >> sh & 255u), c.tolerance)
          << std::hex << got;
  }
}
