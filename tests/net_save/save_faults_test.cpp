// The saved records when the player's machine goes wrong: files that cannot
// be read, records from a newer build, damaged headers, damage on both
// copies. What cannot be read is never deleted, a newer record survives the
// run, and the game still starts.
#include "net_save_fixture.h"

#include <sys/stat.h>
#include <sys/wait.h>

#include <zlib.h>

#include "game/core/boot.h"
#include "game/core/records/saved_record.h"
#include "game/units/pet/pet_stores.h"

namespace {

using ns_save_data::load_problem;
using ns_save_data::save_data_enum;
using ns_save_data::save_file;
namespace fs = std::filesystem;

constexpr const char* USER_FILE = "save_data_user.dat";
constexpr const char* USER_BAK = "save_data_user.dat.bak";

class save_faults : public net_save_fixture {
 protected:
  ns_user::user_info_mgr& user() { return ns_user::user_info_mgr::instance(); }
  void set_gold(std::int64_t gold) { user().goods()->get_item(ns_user::goods_type::GOLD)->set_value(gold); }
  void save_gold(std::int64_t gold) {
    set_gold(gold);
    ASSERT_TRUE(mgr()->save(type::USER, false));
  }
  // The start-up load of every record but GAME and SETTING, from defaults.
  void start_up_load() {
    user().init();
    const std::vector<type> except = {type::GAME, type::SETTING};
    mgr()->load_all(&except);
  }
  const load_problem* problem_of(type t) {
    for (const auto& p : mgr()->load_problems())
      if (p.type == t) return &p;
    return nullptr;
  }
  std::vector<std::string> files_named(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(data_dir_)) {
      const std::string n = e.path().filename().string();
      if (n.rfind(prefix, 0) == 0) out.push_back(n);
    }
    std::sort(out.begin(), out.end());
    return out;
  }
  static ino_t inode_of(const fs::path& p) {
    struct stat st {};
    return ::lstat(p.c_str(), &st) == 0 ? st.st_ino : 0;
  }
};

// A user record as a newer build writes it: record version 7, with a field
// this build does not know, checksums right.
std::string newer_user_file() {
  struct newer : ns_user::user_saved_data {
    std::uint16_t record_version() const override { return 7; }
    void write_record(record_writer& out) const override {
      ns_user::user_saved_data::write_record(out);
      out.write_text("a field of a later build");
    }
  } r;
  return engine::to_string(save_file::wrap(saved_record::encode(r), "user", {}));
}

// The bytes with the format field of the outer envelope set to `format` and
// the checksum made right again (a file of a later format).
std::string with_format(std::string file, std::uint16_t format) {
  file[4] = static_cast<char>(format & 0xff);
  file[5] = static_cast<char>(format >> 8);
  const std::size_t type_len = static_cast<unsigned char>(file[6]) | (static_cast<unsigned char>(file[7]) << 8);
  const std::size_t crc_at = 8 + type_len + 2 + 4;
  uLong c = crc32(0L, Z_NULL, 0);
  c = crc32(c, reinterpret_cast<const Bytef*>(file.data() + 4), static_cast<uInt>(crc_at - 4));
  c = crc32(c, reinterpret_cast<const Bytef*>(file.data() + crc_at + 4), static_cast<uInt>(file.size() - crc_at - 4));
  for (int i = 0; i < 4; ++i) file[crc_at + static_cast<std::size_t>(i)] = static_cast<char>((c >> (8 * i)) & 0xff);
  return file;
}

// --- cannot read --------------------------------------------------------------------------

// An entry where the save file should be that cannot be read as a file.
struct unreadable_case {
  const char* name;
  bool with_backup;
};

class unreadable_file : public save_faults, public ::testing::WithParamInterface<unreadable_case> {};

TEST_P(unreadable_file, keeps_every_byte_blocks_the_record_and_the_game_starts) {
  save_gold(10);
  save_gold(20);  // main 20, backup 10
  const std::string backup = read_file(USER_BAK);
  // A folder in place of the file: open works, every read fails.
  fs::remove(file(USER_FILE));
  fs::create_directories(file(USER_FILE) / "inside");
  write_file(std::string(USER_FILE) + "/inside/note", "mine");
  if (!GetParam().with_backup) fs::remove(file(USER_BAK));

  error_lines errors;
  ASSERT_NO_THROW(start_up_load());
  const load_problem* p = problem_of(type::USER);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->what, load_problem::kind::cannot_read);
  EXPECT_EQ(p->file, USER_FILE);
  EXPECT_TRUE(mgr()->is_write_blocked(type::USER));
  // With a readable backup the run goes on with its values; without, with
  // the defaults. Either way nothing is written over.
  EXPECT_EQ(user().gold(), GetParam().with_backup ? 10 : 0);

  set_gold(99);
  EXPECT_FALSE(mgr()->save(type::USER, false));
  EXPECT_TRUE(mgr()->save_local_all());  // the other records still save
  EXPECT_TRUE(mgr()->save_local(ns_user::user_info_mgr::SAVE_ID, type::USER, true, true) == false);
  mgr()->reset_all();

  EXPECT_TRUE(fs::is_directory(file(USER_FILE)));
  EXPECT_EQ(read_file(std::string(USER_FILE) + "/inside/note"), "mine");
  if (GetParam().with_backup) EXPECT_EQ(read_file(USER_BAK), backup);
  else EXPECT_FALSE(fs::exists(file(USER_BAK)));
  EXPECT_TRUE(files_named(std::string(USER_FILE) + ".damaged").empty());
  // Said once, however many writes were refused.
  int said = 0;
  for (const auto& l : errors.lines) said += l.find("save_data_user.dat cannot be read") != std::string::npos;
  EXPECT_EQ(said, 1);
  EXPECT_TRUE(fs::exists(file("save_data_game.dat")));
}

