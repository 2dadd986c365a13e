// The software rasterizer's own paths: which pixels a turned quad or a
// triangle covers, the texels they sample, tints and flashes applied while
// blending, big still pictures resampled once, and clears skipped under an
// opaque picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>

#include "engine/render/raster_spans.h"
#include "engine/render/screenshot.h"
#include "tests/engine_render/fixture.h"

using namespace rtest;

namespace {

// True when the pixel centre (px, py) lies inside the convex polygon.
bool centre_inside(const std::vector<std::array<double, 2>>& poly, double px, double py) {
  bool pos = false, neg = false;
  for (std::size_t i = 0; i < poly.size(); ++i) {
    const auto& a = poly[i];
    const auto& b = poly[(i + 1) % poly.size()];
    const double c = (b[0] - a[0]) * (py - a[1]) - (b[1] - a[1]) * (px - a[0]);
    pos = pos || c > 1e-9;
    neg = neg || c < -1e-9;
  }
  return !(pos && neg);
}

// A textured mesh drawn in world units (one unit is one pixel; the origin is
// the centre of the 64x48 screen, y up).
struct mesh_drawable {
  std::shared_ptr<texture> tex;
  std::vector<vertex> verts;
  std::vector<int> indices;
  material mat;
};

lambda_drawable* add_mesh(scene& s, std::shared_ptr<mesh_drawable> m) {
  m->tex->set_linear_filter(false);
  auto* d = s.rt->create_object("mesh")->add_component<lambda_drawable>();
  d->fn = [m](draw_list& dl, lambda_drawable&) {
    dl.mesh(m->tex.get(), m->verts, m->indices, blend_mode::normal, mat2d{}, m->mat);
  };
  return d;
}

// A w x h picture turned by `angle` and scaled by (sx, sy) about its
// centre, which lands on pixel (cx, cy): the map from pixels to its texels,
// and its corners `grow` texels out, in pixels.
struct placed_picture {
  raster::affine m;
  double xs[4], ys[4];
};
placed_picture place_picture(int w, int h, double angle, double sx, double sy, double cx, double cy, double grow) {
  const double c = std::cos(angle), s = std::sin(angle);
  placed_picture p;
  p.m.a = c / sx;
  p.m.b = s / sx;
  p.m.d = -s / sy;
  p.m.e = c / sy;
  p.m.c = w / 2.0 - (p.m.a * cx + p.m.b * cy);
  p.m.f = h / 2.0 - (p.m.d * cx + p.m.e * cy);
  const double us[4] = {-grow, w + grow, w + grow, -grow}, vs[4] = {-grow, -grow, h + grow, h + grow};
  for (int k = 0; k < 4; ++k) {
    const double lx = (us[k] - w / 2.0) * sx, ly = (vs[k] - h / 2.0) * sy;
    p.xs[k] = cx + c * lx - s * ly;
    p.ys[k] = cy + s * lx + c * ly;
  }
  return p;
}

}  // namespace

TEST(Raster, TurnedQuadsCoverThePixelsWhoseCentresTheyHold) {
  for (float angle : {30.0f, 45.0f, 100.0f, -17.5f}) {
    SCOPED_TRACE(angle);
    scene s;
    auto* sr = s.add_sprite(solid(20, 10, argb(255, 255, 0, 0)), {0.3f, -0.2f});
    sr->transform().set_rotation(angle);
    s.frame();
    const auto px = s.shot();
    // The sprite's corners in screen pixels (y down from the top-left).
    const double a = angle * 3.14159265358979323846 / 180.0, c = std::cos(a), sn = std::sin(a);
    std::vector<std::array<double, 2>> poly;
    for (auto [x, y] : {std::pair{-10.0, -5.0}, {10.0, -5.0}, {10.0, 5.0}, {-10.0, 5.0}}) {
      const double wx = 0.3 + x * c - y * sn, wy = -0.2 + x * sn + y * c;
      poly.push_back({32.0 + wx, 24.0 - wy});
    }
    int wrong = 0;
    for (int y = 0; y < 48; ++y)
      for (int x = 0; x < 64; ++x) {
        const bool inside = centre_inside(poly, x + 0.5, y + 0.5);
        const bool red = s.at(px, x, y) == argb(255, 255, 0, 0);
        const bool black = (s.at(px, x, y) & 0xFFFFFFu) == 0;
        if (inside ? !red : !black) ++wrong;
      }
    EXPECT_EQ(wrong, 0);
  }
}

TEST(Raster, TrianglesSharingEdgesCoverEachPixelOnceWithTheRightTexels) {
  // A 16x8 square as a fan of four triangles around its centre (no pair of
  // them makes a rectangle, so they stay triangles), textured with the 4x2
  // texture at four pixels per texel. Both diagonals run through pixel
  // centres: each pixel must still be drawn exactly once.
  for (std::uint8_t alpha : {std::uint8_t{255}, std::uint8_t{128}}) {
    SCOPED_TRACE(static_cast<int>(alpha));
    scene s;
    auto m = std::make_shared<mesh_drawable>();
    m->tex = four_by_two();
    if (alpha != 255) {
      std::vector<std::uint32_t> p = m->tex->pixels();
      for (auto& t : p) t = (t & 0xFFFFFFu) | std::uint32_t{alpha} << 24;
      m->tex->set_pixels(4, 2, std::move(p));
    }
    // Corners TL, TR, BR, BL and the centre; uv over the whole texture.
    m->verts = {{{-8, 4}, {0, 0}}, {{8, 4}, {1, 0}}, {{8, -4}, {1, 1}}, {{-8, -4}, {0, 1}}, {{0, 0}, {0.5f, 0.5f}}};
    m->indices = {0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0, 4};
    add_mesh(s, m);
    s.drawn_frame();
    const auto px = s.shot();
    for (int y = 0; y < 48; ++y)
      for (int x = 0; x < 64; ++x) {
        const std::uint32_t got = s.at(px, x, y);
        const bool inside = x >= 24 && x < 40 && y >= 20 && y < 28;
        if (!inside) {
          EXPECT_EQ(got & 0xFFFFFFu, 0u) << x << "," << y;
          continue;
        }
        const std::uint32_t t = m->tex->pixel((x - 24) / 4, (y - 20) / 4);
        for (int sh : {0, 8, 16}) {
          const int want = static_cast<int>((t >> sh & 255u) * alpha / 255u);
          EXPECT_NEAR(static_cast<int>(got >> sh & 255u), want, 1) << x << "," << y;
        }
      }
  }
}

TEST(Raster, TintsAndFlashesApplyWhileBlendingAndAFlashLightsOverlapsOnce) {
  // Two overlapping opaque white squares in one mesh, flashing half red: the
  // overlap is no brighter than either square alone.
  scene s;
  auto m = std::make_shared<mesh_drawable>();
  m->tex = solid(4, 4, argb(255, 255, 255, 255));
  m->verts = {{{-10, -4}, {0, 1}}, {{-10, 4}, {0, 0}}, {{2, 4}, {1, 0}},  {{2, -4}, {1, 1}},
              {{-2, -4}, {0, 1}},  {{-2, 4}, {0, 0}},  {{10, 4}, {1, 0}}, {{10, -4}, {1, 1}}};
  for (auto& v : m->verts) v.col = {0.5f, 1.0f, 1.0f, 1.0f};
  m->indices = {0, 1, 2, 2, 3, 0, 4, 5, 6, 6, 7, 4};
  m->mat.strong_tint = {1.0f, 0.0f, 0.0f, 0.5f};
  add_mesh(s, m);
  s.drawn_frame();
  const auto px = s.shot();
  // colour = texel * vertex colour * (1 - 0.5) + red * 0.5
  const std::uint32_t want = argb(255, 64 + 128, 128, 128);
  for (int x : {32 - 8, 32, 32 + 8}) {
    const std::uint32_t got = s.at(px, x, 24);
    for (int sh : {0, 8, 16, 24})
      EXPECT_NEAR(static_cast<int>(got >> sh & 255u), static_cast<int>(want >> sh & 255u), 1)
          << std::hex << got << " at x " << std::dec << x;
  }
}

