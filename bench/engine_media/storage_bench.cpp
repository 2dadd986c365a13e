// Cost of one atomic write (temporary file, fsync, rename, folder fsync,
// backup copy) and of one read with backup fallback available, by size.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/media/preferences.h"
#include "engine/media/storage.h"

namespace {

std::filesystem::path make_dir() {
  // mkdtemp writes the chosen name over the six X characters, so the template has to be a writable
  // string, and that same string is the path returned. A failure gives an empty path.
  std::string tmpl = (std::filesystem::temp_directory_path() / "cm_bench_XXXXXX").string();
  return ::mkdtemp(tmpl.data()) ? std::filesystem::path(tmpl) : std::filesystem::path();
}

void bm_atomic_write(benchmark::State& state) {
  const auto dir = make_dir();
  const engine::storage::file_store store(dir);
  const std::string data(static_cast<std::size_t>(state.range(0)), 'x');
  // The same name is written each time, so from the second iteration on a write replaces an
  // existing file.
  for (auto _ : state) {
    auto r = store.write("save_data_user.dat", data);
    benchmark::DoNotOptimize(r.ok);
  }
  // Iterations times size: 10 writes of 1024 bytes count as 10240, from which the library reports
  // bytes per second.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
  std::filesystem::remove_all(dir);
}
BENCHMARK(bm_atomic_write)->Arg(1 << 10)->Arg(64 << 10)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

void bm_read(benchmark::State& state) {
  const auto dir = make_dir();
  const engine::storage::file_store store(dir);
  // Written once, outside the timing. The loop then rereads a file that was just written, so it
  // doesn't measure a cold disk.
  store.write("f", std::string(static_cast<std::size_t>(state.range(0)), 'x'));
  for (auto _ : state) {
    auto r = store.read("f");
    benchmark::DoNotOptimize(r.data.data());
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(bm_read)->Arg(1 << 10)->Arg(64 << 10)->Arg(1 << 20)->Unit(benchmark::kMicrosecond);

void bm_preferences_save(benchmark::State& state) {
  const auto dir = make_dir();
  engine::preferences prefs{engine::storage::file_store(dir)};
  // The argument is the number of keys. They are set before the timing and don't change between
  // saves.
  for (int i = 0; i < state.range(0); ++i) prefs.set_int("key_" + std::to_string(i), i);
  for (auto _ : state) {
    auto r = prefs.save();
    benchmark::DoNotOptimize(r.ok);
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(bm_preferences_save)->Arg(20)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace
