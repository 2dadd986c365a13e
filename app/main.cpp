// Capsule Maze: the game executable.
//   --headless        no window: the software renderer draws off screen,
//                     with the dummy video and audio drivers
//   --frames N        quit after N frames
//   --scene NAME      the scene to start in (default: the game, from its init
//                     scene; a sample scene by its name)
//   --portrait        the phone layout (720x1280) instead of landscape
//   --software        a window drawn by SDL's software renderer
//   --screenshot F    save the last frame as PNG on quit
//   --draw-every N    headless: draw every N-th frame (default: only the
//                     frames whose pixels are wanted, e.g. the screenshot)
//   --seed N          seed the game's random source (a window run that plays
//                     the same battle every time)
//   --data-dir DIR    the folder of saved files and the device id (default:
//                     CM_DATA_DIR, else the user's data folder)
//   --script FILE     play a script headless (see app/script/script_driver.h)
//   --trace FILE      write the event trace, one JSON line per event ("-":
//                     standard error; see game/core/trace/event_trace.h)
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/content/content.h"
#include "app/script/script_driver.h"
#include "engine/core/runtime.h"
#include "engine/media/audio.h"
#include "engine/media/storage.h"
#include "engine/net/http_client.h"
#include "engine/platform/services.h"
#include "engine/render/input.h"
#include "engine/render/renderer.h"
#include "engine/ui/event_system.h"
#include "game/core/random/random_source.h"
#include "game/core/trace/event_trace.h"
#include "game/startup/startup.h"

namespace {

struct options {
  bool headless = false;
  bool portrait = false;
  bool software = false;
  unsigned long long frames = 0;
  std::string scene = ns_startup::FIRST_SCENE;
  std::string screenshot;
  int draw_every = 0;
  std::string data_dir;
  std::string trace;
  bool has_seed = false;
  std::uint64_t seed = 0;
};

int usage(const char* prog) {
  std::fprintf(stderr,
               "usage: %s [--headless] [--frames N] [--scene NAME] [--portrait] [--software] [--screenshot FILE]"
               " [--draw-every N] [--seed N] [--data-dir DIR] [--trace FILE|-]\n",
               prog);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (app::script::wants_script(argc, argv)) return app::script::run_main(argc, argv);
  options opt;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool has_value = i + 1 < argc;
    if (a == "--headless") {
      opt.headless = true;
    } else if (a == "--portrait") {
      opt.portrait = true;
    } else if (a == "--software") {
      opt.software = true;
    } else if (a == "--frames" && has_value) {
      char* end = nullptr;
      opt.frames = std::strtoull(argv[++i], &end, 10);
      if (!end || *end) return usage(argv[0]);
    } else if (a == "--scene" && has_value) {
      opt.scene = argv[++i];
    } else if (a == "--screenshot" && has_value) {
      opt.screenshot = argv[++i];
    } else if (a == "--draw-every" && has_value) {
      char* end = nullptr;
      const long n = std::strtol(argv[++i], &end, 10);
      if (!end || *end || n < 0 || n > 1000000) return usage(argv[0]);
      opt.draw_every = static_cast<int>(n);
    } else if (a == "--seed" && has_value) {
      char* end = nullptr;
      opt.seed = std::strtoull(argv[++i], &end, 10);
      if (!end || *end) return usage(argv[0]);
      opt.has_seed = true;
    } else if (a == "--data-dir" && has_value) {
      opt.data_dir = argv[++i];
    } else if (a == "--trace" && has_value) {
      opt.trace = argv[++i];
    } else {
      return usage(argv[0]);
    }
  }
  if (opt.headless) {
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
  }
  if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    std::fprintf(stderr, "capsule_maze: SDL_Init failed: %s\n", SDL_GetError());
    return 1;
  }

  if (std::string error; !opt.trace.empty() && !ns_trace::event_trace::instance().open(opt.trace, &error)) {
    std::fprintf(stderr, "capsule_maze: %s\n", error.c_str());
    SDL_Quit();
    return 2;
  }

  int status = 0;
  {
    engine::runtime rt;
    // One data folder for the device id and every saved file.
    if (!opt.data_dir.empty()) engine::storage::set_data_dir(opt.data_dir);
    rt.device() = engine::device_info::detect(engine::storage::data_dir().string());

    engine::renderer_config cfg;
    cfg.mode = opt.headless ? engine::renderer_config::backend::surface : engine::renderer_config::backend::window;
    cfg.force_software = opt.software;
    if (opt.portrait) std::swap(cfg.width, cfg.height);
    std::string error;
    engine::renderer* screen = engine::renderer::install(rt, cfg, &error);
    if (!screen) {
      std::fprintf(stderr, "capsule_maze: no display (%s); running headless\n", error.c_str());
      cfg.mode = engine::renderer_config::backend::surface;
      screen = engine::renderer::install(rt, cfg, &error);
    }
    if (screen) screen->draw_every(opt.draw_every);
    engine::input::install(rt);
    engine::ui::event_system::install(rt);

    auto& sound = rt.emplace_service<engine::audio>();
    if (!sound.open()) std::fprintf(stderr, "capsule_maze: no sound device; playing silent\n");
    sound.install(rt);
    rt.emplace_service<engine::http_client>().install(rt);
    rt.emplace_service<engine::platform::services>();

    app::register_content(rt);
    if (opt.has_seed) game_random::seed(opt.seed);
    if (!ns_startup::start(rt, opt.scene == ns_startup::FIRST_SCENE)) std::fprintf(stderr, "capsule_maze: some local tables did not load\n");
    if (!rt.load_scene_now(opt.scene)) {
      std::fprintf(stderr, "capsule_maze: unknown scene \"%s\"\n", opt.scene.c_str());
      status = 2;
    } else {
      // Headless runs as fast as it can; a window paces to the target rate.
      rt.run(opt.frames, !opt.headless);
      if (screen && !opt.screenshot.empty() && !screen->save_png(opt.screenshot, &error)) {
        std::fprintf(stderr, "capsule_maze: %s\n", error.c_str());
        status = 1;
      }
      std::printf("capsule_maze: ran %llu frames\n", static_cast<unsigned long long>(rt.time().frame_count));
    }
  }
  ns_trace::event_trace::instance().close();
  SDL_Quit();
  return status;
}
