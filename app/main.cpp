// Capsule Maze: the game executable.
//   --headless        no window (dummy video and audio drivers)
//   --frames N        quit after N frames
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/core/runtime.h"

int main(int argc, char** argv) {
  bool headless = false;
  unsigned long long max_frames = 0;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--headless") == 0) {
      headless = true;
    } else if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) {
      max_frames = std::strtoull(argv[++i], nullptr, 10);
    } else {
      std::fprintf(stderr, "usage: %s [--headless] [--frames N]\n", argv[0]);
      return 2;
    }
  }
  if (headless) {
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
  }
  if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    std::fprintf(stderr, "SDL_Init failed: %s\n", SDL_GetError());
    return 1;
  }

  {
    engine::runtime rt;
    char* pref = SDL_GetPrefPath("capsule", "capsule_maze");
    rt.device() = engine::device_info::detect(pref ? pref : "");
    SDL_free(pref);
    rt.run(max_frames, true);
    std::printf("capsule_maze: ran %llu frames\n", static_cast<unsigned long long>(rt.time().frame_count));
  }
  SDL_Quit();
  return 0;
}
