#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/media/storage.h"
#include "temp_dir.h"

namespace {

namespace fs = std::filesystem;
using engine::storage::file_store;
using engine::storage::read_status;

std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void spill(const fs::path& p, std::string_view data) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(data.data(), static_cast<std::streamsize>(data.size()));
}

// Accepts texts that start with "OK:" (a stand-in for a real format check).
const engine::storage::validator k_ok_prefix = [](std::string_view data, std::string& why) {
  if (data.substr(0, 3) == "OK:") return true;
  why = "bad header";
  return false;
};

class StorageTest : public ::testing::Test {
 protected:
  cm_test::temp_dir dir;
  file_store store{dir.path() / "data"};
};

TEST_F(StorageTest, WriteCreatesFolderAndReadsBack) {
  const std::string binary("OK:\0\x01\xff tail", 11);
  ASSERT_TRUE(store.write("save_data_user.dat", binary));
  const auto r = store.read("save_data_user.dat", k_ok_prefix);
  ASSERT_TRUE(r.ok()) << r.error;
  EXPECT_EQ(r.data, binary);
  EXPECT_FALSE(r.from_backup);
  // Nothing but the file itself: no temporary left, no backup of nothing.
  EXPECT_EQ(std::distance(fs::directory_iterator(store.root()), fs::directory_iterator()), 1);
}

TEST_F(StorageTest, OverwriteKeepsPreviousCopyAsBackup) {
  ASSERT_TRUE(store.write("f", "OK:one"));
  ASSERT_TRUE(store.write("f", "OK:two"));
  EXPECT_EQ(slurp(store.path_of("f")), "OK:two");
  EXPECT_EQ(slurp(store.path_of("f.bak")), "OK:one");
  ASSERT_TRUE(store.write("f", "OK:three"));
  EXPECT_EQ(slurp(store.path_of("f.bak")), "OK:two");
}

TEST_F(StorageTest, InterruptedWriteLeavesOldFileReadable) {
  ASSERT_TRUE(store.write("f", "OK:old"));
  file_store dying = store;
  int calls = 0;
  dying.set_before_commit([&](const fs::path& target) {
    ++calls;
    EXPECT_EQ(target, store.path_of("f"));
    return false;  // the process "dies" before the rename
  });
  const auto w = dying.write("f", "OK:new");
  EXPECT_FALSE(w.ok);
  EXPECT_FALSE(w.error.empty());
  EXPECT_EQ(calls, 1);

  const auto r = store.read("f", k_ok_prefix);
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r.data, "OK:old");
  EXPECT_FALSE(r.from_backup);

  // The next good write clears the abandoned temporary file.
  ASSERT_TRUE(store.write("f", "OK:newer"));
  for (const auto& e : fs::directory_iterator(store.root())) {
    const std::string n = e.path().filename().string();
    EXPECT_TRUE(n == "f" || n == "f.bak") << n;
  }
  EXPECT_EQ(store.read("f").data, "OK:newer");
}

TEST_F(StorageTest, CorruptOrMissingMainFileFallsBackToBackup) {
  ASSERT_TRUE(store.write("f", "OK:first"));
  ASSERT_TRUE(store.write("f", "OK:second"));
  spill(store.path_of("f"), "garbage");  // damaged on disk

  // A damaged file is reported in every build, naming the file.
  std::vector<std::string> said;
  engine::log::set_sink([&](engine::log::level, std::string_view tag, std::string_view text) {
    said.push_back(std::string(tag) + ": " + std::string(text));
  });
  auto r = store.read("f", k_ok_prefix);
  engine::log::reset_sink();
  ASSERT_EQ(said.size(), 1u);
  EXPECT_EQ(said[0].rfind("storage: f is invalid", 0), 0u) << said[0];
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r.data, "OK:first");
  EXPECT_TRUE(r.from_backup);
  EXPECT_NE(r.error.find("bad header"), std::string::npos) << r.error;

  // Without a check the damaged file is what was asked for.
  EXPECT_EQ(store.read("f").data, "garbage");

  fs::remove(store.path_of("f"));
  r = store.read("f", k_ok_prefix);
  ASSERT_TRUE(r.ok());
  EXPECT_TRUE(r.from_backup);
  EXPECT_EQ(r.data, "OK:first");
}

