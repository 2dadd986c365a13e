// The sample screen in a real window, clicked from outside (xdotool under
// Xvfb). Runs only with CM_UI_XVFB=1 and a display; see the helper script
// in the module's README.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>

#include "engine/render/input.h"
#include "engine/render/renderer.h"
#include "engine/ui/sample/ui_sample.h"
#include "tests/engine_ui/ui_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace engine;
using namespace engine::ui;

TEST(xvfb, sample_window_takes_a_real_click) {
  if (!std::getenv("CM_UI_XVFB") || !std::getenv("DISPLAY")) GTEST_SKIP() << "set CM_UI_XVFB=1 under Xvfb";
  auto c = std::make_unique<manual_clock>();
  manual_clock* clock = c.get();
  runtime rt(std::move(c));
  renderer_config cfg;
  cfg.mode = renderer_config::backend::window;
  cfg.title = "Capsule Maze UI sample";
  std::string err;
  renderer* r = renderer::install(rt, cfg, &err);
  ASSERT_NE(r, nullptr) << err;
  input::install(rt);
  sample::register_ui_sample_scene(rt);
  ASSERT_TRUE(rt.load_scene_now("ui_sample"));
  game_object* start = rt.find("start");
  ASSERT_NE(start, nullptr);
  int clicks = 0;
  start->get_component<button>()->on_click.add_listener([&] { ++clicks; });
  // Tell the driver where to click (window pixels, y down).
  for (int i = 0; i < 2; ++i) {
    clock->advance(1.0 / 60.0);
    rt.step();
  }
  const vec2 p = rect_of(start)->world_rect().center();
  if (const char* f = std::getenv("CM_UI_XVFB_TARGET")) {
    std::ofstream(f) << static_cast<int>(p.x) << " " << static_cast<int>(r->height() - p.y) << "\n";
  }
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (clicks == 0 && std::chrono::steady_clock::now() < until) {
    clock->advance(1.0 / 60.0);
    rt.step();
  }
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(r->driver_name().empty(), false);
  const cm_test::unique_temp_dir tmp("cm_ui_xvfb");
  EXPECT_TRUE(r->save_png(tmp.file("ui_sample_xvfb.png"), &err)) << err;
}

}  // namespace
