// A small screen drawn by the software renderer against a stored image.
// Set CM_UPDATE_GOLDEN=1 to rewrite the image after an intended change.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/render/screenshot.h"
#include "engine/ui/builtin_sprites.h"
#include "tests/engine_ui/ui_fixture.h"

namespace {

using namespace engine;
using namespace engine::ui;
namespace bs = builtin_sprites;

// Builds one screen of images, text, gauges and a button, draws it through the real renderer and
// compares the pixels read back with a stored PNG. The renderer and event system are installed on
// a runtime whose clock is moved by hand, then the widgets hang from one canvas's root object.
// Pixels are read only after the runtime has stepped, and a mismatch leaves the drawn image on
// disk.
TEST(ui_golden, small_screen_matches_the_stored_image) {
  auto c = std::make_unique<manual_clock>();
  // Taken before the clock moves into the runtime, as c no longer gives access to it afterwards.
  // The pointer must not be used once rt is gone.
  manual_clock* clock = c.get();
  runtime rt(std::move(c));
  renderer_config cfg;
  cfg.width = 320;
  cfg.height = 180;
  std::string err;
  renderer* r = renderer::install(rt, cfg, &err);
  // A fatal check, because r is dereferenced further down.
  ASSERT_NE(r, nullptr) << err;
  event_system::install(rt);

  // Laid out for 640x360 and scaled to half.
  canvas* cv = factory::make_canvas(rt, "canvas", {640, 360}, 0.5f);
  game_object& root = cv->owner();
  factory::make_image(root, "bg", {anchor_preset::stretch_all, {0, 0}, {0, 0}, true}, nullptr, {0.12f, 0.15f, 0.26f, 1});
  image* panel = factory::make_image(root, "panel", {anchor_preset::stretch_all, {0, 0}, {-40, -40}, true},
                                     bs::rounded_rect(16), {0.96f, 0.97f, 0.99f, 1}, image_type::sliced);
  game_object& p = panel->owner();
  factory::make_text(p, "title", {anchor_preset::top_stretch, {0, -14}, {-40, 40}, true},
                     "Golden <color=#D03030>screen</color> <b>한국어</b>", 28, {0.1f, 0.1f, 0.2f, 1},
                     text_anchor::middle_left, "ko");
  image* track = factory::make_image(p, "track", {anchor_preset::top_left, {20, -80}, {360, 28}, true},
                                     bs::rounded_rect(12), {0.85f, 0.87f, 0.92f, 1}, image_type::sliced);
  // Child of the track rather than the panel, so it is placed relative to the track.
  image* gauge = factory::make_image(track->owner(), "fill", {anchor_preset::stretch_all, {0, 0}, {-6, -6}, true},
                                     bs::rounded_rect(10), {0.27f, 0.74f, 0.36f, 1}, image_type::filled);
  gauge->set_fill_method(fill_method::horizontal);
  gauge->set_fill_amount(0.5f);
  image* dial = factory::make_image(p, "dial", {anchor_preset::top_right, {-24, -70}, {100, 100}, true},
                                    bs::circle(64), {0.95f, 0.6f, 0.2f, 1}, image_type::filled);
  // Only origin and amount are set; the turning direction stays at its default, so changing that
  // default alters this picture.
  dial->set_fill_method(fill_method::radial_360);
  dial->set_fill_origin(origin_360::top);
  dial->set_fill_amount(0.75f);
  factory::make_button(p, "button", {anchor_preset::bottom_left, {20, 20}, {200, 56}, true}, "Start 시작",
                       {0.23f, 0.47f, 0.93f, 1}, color::white(), 24, "ko");
  text* outlined = factory::make_text(p, "outlined", {anchor_preset::bottom_right, {-20, 20}, {300, 56}, true},
                                      "Outline", 30, color::white(), text_anchor::middle_right, "en");
  outlined->owner().add_component<outline>()->set_effect_color({0.1f, 0.2f, 0.5f, 1});

  // The clock moves before each step, so both frames see a fixed 1/60 s whatever the machine's
  // speed.
  for (int i = 0; i < 2; ++i) {
    clock->advance(1.0 / 60.0);
    rt.step();
  }
  image_argb img;
  img.w = r->width();
  img.h = r->height();
  img.px = r->read_pixels();
  const std::string golden = (std::filesystem::path(CM_TEST_SOURCE_DIR) / "golden" / "small_screen.png").string();
  if (!match_golden(img, golden, 2, err, golden_update_requested())) {
    // Keep what was drawn to look at, in the temporary folder.
    const std::string actual = temp_png_path("small_screen_actual");
    // A separate string, so a failed save cannot overwrite the mismatch message in err that FAIL
    // prints.
    std::string save_err;
    // With no temporary path nothing is saved, and the message ends with an empty path.
    if (!actual.empty()) save_png(actual, img, save_err);
    FAIL() << err << "; this run's image: " << actual;
  }
}

}  // namespace
