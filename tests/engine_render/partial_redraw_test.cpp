// How the headless renderer chooses what to draw again after a change: the
// changed tiles become few rectangles (near ones joined into their box), a
// change whose rectangles cost as much as the whole screen draws the whole
// frame, and a frame where nothing changed draws nothing. The pixels always match a whole frame.
#include <gtest/gtest.h>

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
    for (std::size_t i = 0; i < c.sprites.size(); ++i) t.move(i, {c.sprites[i].x + 1.0f, c.sprites[i].y});
    t.frame();
    const auto& st = t.tracked.ren->stats();
    EXPECT_EQ(st.redrawn_rects, c.rects);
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
