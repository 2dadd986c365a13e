// screenshot --scene NAME | --template PATH --frames N --size WxH --out file.png
//
// Renders a registered scene, or one registered template under a screen
// canvas, headless with the software renderer, and saves the frame after N
// frames as PNG. Exit code 0 on success, 1 on a failed capture, 2 on bad
// arguments.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/content/content.h"
#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/screenshot.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"

namespace {

int usage(const char* msg) {
  if (msg) std::fprintf(stderr, "screenshot: %s\n", msg);
  std::fprintf(stderr,
               "usage: screenshot (--scene NAME | --template PATH) [--frames N] [--size WxH] --out FILE.png\n"
               "       screenshot --list\n");
  return 2;
}

bool parse_int(const std::string& s, int& out) {
  if (s.empty() || s.size() > 9) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  out = std::atoi(s.c_str());
  return true;
}

// Everything the captures can show is what the game registers.
void register_content(engine::runtime& rt) { app::register_content(rt); }

// A template is shown the way the game shows interface templates: under a
// screen-overlay canvas scaled from the 1280x720 reference, with a camera
// behind it clearing the screen.
void place_under_canvas(engine::runtime& rt, const std::string& path, std::string& error) {
  using namespace engine;
  game_object* cam = rt.create_object("Main Camera");
  cam->set_tag("MainCamera");
  cam->add_component<camera>()->orthographic_size = 3.6f;
  ui::event_system::install(rt);
  game_object* root = rt.create_object("Canvas");
  ui::ensure_rect_transform(*root);
  root->add_component<ui::canvas>();
  auto* scaler = root->add_component<ui::canvas_scaler>();
  scaler->ui_scale_mode = ui::scale_mode::scale_with_screen_size;
  scaler->reference_resolution = {1280.0f, 720.0f};
  scaler->match_width_or_height = 0.5f;
  std::string err;
  if (!rt.instantiate(path, root, &err)) error = "cannot build template \"" + path + "\": " + err;
}

}  // namespace

int main(int argc, char** argv) {
  // Headless unless the caller chose a driver.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);

  engine::screenshot_options opt;
  bool list = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) return false;
      out = argv[++i];
      return true;
    };
    std::string v;
    if (a == "--scene") {
      if (!value(opt.scene)) return usage("--scene needs a name");
    } else if (a == "--template") {
      if (!value(opt.template_path)) return usage("--template needs a path");
    } else if (a == "--frames") {
      if (!value(v) || !parse_int(v, opt.frames)) return usage("--frames needs a whole number");
    } else if (a == "--size") {
      const auto x = value(v) ? v.find('x') : std::string::npos;
      if (x == std::string::npos || !parse_int(v.substr(0, x), opt.width) || !parse_int(v.substr(x + 1), opt.height))
        return usage("--size needs WxH, e.g. 1280x720");
    } else if (a == "--out") {
      if (!value(opt.out)) return usage("--out needs a file");
    } else if (a == "--list") {
      list = true;
    } else if (a == "--help" || a == "-h") {
      return usage(nullptr);
    } else {
      return usage(("unknown argument " + a).c_str());
    }
  }
  if (list) {
    engine::runtime rt;
    register_content(rt);
    for (const auto& p : rt.templates().paths()) std::printf("template %s\n", p.c_str());
    for (const auto& s : app::known_scenes())
      if (rt.has_scene(s)) std::printf("scene %s\n", s.c_str());
    return 0;
  }
  opt.setup = register_content;
  opt.place_template = place_under_canvas;
  std::string error;
  if (!engine::take_screenshot(opt, error)) {
    std::fprintf(stderr, "screenshot: %s\n", error.c_str());
    return 1;
  }
  std::printf("%s\n", opt.out.c_str());
  return 0;
}
