// The device id kept in the data folder, and the engine's log lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/device.h"
#include "engine/core/log.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using engine::device_info;

// Collects log lines for as long as it lives. The sink holds a pointer to this object, so it must
// not be copied or moved, and two must not overlap: destroying either one resets the sink for
// both.
struct captured_log {
  std::vector<std::string> lines;
  captured_log() {
    engine::log::set_sink([this](engine::log::level lv, std::string_view tag, std::string_view text) {
      // The views are copied into a string of our own, as they need not outlive the call. Levels
      // other than warning and error are marked "I".
      lines.push_back(std::string(lv == engine::log::level::warning ? "W " : lv == engine::log::level::error ? "E " : "I ") +
                      std::string(tag) + ": " + std::string(text));
    });
  }
  ~captured_log() { engine::log::reset_sink(); }
};

// Gives an empty string if the file is missing or empty. The newline is dropped, so an id compares
// equal with or without one.
std::string read_line(const fs::path& p) {
  std::ifstream in(p);
  std::string s;
  std::getline(in, s);
  return s;
}

// Upper-case digits are refused, which is why the damaged-id test can use an upper-case id.
bool is_id(const std::string& s) {
  if (s.size() != 32) return false;
  for (char c : s)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

TEST(device_id, made_once_kept_and_written_whole) {
  const cm_test::unique_temp_dir tmp("cm_device");
  const fs::path dir = tmp.path() / "data";  // made on first use
  const std::string id = device_info::detect(dir.string()).unique_id;
  EXPECT_TRUE(is_id(id)) << id;
  EXPECT_EQ(read_line(dir / "device_id"), id);
  // The second call has to find the stored id; making a new one each time would change the
  // device's identity at every start.
  EXPECT_EQ(device_info::detect(dir.string()).unique_id, id);
  // Only the id file is left behind (no temporary files).
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{"device_id"});
}

TEST(device_id, a_damaged_id_is_replaced_with_a_warning) {
  const cm_test::unique_temp_dir tmp("cm_device");
  // Empty, too short, one wrong character at the full length of 32, and upper case.
  for (const char* bad : {"", "short", "0123456789abcdef0123456789abcdeZ", "0123456789ABCDEF0123456789ABCDEF"}) {
    // The stream is a temporary, so it is closed at the end of this statement and the text is on
    // file before the id is read.
    std::ofstream(tmp.path() / "device_id") << bad;
    // Made anew in each pass, so the count of one below covers this damaged id alone.
    captured_log log;
    const std::string id = device_info::load_or_make_id(tmp.path().string());
    EXPECT_TRUE(is_id(id)) << bad;
    EXPECT_EQ(read_line(tmp.path() / "device_id"), id);
    ASSERT_EQ(log.lines.size(), 1u) << bad;
    // rfind with position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(log.lines[0].rfind("W device: ", 0), 0u) << log.lines[0];
  }
  // A good one is read quietly.
  captured_log log;
  // The id that replaced the last damaged one is still in the file.
  const std::string kept = read_line(tmp.path() / "device_id");
  EXPECT_EQ(device_info::load_or_make_id(tmp.path().string()), kept);
  EXPECT_TRUE(log.lines.empty());
}

// Linux does not let folders be made under /proc, even by root, so storing the id has to fail. The
// caller still gets a well-formed id.
TEST(device_id, an_unwritable_folder_gives_an_id_for_this_run_and_says_so) {
  captured_log log;
  const std::string id = device_info::load_or_make_id("/proc/no_such_folder");
  EXPECT_TRUE(is_id(id));
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("this run only"), std::string::npos) << log.lines[0];
}

TEST(engine_log, engine_warnings_and_errors_reach_the_sink) {
  captured_log log;
  CM_ENGINE_WARNING("storage", "a damaged file");
  CM_ENGINE_ERROR("net", "no answer");
  // Has to stop the test if lines are missing, since the next two checks index them.
  ASSERT_GE(log.lines.size(), 2u);
  EXPECT_EQ(log.lines[0], "W storage: a damaged file");
  EXPECT_EQ(log.lines[1], "E net: no answer");
}

}  // namespace
