// How the headless renderer chooses what to draw again after a change: the
// changed tiles become few rectangles (near ones joined into their box), a
// change whose rectangles cost as much as the whole screen draws the whole
// frame, and a frame where nothing changed draws nothing. The pixels always match a whole frame.
#include <gtest/gtest.h>

#include <array>
#include <random>

#include "tests/engine_render/fixture.h"

using namespace rtest;

namespace {

// Two scenes, one tracking changes and one drawing every frame whole, with
// the same sprites (screen pixels from the centre, one unit one pixel).
struct twin_scenes {
  scene tracked, whole;
  std::vector<sprite_renderer*> in_tracked, in_whole;

  twin_scenes(int w, int h) : tracked(w, h), whole(w, h) {
    whole.ren->set_damage_tracking(false);
    for (scene* s : {&tracked, &whole}) {
      s->ren->draw_every(1);
      s->cam->background = {0.1f, 0.2f, 0.3f, 1.0f};
    }
  }
  void add(vec2 pos, int w = 6, int h = 6, std::uint32_t c = argb(255, 220, 90, 40)) {
    for (scene* s : {&tracked, &whole}) {
      auto* sr = s->add_sprite(solid(w, h, c), pos);
      (s == &tracked ? in_tracked : in_whole).push_back(sr);
    }
  }
  // A sprite of its own texture in each scene (`make` gives both the same
  // texels).
  void add_made(vec2 pos, const std::function<std::shared_ptr<texture>()>& make) {
    for (scene* s : {&tracked, &whole}) (s == &tracked ? in_tracked : in_whole).push_back(s->add_sprite(make(), pos));
  }
  // `fn` applied to sprite i in both scenes.
  void each(std::size_t i, const std::function<void(sprite_renderer&)>& fn) {
    fn(*in_tracked[i]);
    fn(*in_whole[i]);
  }
  void move(std::size_t i, vec2 pos) {
    for (auto* list : {&in_tracked, &in_whole}) (*list)[i]->transform().set_position({pos.x, pos.y, 0.0f});
  }
  void frame() {
    tracked.frame();
    whole.frame();
  }
};

// A sprite in every 64-pixel tile column of a 512-pixel-wide screen.
std::vector<vec2> row_of_sprites(float y) {
  std::vector<vec2> out;
  for (int i = 0; i < 8; ++i) out.push_back({-224.0f + 64.0f * static_cast<float>(i), y});
  return out;
}

}  // namespace

TEST(PartialRedraw, ChangesBecomeFewRectanglesAndTheWholeFrameWhereTheyCostAsMuch) {
  // A 512x256 screen of 64-pixel tiles; every sprite moves one pixel right.
  struct change_case {
    const char* name;
    std::vector<vec2> sprites;
    int rects;          // rectangles drawn again
    bool whole_screen;  // the whole frame was drawn
    long long most_pixels = 512 * 256 / 2;  // drawn again at most, when not whole
  };
  std::vector<vec2> two_rows = row_of_sprites(100.0f);
  for (vec2 p : row_of_sprites(30.0f)) two_rows.push_back(p);
  std::vector<vec2> three_rows = two_rows;
  for (vec2 p : row_of_sprites(-100.0f)) three_rows.push_back(p);
  const change_case cases[] = {
      {"one sprite", {{-100, 40}}, 1, false},
      // Three tiles apart on one row: their box costs less than two passes.
      {"two near sprites join", {{-100, 40}, {60, 40}}, 1, false},
      {"two far corners stay apart", {{-240, 110}, {240, -110}}, 2, false},
      // Half the screen in one rectangle costs less than the whole frame.
      {"two rows of eight draw only their half", two_rows, 1, false, 512 * 128},
      // Three quarters in two rectangles cost as much as the whole frame.
      {"three rows of eight draw the whole frame", three_rows, 1, true},
  };
  for (const change_case& c : cases) {
    SCOPED_TRACE(c.name);
    twin_scenes t(512, 256);
    for (vec2 p : c.sprites) t.add(p);
    t.frame();
    t.frame();
    EXPECT_EQ(t.tracked.ren->stats().redrawn_pixels, 0);
    EXPECT_EQ(t.tracked.ren->stats().redrawn_rects, 0);
    EXPECT_EQ(t.tracked.ren->stats().changed_items, 0);
    for (std::size_t i = 0; i < c.sprites.size(); ++i) t.move(i, {c.sprites[i].x + 1.0f, c.sprites[i].y});
    t.frame();
    const auto& st = t.tracked.ren->stats();
    EXPECT_EQ(st.redrawn_rects, c.rects);
    // Each moved sprite changed; a frame drawn whole counts every item.
    EXPECT_EQ(st.changed_items, static_cast<int>(c.sprites.size()));
    EXPECT_EQ(t.whole.ren->stats().changed_items, t.whole.ren->stats().items);
    if (c.whole_screen) {
      EXPECT_EQ(st.redrawn_pixels, 512 * 256);
    } else {
      EXPECT_LE(st.redrawn_pixels, c.most_pixels);
    }
    EXPECT_EQ(t.tracked.shot(), t.whole.shot());
  }
}