TEST_F(StorageTest, DamagedFileDoesNotReplaceAGoodBackup) {
  ASSERT_TRUE(store.write("f", "OK:first"));
  ASSERT_TRUE(store.write("f", "OK:second"));
  spill(store.path_of("f"), "garbage");
  ASSERT_TRUE(store.write("f", "OK:third", k_ok_prefix));
  EXPECT_EQ(slurp(store.path_of("f.bak")), "OK:first");
  ASSERT_TRUE(store.write("f", "OK:fourth", k_ok_prefix));
  EXPECT_EQ(slurp(store.path_of("f.bak")), "OK:third");
}

TEST_F(StorageTest, FailureReasons) {
  auto r = store.read("never_written");
  EXPECT_EQ(r.status, read_status::missing);
  EXPECT_NE(r.error.find("missing"), std::string::npos);
  EXPECT_FALSE(store.exists("never_written"));

  ASSERT_TRUE(store.write("f", "bad"));
  ASSERT_TRUE(store.write("f", "worse"));
  r = store.read("f", k_ok_prefix);
  EXPECT_EQ(r.status, read_status::invalid);
  EXPECT_TRUE(r.data.empty());
  EXPECT_NE(r.error.find("bad header"), std::string::npos);

  for (const char* name : {"", ".", "..", "a/b", "../x", "a\\b"}) {
    EXPECT_FALSE(store.write(name, "x").ok) << name;
    EXPECT_FALSE(store.read(name).ok()) << name;
  }
  EXPECT_FALSE(file_store("").write("f", "x").ok);
}

TEST_F(StorageTest, UnusableFolderReportsAReason) {
  // A regular file where the folder should be: works the same for root.
  spill(dir.path() / "plain_file", "x");
  const file_store blocked(dir.path() / "plain_file" / "data");
  const auto w = blocked.write("f", "OK:lost");
  EXPECT_FALSE(w.ok);
  EXPECT_NE(w.error.find("cannot create"), std::string::npos) << w.error;
  EXPECT_EQ(blocked.read("f").status, read_status::unreadable);
}

TEST_F(StorageTest, RemoveDropsFileAndBackup) {
  ASSERT_TRUE(store.write("f", "1"));
  ASSERT_TRUE(store.write("f", "2"));
  EXPECT_TRUE(store.exists("f"));
  EXPECT_TRUE(store.remove("f"));
  EXPECT_FALSE(store.exists("f"));
  EXPECT_EQ(store.read("f").status, read_status::missing);
}

// A file far beyond any real one is refused without being read, and a write
// moves it aside by rename (its blocks are never copied).
TEST_F(StorageTest, AHugeFileIsRefusedUnreadAndMovedAsideWhole) {
  ASSERT_TRUE(store.write("f", "OK:small"));
  ASSERT_TRUE(store.write("f", "OK:small"));
  {
    std::ofstream out(store.path_of("f"), std::ios::binary | std::ios::trunc);
  }
  ASSERT_EQ(::truncate(store.path_of("f").c_str(), off_t{1} << 30), 0);  // 1 GiB, sparse
  struct stat before {};
  ASSERT_EQ(::stat(store.path_of("f").c_str(), &before), 0);
  const auto st = store.read_file("f", {});
  EXPECT_EQ(st.status, read_status::invalid);
  EXPECT_NE(st.why.find("not read"), std::string::npos) << st.why;
  EXPECT_TRUE(st.data.empty());
  auto r = store.read("f", k_ok_prefix);
  ASSERT_TRUE(r.ok());
  EXPECT_TRUE(r.from_backup);

  const auto w = store.write("f", "OK:fresh", k_ok_prefix);
  ASSERT_TRUE(w.ok) << w.error;
  ASSERT_EQ(w.notes.size(), 1u);
  struct stat aside {};
  ASSERT_EQ(::stat(store.path_of("f.damaged.1").c_str(), &aside), 0);
  EXPECT_EQ(aside.st_ino, before.st_ino);
  EXPECT_EQ(aside.st_size, off_t{1} << 30);
  EXPECT_EQ(slurp(store.path_of("f")), "OK:fresh");
  EXPECT_EQ(slurp(store.path_of("f.bak")), "OK:small");
}

