#include <gtest/gtest.h>

#include <cstdint>

#include "engine/core/runtime.h"
#include "engine/motion/motion_sample.h"
#include "engine/render/screenshot.h"
#include "tests/support/temp_dir.h"

namespace {

// Pixels in a box (top-left origin) that differ from the scene's background.
int changed(const engine::image_argb& img, int x0, int y0, int x1, int y1) {
  const std::uint32_t bg = 0xFF222634u;  // rgb(34, 38, 52)
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if ((img.px[static_cast<std::size_t>(y * img.w + x)] | 0xFF000000u) != bg) ++n;
  return n;
}

TEST(motion_sample, renders_figures_a_tween_and_particles_headless) {
  engine::screenshot_options opt;
  opt.scene = "motion_sample";
  opt.frames = 50;  // just after the second burst
  const cm_test::unique_temp_dir tmp("cm_motion_sample");
  opt.out = tmp.file("motion_sample.png");
  opt.setup = [](engine::runtime& rt) { engine::register_motion_sample(rt); };
  std::string error;
  ASSERT_TRUE(engine::take_screenshot(opt, error)) << error;
  engine::image_argb img;
  ASSERT_TRUE(engine::load_png(opt.out, img, error)) << error;
  ASSERT_EQ(img.w, 1280);
  EXPECT_GT(changed(img, 400, 330, 560, 470), 4000);   // the walking figure's body
  EXPECT_GT(changed(img, 700, 330, 860, 470), 4000);   // the idling one
  EXPECT_GT(changed(img, 960, 160, 1200, 420), 2000);  // sparks and smoke
  EXPECT_GT(changed(img, 40, 60, 720, 260), 1500);     // the box on its path (and the path)
  EXPECT_GT(changed(img, 30, 500, 190, 700), 3000);    // the interface figure
}

}  // namespace