TEST(PartialRedraw, OverlappingRectanglesEachRepaintTheirPixels) {
  // On a 512x512 screen: a wide strip over the top row's first four tiles,
  // a small sprite in the second row and a tall strip down the fourth tile
  // column. The strip and the small sprite join into a box that overlaps
  // the tall strip's rectangle, which stays apart; the tile they share is
  // drawn in both, each time from the clear up, over a translucent sheet.
  twin_scenes t(512, 512);
  t.add({0, 0}, 500, 500, argb(120, 250, 250, 250));
  const vec2 at[] = {{-129, 226}, {-160, 160}, {-34, 1}};
  t.add(at[0], 250, 6);
  t.add(at[1]);
  t.add(at[2], 6, 370, argb(200, 40, 220, 90));
  t.frame();
  t.frame();
  for (int f = 0; f < 4; ++f) {
    for (std::size_t i = 0; i < 3; ++i) t.move(i + 1, {at[i].x + static_cast<float>((f + 1) % 2), at[i].y});
    t.frame();
    ASSERT_EQ(t.tracked.shot(), t.whole.shot()) << "frame " << f;
    EXPECT_EQ(t.tracked.ren->stats().redrawn_rects, 2);
    EXPECT_EQ(t.tracked.ren->stats().redrawn_pixels, (8 + 6) * 64 * 64);
  }
}

namespace {

// w x h texels that change from texel to texel, of every alpha when
// `translucent`, with a clear corner.
std::vector<std::uint32_t> pattern(int w, int h, int seed, bool translucent) {
  std::vector<std::uint32_t> px(static_cast<std::size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int a = x + y < 2 ? 0 : translucent ? 40 + (x * 37 + y * 11 + seed) % 216 : 255;
      px[static_cast<std::size_t>(y) * w + x] = argb(a, (x * 23 + seed) % 256, (y * 41 + seed * 3) % 256, (x * y + seed) % 256);
    }
  return px;
}

}  // namespace