// Entries that are not files cannot be read as one; a write moves them out
// of the way instead of failing.
TEST_F(StorageTest, AFolderOrPipeInPlaceOfTheFileIsUnreadableAndAWriteStillWorks) {
  ASSERT_TRUE(store.write("seed", "x"));
  fs::create_directories(store.path_of("a") / "kept");
  ASSERT_EQ(::mkfifo(store.path_of("b").c_str(), 0600), 0);
  for (const char* name : {"a", "b"}) {
    EXPECT_EQ(store.read_file(name, {}).status, read_status::unreadable) << name;
    EXPECT_EQ(store.read(name).status, read_status::unreadable) << name;
    const auto w = store.write(name, "OK:new");
    ASSERT_TRUE(w.ok) << name << ": " << w.error;
    EXPECT_EQ(slurp(store.path_of(name)), "OK:new");
    EXPECT_TRUE(fs::exists(fs::symlink_status(store.path_of(std::string(name) + ".damaged.1")))) << name;
  }
  EXPECT_TRUE(fs::is_directory(store.path_of("a.damaged.1") / "kept"));
}

// Copies kept aside never run out of names: beyond the bound the oldest go.
TEST_F(StorageTest, KeptAsideCopiesRollOverKeepingTheNewest) {
  ASSERT_TRUE(store.write("seed", "x"));
  spill(store.path_of("f.damaged.999"), "very old");
  for (int i = 0; i < engine::storage::KEEP_ASIDE_MAX + 3; ++i) {
    spill(store.path_of("f"), "bad " + std::to_string(i));
    std::string error;
    const std::string moved = store.move_aside("f", &error);
    ASSERT_EQ(moved, "f.damaged." + std::to_string(1000 + i)) << error;
  }
  const auto copies = store.kept_aside("f");
  ASSERT_EQ(copies.size(), static_cast<std::size_t>(engine::storage::KEEP_ASIDE_MAX));
  EXPECT_EQ(copies.back(), "f.damaged." + std::to_string(1000 + engine::storage::KEEP_ASIDE_MAX + 2));
  EXPECT_EQ(slurp(store.path_of(copies.back())), "bad " + std::to_string(engine::storage::KEEP_ASIDE_MAX + 2));
  EXPECT_FALSE(fs::exists(store.path_of("f.damaged.999")));
}