INSTANTIATE_TEST_SUITE_P(cases, unreadable_file,
                         ::testing::Values(unreadable_case{"folder_with_backup", true},
                                           unreadable_case{"folder_without_backup", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Files owned by another user after one run with raised rights: the read is
// refused by the system. Run as root, the load happens in a child that has
// dropped to an unprivileged user.
TEST_F(save_faults, files_the_player_may_not_read_are_left_alone) {
  save_gold(10);
  save_gold(20);
  const std::string main_bytes = read_file(USER_FILE), bak_bytes = read_file(USER_BAK);
  ASSERT_EQ(::chmod(file(USER_FILE).c_str(), 0), 0);
  ASSERT_EQ(::chmod(file(USER_BAK).c_str(), 0), 0);
  auto load_and_report = [this]() -> int {
    start_up_load();
    const load_problem* p = problem_of(type::USER);
    if (!p || p->what != load_problem::kind::cannot_read) return 1;
    if (mgr()->save(type::USER, false)) return 2;
    return user().gold() == 0 ? 0 : 3;
  };
  if (::geteuid() != 0) {
    EXPECT_EQ(load_and_report(), 0);
  } else {
    ::chmod(data_dir_.c_str(), 0777);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(10);
      ::_exit(load_and_report());
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: no cannot-read problem, 2: written over, 3: values from nowhere";
  }
  ::chmod(file(USER_FILE).c_str(), 0600);
  ::chmod(file(USER_BAK).c_str(), 0600);
  EXPECT_EQ(read_file(USER_FILE), main_bytes);
  EXPECT_EQ(read_file(USER_BAK), bak_bytes);
  EXPECT_TRUE(files_named(std::string(USER_FILE) + ".damaged").empty());
}

// A file that turns unreadable during the run (or was never read) does not
// stop the next write: it is moved aside, and the record is written.
TEST_F(save_faults, a_write_never_depends_on_reading_the_current_file) {
  save_gold(10);
  fs::remove(file(USER_FILE));
  fs::create_directories(file(USER_FILE));
  save_gold(20);
  EXPECT_TRUE(fs::is_regular_file(file(USER_FILE)));
  EXPECT_EQ(files_named(std::string(USER_FILE) + ".damaged"), std::vector<std::string>{"save_data_user.dat.damaged.1"});
  EXPECT_TRUE(fs::is_directory(file("save_data_user.dat.damaged.1")));
  user().init();
  ASSERT_TRUE(mgr()->load(type::USER));
  EXPECT_EQ(user().gold(), 20);
}

// --- newer --------------------------------------------------------------------------------

TEST_F(save_faults, a_newer_record_survives_the_run_and_every_later_write) {
  save_gold(10);
  save_gold(11);  // the backup holds 10
  const std::string newer = newer_user_file();
  write_file(USER_FILE, newer);
  const std::string bak = read_file(USER_BAK);
  error_lines errors;
  start_up_load();
  const load_problem* p = problem_of(type::USER);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->what, load_problem::kind::newer);
  EXPECT_NE(p->detail.find("newer than this build reads"), std::string::npos) << p->detail;
  // The run plays on the older backup, and writes nothing over either file.
  EXPECT_EQ(user().gold(), 10);
  set_gold(50);
  EXPECT_FALSE(mgr()->save(type::USER, false));
  mgr()->save_local_all();
  steps(10);
  mgr()->flush();
  EXPECT_EQ(read_file(USER_FILE), newer);
  EXPECT_EQ(read_file(USER_BAK), bak);
  EXPECT_TRUE(files_named(std::string(USER_FILE) + ".damaged").empty());
}

TEST_F(save_faults, a_later_file_format_is_newer_and_its_damage_is_damage) {
  save_gold(10);
  const std::string good = read_file(USER_FILE);
  const std::string later = with_format(good, 3);
  auto id = saved_record::peek(*user().save_to_data());
  EXPECT_EQ(save_file::judge(engine::as_bytes(later), id.type, id.version).state, saved_record::standing::newer);
  std::string cut = later.substr(0, later.size() - 1);
  EXPECT_EQ(save_file::judge(engine::as_bytes(cut), id.type, id.version).state, saved_record::standing::damaged);
  write_file(USER_FILE, later);
  start_up_load();
  ASSERT_NE(problem_of(type::USER), nullptr);
  EXPECT_EQ(problem_of(type::USER)->what, load_problem::kind::newer);
  EXPECT_EQ(read_file(USER_FILE), later);
}

// A newer file that appears while the game runs (a second copy of a newer
// build) is not written over either.
TEST_F(save_faults, a_write_that_finds_a_newer_file_is_refused_and_the_record_stops) {
  save_gold(10);
  const std::string newer = newer_user_file();
  write_file(USER_FILE, newer);
  EXPECT_FALSE(mgr()->save(type::USER, false));
  EXPECT_TRUE(mgr()->is_write_blocked(type::USER));
  EXPECT_EQ(read_file(USER_FILE), newer);
}

// --- damage -------------------------------------------------------------------------------

// Every byte of a file's header is inside its checksum: one flipped bit in
// the version fields is damage, not a newer record.
TEST_F(save_faults, a_flipped_bit_anywhere_in_the_headers_is_caught) {
  save_gold(10);
  const std::string good = read_file(USER_FILE);
  const auto id = saved_record::peek(*user().save_to_data());
  const std::size_t outer_type_len = static_cast<unsigned char>(good[6]);
  const std::size_t inner_at = 8 + outer_type_len + 2 + 4 + 4 + 4;  // outer header, then the byte count
  ASSERT_EQ(good.compare(inner_at, 4, "CMSR"), 0);
  for (std::size_t at = 4; at < inner_at + 12; ++at) {
    if (at >= inner_at && at < inner_at + 4) continue;  // the magic is checked by itself
    for (int bit = 0; bit < 8; ++bit) {
      std::string bad = good;
      bad[at] = static_cast<char>(bad[at] ^ (1 << bit));
      const auto v = save_file::judge(engine::as_bytes(bad), id.type, id.version);
      EXPECT_EQ(v.state, saved_record::standing::damaged) << "byte " << at << " bit " << bit << ": " << v.why;
    }
  }
}

TEST_F(save_faults, a_damaged_file_is_moved_aside_by_rename_and_the_backup_loads) {
  save_gold(10);
  save_gold(20);
  std::string bad = read_file(USER_FILE);
  bad[bad.size() - 2] = static_cast<char>(bad[bad.size() - 2] ^ 0x10);
  write_file(USER_FILE, bad);
  const ino_t before = inode_of(file(USER_FILE));
  start_up_load();
  EXPECT_EQ(user().gold(), 10);
  EXPECT_EQ(problem_of(type::USER), nullptr) << "the backup held the record: nothing to tell";
  EXPECT_EQ(inode_of(file("save_data_user.dat.damaged.1")), before) << "kept aside by rename, not by a copy";
  EXPECT_EQ(read_file("save_data_user.dat.damaged.1"), bad);
}

TEST_F(save_faults, damage_on_both_copies_keeps_both_aside_and_starts_again) {
  save_gold(10);
  save_gold(20);
  const std::string main_bad = read_file(USER_FILE).substr(0, 9);
  const std::string bak_bad = read_file(USER_BAK).substr(0, 11);
  write_file(USER_FILE, main_bad);
  write_file(USER_BAK, bak_bad);
  start_up_load();
  const load_problem* p = problem_of(type::USER);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->what, load_problem::kind::reset);
  EXPECT_FALSE(mgr()->is_write_blocked(type::USER));
  EXPECT_EQ(read_file("save_data_user.dat.damaged.1"), main_bad);
  EXPECT_EQ(read_file("save_data_user.dat.bak.damaged.1"), bak_bad);
  // The defaults were written fresh.
  user().init();
  ASSERT_TRUE(mgr()->load(type::USER));
  EXPECT_EQ(user().gold(), 0);
}

// A damaged backup behind a good main file is kept too, before a write
// would rotate over it.
TEST_F(save_faults, a_damaged_backup_is_kept_aside) {
  save_gold(10);
  save_gold(20);
  write_file(USER_BAK, "not a record");
  start_up_load();
  EXPECT_EQ(user().gold(), 20);
  save_gold(30);
  EXPECT_EQ(read_file("save_data_user.dat.bak.damaged.1"), "not a record");
}

// --- a file of another store -------------------------------------------------------------

// A save file as builds before the store's name was written made it
// (version 1: the record's bytes alone).
std::string version1_file(const engine::byte_buffer& in_record) {
  struct v1 : saved_record_interface {
    engine::byte_buffer bytes;
    std::string_view record_type() const override { return save_file::RECORD_TYPE; }
    std::uint16_t record_version() const override { return 1; }
    void write_record(record_writer& out) const override {
      out.write_count(bytes.size());
      for (std::uint8_t b : bytes) out.write_u8(b);
    }
    bool read_record(record_reader&, std::uint16_t) override { return false; }
  } r;
  r.bytes = in_record;
  return engine::to_string(saved_record::encode(r));
}

// The player's pets, the maze party's and the maze's starting pets share one
// record type. A file of one store copied over another's is that store's
// damage: kept aside, the backup loaded, the player told, and the backup not
// rotated out by the next write. A file written before the stores named
// themselves still loads as it always did.
TEST_F(save_faults, a_file_of_another_creature_store_is_kept_aside_and_its_backup_loads) {
  ASSERT_TRUE(ns_core::load_local_tables(*rt_));
  auto& general = ns_unit::pet::pet_info_mgr_my::instance();
  auto& maze = ns_unit::pet::pet_info_mgr_dungeon_maze_my::instance();
  general.init();
  maze.init();
  ASSERT_TRUE(general.add_item(0, false, 1, 1));
  ASSERT_TRUE(mgr()->save(type::PET, false));
  for (int pet : {3, 7}) ASSERT_TRUE(maze.add_item(pet, false, 50, 5));
  ASSERT_TRUE(mgr()->save(type::PET_DUNGEON_MAZE, false));
  ASSERT_TRUE(maze.add_item(14, false, 50, 5));
  ASSERT_TRUE(mgr()->save(type::PET_DUNGEON_MAZE, false));  // main: three pets, backup: two
  const std::string maze_file = "save_data_pet_dungeon_maze.dat";
  const std::string copied = read_file("save_data_pet.dat");
  write_file(maze_file, copied);  // cp save_data_pet.dat save_data_pet_dungeon_maze.dat

  maze.init();
  start_up_load();
  EXPECT_EQ(maze.count(), 2) << "the backup is the maze party";
  const load_problem* p = problem_of(type::PET_DUNGEON_MAZE);
  ASSERT_NE(p, nullptr) << "the player is told";
  EXPECT_EQ(p->what, load_problem::kind::other_store);
  EXPECT_NE(p->detail.find("\"pet\""), std::string::npos) << p->detail;
  EXPECT_FALSE(mgr()->is_write_blocked(type::PET_DUNGEON_MAZE));
  EXPECT_EQ(read_file(maze_file + ".damaged.1"), copied);
  EXPECT_EQ(problem_of(type::PET), nullptr);
  EXPECT_EQ(general.count(), 1);
  const std::string backup = read_file(maze_file + ".bak");
  ASSERT_TRUE(maze.add_item(3, false, 50, 5));
  ASSERT_TRUE(mgr()->save(type::PET_DUNGEON_MAZE, false));
  EXPECT_EQ(read_file(maze_file + ".bak"), backup) << "the good backup was rotated out";

  // Before the stores named themselves: loaded as ever.
  write_file(maze_file, version1_file(*general.save_to_data()));
  maze.init();
  ASSERT_TRUE(mgr()->load(type::PET_DUNGEON_MAZE));
  EXPECT_EQ(maze.count(), 1);
}

// --- what the player is told ----------------------------------------------------------------

TEST_F(save_faults, the_player_is_told_which_records_failed_how_in_both_languages) {
  ASSERT_TRUE(ns_core::load_local_tables(*rt_));
  save_gold(10);
  fs::remove(file(USER_FILE));
  fs::remove(file(USER_BAK));
  fs::create_directories(file(USER_FILE));
  mgr()->save(type::SETTING, false);
  write_file("save_data_save_data_info.dat", "damaged");
  start_up_load();
  ASSERT_EQ(mgr()->load_problems().size(), 2u);
  const std::string text = ns_save_data::describe_load_problems(mgr()->load_problems());
  EXPECT_NE(text.find("could not be read (save_data_user.dat)"), std::string::npos) << text;
  EXPECT_NE(text.find("damaged and had no good backup (save_data_save_data_info.dat)"), std::string::npos) << text;
  for (auto k : {load_problem::kind::cannot_read, load_problem::kind::newer, load_problem::kind::reset,
                 load_problem::kind::other_store}) {
    const std::string key = ns_save_data::load_problem_text_key(k);
    for (const char* lang : {"lang_eng.json", "lang_kr.json"}) {
      std::ifstream in(std::filesystem::path(CM_SOURCE_ASSETS_DIR) / "lang" / lang);
      const std::string table((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      EXPECT_NE(table.find("\"" + key + "\""), std::string::npos) << key << " missing in " << lang;
    }
  }
}

}  // namespace
