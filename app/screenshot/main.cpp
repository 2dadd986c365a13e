// screenshot --scene NAME | --template PATH --frames N --size WxH --out file.png
// screenshot --all DIR [--frames N] [--size WxH]
//
// Renders a registered scene, or one registered template under a screen
// canvas, headless with the software renderer, and saves the frame after N
// frames as PNG. `--all` writes one PNG per known scene and per registered
// template into DIR (named after the scene or template path, '/' turned into
// '_'), each scene at its preview size unless --size is given; a scene laid
// out for the window is also shot in the phone layout ("<scene>_portrait"). `--list`
// names every template and every scene a capture can show: the preview
// sheets and samples first, then the game's own screens (the GAME scene
// "game_p" among them), which `--scene` captures the same way. The game's
// start-up runs for every capture, in a data folder of its own that is
// removed at the end, so no capture reads or writes the player's saved game.
// Exit code 0 on success, 1 on a failed capture, 2 on bad arguments.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "app/content/content.h"
#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/screenshot.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/media/storage.h"
#include "game/collection/install.h"
#include "game/core/boot.h"
#include "game/core/game_info_mgr.h"
#include "game/core/lang/lang_enum.h"
#include "game/core/random/random_source.h"
#include "game/core/scene_helpers/atlas_material.h"
#include "game/fx/unit/unit_templates.h"
#include "game/startup/startup.h"
#include "game/units/pet/pet.h"

