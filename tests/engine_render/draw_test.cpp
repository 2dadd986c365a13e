// Drawing through cameras: blending, sprite placement, sorting, culling,
// render textures, nine-slice geometry and the shaderless materials.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

#include "tests/engine_render/fixture.h"

using namespace rtest;

TEST(Draw, HalfTransparentQuadsBlendOverTheBackground) {
  scene s;
  auto tex = solid(8, 8, argb(128, 0, 0, 255));
  s.add_sprite(tex, {-10, 0});
  auto* d = s.rt->create_object("rect")->add_component<lambda_drawable>();
  d->fn = [](draw_list& dl, lambda_drawable&) { dl.fill_rect({4, -4, 8, 8}, {}, {1, 0, 0, 0.5f}); };
  s.frame();
  auto px = s.shot();
  const std::uint32_t red = s.at(px, 32 + 8, 24);
  EXPECT_NEAR(ch_r(red), 128, 1);
  EXPECT_EQ(ch_g(red), 0);
  EXPECT_EQ(ch_b(red), 0);
  const std::uint32_t blue = s.at(px, 32 - 10, 24);
  EXPECT_NEAR(ch_b(blue), 128, 1);
  EXPECT_EQ(ch_r(blue), 0);
  // Outside both: the camera's background.
  EXPECT_EQ(s.at(px, 2, 2) & 0xFFFFFFu, 0u);
}

// The texel that lands on a pixel, for the 4x2 sprite drawn at the origin.
struct placement_case {
  const char* name;
  vec2 pivot;
  bool flip_x, flip_y;
  float rotation;
  // (pixel x, pixel y) -> expected texel (tx, ty); pixel coordinates top-left origin.
  std::vector<std::array<int, 4>> probes;
};

TEST(Draw, SpritePivotFlipAndRotationPlaceTexels) {
  // Screen 64x48: world (0,0) is the corner between pixels 31/32 and 23/24.
  const std::vector<placement_case> cases = {
      {"pivot centre", {0.5f, 0.5f}, false, false, 0.0f, {{30, 23, 0, 0}, {33, 23, 3, 0}, {30, 24, 0, 1}, {33, 24, 3, 1}}},
      {"pivot lower-left", {0.0f, 0.0f}, false, false, 0.0f, {{32, 22, 0, 0}, {35, 23, 3, 1}}},
      {"pivot upper-right", {1.0f, 1.0f}, false, false, 0.0f, {{28, 24, 0, 0}, {31, 25, 3, 1}}},
      {"flip x", {0.5f, 0.5f}, true, false, 0.0f, {{30, 23, 3, 0}, {33, 24, 0, 1}}},
      {"flip y", {0.5f, 0.5f}, false, true, 0.0f, {{30, 23, 0, 1}, {33, 24, 3, 0}}},
      // 90 degrees counter-clockwise: the top row ends up on the left, the
      // right column on top.
      {"rotate 90", {0.5f, 0.5f}, false, false, 90.0f, {{31, 22, 3, 0}, {31, 25, 0, 0}, {32, 22, 3, 1}, {32, 25, 0, 1}}},
  };
  auto tex = four_by_two();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    scene s;
    auto* sr = s.add_sprite(tex, {0, 0}, c.pivot);
    sr->flip_x = c.flip_x;
    sr->flip_y = c.flip_y;
    sr->transform().set_rotation(c.rotation);
    s.frame();
    auto px = s.shot();
    for (const auto& p : c.probes) {
      EXPECT_EQ(s.at(px, p[0], p[1]), tex->pixel(p[2], p[3])) << "pixel " << p[0] << "," << p[1];
    }
  }
}

TEST(Draw, SortingLayersThenOrderThenDepth) {
  sorting_layers::set({"Back", "Default", "Front"});
  struct entry {
    const char* layer;
    int order;
    float z;
    std::uint32_t colour;
  };
  // Every case lists sprites in creation order; the last one listed with
  // `wins` must be on top.
  struct sort_case {
    const char* name;
    std::vector<entry> sprites;
    std::uint32_t top;
  };
  const std::uint32_t R = argb(255, 255, 0, 0), G = argb(255, 0, 255, 0), B = argb(255, 0, 0, 255);
  const std::vector<sort_case> cases = {
      {"layer beats order and creation", {{"Front", -5, 0, R}, {"Back", 50, 0, G}}, R},
      {"order within a layer", {{"Default", 3, 0, R}, {"Default", 1, 0, G}}, R},
      {"larger z is further back", {{"Default", 0, -1, R}, {"Default", 0, 2, G}}, R},
      {"ties keep creation order", {{"Default", 0, 0, R}, {"Default", 0, 0, G}, {"Default", 0, 0, B}}, B},
      {"unknown layer sorts as Default", {{"Nope", 1, 0, R}, {"Back", 9, 0, G}}, R},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    scene s;
    for (const entry& e : c.sprites) {
      auto* sr = s.add_sprite(solid(4, 4, e.colour), {0, 0});
      sr->set_sorting_layer(e.layer);
      sr->set_order_in_layer(e.order);
      sr->transform().set_position({0, 0, e.z});
    }
    s.frame();
    EXPECT_EQ(s.at(s.shot(), 32, 24), c.top);
  }
  sorting_layers::set({"Default"});
}

