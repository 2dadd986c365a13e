// The window backend under SDL's dummy video driver.
#include <gtest/gtest.h>

#include "tests/engine_render/fixture.h"

using namespace rtest;

TEST(Window, WindowBackendDrawsTheSamePixelsAndSwitchesLayout) {
  auto frame_of = [](renderer_config::backend mode) {
    runtime rt(std::make_unique<manual_clock>());
    renderer_config cfg;
    cfg.mode = mode;
    cfg.width = 64;
    cfg.height = 48;
    std::string err;
    renderer* r = renderer::install(rt, cfg, &err);
    EXPECT_NE(r, nullptr) << err;
    if (!r) return std::vector<std::uint32_t>{};
    auto* cam = rt.create_object("cam")->add_component<camera>();
    cam->orthographic_size = 24;
    auto tex = solid(10, 6, argb(255, 200, 100, 50));
    auto* sr = rt.create_object("s")->add_component<sprite_renderer>();
    sr->spr = std::make_shared<sprite>(tex, irect{0, 0, 10, 6}, vec2{0.5f, 0.5f}, borders{}, 1.0f);
    sr->transform().set_rotation(20);
    rt.step();
    auto px = r->read_pixels();
    if (mode == renderer_config::backend::window) {
      EXPECT_NE(r->window(), nullptr);
      r->set_layout(window_layout::portrait);
      EXPECT_EQ(r->layout(), window_layout::portrait);
      r->toggle_fullscreen();
      EXPECT_TRUE(r->fullscreen());
      r->toggle_fullscreen();
      rt.step();  // draws at the new size without trouble
      EXPECT_EQ(r->read_pixels().size(), static_cast<std::size_t>(r->width()) * r->height());
    }
    return px;
  };
  const auto surface = frame_of(renderer_config::backend::surface);
  const auto window = frame_of(renderer_config::backend::window);
  ASSERT_EQ(surface.size(), 64u * 48u);
  ASSERT_EQ(window.size(), surface.size());
  // SDL's renderer draws the window and the engine's rasterizer the
  // off-screen surface: the same rectangle in the same place, though SDL's
  // rotation loses some of its edge pixels. The rasterizer covers the
  // rectangle's 60 pixels.
  int outside = 0, lit_window = 0, lit_surface = 0;
  for (std::size_t i = 0; i < surface.size(); ++i) {
    const bool w = window[i] != argb(255, 0, 0, 0), s = surface[i] != argb(255, 0, 0, 0);
    lit_window += w;
    lit_surface += s;
    outside += w && !s;
    if (w) {
      EXPECT_EQ(window[i], argb(255, 200, 100, 50));
    }
    if (s) {
      EXPECT_EQ(surface[i], argb(255, 200, 100, 50));
    }
  }
  EXPECT_NEAR(lit_surface, 60, 4);
  EXPECT_GT(lit_window, 30);
  EXPECT_LE(outside, 4);
}

TEST(Window, BadConfigurationFailsWithAReason) {
  runtime rt(std::make_unique<manual_clock>());
  renderer_config cfg;
  cfg.width = 0;
  std::string err;
  EXPECT_EQ(renderer::install(rt, cfg, &err), nullptr);
  EXPECT_NE(err.find("size"), std::string::npos);
  EXPECT_EQ(renderer::find(rt), nullptr);
}