TEST(Raster, AFadingTintMakesNoCopies) {
  // Tints change every frame (a fading flash); no copy per tint is made, so
  // the caches hold the texture once however many tints were drawn.
  scene s;
  auto* sr = s.add_sprite(solid(16, 16, argb(255, 200, 200, 200)), {0, 0});
  sr->transform().set_rotation(20.0f);
  std::size_t first = 0;
  for (int i = 0; i < 60; ++i) {
    sr->tint = {1.0f, 1.0f - i / 60.0f, 1.0f - i / 120.0f, 1.0f};
    s.drawn_frame();
    if (i == 0) first = s.ren->stats().cache_bytes;
  }
  EXPECT_GT(first, 0u);
  EXPECT_EQ(s.ren->stats().cache_bytes, first);
  const std::uint32_t got = s.at(s.shot(), 32, 24);
  EXPECT_NEAR(ch_g(got), 200 * 1 / 60, 2);
  EXPECT_NEAR(ch_b(got), 200 * 61 / 120, 2);
}

TEST(Raster, ABigStillPictureIsResampledOnceAndFollowsItsTexture) {
  // 100x75 texels stretched to 320x240 pixels: from the second frame on the
  // picture comes from one resampled copy (coloured by its tint, when it has
  // one), with the same pixels. (Every frame is drawn whole here: a frame
  // where nothing changed would draw nothing.)
  struct picture_case {
    const char* name;
    color tint;
    bool translucent;  // texels of every alpha, over a coloured clear
    bool linear;
  };
  const picture_case cases[] = {
      {"plain opaque, filtered", {1, 1, 1, 1}, false, true},
      {"tinted, filtered", {0.8f, 0.5f, 0.3f, 1.0f}, false, true},
      {"tinted and faded, translucent texels, filtered", {0.9f, 0.6f, 1.0f, 0.7f}, true, true},
      {"tinted and faded, translucent texels, nearest", {0.4f, 1.0f, 0.7f, 0.55f}, true, false},
  };
  for (const picture_case& c : cases) {
    SCOPED_TRACE(c.name);
    scene s(320, 240);
    s.ren->set_damage_tracking(false);
    if (c.translucent) s.cam->background = color{0.2f, 0.4f, 0.6f, 1.0f};
    std::vector<std::uint32_t> texels(100 * 75);
    for (int i = 0; i < 100 * 75; ++i)
      texels[i] = argb(c.translucent ? (i * 13) % 256 : 255, i % 100 * 2, i / 100 * 3, (i * 7) % 256);
    auto tex = std::make_shared<texture>(100, 75, texels);
    tex->set_linear_filter(c.linear);
    game_object* o = s.rt->create_object("bg");
    auto* sr = o->add_component<sprite_renderer>();
    sr->spr = std::make_shared<sprite>(tex, irect{0, 0, 100, 75}, vec2{0.5f, 0.5f}, borders{}, 1.0f);
    sr->tint = c.tint;
    o->transform().set_local_scale({3.2f, 3.2f, 1.0f});
    s.drawn_frame();
    const auto direct = s.shot();
    const std::size_t without_copy = s.ren->stats().cache_bytes;
    s.drawn_frame();
    s.drawn_frame();
    const std::size_t with_copy = s.ren->stats().cache_bytes;
    EXPECT_EQ(s.shot(), direct);
    EXPECT_GE(with_copy, without_copy + 320u * 240u * 4u);
    // New texels show at once.
    tex->set_pixels(100, 75, std::vector<std::uint32_t>(100 * 75, argb(255, 0, 90, 0)));
    s.drawn_frame();
    const std::uint32_t got = s.at(s.shot(), 160, 120);
    EXPECT_NEAR(ch_g(got), c.translucent ? 90 * c.tint.g * c.tint.a + 102 * (1 - c.tint.a) : 90 * c.tint.g, 2);
    // A picture that moves, or whose tint changes, every frame gets no copy.
    for (int i = 0; i < 4; ++i) {
      o->transform().set_position({static_cast<float>(i), 0.0f, 0.0f});
      s.drawn_frame();
    }
    EXPECT_LT(s.ren->stats().cache_bytes, 320u * 240u * 4u);
    if (c.tint.g < 1.0f) {
      for (int i = 0; i < 4; ++i) {
        sr->tint.g = c.tint.g * (1.0f - 0.1f * static_cast<float>(i));
        s.drawn_frame();
      }
      EXPECT_LT(s.ren->stats().cache_bytes, 320u * 240u * 4u);
    }
  }
}

TEST(Raster, AnOpaquePictureOverTheViewportSkipsTheClearButAHoleDoesNot) {
  for (bool hole : {false, true}) {
    SCOPED_TRACE(hole);
    scene s;
    s.cam->background = {0, 0, 1, 1};
    std::vector<std::uint32_t> px(64 * 48, argb(255, 0, 128, 0));
    if (hole) px[0] = 0;
    s.add_sprite(std::make_shared<texture>(64, 48, std::move(px)), {0, 0});
    s.drawn_frame();
    EXPECT_EQ(s.ren->stats().cleared_pixels, hole ? 64 * 48 : 0);
    const auto shot = s.shot();
    EXPECT_EQ(s.at(shot, 0, 0), hole ? argb(255, 0, 0, 255) : argb(255, 0, 128, 0));
    EXPECT_EQ(s.at(shot, 10, 10), argb(255, 0, 128, 0));
  }
}

namespace {

// A busy little scene: sprites that move, turn, change tint, order and
// texels, come and go, a triangle mesh, a clipped fill and an overlay, in
// the middle of a screen large enough that what changed is less than all.
struct busy_scene {
  scene s{320, 192};
  std::vector<sprite_renderer*> sprites;
  std::shared_ptr<texture> changing;
  lambda_drawable* overlay = nullptr;
  int frame = 0;

  explicit busy_scene(bool track) {
    s.ren->set_damage_tracking(track);
    s.ren->draw_every(1);
    s.cam->background = {0.1f, 0.2f, 0.3f, 1.0f};
    for (int i = 0; i < 6; ++i) {
      auto tex = four_by_two();
      auto* sr = s.add_sprite(tex, {static_cast<float>(i * 12 - 30), static_cast<float>(i % 3 * 10 - 10)});
      sr->transform().set_local_scale({3.0f, 3.0f, 1.0f});
      sprites.push_back(sr);
    }
    changing = solid(6, 6, argb(255, 200, 40, 40));
    s.add_sprite(changing, {30, 20});
    auto m = std::make_shared<mesh_drawable>();
    m->tex = solid(4, 4, argb(200, 250, 250, 100));
    m->verts = {{{-40, 30}, {0, 0}}, {{-20, 30}, {1, 0}}, {{-30, 15}, {0.5f, 1}}};
    add_mesh(s, m);
    overlay = s.rt->create_object("hud")->add_component<lambda_drawable>();
    overlay->where = draw_space::screen_overlay;
  }

  void step() {
    const int f = frame++;
    sprites[0]->transform().set_position({static_cast<float>(-30 + f), -10.0f, 0.0f});
    sprites[1]->transform().set_rotation(static_cast<float>(f * 7));
    sprites[2]->tint = {1.0f, 1.0f - f * 0.02f, 1.0f, 1.0f};
    sprites[3]->transform().set_position({6.0f, 0.0f, f % 10 < 5 ? 1.0f : -1.0f});  // in front of / behind 4
    sprites[4]->transform().set_position({8.0f, 2.0f, 0.0f});
    sprites[5]->owner().set_active(f % 7 < 4);
    if (f % 6 == 0) changing->set_pixels(6, 6, std::vector<std::uint32_t>(36, argb(255, 40, f * 5 % 256, 200)));
    overlay->fn = [f](draw_list& dl, lambda_drawable&) {
      dl.push_clip({2, 2, 30, 12});
      dl.fill_rect({static_cast<float>(f % 20), 4, 16, 6}, {}, {1, 1, 1, 0.5f});
      dl.pop_clip();
    };
    s.frame();
  }
};

}  // namespace

TEST(Raster, DrawingOnlyWhatChangedGivesTheSamePixelsAsDrawingEverything) {
  busy_scene tracked(true), whole(false);
  long long redrawn = 0, all = 0;
  for (int i = 0; i < 40; ++i) {
    tracked.step();
    whole.step();
    ASSERT_EQ(tracked.s.shot(), whole.s.shot()) << "frame " << i;
    if (i > 0) {
      redrawn += tracked.s.ren->stats().redrawn_pixels;
      all += whole.s.ren->stats().redrawn_pixels;
    }
  }
  EXPECT_EQ(all, 39LL * 320 * 192);
  EXPECT_LT(redrawn, all);
}

