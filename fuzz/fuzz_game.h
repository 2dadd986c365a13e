// The fuzz targets and the headless game they run in. All targets are one
// libFuzzer program (they link the whole game, so one copy of it is on disk
// instead of one per target); CM_FUZZ_TARGET in the environment names the
// target a run fuzzes. The game is one runtime on a manual clock, the core's
// persistent objects, the saved data installed, a private data folder and no
// server, made once per process.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class runtime;
}

namespace cm_fuzz {

using target_fn = int (*)(const std::uint8_t* data, std::size_t size);
// Registers a target under its name (CM_FUZZ_TARGET does it).
bool add_target(const char* name, target_fn fn);

#define CM_FUZZ_TARGET(name)                                                                   \
  static int cm_fuzz_target_##name(const std::uint8_t* data, std::size_t size);               \
  [[maybe_unused]] static const bool cm_fuzz_added_##name =                                    \
      ::cm_fuzz::add_target(#name, &cm_fuzz_target_##name);                                    \
  static int cm_fuzz_target_##name(const std::uint8_t* data, std::size_t size)

// Boots the game on first use (the tables and languages loaded too).
engine::runtime& game();
// Steps `n` frames of 1/32 s.
void steps(int n);
// The input as text.
inline std::string_view text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}
// The input split into fields at '\n' (the shape of a server answer's
// fields, whatever the separator on the wire).
std::vector<std::string> fields(std::string_view in);

}  // namespace cm_fuzz
