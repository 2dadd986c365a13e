// Shared main of every test binary: selects SDL's dummy video and audio
// drivers (keeping values already set) before anything touches SDL, and
// points the game's data folder into this process's temporary folder so that
// no test reads or writes the player's own saved data.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <system_error>

#include "tests/support/test_paths.h"

namespace cm_test {

namespace {
std::filesystem::path& output_dir_slot() {
  static std::filesystem::path dir;
  return dir;
}
}  // namespace

std::filesystem::path output_dir() {
  auto& dir = output_dir_slot();
  if (dir.empty()) {
    std::string tmpl = (std::filesystem::temp_directory_path() / "cm_test_XXXXXX").string();
    if (::mkdtemp(tmpl.data())) dir = tmpl;
    else dir = std::filesystem::temp_directory_path() / ("cm_test_" + std::to_string(::getpid()));
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
  }
  return dir;
}

}  // namespace cm_test

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("CM_DATA_DIR", (cm_test::output_dir() / "data").c_str(), 1);
  testing::InitGoogleTest(&argc, argv);
  const int status = RUN_ALL_TESTS();
  const auto& dir = cm_test::output_dir_slot();
  if (!dir.empty()) {
    if (std::getenv("CM_KEEP_TEST_OUTPUT")) {
      std::fprintf(stderr, "test output kept in %s\n", dir.c_str());
    } else {
      std::error_code ec;
      std::filesystem::remove_all(dir, ec);
    }
  }
  return status;
}