TEST(Raster, AStillFrameRedrawsNothingAndASmallChangeLittle) {
  scene s(256, 128);
  s.ren->draw_every(1);
  for (int i = 0; i < 8; ++i) s.add_sprite(solid(10, 10, argb(255, 30 * i, 200, 90)), {i * 20.0f - 80.0f, 0.0f});
  auto* mover = s.add_sprite(solid(4, 4, argb(255, 255, 255, 255)), {0, 40});
  s.frame();
  EXPECT_EQ(s.ren->stats().redrawn_pixels, 256 * 128);
  s.frame();
  EXPECT_EQ(s.ren->stats().redrawn_pixels, 0);
  const auto still = s.shot();
  mover->transform().set_position({1, 40, 0});
  s.frame();
  EXPECT_GT(s.ren->stats().redrawn_pixels, 0);
  EXPECT_LE(s.ren->stats().redrawn_pixels, 256 * 128 / 4);
  const auto moved = s.shot();
  EXPECT_NE(moved, still);
  // Drawn whole, the same frame looks the same.
  s.ren->set_damage_tracking(false);
  s.frame();
  EXPECT_EQ(s.shot(), moved);
}

namespace {

// 24x20 texels with every kind of group the loops meet: a clear corner, a
// ring of translucent texels, an opaque middle, and colours that change
// along both axes.
std::shared_ptr<texture> patterned() {
  std::vector<std::uint32_t> px(24 * 20);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 24; ++x) {
      const int dx = x - 12, dy = y - 10, d2 = dx * dx + dy * dy;
      const int a = x + y < 5 ? 0 : d2 > 90 ? 70 + (x * 11 + y * 5) % 120 : 255;
      px[static_cast<std::size_t>(y) * 24 + x] = argb(a, x * 10, 240 - y * 11, (x * y * 3) % 256);
    }
  auto tex = std::make_shared<texture>(24, 20, std::move(px));
  return tex;
}

// One picture through each of the rasterizer's paths: scaled straight
// (nearest, flipped, stretched), turned by any angle and by a right angle,
// plain, tinted, faded, flashing, filtered, additive. The golden image was
// made by the loops before they were made faster; it must match exactly.
void every_path_matches_its_golden() {
  scene s(200, 168);
  s.cam->background = {0.15f, 0.2f, 0.25f, 1.0f};
  struct placed {
    bool linear;
    vec2 pos, scale;
    float angle;
    color tint;
    float flash;  // strong tint amount (red)
    blend_mode blend;
  };
  const placed items[] = {
      {false, {-80, 35}, {1.37f, 1.37f}, 0.0f, {1, 1, 1, 1}, 0.0f, blend_mode::normal},
      {false, {-45, 35}, {-0.8f, 0.8f}, 0.0f, {1, 1, 1, 1}, 0.0f, blend_mode::normal},
      {false, {-10, 35}, {1.6f, 2.3f}, 0.0f, {1, 1, 1, 1}, 0.0f, blend_mode::normal},
      {false, {30, 35}, {1.2f, 1.2f}, 30.0f, {1, 1, 1, 1}, 0.0f, blend_mode::normal},
      {false, {70, 35}, {1.1f, 1.1f}, 100.0f, {0.8f, 0.5f, 1, 1}, 0.0f, blend_mode::normal},
      {false, {-80, -5}, {1.3f, 1.3f}, -20.0f, {1, 0.7f, 0.4f, 0.6f}, 0.0f, blend_mode::normal},
      {false, {-40, -5}, {1.2f, 1.2f}, 45.0f, {1, 1, 1, 1}, 0.6f, blend_mode::normal},
      {false, {0, -5}, {1.4f, 1.4f}, 0.0f, {0.9f, 1, 0.6f, 1}, 0.4f, blend_mode::normal},
      {true, {45, -5}, {1.8f, 1.8f}, 25.0f, {1, 0.8f, 0.8f, 1}, 0.0f, blend_mode::normal},
      {true, {-75, -42}, {1.6f, 1.6f}, 0.0f, {0.7f, 1, 1, 1}, 0.0f, blend_mode::normal},
      {true, {-30, -42}, {1.6f, 1.7f}, 90.0f, {1, 1, 0.7f, 0.8f}, 0.0f, blend_mode::normal},
      {true, {15, -42}, {2.0f, 2.0f}, 0.0f, {0.6f, 0.6f, 1, 1}, 0.0f, blend_mode::additive},
      {false, {60, -42}, {1.5f, 1.5f}, -60.0f, {1, 1, 1, 0.9f}, 0.0f, blend_mode::additive},
      {true, {85, -42}, {0.6f, 0.6f}, 10.0f, {1, 1, 1, 1}, 0.3f, blend_mode::normal},
      // Halved: pixel centres fall on texel edges, where the rounding rule decides.
      {false, {90, 8}, {0.5f, 0.5f}, 0.0f, {1, 1, 1, 1}, 0.0f, blend_mode::normal},
      // Plain pictures turned by right angles, scaled and flipped.
      {false, {-80, -72}, {1.3f, 1.3f}, 90.0f, {1, 1, 1, 1}, 0.0f, blend_mode::normal},
      {false, {-45, -72}, {-1.1f, 1.45f}, 270.0f, {1, 1, 1, 1}, 0.0f, blend_mode::normal},
      {false, {-10, -72}, {0.5f, 0.5f}, -90.0f, {1, 1, 1, 1}, 0.0f, blend_mode::normal},
      {false, {25, -72}, {1.0f, 1.0f}, 90.0f, {1, 1, 1, 1}, 0.0f, blend_mode::normal},
      {false, {60, -72}, {1.2f, 1.2f}, 180.0f, {1, 1, 1, 0.7f}, 0.0f, blend_mode::normal},
  };
  for (const placed& p : items) {
    auto tex = patterned();
    auto* sr = s.add_sprite(tex, p.pos);  // (which sets nearest sampling)
    tex->set_linear_filter(p.linear);
    sr->transform().set_local_scale({p.scale.x, p.scale.y, 1.0f});
    sr->transform().set_rotation(p.angle);
    sr->tint = p.tint;
    sr->blend = p.blend;
    if (p.flash > 0.0f) sr->mat.strong_tint = {1.0f, 0.1f, 0.1f, p.flash};
  }
  s.drawn_frame();
  const image_argb img{200, 168, s.shot()};
  const std::string golden = std::string(CM_TEST_SOURCE_DIR) + "/golden/raster_paths.png";
  std::string err;
  EXPECT_TRUE(match_golden(img, golden, 0, err, golden_update_requested())) << err;
}

// Draws with one build of the pixel loops while in scope.
struct loops_kept {
  raster::loop_build was = raster::loops_in_use();
  explicit loops_kept(raster::loop_build b) { raster::use_loops(b); }
  ~loops_kept() { raster::use_loops(was); }
};

}  // namespace

TEST(Raster, EveryPathKeepsItsPixels) { every_path_matches_its_golden(); }

TEST(Raster, EachBuildOfTheLoopsKeepsEveryPathsPixels) {
  // The portable loops are the ones other processors run; they must keep
  // the golden image too, whichever build this processor picks.
  {
    loops_kept portable(raster::loop_build::portable);
    ASSERT_EQ(raster::loops_in_use(), raster::loop_build::portable);
    every_path_matches_its_golden();
  }
  loops_kept wide(raster::loop_build::avx2);
  if (raster::loops_in_use() != raster::loop_build::avx2) GTEST_SKIP() << "no AVX2 build on this processor";
  every_path_matches_its_golden();
}