// A group: every new file is on disk before the first rename; a stop
// between two renames leaves the files before it new and the rest old,
// each whole and with its backup, and the next write clears what was left.
TEST_F(StorageTest, AGroupIsWrittenWholeFirstThenRenamedFileByFile) {
  for (const char* n : {"a", "b", "c"}) ASSERT_TRUE(store.write(n, std::string("OK:old ") + n));
  file_store dying = store;
  std::vector<std::string> renamed;
  int temps_at_first_rename = -1;
  dying.set_before_commit([&](const fs::path& target) {
    if (temps_at_first_rename < 0) {
      temps_at_first_rename = 0;
      for (const auto& e : fs::directory_iterator(store.root()))
        temps_at_first_rename += e.path().filename().string().find(".tmp.") != std::string::npos;
    }
    if (renamed.size() == 2) return false;  // "dies" before the third rename
    renamed.push_back(target.filename().string());
    return true;
  });
  const auto check = engine::storage::as_file_check(k_ok_prefix);
  const auto r = dying.write_group({{"a", "OK:new a", check}, {"b", "OK:new b", check}, {"c", "OK:new c", check}});
  ASSERT_EQ(r.size(), 3u);
  EXPECT_TRUE(r[0].ok && r[1].ok);
  EXPECT_FALSE(r[2].ok);
  EXPECT_EQ(temps_at_first_rename, 3);
  EXPECT_EQ(renamed, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(slurp(store.path_of("a")), "OK:new a");
  EXPECT_EQ(slurp(store.path_of("a.bak")), "OK:old a");
  EXPECT_EQ(slurp(store.path_of("c")), "OK:old c");
  // The backup of a renamed file puts its former bytes back.
  ASSERT_TRUE(store.restore_backup("a"));
  EXPECT_EQ(slurp(store.path_of("a")), "OK:old a");
  EXPECT_EQ(slurp(store.path_of("a.bak")), "OK:old a");
  EXPECT_FALSE(store.restore_backup("never_written"));

  ASSERT_TRUE(store.write_group({{"c", "OK:newer c", check}}).front().ok);
  for (const auto& e : fs::directory_iterator(store.root()))
    EXPECT_EQ(e.path().filename().string().find(".tmp."), std::string::npos) << e.path();
}

// What the store removes by itself (the oldest kept copies, the temporary
// files of an interrupted write) is only ever a regular file it wrote: a
// folder that stood at the backup's name, moved aside once, outlives every
// later trim with all it holds, as does a folder with a temporary file's
// name.
TEST_F(StorageTest, OnlyFilesTheStoreWroteAreRemovedNeverAFolder) {
  ASSERT_TRUE(store.write("f", "OK:one"));
  fs::create_directories(store.path_of("f.bak") / "mine");
  spill(store.path_of("f.bak") / "mine" / "note", "kept");
  ASSERT_TRUE(store.write("f", "OK:two", k_ok_prefix));
  ASSERT_TRUE(fs::is_directory(store.path_of("f.bak.damaged.1")));
  for (int i = 0; i < engine::storage::KEEP_ASIDE_MAX + 3; ++i) {
    spill(store.path_of("f.bak"), "bad " + std::to_string(i));
    ASSERT_FALSE(store.move_aside("f.bak").empty()) << i;
  }
  EXPECT_EQ(slurp(store.path_of("f.bak.damaged.1") / "mine" / "note"), "kept");
  // The copies that are files are still held to the bound.
  int files = 0;
  for (const auto& c : store.kept_aside("f.bak")) files += fs::is_regular_file(fs::symlink_status(store.path_of(c)));
  EXPECT_EQ(files, engine::storage::KEEP_ASIDE_MAX);

  fs::create_directories(store.path_of(".f.tmp.ABCDEF"));
  ASSERT_TRUE(store.write("f", "OK:three", k_ok_prefix));
  EXPECT_TRUE(fs::is_directory(store.path_of(".f.tmp.ABCDEF")));
}

// The backup is the previous file itself, not a copy read back.
TEST_F(StorageTest, TheBackupIsTheFormerFileLinkedNotCopied) {
  ASSERT_TRUE(store.write("f", "OK:one"));
  struct stat one {};
  ASSERT_EQ(::stat(store.path_of("f").c_str(), &one), 0);
  ASSERT_TRUE(store.write("f", "OK:two"));
  struct stat bak {};
  ASSERT_EQ(::stat(store.path_of("f.bak").c_str(), &bak), 0);
  EXPECT_EQ(bak.st_ino, one.st_ino);
}

// A check that finds the current file newer refuses the write and changes
// nothing.
TEST_F(StorageTest, ANewerCurrentFileRefusesTheWrite) {
  ASSERT_TRUE(store.write("f", "OK:mine"));
  ASSERT_TRUE(store.write("f", "OK:mine"));
  spill(store.path_of("f"), "NEWER:theirs");
  const engine::storage::file_check check = [](std::string_view data) {
    if (data.substr(0, 6) == "NEWER:") return engine::storage::check_answer{engine::storage::verdict::newer, "v9"};
    return engine::storage::check_answer{};
  };
  const auto w = store.write("f", "OK:again", check);
  EXPECT_FALSE(w.ok);
  EXPECT_TRUE(w.refused_newer);
  EXPECT_EQ(slurp(store.path_of("f")), "NEWER:theirs");
  EXPECT_EQ(slurp(store.path_of("f.bak")), "OK:mine");
  EXPECT_EQ(store.inspect("f", check).main.status, read_status::newer);
}

// Every test binary runs with a data folder of its own under the temporary
// folder, never the user's.
TEST(DataDir, TestsRunInATemporaryDataFolder) {
  const fs::path d = engine::storage::data_dir();
  ASSERT_FALSE(d.empty());
  const std::string tmp = fs::temp_directory_path().string();
  EXPECT_EQ(d.string().rfind(tmp, 0), 0u) << d;
  EXPECT_NE(d.string().find("cm_test"), std::string::npos) << d;
}

TEST(DataDir, OverrideThenEnvironment) {
  cm_test::temp_dir a, b;
  const char* old_env = std::getenv("CM_DATA_DIR");
  const std::string saved = old_env ? old_env : "";

  engine::storage::set_data_dir(a.path());
  ::setenv("CM_DATA_DIR", b.path().c_str(), 1);
  EXPECT_EQ(engine::storage::data_dir(), a.path());
  EXPECT_EQ(file_store::app().root(), a.path());
  engine::storage::set_data_dir({});
  EXPECT_EQ(engine::storage::data_dir(), b.path());

  if (old_env) {
    ::setenv("CM_DATA_DIR", saved.c_str(), 1);
  } else {
    ::unsetenv("CM_DATA_DIR");
  }
}

}  // namespace
