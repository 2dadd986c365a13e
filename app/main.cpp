// Capsule Maze: the game executable. Its options are those of
// app::script::usage (one list for the game and the script driver);
// `--script FILE` plays a script headless (see app/script/script_driver.h).
// Built a second time with CM_WITH_TOOLS as the tools executable, which adds
// the operator and battle test tool scenes (game/tools) to the game's.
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
#ifdef CM_WITH_TOOLS
#include "game/tools/install.h"
#endif

namespace {

// The scenes this executable adds to the game's own.
void register_more(engine::runtime& rt) {
#ifdef CM_WITH_TOOLS
  ns_tools::register_scenes(rt);
#else
  (void)rt;
#endif
}

}  // namespace

int main(int argc, char** argv) {
  if (app::script::wants_script(argc, argv)) return app::script::run_main(argc, argv, &register_more);
  app::script::options opt;
  std::string parse_error;
  if (!app::script::parse(argc, argv, opt, parse_error)) {
    std::fprintf(stderr, "capsule_maze: %s\n%s", parse_error.c_str(), app::script::usage(argv[0]).c_str());
    return 2;
  }
  if (opt.scene.empty()) opt.scene = ns_startup::FIRST_SCENE;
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
    rt.device() = engine::device_info::detect(engine::storage::load_or_make_device_id(engine::storage::data_dir()));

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

    if (opt.seed_set) game_random::seed(opt.seed);
    app::register_content(rt);
    register_more(rt);
    if (!ns_startup::start(rt, opt.scene == ns_startup::FIRST_SCENE)) std::fprintf(stderr, "capsule_maze: some local tables did not load\n");
    if (!rt.load_scene_now(opt.scene)) {
      std::fprintf(stderr, "capsule_maze: %s\n", app::script::unknown_scene_message(rt, opt.scene).c_str());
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