TEST(Raster, BothBuildsOfTheLoopsDrawTheSamePixels) {
  // Random pictures in groups of clear, opaque and translucent texels (so
  // that whole groups of four are passed over, stored straight or blended),
  // some inside a larger picture, drawn through every entry point with
  // random maps (straight, turned, by right angles), clips, filters, blends
  // and colours: the AVX2 build must draw exactly what the portable one does.
  {
    loops_kept wide(raster::loop_build::avx2);
    if (raster::loops_in_use() != raster::loop_build::avx2) GTEST_SKIP() << "no AVX2 build on this processor";
  }
  std::mt19937 rng(4242);
  auto uni = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  const raster::filter filters[] = {raster::filter::nearest, raster::filter::bilinear,
                                    raster::filter::bilinear_clear_edges};
  int drawn = 0;
  for (int round = 0; round < 400; ++round) {
    SCOPED_TRACE(round);
    // Some inside a row wider than 16-bit lanes hold.
    const int w = pick(1, 45), h = pick(1, 45);
    const int stride = pick(0, 19) == 0 ? pick(32768, 40000) : w + (pick(0, 1) ? 0 : pick(1, 9));
    std::vector<std::uint32_t> tex(static_cast<std::size_t>(stride) * h, argb(255, 255, 0, 255));
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w;) {
        // A run of texels of one kind.
        const int kind = pick(0, 2), run = pick(1, 9);
        for (int k = 0; k < run && x < w; ++k, ++x) {
          const int a = kind == 0 ? 0 : kind == 1 ? 255 : pick(1, 254);
          tex[static_cast<std::size_t>(y) * stride + x] = a == 0 ? 0u : argb(a, pick(0, a), pick(0, a), pick(0, a));
        }
      }
    const raster::source src{tex.data(), stride, w, h};
    constexpr int size = 80;
    const irect clip = pick(0, 3) == 0 ? irect{pick(0, 15), pick(0, 15), pick(30, 65), pick(30, 65)}
                                       : irect{0, 0, size, size};
    const int kind = pick(0, 3);
    const double angle = kind == 0 ? 0.0 : kind == 1 ? pick(1, 3) * 1.5707963267948966 : uni(-3.2, 3.2);
    const double sx = uni(0.3, 6.0) * (pick(0, 4) == 0 ? -1.0 : 1.0), sy = uni(0.3, 6.0);
    const double cx = uni(10.0, 70.0), cy = uni(10.0, 70.0);
    const raster::filter f = filters[pick(0, 2)];
    const raster::blend_op blend = pick(0, 3) == 0 ? raster::blend_op::add : raster::blend_op::over;
    const int shade = pick(0, 3);
    const raster::colour_op op = shade == 0   ? raster::colour_op{}
                                 : shade == 1 ? raster::colour_op::of(210, 140, 255, 255)
                                 : shade == 2 ? raster::colour_op::of(90, 200, 120, 255, 70, 10, 0)
                                              : raster::colour_op::of(120, 220, 90, pick(0, 254), 60, 0, 30);
    const double grow = f == raster::filter::bilinear_clear_edges ? 0.5 : uni(-0.3, 0.3);
    const placed_picture at = place_picture(w, h, angle, sx, sy, cx, cy, grow);
    const raster::affine& m = at.m;
    const double* xs = at.xs;
    const double* ys = at.ys;
    const std::uint32_t colours[3] = {argb(255, 255, 40, 0), argb(pick(0, 255), 0, 255, 90),
                                      argb(pick(0, 255), 30, 0, 255)};
    const irect r{pick(-5, 40), pick(-5, 40), pick(1, 60), pick(1, 60)};
    std::vector<int> cols(static_cast<std::size_t>(r.w)), rows(static_cast<std::size_t>(r.h));
    for (int& v : cols) v = pick(0, w - 1);
    for (int& v : rows) v = pick(0, h - 1) * stride;
    const int entry = pick(0, 4);
    // Clear, translucent and opaque pixels under the drawing.
    auto background = [] {
      std::vector<std::uint32_t> px(size * size);
      for (std::size_t k = 0; k < px.size(); ++k)
        px[k] = k % 7 == 0 ? 0u : argb(k % 5 == 0 ? 128 : 255, (k * 7) % 128, (k / 80 * 5) % 128, 60);
      return px;
    };
    auto draw = [&](raster::loop_build b) {
      loops_kept with(b);
      std::vector<std::uint32_t> px = background();
      const raster::target t{px.data(), size, clip, 0, 0};
      switch (entry) {
        case 0: raster::fill_polygon(t, xs, ys, 4, m, src, op, blend, f); break;
        case 1: raster::fill_polygon(t, xs, ys, 3, m, src, op, blend, f); break;
        case 2: raster::fill_shaded_triangle(t, xs, ys, colours, 0x00FF2010u, m, src, blend, f); break;
        case 3: raster::fill_rect(t, r, m, src, op, blend, f); break;
        default: raster::fill_table(t, r, cols.data(), rows.data(), src, op); break;
      }
      return px;
    };
    const std::vector<std::uint32_t> want = draw(raster::loop_build::portable), got = draw(raster::loop_build::avx2);
    int differ = 0, first = -1;
    for (std::size_t k = 0; k < want.size(); ++k)
      if (want[k] != got[k] && differ++ == 0) first = static_cast<int>(k);
    ASSERT_EQ(differ, 0) << "entry " << entry << " filter " << static_cast<int>(f) << " shade " << shade
                         << " angle " << angle << " first at (" << first % size << ", " << first / size << ")";
    drawn += want != background();
  }
  // The cases drew something (the comparison is not between two blanks).
  EXPECT_GT(drawn, 300);
}

namespace {

// A smooth 32x32 picture (channels change by a few steps a texel): where a
// sampler puts a texel boundary half a texel off, the colour barely moves,
// while a picture sampled flipped or shifted by many texels shows.
std::shared_ptr<texture> gentle_gradient() {
  std::vector<std::uint32_t> px(32 * 32);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) px[static_cast<std::size_t>(y) * 32 + x] = argb(255, 90 + x * 3, 200 - y * 3, 140);
  return std::make_shared<texture>(32, 32, std::move(px));
}

// Distance from (px, py) to the segment a-b.
double segment_distance(double px, double py, const std::array<double, 2>& a, const std::array<double, 2>& b) {
  const double dx = b[0] - a[0], dy = b[1] - a[1];
  const double len2 = dx * dx + dy * dy;
  const double t = len2 > 0.0 ? std::clamp(((px - a[0]) * dx + (py - a[1]) * dy) / len2, 0.0, 1.0) : 0.0;
  return std::hypot(px - (a[0] + t * dx), py - (a[1] + t * dy));
}

}  // namespace

TEST(Raster, TrianglesShadedAcrossTheirCornersKeepTheirPixels) {
  // Triangles whose corners differ in colour and alpha, plain and textured,
  // blended normally and additively, one textured mesh with a flash. The
  // golden image is what the drawing looked like before the rasterizer
  // learned these triangles (SDL's software renderer drew them); inside them
  // a pixel must match it within a few levels (each takes and rounds the
  // colours between the corners its own way: up to 5 levels apart where the
  // colour changes by 7 a pixel), and only on their edges (where the rules
  // for a pixel on an edge differ) may it differ more.
  scene s(128, 72);
  s.cam->background = {0.2f, 0.22f, 0.25f, 1.0f};
  struct shaded {
    bool textured;
    std::vector<vertex> verts;
    blend_mode blend;
    float flash;
  };
  const color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1}, white{1, 1, 1, 1};
  const std::vector<shaded> meshes = {
      {false, {{{-60, 32}, {}, red}, {{-22, 30}, {}, green}, {{-44, -2}, {}, blue}}, blend_mode::normal, 0.0f},
      {false,
       {{{-62, -6}, {}, {1, 1, 1, 1}}, {{-20, -10}, {}, {1, 1, 0, 0.5f}}, {{-36, -34}, {}, {0, 1, 1, 0}}},
       blend_mode::normal,
       0.0f},
      {false, {{{-50, -4}, {}, {0.5f, 0, 0, 1}}, {{-14, 12}, {}, {0, 0.6f, 0, 1}}, {{-30, -30}, {}, blue}},
       blend_mode::additive,
       0.0f},
      // A square of two triangles, a colour at each corner.
      {true,
       {{{-10, 32}, {0, 0}, white},
        {{22, 32}, {1, 0}, red},
        {{22, 0}, {1, 1}, {0.3f, 0.3f, 1, 1}},
        {{-10, 32}, {0, 0}, white},
        {{22, 0}, {1, 1}, {0.3f, 0.3f, 1, 1}},
        {{-10, 0}, {0, 1}, {0, 1, 0.5f, 0.7f}}},
       blend_mode::normal,
       0.0f},
      // Turned and fading out towards one corner, with a red flash.
      {true,
       {{{30, 30}, {0, 0}, white}, {{60, 20}, {1, 0}, {1, 1, 1, 0.6f}}, {{40, -6}, {0.2f, 1}, {1, 1, 1, 0.1f}}},
       blend_mode::normal,
       0.5f},
      {true,
       {{{0, -6}, {0, 0}, {0.2f, 0.2f, 0.2f, 1}}, {{44, -14}, {1, 0.2f}, {0.6f, 0, 0.4f, 1}}, {{12, -34}, {0.4f, 1}, red}},
       blend_mode::additive,
       0.0f},
  };
  auto tex = gentle_gradient();
  tex->set_linear_filter(false);
  auto* d = s.rt->create_object("shaded")->add_component<lambda_drawable>();
  d->fn = [&](draw_list& dl, lambda_drawable&) {
    for (const shaded& m : meshes) {
      material mat;
      if (m.flash > 0.0f) mat.strong_tint = {1.0f, 0.1f, 0.1f, m.flash};
      dl.mesh(m.textured ? tex.get() : nullptr, m.verts, {}, m.blend, mat2d{}, mat);
    }
  };
  s.drawn_frame();
  const image_argb img{128, 72, s.shot()};
  const std::string golden = std::string(CM_TEST_SOURCE_DIR) + "/golden/raster_shaded.png";
  std::string err;
  if (golden_update_requested()) {
    ASSERT_TRUE(save_png(golden, img, err)) << err;
    return;
  }
  image_argb want;
  ASSERT_TRUE(load_png(golden, want, err)) << err;
  ASSERT_EQ(want.px.size(), img.px.size());
  // The corners in screen pixels (y down from the top-left).
  std::vector<std::array<std::array<double, 2>, 3>> tris;
  for (const shaded& m : meshes)
    for (std::size_t k = 0; k + 2 < m.verts.size(); k += 3) {
      std::array<std::array<double, 2>, 3> t;
      for (int j = 0; j < 3; ++j) t[j] = {64.0 + m.verts[k + j].pos.x, 36.0 - m.verts[k + j].pos.y};
      tris.push_back(t);
    }
  int inner_over = 0, edge_over = 0, worst_inner = 0;
  for (int y = 0; y < 72; ++y)
    for (int x = 0; x < 128; ++x) {
      const std::uint32_t a = img.px[static_cast<std::size_t>(y) * 128 + x], b = want.px[static_cast<std::size_t>(y) * 128 + x];
      int delta = 0;
      for (int sh : {0, 8, 16, 24}) delta = std::max(delta, std::abs(static_cast<int>(a >> sh & 255u) - static_cast<int>(b >> sh & 255u)));
      if (delta <= 5) continue;
      bool on_edge = false;
      for (const auto& t : tris)
        for (int j = 0; j < 3; ++j) on_edge = on_edge || segment_distance(x + 0.5, y + 0.5, t[j], t[(j + 1) % 3]) < 1.5;
      if (on_edge) {
        ++edge_over;
      } else {
        ++inner_over;
        worst_inner = std::max(worst_inner, delta);
        if (inner_over <= 5) ADD_FAILURE() << "pixel " << x << "," << y << " is off by " << delta;
      }
    }
  EXPECT_EQ(inner_over, 0) << "worst " << worst_inner;
  // The edges are a small share of what the triangles cover.
  EXPECT_LT(edge_over, 200);
}