TEST(Draw, CamerasDrawOnlyTheLayersInTheirMask) {
  scene s;
  s.cam->culling_mask = ~(1u << 8);
  s.cam->viewport = {0.0f, 0.0f, 0.5f, 1.0f};  // left half
  // The left-half viewport puts the world origin at pixel (16, 24).
  auto* hidden = s.add_sprite(solid(4, 4, argb(255, 255, 0, 0)), {0, 0});
  hidden->owner().set_layer(8);
  s.add_sprite(solid(4, 4, argb(255, 0, 255, 0)), {0, 10});  // layer 0

  // A second camera on the right half sees only layer 8.
  auto* o = s.rt->create_object("cam2");
  auto* c2 = o->add_component<camera>();
  c2->orthographic_size = 24;
  c2->viewport = {0.5f, 0.0f, 0.5f, 1.0f};
  c2->culling_mask = 1u << 8;
  c2->depth = 1;
  s.frame();
  auto px = s.shot();
  EXPECT_EQ(s.at(px, 16, 24) & 0xFFFFFFu, 0u) << "layer 8 drawn by a camera that masks it out";
  EXPECT_EQ(s.at(px, 16, 14), argb(255, 0, 255, 0));
  // Camera 2 shows the origin at the centre of the right half.
  EXPECT_EQ(s.at(px, 48, 24), argb(255, 255, 0, 0));
  EXPECT_EQ(s.at(px, 48, 14) & 0xFFFFFFu, 0u) << "layer 0 drawn by a camera that sees only layer 8";
  // An inactive object is not drawn at all.
  hidden->owner().set_active(false);
  s.frame();
  EXPECT_EQ(s.at(s.shot(), 48, 24) & 0xFFFFFFu, 0u);
}

TEST(Draw, CameraRendersIntoATextureAnotherSpriteShows) {
  scene s;
  s.cam->culling_mask = 1u;  // layer 0 only
  auto rt_tex = std::make_shared<render_texture>(16, 16);
  auto* o = s.rt->create_object("battle cam");
  auto* c = o->add_component<camera>();
  c->target_texture = rt_tex;
  c->culling_mask = 1u << 9;
  c->orthographic_size = 8;
  c->background = {0, 0, 1, 1};
  o->transform().set_position({100, 0, 0});
  auto* red = s.add_sprite(solid(8, 8, argb(255, 255, 0, 0)), {100, 0});
  red->owner().set_layer(9);

  // The screen shows the render texture on a sprite at the origin.
  game_object* view = s.rt->create_object("view");
  auto* sr = view->add_component<sprite_renderer>();
  sr->spr = std::make_shared<sprite>(rt_tex, irect{0, 0, 16, 16}, vec2{0.5f, 0.5f}, borders{}, 1.0f);
  s.frame();
  auto px = s.shot();
  EXPECT_EQ(s.at(px, 32, 24), argb(255, 255, 0, 0));  // red centre
  EXPECT_EQ(s.at(px, 26, 18), argb(255, 0, 0, 255));  // blue background of the texture
  EXPECT_EQ(s.at(px, 20, 24) & 0xFFFFFFu, 0u);        // outside the 16x16 view
  auto tex_px = rt_tex->read_pixels();
  ASSERT_EQ(tex_px.size(), 256u);
  EXPECT_EQ(tex_px[8 * 16 + 8], argb(255, 255, 0, 0));
  EXPECT_EQ(tex_px[0], argb(255, 0, 0, 255));

  // Drawing a list straight into a texture, y up, cleared to transparent.
  draw_list dl;
  mat2d y_up;
  y_up.d = -1;
  y_up.ty = 16;
  dl.begin(y_up, 16, 16, {0, 0, 16, 16});
  dl.fill_rect({0, 0, 4, 2}, {}, {0, 1, 0, 1});
  const color clear = color::clear();
  ASSERT_TRUE(s.ren->render_into(*rt_tex, dl, &clear));
  tex_px = rt_tex->read_pixels();
  EXPECT_EQ(tex_px[15 * 16 + 0], argb(255, 0, 255, 0));  // bottom-left texel
  EXPECT_EQ(tex_px[13 * 16 + 0], 0u);
}

