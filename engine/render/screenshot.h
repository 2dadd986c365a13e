// Headless screenshots and golden-image comparison.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class runtime;

struct screenshot_options {
  std::string scene;          // a registered scene, or
  std::string template_path;  // a registered template (placed by `place_template`)
  int frames = 1;             // frames stepped before the capture (>= 1)
  int width = 1280;
  int height = 720;
  std::string out;            // PNG file
  float frame_seconds = 1.0f / 60.0f;  // manual clock step per frame
  // Registers scenes and templates (and anything else the scene needs) on
  // the runtime before the scene loads. Called after the renderer and input
  // are installed.
  std::function<void(runtime&)> setup;
  // Puts an instantiated template into the scene. The default adds a camera
  // and, when no hook is set, leaves the template at the root; the
  // interface module's screen canvas is installed by the app through here.
  std::function<void(runtime&, const std::string& template_path, std::string& error)> place_template;
};

// Runs the whole capture in a fresh runtime with a manual clock and the
// software surface renderer. False with `error` set on failure.
bool take_screenshot(const screenshot_options& opt, std::string& error);

// An image as ARGB8888 pixels.
struct image_argb {
  int w = 0, h = 0;
  std::vector<std::uint32_t> px;
};
bool load_png(const std::string& file, image_argb& out, std::string& error);
bool save_png(const std::string& file, const image_argb& img, std::string& error);

struct image_diff {
  bool same_size = false;
  int max_channel_delta = 0;   // largest |a - b| over all channels
  long long pixels_over = 0;   // pixels with a channel beyond the tolerance
  int first_x = -1, first_y = -1;  // first such pixel
};
image_diff compare_images(const image_argb& a, const image_argb& b, int tolerance);
// Compares a result with a golden PNG. False with a reason. With `update`
// a golden that is missing or no longer matches is rewritten instead, and
// the rewrite is named on standard error.
bool match_golden(const image_argb& result, const std::string& golden_file, int tolerance, std::string& error,
                  bool update = false);
// True when the environment asks goldens to be rewritten: CM_UPDATE_GOLDEN
// set to exactly "1" (any other value, "0" included, does not).
bool golden_update_requested();
// A new PNG path in the system's temporary folder ("<stem>_XXXXXX.png"),
// for a result worth looking at; empty when none could be made.
std::string temp_png_path(const std::string& stem);

}  // namespace engine