TEST(Raster, AShadedTriangleColoursEachPixelAsItsOwnColourOpWould) {
  // Random triangles, filters and blends over random pictures. One colour
  // at every corner: each pixel as the flat colour op of that colour and
  // flash colours it. A colour of its own at each corner: drawn whole, each
  // pixel as when it is the first of its row's span (the triangle drawn one
  // column at a time), where the colour is found afresh, not stepped.
  std::mt19937 rng(777);
  auto uni = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  constexpr int size = 48, tw = 9, th = 7;
  for (int round = 0; round < 200; ++round) {
    SCOPED_TRACE(round);
    std::vector<std::uint32_t> tex(tw * th);
    for (std::uint32_t& t : tex) {
      const int a = pick(0, 2) == 0 ? 255 : pick(0, 255);
      t = argb(a, pick(0, a), pick(0, a), pick(0, a));
    }
    const raster::source src{tex.data(), tw, tw, th};
    double xs[3], ys[3];
    for (int k = 0; k < 3; ++k) {
      xs[k] = uni(-4.0, size + 4.0);
      ys[k] = uni(-4.0, size + 4.0);
    }
    raster::affine m;
    m.a = uni(-0.4, 0.4);
    m.b = uni(-0.4, 0.4);
    m.d = uni(-0.4, 0.4);
    m.e = uni(-0.4, 0.4);
    m.c = tw / 2.0 - (m.a + m.b) * size / 2.0;
    m.f = th / 2.0 - (m.d + m.e) * size / 2.0;
    const raster::filter f = pick(0, 1) ? raster::filter::nearest : raster::filter::bilinear;
    const raster::blend_op blend = pick(0, 3) == 0 ? raster::blend_op::add : raster::blend_op::over;
    const std::uint32_t flash = pick(0, 1) ? 0u : argb(0, pick(0, 255), pick(0, 255), pick(0, 255));
    // Whole alphas often, and the one just short of whole.
    auto colour = [&] {
      const int kind = pick(0, 3), a = kind == 0 ? 255 : kind == 1 ? 254 : pick(0, 255);
      return argb(a, pick(0, 255), pick(0, 255), pick(0, 255));
    };
    auto ground = [] {
      std::vector<std::uint32_t> px(size * size);
      for (std::size_t k = 0; k < px.size(); ++k) px[k] = argb(255, (k * 5) % 256, (k / size * 9) % 256, 90);
      return px;
    };
    const irect whole{0, 0, size, size};
    // One colour.
    {
      const std::uint32_t c = colour();
      const std::uint32_t colours[3] = {c, c, c};
      std::vector<std::uint32_t> shaded = ground(), flat = ground();
      raster::fill_shaded_triangle({shaded.data(), size, whole}, xs, ys, colours, flash, m, src, blend, f);
      const auto op = raster::colour_op::of(c >> 16 & 255, c >> 8 & 255, c & 255, c >> 24, flash >> 16 & 255,
                                            flash >> 8 & 255, flash & 255);
      raster::fill_polygon({flat.data(), size, whole}, xs, ys, 3, m, src, op, blend, f);
      ASSERT_EQ(shaded, flat) << "colour " << std::hex << c << " flash " << flash;
    }
    // A colour at each corner.
    const std::uint32_t colours[3] = {colour(), colour(), colour()};
    std::vector<std::uint32_t> at_once = ground(), by_columns = ground();
    raster::fill_shaded_triangle({at_once.data(), size, whole}, xs, ys, colours, flash, m, src, blend, f);
    for (int x = 0; x < size; ++x)
      raster::fill_shaded_triangle({by_columns.data(), size, irect{x, 0, 1, size}}, xs, ys, colours, flash, m, src,
                                   blend, f);
    ASSERT_EQ(at_once, by_columns);
  }
}