TEST(Draw, NineSliceKeepsBordersAndShrinksThemWhenTooSmall) {
  auto tex = solid(30, 30, argb(255, 255, 255, 255));
  engine::sprite spr(tex, irect{0, 0, 30, 30}, {0.0f, 0.0f}, borders{4, 6, 5, 3}, 1.0f);
  struct slice_case {
    vec2 size;
    std::array<float, 4> xs;  // column edges
    std::array<float, 4> ys;  // row edges, bottom to top
  };
  const std::vector<slice_case> cases = {
      {{100, 50}, {0, 4, 94, 100}, {0, 3, 45, 50}},
      // Narrower than left + right (10): both shrink in proportion.
      {{5, 50}, {0, 2, 2, 5}, {0, 3, 45, 50}},
  };
  for (const auto& c : cases) {
    draw_list dl;
    mat2d identity_y;  // world = pixels but y flips: use identity and read y as-is
    dl.begin(identity_y, 1000, 1000, {-1000, -1000, 3000, 3000});
    sprite_draw d;
    d.spr = &spr;
    d.size = c.size;
    d.mode = sprite_draw_mode::sliced;
    dl.sprite(d);
    std::set<float> xs, ys;
    std::size_t cells = 0;
    for (const auto& it : dl.items()) {
      ++cells;
      for (std::uint32_t k = 0; k < it.vertex_count; ++k) {
        xs.insert(dl.vertices()[it.first_vertex + k].x);
        ys.insert(dl.vertices()[it.first_vertex + k].y);
      }
    }
    const std::size_t expect_cells = c.xs[1] == c.xs[2] ? 6 : 9;  // empty centre column skipped
    EXPECT_EQ(cells, expect_cells) << "size " << c.size.x;
    EXPECT_EQ(std::vector<float>(xs.begin(), xs.end()).front(), c.xs[0]);
    for (float x : c.xs) EXPECT_TRUE(xs.count(x)) << "column edge " << x;
    for (float y : c.ys) EXPECT_TRUE(ys.count(y)) << "row edge " << y;
    EXPECT_EQ(xs.size(), c.xs[1] == c.xs[2] ? 3u : 4u);
  }
}

TEST(Draw, GreyVariantIsLuminanceMadeOnce) {
  std::vector<std::uint32_t> px = {argb(255, 255, 0, 0), argb(128, 0, 255, 0), argb(0, 0, 0, 255),
                                   argb(255, 255, 255, 255)};
  texture t(2, 2, px);
  const texture& g = t.variant(texture_variant::grey);
  EXPECT_EQ(&g, &t.variant(texture_variant::grey)) << "variant rebuilt on second use";
  EXPECT_EQ(g.pixel(0, 0), argb(255, 77, 77, 77));
  EXPECT_EQ(g.pixel(1, 0), argb(128, 149, 149, 149));
  EXPECT_EQ(ch_a(g.pixel(0, 1)), 0);
  EXPECT_EQ(g.pixel(1, 1), argb(255, 255, 255, 255));
  // Changing the pixels drops derived variants.
  t.set_pixels(2, 2, std::vector<std::uint32_t>(4, argb(255, 0, 0, 255)));
  EXPECT_EQ(t.variant(texture_variant::grey).pixel(0, 0), argb(255, 29, 29, 29));

  // Drawn with the grey material, a red sprite comes out grey.
  scene s;
  auto* sr = s.add_sprite(solid(4, 4, argb(255, 255, 0, 0)), {0, 0});
  sr->mat.grey = true;
  s.frame();
  EXPECT_EQ(s.at(s.shot(), 32, 24), argb(255, 77, 77, 77));
}

