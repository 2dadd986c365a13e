// A headless renderer draws a frame only when its pixels are wanted; what a
// run does is the same whether it drew or not.
#include <gtest/gtest.h>

#include "tests/engine_render/fixture.h"

using namespace rtest;

namespace {

// Moves its object one unit right per update.
struct walker : component {
  void update() override {
    const vec3 p = transform().position();
    transform().set_position({p.x + 0.5f, p.y, p.z});
  }
};

}  // namespace

TEST(DrawOnRequest, FramesAreDrawnOnlyWhenAsked) {
  scene s;
  s.add_sprite(solid(4, 4, argb(255, 0, 255, 0)), {0, 0});
  EXPECT_TRUE(s.ren->draws_on_request());
  for (int i = 0; i < 3; ++i) s.frame();
  EXPECT_EQ(s.ren->frames_drawn(), 0u);

  // Reading the screen draws the latest frame, once.
  const auto px = s.shot();
  EXPECT_EQ(s.ren->frames_drawn(), 1u);
  EXPECT_EQ(s.at(px, s.ren->width() / 2, s.ren->height() / 2), argb(255, 0, 255, 0));
  EXPECT_EQ(s.shot(), px);
  EXPECT_EQ(s.ren->frames_drawn(), 1u);

  // A request draws the next frame only.
  s.ren->request_draw();
  s.frame();
  EXPECT_EQ(s.ren->frames_drawn(), 2u);
  s.frame();
  EXPECT_EQ(s.ren->frames_drawn(), 2u);

  // Every n-th frame by the frame count.
  s.ren->draw_every(3);
  std::vector<unsigned long long> drawn_at;
  for (int i = 0; i < 7; ++i) {
    const auto before = s.ren->frames_drawn();
    s.frame();
    if (s.ren->frames_drawn() != before) drawn_at.push_back(s.rt->time().frame_count);
  }
  ASSERT_FALSE(drawn_at.empty());
  for (auto f : drawn_at) EXPECT_EQ(f % 3, 0u) << f;
  EXPECT_GE(drawn_at.size(), 2u);  // 7 frames hold two or three multiples of 3
  s.ren->draw_every(0);
  EXPECT_EQ(s.ren->draw_interval(), 0);
}

TEST(DrawOnRequest, ARunIsTheSameWhetherItDrewOrNot) {
  auto run = [](bool draw_every_frame) {
    scene s;
    auto* sr = s.add_sprite(solid(4, 4, argb(255, 255, 0, 0)), {-20, 0});
    sr->owner().add_component<walker>();
    if (draw_every_frame) s.ren->draw_every(1);
    for (int i = 0; i < 30; ++i) s.frame();
    return std::make_pair(sr->transform().position().x, s.shot());
  };
  const auto drew = run(true), skipped = run(false);
  EXPECT_EQ(drew.first, skipped.first);
  EXPECT_EQ(drew.second, skipped.second);
}