TEST(Raster, APictureInsideALargerOneSamplesOnlyItsOwnTexels) {
  // The same 13x11 texels alone (their row stride their width) and inside
  // larger pictures (an atlas row of 40000 texels, wider than the 16-bit
  // lanes the samplers may use for rows and columns; a narrow one), ringed
  // by bright texels that must never show. Every filter, straight and
  // turned, tinted and not: the pixels must be the same in all three.
  constexpr int w = 13, h = 11;
  std::vector<std::uint32_t> alone(static_cast<std::size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int a = (x + 2 * y) % 5 == 0 ? 0 : (x * 37 + y * 11) % 2 == 0 ? 255 : 120 + x * 9;
      alone[static_cast<std::size_t>(y) * w + x] =
          a == 0 ? 0u : argb(a, (x * 19) % (a + 1), (y * 23) % (a + 1), ((x + y) * 13) % (a + 1));
    }
  struct atlas {
    int stride, at_x, at_y;
  };
  const atlas atlases[] = {{40000, 39000, 2}, {w + 9, 5, 3}};
  struct drawn {
    double angle, scale;
    raster::filter f;
    raster::colour_op op;
  };
  const raster::colour_op plain{}, tinted = raster::colour_op::of(200, 150, 255, 180, 40, 0, 0);
  std::vector<drawn> cases;
  for (double angle : {0.0, 0.52, 1.5707963267948966, 3.6})
    for (raster::filter f : {raster::filter::nearest, raster::filter::bilinear, raster::filter::bilinear_clear_edges})
      for (const raster::colour_op& op : {plain, tinted}) cases.push_back({angle, 3.3, f, op});
  cases.push_back({0.3, 0.7, raster::filter::bilinear, plain});
  auto draw = [&](const raster::source& src, const drawn& d) {
    constexpr int size = 72;
    std::vector<std::uint32_t> px(size * size, argb(255, 20, 40, 60));
    const raster::target t{px.data(), size, irect{0, 0, size, size}, 0, 0};
    const double c = std::cos(d.angle), s = std::sin(d.angle), cx = 36.0, cy = 35.0;
    // Texel (u, v) -> pixel: turned about the centre and scaled.
    raster::affine m;
    m.a = c / d.scale;
    m.b = s / d.scale;
    m.d = -s / d.scale;
    m.e = c / d.scale;
    m.c = w / 2.0 - (m.a * cx + m.b * cy);
    m.f = h / 2.0 - (m.d * cx + m.e * cy);
    double xs[4], ys[4];
    const double grow = d.f == raster::filter::bilinear_clear_edges ? 0.5 : 0.0;
    const double us[4] = {-grow, w + grow, w + grow, -grow}, vs[4] = {-grow, -grow, h + grow, h + grow};
    for (int k = 0; k < 4; ++k) {
      const double lx = (us[k] - w / 2.0) * d.scale, ly = (vs[k] - h / 2.0) * d.scale;
      xs[k] = cx + c * lx - s * ly;
      ys[k] = cy + s * lx + c * ly;
    }
    raster::fill_polygon(t, xs, ys, 4, m, src, d.op, raster::blend_op::over, d.f);
    return px;
  };
  for (const atlas& a : atlases) {
    const int rows = a.at_y + h + 2;
    std::vector<std::uint32_t> big(static_cast<std::size_t>(a.stride) * rows, argb(255, 255, 0, 255));
    for (int y = 0; y < h; ++y)
      std::copy_n(alone.begin() + static_cast<std::ptrdiff_t>(y) * w, w,
                  big.begin() + static_cast<std::ptrdiff_t>(a.at_y + y) * a.stride + a.at_x);
    const raster::source inside{big.data() + static_cast<std::ptrdiff_t>(a.at_y) * a.stride + a.at_x, a.stride, w, h};
    const raster::source own{alone.data(), w, w, h};
    for (std::size_t i = 0; i < cases.size(); ++i) {
      const std::vector<std::uint32_t> want = draw(own, cases[i]), got = draw(inside, cases[i]);
      int differ = 0;
      for (std::size_t k = 0; k < want.size(); ++k) differ += want[k] != got[k];
      EXPECT_EQ(differ, 0) << "stride " << a.stride << ", case " << i;
    }
  }
}

TEST(Raster, PixelsMeetingOnlyClearTexelsArePassedOverWithoutChangingAny) {
  // Random pictures with clear borders of random widths (none on some
  // sides), drawn through random maps, clips, filters, blends and colours,
  // as quads over the whole picture and as triangles: told where the lit
  // texels lie, the loops must draw exactly what they draw when not told.
  std::mt19937 rng(20260);
  auto uni = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  const raster::filter filters[] = {raster::filter::nearest, raster::filter::bilinear,
                                    raster::filter::bilinear_clear_edges};
  int trimmed = 0;
  for (int round = 0; round < 1000; ++round) {
    SCOPED_TRACE(round);
    const int w = pick(2, 40), h = pick(2, 40);
    const int bl = pick(0, 3), br = pick(0, 3), bt = pick(0, 3), bb = pick(0, 3);
    const irect lit{std::min(bl, w - 1), std::min(bt, h - 1), std::max(1, w - bl - br), std::max(1, h - bt - bb)};
    std::vector<std::uint32_t> tex(static_cast<std::size_t>(w) * h, 0u);
    for (int y = lit.y; y < lit.y + lit.h; ++y)
      for (int x = lit.x; x < lit.x + lit.w; ++x) {
        const int a = pick(0, 3) == 0 ? 0 : pick(0, 1) == 0 ? 255 : pick(1, 254);
        tex[static_cast<std::size_t>(y) * w + x] =
            a == 0 ? 0u : argb(a, pick(0, a), pick(0, a), pick(0, a));
      }
    // Every lit side holds at least one texel that is not clear.
    tex[static_cast<std::size_t>(lit.y) * w + lit.x] = argb(255, 1, 2, 3);
    tex[static_cast<std::size_t>(lit.y + lit.h - 1) * w + lit.x + lit.w - 1] = argb(90, 4, 5, 6);
    raster::source unknown{tex.data(), w, w, h};
    raster::source told = unknown;
    told.lit = lit;
    constexpr int size = 96;
    const irect clip{pick(0, 20), pick(0, 20), pick(40, 76), pick(40, 76)};
    const double angle = pick(0, 4) == 0 ? pick(0, 3) * 1.5707963267948966 : uni(-3.2, 3.2);
    const double scale = uni(0.3, 12.0), cx = uni(20.0, 76.0), cy = uni(20.0, 76.0);
    const raster::filter f = filters[pick(0, 2)];
    const raster::blend_op blend = pick(0, 2) == 0 ? raster::blend_op::add : raster::blend_op::over;
    const int shade = pick(0, 2);
    const raster::colour_op op = shade == 0   ? raster::colour_op{}
                                 : shade == 1 ? raster::colour_op::of(200, 150, 255, 255)
                                              : raster::colour_op::of(120, 220, 90, 170, 60, 0, 30);
    // The picture's corners, half a texel out when its edges fade out.
    const double grow = f == raster::filter::bilinear_clear_edges ? 0.5 : uni(-0.2, 0.2);
    const placed_picture at = place_picture(w, h, angle, scale, scale, cx, cy, grow);
    const raster::affine& m = at.m;
    const double* xs = at.xs;
    const double* ys = at.ys;
    const std::uint32_t colours[3] = {argb(255, 255, 40, 0), argb(200, 0, 255, 90), argb(pick(0, 255), 30, 0, 255)};
    const bool triangle = pick(0, 3) == 0;
    auto draw = [&](const raster::source& src) {
      std::vector<std::uint32_t> px(size * size);
      for (std::size_t k = 0; k < px.size(); ++k) px[k] = argb(255, (k * 7) % 256, (k / 96 * 5) % 256, 60);
      const raster::target t{px.data(), size, clip, 0, 0};
      if (triangle) {
        raster::fill_shaded_triangle(t, xs, ys, colours, 0x00FF2010u, m, src, blend, f);
      } else {
        raster::fill_polygon(t, xs, ys, 4, m, src, op, blend, f);
      }
      return px;
    };
    const std::vector<std::uint32_t> want = draw(unknown), got = draw(told);
    int differ = 0;
    for (std::size_t k = 0; k < want.size(); ++k) differ += want[k] != got[k];
    EXPECT_EQ(differ, 0) << w << "x" << h << " lit " << lit.x << "," << lit.y << " " << lit.w << "x" << lit.h
                         << " angle " << angle << " scale " << scale << " filter " << static_cast<int>(f);
    trimmed += lit.w < w || lit.h < h;
  }
  EXPECT_GT(trimmed, 900);
}

TEST(Raster, TexelsOutsideTheLitRectangleAreNotVisited) {
  // Told (wrongly) that only the middle texel of a bright picture is lit,
  // the loops leave alone the pixels that could only meet the others.
  std::vector<std::uint32_t> tex(9 * 9, argb(255, 255, 255, 255));
  raster::source src{tex.data(), 9, 9, 9};
  src.lit = {4, 4, 1, 1};
  for (raster::filter f : {raster::filter::nearest, raster::filter::bilinear}) {
    std::vector<std::uint32_t> px(40 * 40, 0u);
    const raster::target t{px.data(), 40, irect{0, 0, 40, 40}, 0, 0};
    // Four pixels a texel, turned a little.
    raster::affine m;
    m.a = 0.25 * std::cos(0.1);
    m.b = 0.25 * std::sin(0.1);
    m.d = -m.b;
    m.e = m.a;
    const double xs[4] = {0, 40, 40, 0}, ys[4] = {0, 0, 40, 40};
    raster::fill_polygon(t, xs, ys, 4, m, src, raster::colour_op{}, raster::blend_op::over, f);
    int drawn = 0;
    for (std::uint32_t p : px) drawn += p != 0;
    EXPECT_GT(drawn, 0);
    EXPECT_LT(drawn, f == raster::filter::nearest ? 8 * 8 : 20 * 20);
  }
}

