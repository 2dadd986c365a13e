// Closing the mixer on SDL's silent driver: what quitting a headless run
// waits for.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdlib>

#include "engine/media/audio.h"

namespace {

void bm_audio_close_silent_driver(benchmark::State& state) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  for (auto _ : state) {
    state.PauseTiming();
    engine::audio a;
    if (!a.open()) {
      state.SkipWithError("no audio");
      return;
    }
    state.ResumeTiming();
    a.close();
  }
}
BENCHMARK(bm_audio_close_silent_driver)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