TEST(PartialRedraw, ARandomlyChangingSceneMatchesItsWholeFramesEveryFrame) {
  // Sprites over and under each other, on a screen of 5x4 tiles, each frame
  // a few of them changed at random: a nudge, a jump (often over a side of
  // the screen), a turn, a scale, a tint or fade, a flash, a blend, a flip,
  // a place in the drawing order, new texels, grey, darker or brighter,
  // going and coming back. Every frame's pixels must be those the whole
  // frame draws.
  constexpr int w = 320, h = 256;
  twin_scenes t(w, h);
  std::mt19937 rng(20261229u);
  auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
  auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
  auto anywhere = [&] { return vec2{uniform(-w / 2.0f - 24.0f, w / 2.0f + 24.0f), uniform(-h / 2.0f - 24.0f, h / 2.0f + 24.0f)}; };
  struct made {
    int w, h;
    bool translucent;
    std::array<texture*, 2> tex;  // in the tracked scene, in the whole one
  };
  std::vector<made> sprites;
  for (int i = 0; i < 28; ++i) {
    made m{4 + pick(36), 4 + pick(30), pick(3) == 0, {}};
    const bool linear = pick(4) == 0;
    const std::vector<std::uint32_t> px = pattern(m.w, m.h, i, m.translucent);
    int k = 0;
    t.add_made(anywhere(), [&] {
      auto tex = std::make_shared<texture>(m.w, m.h, px);
      m.tex[static_cast<std::size_t>(k++)] = tex.get();
      return tex;
    });
    if (linear)
      for (texture* tex : m.tex) tex->set_linear_filter(true);
    sprites.push_back(m);
  }
  long long redrawn = 0;
  int partial_frames = 0;
  t.frame();
  for (int f = 0; f < 150; ++f) {
    for (int changes = pick(5); changes > 0; --changes) {
      const std::size_t i = static_cast<std::size_t>(pick(static_cast<int>(sprites.size())));
      const int kind = pick(13);
      const vec2 at = anywhere();
      const vec2 nudge{static_cast<float>(pick(7) - 3), static_cast<float>(pick(7) - 3)};
      const float turn = pick(3) == 0 ? 90.0f * static_cast<float>(pick(4)) : uniform(-180.0f, 180.0f);
      const float scale = uniform(0.5f, 3.0f);
      const color tint{uniform(0, 1), uniform(0, 1), uniform(0, 1), pick(3) == 0 ? uniform(0, 1) : 1.0f};
      const color flash{uniform(0, 1), uniform(0, 1), uniform(0, 1), pick(2) == 0 ? 0.0f : uniform(0.1f, 0.8f)};
      const float depth = uniform(-1.0f, 1.0f);
      const float intensity = pick(2) == 0 ? 1.0f : uniform(0.4f, 1.8f);
      const int seed = pick(1000);
      t.each(i, [&](sprite_renderer& sr) {
        node_transform& tr = sr.transform();
        const vec3 p = tr.position();
        switch (kind) {
          case 0: tr.set_position({p.x + nudge.x, p.y + nudge.y, p.z}); break;
          case 1: tr.set_position({at.x, at.y, p.z}); break;
          case 2: tr.set_rotation(turn); break;
          case 3: tr.set_local_scale({scale, scale, 1.0f}); break;
          case 4: sr.tint = tint; break;
          case 5: sr.mat.strong_tint = flash; break;
          case 6: sr.blend = sr.blend == blend_mode::normal ? blend_mode::additive : blend_mode::normal; break;
          case 7: sr.flip_x = !sr.flip_x; break;
          case 8: tr.set_position({p.x, p.y, depth}); break;
          case 9: sr.owner().set_active(!sr.owner().active_self()); break;
          case 11: sr.mat.grey = !sr.mat.grey; break;
          case 12: sr.mat.intensity = intensity; break;
          default: break;
        }
      });
      if (kind == 10)
        for (texture* tex : sprites[i].tex)
          tex->set_pixels(sprites[i].w, sprites[i].h, pattern(sprites[i].w, sprites[i].h, seed, sprites[i].translucent));
    }
    t.frame();
    ASSERT_EQ(t.tracked.shot(), t.whole.shot()) << "frame " << f;
    const long long drawn = t.tracked.ren->stats().redrawn_pixels;
    redrawn += drawn;
    if (drawn > 0 && drawn < w * h) ++partial_frames;
  }
  // Most frames drew only part of the screen, so the comparison saw the
  // changed parts drawn over what the last frame left.
  EXPECT_GT(partial_frames, 75);
  EXPECT_LT(redrawn, 150LL * w * h / 2);
}
