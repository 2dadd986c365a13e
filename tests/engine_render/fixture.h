// A headless runtime with the software surface renderer, a manual clock and
// one camera that maps one world unit to one pixel with the world origin at
// the centre of the screen.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/draw.h"
#include "engine/render/input.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"

namespace rtest {

using namespace engine;

inline std::uint32_t argb(int a, int r, int g, int b) {
  return static_cast<std::uint32_t>(a) << 24 | static_cast<std::uint32_t>(r) << 16 |
         static_cast<std::uint32_t>(g) << 8 | static_cast<std::uint32_t>(b);
}
inline int ch_a(std::uint32_t p) { return static_cast<int>(p >> 24 & 255u); }
inline int ch_r(std::uint32_t p) { return static_cast<int>(p >> 16 & 255u); }
inline int ch_g(std::uint32_t p) { return static_cast<int>(p >> 8 & 255u); }
inline int ch_b(std::uint32_t p) { return static_cast<int>(p & 255u); }

// A drawable whose draw() is a lambda.
class lambda_drawable : public drawable {
 public:
  std::function<void(draw_list&, lambda_drawable&)> fn;
  draw_space where = draw_space::world;
  void draw(draw_list& dl) override {
    if (fn) fn(dl, *this);
  }
  draw_space space() const override { return where; }
};

struct scene {
  manual_clock* clock = nullptr;
  std::unique_ptr<runtime> rt;
  renderer* ren = nullptr;
  camera* cam = nullptr;

  explicit scene(int w = 64, int h = 48) {
    auto c = std::make_unique<manual_clock>();
    clock = c.get();
    rt = std::make_unique<runtime>(std::move(c));
    renderer_config cfg;
    cfg.width = w;
    cfg.height = h;
    std::string err;
    ren = renderer::install(*rt, cfg, &err);
    EXPECT_NE(ren, nullptr) << err;
    game_object* o = rt->create_object("Main Camera");
    o->set_tag("MainCamera");
    cam = o->add_component<camera>();
    cam->orthographic_size = static_cast<float>(h) / 2.0f;
    cam->background = color::black();
  }

  void frame() {
    clock->advance(1.0 / 60.0);
    rt->step();
  }
  // A frame the headless renderer draws (for tests that look at its stats).
  void drawn_frame() {
    ren->request_draw();
    frame();
  }
  std::vector<std::uint32_t> shot() { return ren->read_pixels(); }
  // Pixel at (x, y) in screen pixels, top-left origin.
  std::uint32_t at(const std::vector<std::uint32_t>& px, int x, int y) const {
    return px[static_cast<std::size_t>(y) * ren->width() + x];
  }
  // A sprite (1 texel per unit, nearest filtering) on a new object.
  sprite_renderer* add_sprite(std::shared_ptr<texture> tex, vec2 pos, vec2 pivot = {0.5f, 0.5f}) {
    tex->set_linear_filter(false);
    game_object* o = rt->create_object("sprite");
    o->transform().set_position({pos, 0.0f});
    auto* sr = o->add_component<sprite_renderer>();
    sr->spr = std::make_shared<sprite>(tex, irect{0, 0, tex->width(), tex->height()}, pivot, borders{}, 1.0f);
    return sr;
  }
};

// 4x2 texture, each texel its own colour; row 0 is the top row.
inline std::shared_ptr<texture> four_by_two() {
  std::vector<std::uint32_t> px(8);
  for (int i = 0; i < 8; ++i) px[i] = argb(255, 10 + i * 30, 200 - i * 20, i * 7);
  return std::make_shared<texture>(4, 2, std::move(px));
}

inline std::shared_ptr<texture> solid(int w, int h, std::uint32_t c) { return std::make_shared<texture>(w, h, c); }

}  // namespace rtest