TEST(Raster, SteppedRowsGiveThePixelsOfRowsFoundAfresh) {
  // Polygons turned by any angle and by 45 and 90 degrees, with corners on
  // whole and half pixels (where centres sit exactly on edges and texel
  // coordinates exactly halfway), drawn both ways onto the same target:
  // every pixel must match.
  constexpr int w = 96, h = 80, tw = 13, th = 11;
  std::vector<std::uint32_t> tex(tw * th);
  for (int i = 0; i < tw * th; ++i) tex[i] = 0xFF000000u | static_cast<std::uint32_t>(i * 2654435761u >> 8);
  // The same picture with a clear frame around its lit middle.
  std::vector<std::uint32_t> framed(tex);
  const irect lit{2, 3, 8, 6};
  for (int y = 0; y < th; ++y)
    for (int x = 0; x < tw; ++x)
      if (x < lit.x || y < lit.y || x >= lit.x + lit.w || y >= lit.y + lit.h) framed[y * tw + x] = 0;
  const raster::source whole{tex.data(), tw, tw, th}, trimmed{framed.data(), tw, tw, th, lit};
  const double angles[] = {0.0, 45.0, 90.0, 135.0, 180.0, 270.0, -45.0, 30.0};
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> any(0.0, 1.0);
  int drawn = 0;
  for (int round = 0; round < 600; ++round) {
    const double deg = round % 3 == 0 ? any(rng) * 360.0 : angles[round % 8];
    const double rad = deg * 3.14159265358979323846 / 180.0;
    // Snapped to whole or half pixels on most rounds.
    const double snap = round % 4 == 1 ? 0.0 : round % 4 == 2 ? 1.0 : 2.0;
    auto place = [&](double v) { return snap > 0.0 ? std::round(v * snap) / snap : v; };
    const double cx = place(8.0 + any(rng) * 80.0), cy = place(8.0 + any(rng) * 64.0);
    const double scale = round % 5 == 0 ? 1.0 : round % 5 == 1 ? 0.5 : 0.4 + any(rng) * 3.0;
    const double hw = place(tw * scale / 2.0), hh = place(th * scale / 2.0);
    const double c = std::cos(rad), s = std::sin(rad);
    double xs[4], ys[4];
    const double lx[4] = {-hw, hw, hw, -hw}, ly[4] = {-hh, -hh, hh, hh};
    for (int k = 0; k < 4; ++k) {
      xs[k] = round % 8 == 1 || round % 8 == 2 ? place(cx + c * lx[k] - s * ly[k]) : cx + c * lx[k] - s * ly[k];
      ys[k] = round % 8 == 1 || round % 8 == 2 ? place(cy + s * lx[k] + c * ly[k]) : cy + s * lx[k] + c * ly[k];
    }
    // Pixel -> texel: the inverse turn and scale, the picture's centre on
    // the polygon's.
    raster::affine m;
    m.a = c / scale;
    m.b = s / scale;
    m.d = -s / scale;
    m.e = c / scale;
    m.c = tw / 2.0 - m.a * cx - m.b * cy;
    m.f = th / 2.0 - m.d * cx - m.e * cy;
    const int n = round % 7 == 0 ? 3 : 4;
    std::vector<std::uint32_t> fresh(w * h, 0u), stepped(w * h, 0u);
    const irect clip{round % 6 == 0 ? 5 : 0, round % 6 == 0 ? 7 : 0, round % 6 == 0 ? w - 12 : w,
                     round % 6 == 0 ? h - 15 : h};
    const raster::target tf{fresh.data(), w, clip}, ts{stepped.data(), w, clip};
    const auto op = round % 2 ? raster::colour_op{} : raster::colour_op::of(200, 180, 255, 230, 40);
    const auto f = round % 9 == 4 ? raster::filter::bilinear : raster::filter::nearest;
    const raster::source& src = round % 10 < 5 ? trimmed : whole;
    raster::fill_polygon(tf, xs, ys, n, m, src, op, raster::blend_op::over, f, raster::row_setup::per_row);
    raster::fill_polygon(ts, xs, ys, n, m, src, op, raster::blend_op::over, f, raster::row_setup::stepped);
    int first_off = -1;
    for (int i = 0; i < w * h && first_off < 0; ++i)
      if (fresh[i] != stepped[i]) first_off = i;
    ASSERT_EQ(first_off, -1) << "round " << round << " angle " << deg << " pixel (" << first_off % w << ", "
                             << first_off / w << ")";
    drawn += std::count_if(fresh.begin(), fresh.end(), [](std::uint32_t p) { return p != 0; }) > 0;
  }
  // The cases drew something (the comparison is not between two blanks).
  EXPECT_GT(drawn, 500);
}

TEST(Raster, PolygonsMappedJustInsideTheSourceGiveThePixelsOfRowsTestedOneByOne) {
  // The source is a window of a larger picture whose texels around it differ
  // from its edge texels, so a row that read past the window's edge without
  // clamping would show; on some rounds the window has a clear frame of 0 to
  // 3 texels a side around its lit texels (rows are then cut to those, and
  // a frame narrower than a pixel's step lets them reach the edge). Polygons
  // are mapped onto the window shrunk by a
  // hair on each side, with their far edges just past pixel centres (where a
  // row's last texel coordinate comes closest to the edge), at any angle and
  // at right angles and 45 degrees, with corners on whole and half pixels
  // on some rounds; drawn with rows stepped and with every row set up and
  // tested afresh, every pixel must match.
  constexpr int w = 200, h = 200, tw = 17, th = 13, pad = 16, bw = tw + 2 * pad, bh = th + 2 * pad;
  std::vector<std::uint32_t> backing(bw * bh);
  for (int i = 0; i < bw * bh; ++i) backing[i] = 0xFF000000u | static_cast<std::uint32_t>(i * 2654435761u >> 8);
  std::vector<std::uint32_t> framed(backing);
  // How far inside the window's edge the polygon's corners map (texels; on
  // half the rounds any whole number of 16.16 units up to 48; outside it
  // where negative), and how far past a pixel centre its far edges lie
  // (pixels).
  const double shrinks[] = {0.0,    1.0 / 65536.0,  5.0 / 65536.0, 17.0 / 65536.0, 24.0 / 65536.0,
                            1.0e-3, 40.0 / 65536.0, 0.3,           -0.25,          -1.0,
                            -3.0};
  const double past[] = {1.0e-9, 1.0e-9, 1.0e-6, 1.0e-4, 0.01, 0.5};
  const double angles[] = {0.0, 90.0, 180.0, 270.0, 45.0, 135.0};
  const raster::filter filters[] = {raster::filter::nearest, raster::filter::bilinear,
                                    raster::filter::bilinear_clear_edges};
  std::mt19937 rng(11);
  std::uniform_real_distribution<double> any(0.0, 1.0);
  auto pick = [&](int count) { return static_cast<int>(rng() % static_cast<unsigned>(count)); };
  for (int round = 0; round < 3000; ++round) {
    const double deg = pick(4) == 0 ? any(rng) * 360.0 : angles[pick(6)];
    const double rad = deg * 3.14159265358979323846 / 180.0;
    const double co = std::cos(rad), si = std::sin(rad);
    // An upright rectangle of pw x ph pixels, its top left corner on a pixel
    // centre or a pixel corner (or anywhere), turned about that corner.
    const double pw = std::floor(2.0 + any(rng) * 88.0) + past[pick(6)];
    const double ph = std::floor(2.0 + any(rng) * 70.0) + past[pick(6)];
    const int place = pick(4);
    const double snap = place < 2 ? 0.5 : place == 2 ? 0.0 : -1.0;
    const double x0 = snap >= 0.0 ? std::floor(95.0 + any(rng) * 10.0) + snap : 95.0 + any(rng) * 10.0;
    const double y0 = snap >= 0.0 ? std::floor(95.0 + any(rng) * 10.0) + snap : 95.0 + any(rng) * 10.0;
    const double lx[4] = {0.0, pw, pw, 0.0}, ly[4] = {0.0, 0.0, ph, ph};
    double xs[4], ys[4];
    for (int k = 0; k < 4; ++k) {
      xs[k] = x0 + co * lx[k] - si * ly[k];
      ys[k] = y0 + si * lx[k] + co * ly[k];
    }
    // Pixel -> texel: the rectangle onto [e, tw - e] x [e, th - e].
    const double e = pick(2) ? shrinks[pick(11)] : pick(49) / 65536.0;
    const double su = (tw - 2.0 * e) / pw, sv = (th - 2.0 * e) / ph;
    raster::affine m;
    m.a = co * su;
    m.b = si * su;
    m.c = e - m.a * x0 - m.b * y0;
    m.d = -si * sv;
    m.e = co * sv;
    m.f = e - m.d * x0 - m.e * y0;
    const int n = pick(6) == 0 ? 3 : 4;
    const raster::filter f = pick(2) ? raster::filter::nearest : filters[pick(3)];
    const bool narrow = pick(8) == 0;
    const irect clip{narrow ? 60 : 0, 0, narrow ? 60 : w, h};
    std::vector<std::uint32_t> fresh(w * h, 0x80402010u), stepped(w * h, 0x80402010u);
    const raster::target tf{fresh.data(), w, clip}, ts{stepped.data(), w, clip};
    const auto op = pick(2) ? raster::colour_op{} : raster::colour_op::of(200, 180, 255, 230, 40);
    raster::source window{backing.data() + pad * bw + pad, bw, tw, th};
    if (pick(2)) {
      const int l = pick(4), r = pick(4), top = pick(4), bottom = pick(4);
      window.lit = {l, top, tw - l - r, th - top - bottom};
      framed = backing;
      for (int y = 0; y < th; ++y)
        for (int x = 0; x < tw; ++x)
          if (x < l || y < top || x >= tw - r || y >= th - bottom) framed[(pad + y) * bw + pad + x] = 0;
      window.px = framed.data() + pad * bw + pad;
    }
    raster::fill_polygon(tf, xs, ys, n, m, window, op, raster::blend_op::over, f, raster::row_setup::per_row);
    raster::fill_polygon(ts, xs, ys, n, m, window, op, raster::blend_op::over, f, raster::row_setup::stepped);
    int first_off = -1;
    for (int i = 0; i < w * h && first_off < 0; ++i)
      if (fresh[i] != stepped[i]) first_off = i;
    ASSERT_EQ(first_off, -1) << "round " << round << " angle " << deg << " shrink " << e << " pixel ("
                             << first_off % w << ", " << first_off / w << ")";
  }
}

