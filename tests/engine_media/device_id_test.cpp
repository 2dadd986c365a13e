// The device id kept with the saved files: made once, read back quietly,
// and a file that does not hold one is kept aside, never written over.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/media/storage.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using engine::storage::load_or_make_device_id;

struct captured_log {
  std::vector<std::string> lines;
  captured_log() {
    engine::log::set_sink([this](engine::log::level lv, std::string_view tag, std::string_view text) {
      lines.push_back(std::string(lv == engine::log::level::warning ? "W " : lv == engine::log::level::error ? "E " : "I ") +
                      std::string(tag) + ": " + std::string(text));
    });
  }
  ~captured_log() { engine::log::reset_sink(); }
};

std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool is_id(const std::string& s) {
  if (s.size() != 32) return false;
  for (char c : s)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

std::vector<std::string> names_in(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(device_id, made_once_kept_and_written_whole) {
  const cm_test::unique_temp_dir tmp("cm_device");
  const fs::path dir = tmp.path() / "data";  // made on first use
  const std::string id = load_or_make_device_id(dir);
  EXPECT_TRUE(is_id(id)) << id;
  EXPECT_EQ(slurp(dir / "device_id"), id + "\n");
  EXPECT_EQ(load_or_make_device_id(dir), id);
  // Only the id file is left behind (no temporary files).
  EXPECT_EQ(names_in(dir), std::vector<std::string>{"device_id"});
  // Without a folder the id lasts the run.
  EXPECT_TRUE(is_id(load_or_make_device_id({})));
}

// Truncated, one character changed, cut to nothing, in capitals: the old
// bytes are kept aside as they were, a new id is written, and the log says
// so once.
TEST(device_id, a_damaged_id_is_kept_aside_and_a_new_one_written) {
  const cm_test::unique_temp_dir tmp("cm_device");
  const std::string good = "0123456789abcdef0123456789abcdef\n";
  const std::vector<std::string> damaged = {good.substr(0, 20), "0123456789abcdef0123456789abcdeZ\n", "",
                                            "0123456789ABCDEF0123456789ABCDEF"};
  for (std::size_t n = 0; n < damaged.size(); ++n) {
    const std::string& bad = damaged[n];
    std::ofstream(tmp.path() / "device_id", std::ios::binary | std::ios::trunc) << bad;
    captured_log log;
    const std::string id = load_or_make_device_id(tmp.path());
    EXPECT_TRUE(is_id(id)) << bad;
    EXPECT_EQ(slurp(tmp.path() / "device_id"), id + "\n");
    const fs::path aside = tmp.path() / ("device_id.damaged." + std::to_string(n + 1));
    ASSERT_TRUE(fs::exists(aside)) << bad;
    EXPECT_EQ(slurp(aside), bad);
    ASSERT_EQ(log.lines.size(), 1u) << bad;
    EXPECT_EQ(log.lines[0].rfind("W device: ", 0), 0u) << log.lines[0];
    EXPECT_NE(log.lines[0].find("kept aside as device_id.damaged."), std::string::npos) << log.lines[0];
  }
  // A good one is read quietly.
  captured_log log;
  const std::string kept = slurp(tmp.path() / "device_id");
  EXPECT_EQ(load_or_make_device_id(tmp.path()) + "\n", kept);
  EXPECT_TRUE(log.lines.empty());
}

// An id the player may not read (left by a run with raised rights) is left
// as it is, byte for byte, and a new id lasts this run only. Run as root,
// the read happens in a child that has dropped to an unprivileged user.
TEST(device_id, an_unreadable_id_is_left_as_it_is) {
  const cm_test::unique_temp_dir tmp("cm_device");
  const std::string kept = load_or_make_device_id(tmp.path());
  ASSERT_EQ(::chmod((tmp.path() / "device_id").c_str(), 0), 0);
  auto read_it = [&]() -> int {
    captured_log log;
    const std::string id = load_or_make_device_id(tmp.path());
    if (!is_id(id) || id == kept) return 1;
    if (log.lines.size() != 1 || log.lines[0].find("left as it is") == std::string::npos) return 2;
    return 0;
  };
  if (::geteuid() != 0) {
    EXPECT_EQ(read_it(), 0);
  } else {
    ::chmod(tmp.path().c_str(), 0777);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(10);
      ::_exit(read_it());
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: not a new id for the run, 2: not said once";
  }
  ::chmod((tmp.path() / "device_id").c_str(), 0600);
  EXPECT_EQ(slurp(tmp.path() / "device_id"), kept + "\n");
  EXPECT_EQ(names_in(tmp.path()), std::vector<std::string>{"device_id"});
}

TEST(device_id, an_unwritable_folder_gives_an_id_for_this_run_and_says_so) {
  captured_log log;
  const std::string id = load_or_make_device_id("/proc/no_such_folder");
  EXPECT_TRUE(is_id(id));
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("this run only"), std::string::npos) << log.lines[0];
}

}  // namespace
