// Shared main of every test binary: selects SDL's dummy video and audio
// drivers (keeping values already set) before anything touches SDL, and
// points the game's data folder at a fresh temporary folder of this process
// so that no test reads or writes the player's own saved data.
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/support/temp_dir.h"

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  const cm_test::unique_temp_dir data("cm_test_data");
  setenv("CM_DATA_DIR", data.path().c_str(), 1);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
