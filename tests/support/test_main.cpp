// Shared main of every test binary: selects SDL's dummy video and audio
// drivers (keeping values already set) before anything touches SDL, and
// points the data folder at a fresh temporary folder of this run, so no
// test reads or writes the user's saved files and two suites can run at
// once.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  std::string data = (std::filesystem::temp_directory_path() / "cm_test_data_XXXXXX").string();
  if (!::mkdtemp(data.data())) {
    std::fprintf(stderr, "cannot make a temporary data folder\n");
    return 1;
  }
  setenv("CM_DATA_DIR", data.c_str(), 1);
  testing::InitGoogleTest(&argc, argv);
  const int rc = RUN_ALL_TESTS();
  std::error_code ec;
  std::filesystem::remove_all(data, ec);
  return rc;
}
