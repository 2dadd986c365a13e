// Frame time of the software renderer at 1280x720: 300 sprites plus a few
// hundred small text-like quads (glyph cells of one texture), the size of a
// busy battle screen. Nothing moves, so every frame is drawn whole (the
// renderer's redrawing of only what changed is off): the cost of the
// pixels, not of finding that nothing changed.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>

#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/draw.h"
#include "engine/render/raster_spans.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"

namespace {

using namespace engine;

std::shared_ptr<texture> sprite_texture() {
  std::vector<std::uint32_t> px(64 * 64);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      const int dx = x - 32, dy = y - 32;
      const bool inside = dx * dx + dy * dy < 30 * 30;
      px[static_cast<std::size_t>(y) * 64 + x] =
          inside ? 0xFF000000u | static_cast<std::uint32_t>(x * 4) << 16 | static_cast<std::uint32_t>(y * 4) << 8 | 0x80u
                 : 0u;
    }
  return std::make_shared<texture>(64, 64, std::move(px));
}

// Text drawn the way the interface draws a label: one quad per glyph cell
// of a glyph texture.
class text_block : public drawable {
 public:
  std::shared_ptr<texture> glyphs;
  int count = 0;
  vec2 origin;
  draw_space space() const override { return draw_space::screen_overlay; }
  void draw(draw_list& dl) override {
    quad_draw q;
    q.tex = glyphs.get();
    q.tint = {1, 1, 1, 1};
    for (int i = 0; i < count; ++i) {
      const int col = i % 60, row = i / 60;
      q.src = {(i * 7) % 16 * 8, (i * 3) % 8 * 12, 8, 12};
      q.dst = {origin.x + col * 9.0f, origin.y - row * 14.0f, 8, 12};
      dl.quad(q);
    }
  }
};

// The sprite's picture as a mesh of two triangles shaded across their
// corners (a colour and alpha at each corner), turned.
class shaded_mesh : public drawable {
 public:
  std::shared_ptr<texture> tex;
  float angle = 0.0f, size = 1.0f;
  void draw(draw_list& dl) override {
    const float h = 0.32f * size;
    const vertex v[] = {{{-h, h}, {0, 0}, {1, 1, 1, 1}},
                        {{h, h}, {1, 0}, {1, 0.4f, 0.4f, 0.9f}},
                        {{h, -h}, {1, 1}, {0.4f, 0.4f, 1, 0.6f}},
                        {{-h, -h}, {0, 1}, {0.4f, 1, 0.4f, 1}}};
    const int idx[] = {0, 1, 2, 0, 2, 3};
    dl.mesh(tex.get(), v, idx, blend_mode::normal, mat2d::trs(transform().position().xy(), angle, {1, 1}));
  }
};

void frame_bench(benchmark::State& state, bool rotate, bool linear, int glyph_count, bool shaded = false) {
  auto clock = std::make_unique<manual_clock>();
  manual_clock* clk = clock.get();
  runtime rt(std::move(clock));
  renderer_config cfg;
  cfg.width = 1280;
  cfg.height = 720;
  renderer* r = renderer::install(rt, cfg);
  if (!r) {
    state.SkipWithError("no renderer");
    return;
  }
  auto* cam = rt.create_object("cam")->add_component<camera>();
  cam->orthographic_size = 3.6f;
  auto tex = sprite_texture();
  tex->set_linear_filter(linear);
  auto spr = std::make_shared<sprite>(tex);
  std::mt19937 rng(42);
  std::uniform_real_distribution<float> ux(-6.0f, 6.0f), uy(-3.2f, 3.2f), us(0.75f, 1.75f), ur(0.0f, 360.0f);
  for (int i = 0; i < 300; ++i) {
    if (shaded) {
      auto* m = rt.create_object("m")->add_component<shaded_mesh>();
      m->tex = tex;
      m->transform().set_position({ux(rng), uy(rng), 0});
      m->size = us(rng);
      m->angle = ur(rng);
      continue;
    }
    auto* sr = rt.create_object("s")->add_component<sprite_renderer>();
    sr->spr = spr;
    sr->transform().set_position({ux(rng), uy(rng), 0});
    const float s = us(rng);
    sr->transform().set_local_scale({s, s, 1});
    if (rotate) sr->transform().set_rotation(ur(rng));
  }
  if (glyph_count > 0) {
    std::vector<std::uint32_t> g(128 * 96, 0xFFFFFFFFu);
    for (std::size_t i = 0; i < g.size(); i += 3) g[i] = 0x00FFFFFFu;
    auto* t = rt.create_object("text")->add_component<text_block>();
    t->glyphs = std::make_shared<texture>(128, 96, std::move(g));
    t->count = glyph_count;
    t->origin = {40, 680};
  }
  rt.set_target_frame_rate(0);
  r->draw_every(1);
  r->set_damage_tracking(false);
  for (auto _ : state) {
    clk->advance(1.0 / 60.0);
    rt.step();
  }
  state.counters["items"] = r->stats().items;
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_Sprites300(benchmark::State& s) { frame_bench(s, false, false, 0); }
void BM_Sprites300Rotated(benchmark::State& s) { frame_bench(s, true, false, 0); }
void BM_Sprites300Text600(benchmark::State& s) { frame_bench(s, false, false, 600); }
void BM_Sprites300RotatedText600(benchmark::State& s) { frame_bench(s, true, false, 600); }
void BM_Sprites300RotatedLinearText600(benchmark::State& s) { frame_bench(s, true, true, 600); }
// 300 turned meshes of two triangles shaded across their corners.
void BM_ShadedTriangles300(benchmark::State& s) { frame_bench(s, true, false, 0, true); }
// The same frames drawn by the portable build of the pixel loops (what
// processors without AVX2 run).
void with_portable_loops(benchmark::State& s, bool rotate, bool linear, int glyph_count, bool shaded = false) {
  const raster::loop_build was = raster::loops_in_use();
  raster::use_loops(raster::loop_build::portable);
  frame_bench(s, rotate, linear, glyph_count, shaded);
  raster::use_loops(was);
}
void BM_Sprites300PortableLoops(benchmark::State& s) { with_portable_loops(s, false, false, 0); }
void BM_Sprites300RotatedPortableLoops(benchmark::State& s) { with_portable_loops(s, true, false, 0); }
void BM_Sprites300RotatedLinearText600PortableLoops(benchmark::State& s) { with_portable_loops(s, true, true, 600); }
void BM_ShadedTriangles300PortableLoops(benchmark::State& s) { with_portable_loops(s, true, false, 0, true); }
BENCHMARK(BM_Sprites300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sprites300Rotated)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sprites300Text600)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sprites300RotatedText600)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sprites300RotatedLinearText600)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShadedTriangles300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sprites300PortableLoops)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sprites300RotatedPortableLoops)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sprites300RotatedLinearText600PortableLoops)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShadedTriangles300PortableLoops)->Unit(benchmark::kMillisecond);

}  // namespace
