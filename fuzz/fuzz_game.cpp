/*
 * Targets put themselves in a name table during static initialisation, before libFuzzer calls its
 * initialise hook. That hook looks up the wanted name once and keeps the function, and each input
 * then goes straight to it. The game is built on the first call to game() and shared by later
 * inputs, so a target that changes its state has to put it back. Game time here moves only through
 * steps().
 */
#include "fuzz/fuzz_game.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <cstdio>
#include <map>
#include <memory>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/media/storage.h"
#include "game/core/boot.h"
#include "game/core/game_info_mgr.h"
#include "game/net_save/install.h"
#include "game/net_save/network/server_setting.h"
#include "game/startup/startup.h"

namespace cm_fuzz {
namespace {
engine::manual_clock* clock_ = nullptr;
// A function-local static is built on first use, so a target in another file can register whatever
// order the static initialisers run in.
std::map<std::string, target_fn>& targets() {
  static std::map<std::string, target_fn> t;
  return t;
}
}  // namespace
target_fn chosen = nullptr;

bool add_target(const char* name, target_fn fn) {
  targets()[name] = fn;
  return true;
}

engine::runtime& game() {
  static engine::runtime* rt = [] {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The log would be the bulk of the run: errors of bad input are the point.
    engine::log::set_sink([](engine::log::level, std::string_view, std::string_view) {});
    // The process id keeps runs going side by side out of each other's folder.
    const auto dir = std::filesystem::temp_directory_path() / ("cm_fuzz_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    engine::storage::set_data_dir(dir);
    ns_network::server_setting::set_override("");
    ::unsetenv(ns_network::server_setting::ENV_NAME);
    auto clock = std::make_unique<engine::manual_clock>();
    // The bare pointer is taken before the move empties `clock`; it stays good because the runtime
    // is never deleted.
    clock_ = clock.get();
    auto* r = new engine::runtime(std::move(clock));
    r->set_target_frame_rate(32);
    r->set_maximum_delta_time(1.0f);
    ns_startup::boot(*r);
    ns_net_save::install(*r, {.threaded_writes = false});
    ns_core::load_local_tables(*r);
    // Nothing is written while fuzzing (a write syncs the disk): the game
    // stays in its error state, where every save is refused.
    game_info_mgr::instance().set_is_error(true);
    return r;
  }();
  return *rt;
}

void steps(int n) {
  // Calling game() first makes sure clock_ is set before it is used below.
  engine::runtime& rt = game();
  for (int i = 0; i < n; ++i) {
    clock_->advance(1.0 / 32.0);
    rt.step();
  }
}

std::vector<std::string> fields(std::string_view in) {
  std::vector<std::string> out;
  std::size_t start = 0;
  // The loop runs one past the end to close the last field: "a\n" gives "a" and "", and empty
  // input gives one empty field.
  for (std::size_t i = 0; i <= in.size(); ++i) {
    if (i == in.size() || in[i] == '\n') {
      out.emplace_back(in.substr(start, i - start));
      start = i + 1;
    }
  }
  return out;
}

}  // namespace cm_fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const char* name = std::getenv("CM_FUZZ_TARGET");
  auto it = name ? cm_fuzz::targets().find(name) : cm_fuzz::targets().end();
  // An unset name and an unknown one both end here, so no input is run while `chosen` is null.
  if (it == cm_fuzz::targets().end()) {
    std::fprintf(stderr, "set CM_FUZZ_TARGET to one of:");
    for (const auto& [n, fn] : cm_fuzz::targets()) std::fprintf(stderr, " %s", n.c_str());
    std::fprintf(stderr, "\n");
    std::exit(2);
  }
  cm_fuzz::chosen = it->second;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { return cm_fuzz::chosen(data, size); }