namespace {

int usage(const char* msg) {
  if (msg) std::fprintf(stderr, "screenshot: %s\n", msg);
  std::fprintf(stderr,
               "usage: screenshot (--scene NAME | --template PATH) [--frames N] [--size WxH] --out FILE.png\n"
               "       screenshot --all DIR [--frames N] [--size WxH]\n"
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

// Everything the captures can show is what the game registers: the preview
// content and the game's own scenes with the objects they stand on, with the
// data and language tables and the creature looks loaded so that texts and
// figures read as they do in the game. The game's random source starts from
// the same seed for every capture, so a picture is the same run to run and
// whatever was captured before it.
void register_content(engine::runtime& rt) {
  game_random::seed(1);
  // Each capture starts in English, whatever language the capture before
  // it chose (the game's settings live for the process); the Korean screens
  // choose Korean themselves.
  game_info_mgr::instance().set_lang_type(lang_enum::lang_type::ENG);
  app::register_content(rt);
  ns_startup::boot(rt);
  ns_core::load_local_tables(rt);
  ns_unit::pet::register_pet_templates(rt.templates());
  ns_collection::register_trainer_templates(rt);
  ns_fx::register_pet_templates(rt);
  // The pictures the login loads before any game screen shows (the goods among them).
  ns_atlas::atlas_mgr::instance().load(ns_atlas::atlas_enum::type::COMMON);
}

// The preview content first, then every other scene the game registers.
std::vector<std::string> capturable_scenes(const engine::runtime& rt) {
  std::vector<std::string> out;
  std::set<std::string> seen;
  for (const auto& s : app::known_scenes())
    if (rt.has_scene(s) && seen.insert(s).second) out.push_back(s);
  for (const auto& s : rt.scene_names())
    if (seen.insert(s).second) out.push_back(s);
  return out;
}

// A fresh data folder for the captures' start-ups, removed when it goes.
struct private_data_dir {
  std::filesystem::path path;
  private_data_dir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "cm_screenshot_XXXXXX").string();
    if (mkdtemp(pattern.data())) {
      path = pattern;
      engine::storage::set_data_dir(path);
    }
  }
  ~private_data_dir() {
    engine::storage::set_data_dir({});
    std::error_code ec;
    if (!path.empty()) std::filesystem::remove_all(path, ec);
  }
};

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

std::string file_name_for(const std::string& name) {
  std::string f = name;
  for (char& c : f)
    if (c == '/') c = '_';
  return f + ".png";
}

// One capture per known scene and registered template. Every capture is
// tried; the exit code says whether any failed.
int capture_all(const std::string& dir, const engine::screenshot_options& base, bool size_given) {
  struct job {
    std::string scene, template_path;
    bool portrait = false;
  };
  std::vector<job> jobs;
  {
    engine::runtime rt;
    register_content(rt);
    for (const auto& s : app::known_scenes()) {
      if (!rt.has_scene(s)) continue;
      jobs.push_back({s, {}});
      // A screen laid out for the window is shot in the phone layout too.
      if (!size_given && app::follows_layout(s)) jobs.push_back({s, {}, true});
    }
    for (const auto& p : rt.templates().paths()) jobs.push_back({{}, p});
  }
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    std::fprintf(stderr, "screenshot: cannot create %s: %s\n", dir.c_str(), ec.message().c_str());
    return 1;
  }
  std::set<std::string> written;
  int failed = 0;
  for (const auto& j : jobs) {
    const std::string name = j.scene.empty() ? j.template_path : j.portrait ? j.scene + "_portrait" : j.scene;
    const std::string file = file_name_for(name);
    if (!written.insert(file).second) {
      std::fprintf(stderr, "screenshot: %s: %s is already taken by another capture\n", name.c_str(), file.c_str());
      ++failed;
      continue;
    }
    engine::screenshot_options opt = base;
    opt.scene = j.scene;
    opt.template_path = j.template_path;
    opt.out = (std::filesystem::path(dir) / file).string();
    if (!size_given && !j.scene.empty()) {
      const app::capture_size sz = app::preview_size(j.scene);
      opt.width = j.portrait ? sz.height : sz.width;
      opt.height = j.portrait ? sz.width : sz.height;
    }
    std::string error;
    if (!engine::take_screenshot(opt, error)) {
      std::fprintf(stderr, "screenshot: %s: %s\n", name.c_str(), error.c_str());
      ++failed;
      continue;
    }
    std::printf("%s\n", opt.out.c_str());
  }
  return failed ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Headless unless the caller chose a driver.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);

  engine::screenshot_options opt;
  bool list = false;
  std::string all_dir;
  bool size_given = false, frames_given = false;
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
      frames_given = true;
    } else if (a == "--size") {
      const auto x = value(v) ? v.find('x') : std::string::npos;
      if (x == std::string::npos || !parse_int(v.substr(0, x), opt.width) || !parse_int(v.substr(x + 1), opt.height))
        return usage("--size needs WxH, e.g. 1280x720");
      size_given = true;
    } else if (a == "--out") {
      if (!value(opt.out)) return usage("--out needs a file");
    } else if (a == "--all") {
      if (!value(all_dir) || all_dir.empty()) return usage("--all needs a folder");
    } else if (a == "--list") {
      list = true;
    } else if (a == "--help" || a == "-h") {
      return usage(nullptr);
    } else {
      return usage(("unknown argument " + a).c_str());
    }
  }
  const private_data_dir data;
  if (data.path.empty()) {
    std::fprintf(stderr, "screenshot: cannot make a data folder\n");
    return 1;
  }
  if (list) {
    engine::runtime rt;
    register_content(rt);
    for (const auto& p : rt.templates().paths()) std::printf("template %s\n", p.c_str());
    for (const auto& s : capturable_scenes(rt)) std::printf("scene %s\n", s.c_str());
    return 0;
  }
  opt.setup = register_content;
  opt.place_template = place_under_canvas;
  if (!all_dir.empty()) {
    if (!opt.scene.empty() || !opt.template_path.empty() || !opt.out.empty())
      return usage("--all takes no --scene, --template or --out");
    // Enough frames for fades and layouts to settle.
    if (!frames_given) opt.frames = 30;
    return capture_all(all_dir, opt, size_given);
  }
  std::string error;
  if (!engine::take_screenshot(opt, error)) {
    std::fprintf(stderr, "screenshot: %s\n", error.c_str());
    return 1;
  }
  std::printf("%s\n", opt.out.c_str());
  return 0;
}