TEST(Draw, MaterialsWithoutShaders) {
  const std::uint32_t base = argb(255, 100, 60, 20);
  struct mat_case {
    const char* name;
    material m;
    // Pixel at the sprite's centre and one just outside its edge.
    std::uint32_t centre;
    std::uint32_t outside;
    int tolerance;
  };
  material intensity_up;
  intensity_up.intensity = 1.5f;
  material intensity_down;
  intensity_down.intensity = 0.5f;
  material tint_full;
  tint_full.strong_tint = {0.0f, 1.0f, 1.0f, 1.0f};
  material tint_half;
  tint_half.strong_tint = {1.0f, 1.0f, 1.0f, 0.5f};
  material gone;
  gone.dissolve = 1.0f;
  material outline;
  outline.outline_width = 2.0f;
  outline.outline_color = {1, 1, 0, 1};
  const std::vector<mat_case> cases = {
      {"intensity above one adds", intensity_up, argb(255, 150, 90, 30), 0xFF000000u, 1},
      {"intensity below one darkens", intensity_down, argb(255, 50, 30, 10), 0xFF000000u, 1},
      {"full strong tint is the tint colour", tint_full, argb(255, 0, 255, 255), 0xFF000000u, 1},
      {"half strong tint lerps", tint_half, argb(255, 178, 158, 138), 0xFF000000u, 2},
      {"dissolve 1 hides everything", gone, 0xFF000000u, 0xFF000000u, 0},
      {"outline surrounds the sprite", outline, base, argb(255, 255, 255, 0), 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    scene s;
    auto* sr = s.add_sprite(solid(8, 8, base), {0, 0});
    sr->mat = c.m;
    s.frame();
    auto px = s.shot();
    const std::uint32_t got = s.at(px, 32, 24);
    for (int sh : {0, 8, 16, 24})
      EXPECT_NEAR(static_cast<int>(got >> sh & 255u), static_cast<int>(c.centre >> sh & 255u), c.tolerance)
          << std::hex << got;
    EXPECT_EQ(s.at(px, 32 + 4, 24), c.outside);  // the first column past the right edge
  }
}

TEST(Draw, DissolveStepsRemoveMoreTexelsAndAreCached) {
  texture t(32, 32, argb(255, 255, 255, 255));
  int prev = 0;
  for (int step = 1; step <= 16; ++step) {
    const texture& v = t.dissolve_variant(step, 16);
    EXPECT_EQ(&v, &t.dissolve_variant(step, 16));
    int cleared = 0;
    for (std::uint32_t p : v.pixels()) cleared += ch_a(p) == 0;
    EXPECT_GE(cleared, prev) << "step " << step;
    prev = cleared;
  }
  EXPECT_EQ(prev, 32 * 32);
  EXPECT_GT(std::count_if(t.dissolve_variant(8, 16).pixels().begin(), t.dissolve_variant(8, 16).pixels().end(),
                          [](std::uint32_t p) { return ch_a(p) == 0; }),
            32 * 32 / 8);
}

TEST(Draw, ClipRectanglesSurviveSortingAndNest) {
  scene s;
  auto* d = s.rt->create_object("clip")->add_component<lambda_drawable>();
  d->fn = [](draw_list& dl, lambda_drawable&) {
    dl.push_clip({-8, -8, 16, 16});
    dl.push_clip({0, -20, 40, 40});  // intersects to x 0..8
    sort_key k = dl.sort();
    k.order = 5;  // sorted after the unclipped rect below
    dl.set_sort(k);
    dl.fill_rect({-20, -20, 40, 40}, {}, {1, 0, 0, 1});
    dl.pop_clip();
    dl.pop_clip();
    k.order = 0;
    dl.set_sort(k);
    dl.fill_rect({-30, 10, 4, 4}, {}, {0, 1, 0, 1});
  };
  s.frame();
  auto px = s.shot();
  EXPECT_EQ(s.at(px, 32 + 4, 24), argb(255, 255, 0, 0));
  EXPECT_EQ(s.at(px, 32 - 4, 24) & 0xFFFFFFu, 0u);
  EXPECT_EQ(s.at(px, 32 + 10, 24) & 0xFFFFFFu, 0u);
  EXPECT_EQ(s.at(px, 32 - 28, 24 - 12), argb(255, 0, 255, 0));
}

TEST(Draw, OverlayDrawsInScreenPointsAfterCameras) {
  scene s;
  s.add_sprite(solid(64, 48, argb(255, 0, 0, 255)), {0, 0});
  auto* d = s.rt->create_object("overlay")->add_component<lambda_drawable>();
  d->where = draw_space::screen_overlay;
  d->fn = [](draw_list& dl, lambda_drawable&) { dl.fill_rect({0, 0, 10, 5}, {}, {1, 0, 0, 1}); };
  s.frame();
  auto px = s.shot();
  EXPECT_EQ(s.at(px, 0, 47), argb(255, 255, 0, 0));  // lower-left corner of the screen
  EXPECT_EQ(s.at(px, 9, 43), argb(255, 255, 0, 0));
  EXPECT_EQ(s.at(px, 10, 47), argb(255, 0, 0, 255));
  EXPECT_EQ(s.at(px, 0, 42), argb(255, 0, 0, 255));
}

TEST(Draw, MeshesDrawTexturedTriangles) {
  scene s;
  auto tex = solid(2, 2, argb(255, 255, 255, 255));
  auto* d = s.rt->create_object("mesh")->add_component<lambda_drawable>();
  d->fn = [tex](draw_list& dl, lambda_drawable&) {
    const vertex v[4] = {{{-10, -10}, {0, 1}, {0, 1, 0, 1}},
                         {{10, -10}, {1, 1}, {0, 1, 0, 1}},
                         {{10, 10}, {1, 0}, {0, 1, 0, 1}},
                         {{-10, 10}, {0, 0}, {0, 1, 0, 1}}};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    dl.mesh(tex.get(), v, idx);
    const int bad[3] = {0, 1, 7};  // out of range: skipped, not read
    dl.mesh(tex.get(), v, bad);
  };
  s.frame();
  EXPECT_EQ(s.at(s.shot(), 32, 24), argb(255, 0, 255, 0));
  EXPECT_EQ(s.ren->stats().items, 1);
}

TEST(Draw, TexturesSurviveALayoutSwitch) {
  scene s(64, 48);
  s.add_sprite(solid(4, 4, argb(255, 0, 255, 0)), {0, 0});
  s.frame();
  const unsigned first = s.ren->serial();
  s.ren->set_layout(window_layout::portrait);
  EXPECT_EQ(s.ren->width(), 720);
  EXPECT_EQ(s.ren->height(), 1280);
  EXPECT_EQ(s.ren->layout(), window_layout::portrait);
  EXPECT_NE(s.ren->serial(), first);
  s.frame();
  auto px = s.shot();
  // The camera keeps its size in world units: the origin is at the centre.
  EXPECT_EQ(px[static_cast<std::size_t>(640) * 720 + 360], argb(255, 0, 255, 0));
}

TEST(Draw, MeshRectanglesDrawLikeSprites) {
  // A textured rectangle given as a mesh (as the interface and the skeletal
  // runtime submit them) must land on the same pixels as the sprite path,
  // rotated or not; a mesh that is no rectangle still draws its triangles.
  auto tex = four_by_two();
  tex->set_linear_filter(false);
  for (float rotation : {0.0f, 90.0f, 30.0f}) {
    SCOPED_TRACE(rotation);
    scene a;
    a.add_sprite(tex, {0, 0})->transform().set_rotation(rotation);
    a.frame();
    scene b;
    auto* d = b.rt->create_object("mesh")->add_component<lambda_drawable>();
    d->fn = [tex, rotation](draw_list& dl, lambda_drawable&) {
      const vertex v[4] = {{{-2, 1}, {0, 0}}, {{2, 1}, {1, 0}}, {{2, -1}, {1, 1}}, {{-2, -1}, {0, 1}}};
      const int idx[6] = {0, 1, 2, 2, 3, 0};
      dl.mesh(tex.get(), v, idx, blend_mode::normal, mat2d::trs({0, 0}, rotation, {1, 1}));
    };
    b.frame();
    EXPECT_EQ(a.shot(), b.shot());
  }
  scene c;
  auto* fan = c.rt->create_object("fan")->add_component<lambda_drawable>();
  fan->fn = [](draw_list& dl, lambda_drawable&) {
    const vertex v[4] = {{{0, 0}, {0, 0}, {1, 0, 0, 1}}, {{10, 0}, {0, 0}, {1, 0, 0, 1}},
                         {{0, 10}, {0, 0}, {1, 0, 0, 1}}, {{-10, -10}, {0, 0}, {1, 0, 0, 1}}};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    dl.mesh(nullptr, v, idx);
  };
  c.frame();
  auto px = c.shot();
  EXPECT_EQ(c.at(px, 32 + 2, 24 - 2), argb(255, 255, 0, 0));
  EXPECT_EQ(c.at(px, 32 - 3, 24 + 1), argb(255, 255, 0, 0));
  EXPECT_EQ(c.at(px, 32 + 6, 24 - 6) & 0xFFFFFFu, 0u);
}