TEST(Raster, SpansBoundedByNearlyStraightCornersGiveThePixelsOfRowsFoundAfresh) {
  // Quads with one corner on, or a hair off, the line through its two
  // neighbours (so that two edges on one side of the spans nearly or exactly
  // continue each other), at any angle, with corners on eighths of a pixel
  // on some rounds: drawn with rows stepped and found afresh, every pixel
  // must match.
  constexpr int w = 120, h = 120, tw = 9, th = 7;
  std::vector<std::uint32_t> tex(tw * th);
  for (int i = 0; i < tw * th; ++i) tex[i] = 0xFF000000u | static_cast<std::uint32_t>(i * 2654435761u >> 8);
  const raster::source src{tex.data(), tw, tw, th};
  // How far the middle corner lies outside the line of its neighbours.
  const double bends[] = {0.0, 1.0e-13, 1.0e-10, 1.0e-7, 1.0e-4, 0.02, 0.5};
  std::mt19937 rng(5);
  std::uniform_real_distribution<double> any(0.0, 1.0);
  for (int round = 0; round < 2000; ++round) {
    const double rad = any(rng) * 6.283185307179586;
    const double dx = std::cos(rad), dy = std::sin(rad);
    const double len = 20.0 + any(rng) * 80.0, t = 0.1 + any(rng) * 0.8, across = 5.0 + any(rng) * 40.0;
    const double bend = bends[round % 7];
    const bool snap = round % 3 == 0;
    auto at = [&](double along, double out) {
      const double l = along - len / 2;
      std::array<double, 2> p{60.0 + l * dx - out * dy, 60.0 + l * dy + out * dx};
      if (snap) p = {std::round(p[0] * 8.0) / 8.0, std::round(p[1] * 8.0) / 8.0};
      return p;
    };
    // A, P (bent outward), B, then C across from them.
    const std::array<double, 2> c[4] = {at(0.0, 0.0), at(len * t, -bend), at(len, 0.0), at(len * t, across)};
    double xs[4], ys[4];
    for (int k = 0; k < 4; ++k) {
      xs[k] = c[k][0];
      ys[k] = c[k][1];
    }
    raster::affine m;
    m.a = tw / len * dx;
    m.b = tw / len * dy;
    m.c = 1.0 - m.a * xs[0] - m.b * ys[0];
    m.d = -th / across * dy;
    m.e = th / across * dx;
    m.f = -m.d * xs[0] - m.e * ys[0];
    std::vector<std::uint32_t> fresh(w * h, 0u), stepped(w * h, 0u);
    const raster::target tf{fresh.data(), w, {0, 0, w, h}}, ts{stepped.data(), w, {0, 0, w, h}};
    const auto f = round % 5 == 0 ? raster::filter::bilinear : raster::filter::nearest;
    raster::fill_polygon(tf, xs, ys, 4, m, src, {}, raster::blend_op::over, f, raster::row_setup::per_row);
    raster::fill_polygon(ts, xs, ys, 4, m, src, {}, raster::blend_op::over, f, raster::row_setup::stepped);
    int first_off = -1;
    for (int i = 0; i < w * h && first_off < 0; ++i)
      if (fresh[i] != stepped[i]) first_off = i;
    ASSERT_EQ(first_off, -1) << "round " << round << " bend " << bend << " pixel (" << first_off % w << ", "
                             << first_off / w << ")";
  }
}

TEST(Raster, ShadedRowsSteppedGiveThePixelsOfRowsFoundAfresh) {
  // Triangles shaded across their corners at any angle and size, their
  // corners on whole or half pixels on some rounds, with any corner colours
  // (some equal, so a channel is flat or steps exactly halfway), some
  // clipped, drawn with each row's channels and texel coordinates stepped
  // and found afresh: every pixel must match.
  constexpr int w = 128, h = 128, tw = 11, th = 9;
  std::vector<std::uint32_t> tex(tw * th);
  for (int i = 0; i < tw * th; ++i) tex[i] = 0xFF000000u | static_cast<std::uint32_t>(i * 2654435761u >> 8);
  const raster::source src{tex.data(), tw, tw, th};
  std::mt19937 rng(3);
  std::uniform_real_distribution<double> any(0.0, 1.0);
  auto pick = [&](int count) { return static_cast<int>(rng() % static_cast<unsigned>(count)); };
  const std::uint32_t palette[] = {0xFFFFFFFFu, 0xFF000000u, 0x80FF4020u, 0x00000000u, 0xFF808080u, 0x7F7F7F7Fu};
  for (int round = 0; round < 1500; ++round) {
    double xs[3], ys[3];
    const double snap = pick(3) == 0 ? 1.0 : pick(2) == 0 ? 2.0 : 0.0;
    for (int k = 0; k < 3; ++k) {
      xs[k] = any(rng) * w;
      ys[k] = any(rng) * h;
      if (snap > 0.0) {
        xs[k] = std::round(xs[k] * snap) / snap;
        ys[k] = std::round(ys[k] * snap) / snap;
      }
    }
    std::uint32_t colours[3];
    for (auto& c : colours) c = pick(2) ? palette[pick(6)] : static_cast<std::uint32_t>(rng());
    const double rad = any(rng) * 6.283185307179586, scale = 0.1 + any(rng) * 2.0;
    raster::affine m;
    m.a = std::cos(rad) / scale;
    m.b = std::sin(rad) / scale;
    m.d = -std::sin(rad) / scale;
    m.e = std::cos(rad) / scale;
    m.c = any(rng) * tw - m.a * xs[0] - m.b * ys[0];
    m.f = any(rng) * th - m.d * xs[0] - m.e * ys[0];
    const std::uint32_t flash = pick(2) ? 0u : static_cast<std::uint32_t>(rng()) & 0xFFFFFFu;
    const auto f = pick(3) == 0 ? raster::filter::bilinear : raster::filter::nearest;
    std::vector<std::uint32_t> fresh(w * h, 0xFF204060u), stepped(w * h, 0xFF204060u);
    const irect clip = pick(4) == 0 ? irect{30, 20, 60, 70} : irect{0, 0, w, h};
    const raster::target tf{fresh.data(), w, clip}, ts{stepped.data(), w, clip};
    raster::fill_shaded_triangle(tf, xs, ys, colours, flash, m, src, raster::blend_op::over, f,
                                 raster::row_setup::per_row);
    raster::fill_shaded_triangle(ts, xs, ys, colours, flash, m, src, raster::blend_op::over, f,
                                 raster::row_setup::stepped);
    int first_off = -1;
    for (int i = 0; i < w * h && first_off < 0; ++i)
      if (fresh[i] != stepped[i]) first_off = i;
    ASSERT_EQ(first_off, -1) << "round " << round << " pixel (" << first_off % w << ", " << first_off / w << ")";
  }
}
