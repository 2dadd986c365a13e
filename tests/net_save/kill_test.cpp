// Kill test: a child process saves every registered record over and over,
// each round changing them, and is killed while it writes. Afterwards every
// registered record must read as it was before the round under way, or as
// that round wrote it, and nothing else.
//
// The child first makes one complete save (the warm-up), so every record
// has a file; then the parent picks a write at random among the next rounds
// and kills the child as that write starts. A write probe in shared memory
// tells whether the child died inside a write. 60 rounds here;
// CM_KILL_TEST_ROUNDS sets another count (scripts/kill_test.sh runs 1,000).
#include "net_save_fixture.h"

#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>

#include <atomic>
#include <cstdlib>
#include <random>

#include <zlib.h>

#include "game/core/boot.h"
#include "game/core/records/saved_record.h"
#include "game/scenes/maze/dungeon_maze_info_mgr.h"
#include "game/units/pet/pet_info.h"
#include "game/units/pet/pet_stores.h"

namespace {

using ns_save_data::save_file;
constexpr int MAX_RECORDS = 32;

// What the child tells the parent, in memory both share.
struct shared_state {
  std::atomic<int> in_write{0};        // 1 between a write's start and end
  std::atomic<long> writes_begun{0};
  std::atomic<int> warm{0};            // the warm-up save is on disk
  std::atomic<long> committed{-1};     // the last round whose records are all on disk
  std::atomic<long> publishing{-1};    // the round being written
  std::uint32_t digest[2][MAX_RECORDS] = {};  // record bytes of a round, by round parity
};

shared_state* g_state = nullptr;

void probe(int stage) {
  if (!g_state) return;
  if (stage == 1) {
    g_state->writes_begun.fetch_add(1);
    g_state->in_write.store(1);
  } else {
    g_state->in_write.store(0);
  }
}

std::uint32_t crc_of(const engine::byte_buffer& b) {
  return static_cast<std::uint32_t>(crc32(crc32(0L, Z_NULL, 0), b.data(), static_cast<uInt>(b.size())));
}

class kill_test : public net_save_fixture {};

TEST_F(kill_test, every_record_reads_as_its_old_or_its_new_bytes_after_a_kill_inside_a_write) {
  int rounds = 60;
  if (const char* env = std::getenv("CM_KILL_TEST_ROUNDS")) rounds = std::max(1, std::atoi(env));
  const std::vector<type> types = mgr()->index_list();
  ASSERT_GE(types.size(), 11u);  // every record this test boot registers
  ASSERT_LE(types.size(), static_cast<std::size_t>(MAX_RECORDS));
  void* mem = ::mmap(nullptr, sizeof(shared_state), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(mem, MAP_FAILED);
  std::mt19937 rng(20261227u);

  int mid_write = 0, as_old = 0, as_new = 0, unchanged = 0;
  for (int round = 0; round < rounds; ++round) {
    auto* st = new (mem) shared_state;
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      g_state = st;
      engine::storage::set_write_probe(&probe);
      ns_save_data::save_writer::instance().set_threaded(true);
      auto* m = mgr();
      auto& user = ns_user::user_info_mgr::instance();
      auto& info = game_info_mgr::instance();
      for (long i = 0;; ++i) {
        const std::int64_t value = static_cast<std::int64_t>(round) * 1000000 + i;
        user.goods()->get_item(ns_user::goods_type::GOLD)->set_value(value);
        user.goods()->get_item(ns_user::goods_type::RUBY)->set_value(value * 3);
        info.set_capsule_count(static_cast<int>(value % 1000000000));
        info.set_login_count(static_cast<int>(i));
        // The records as the pass will write them (its group carries the
        // saved-data record with the bracket closed).
        for (std::size_t k = 0; k < types.size(); ++k) {
          auto bytes = m->get_item(types[k])->save_to_data();
          st->digest[i % 2][k] = bytes ? crc_of(*bytes) : 0;
        }
        st->publishing.store(i);
        m->save_local_all();
        m->flush();
        st->committed.store(i);
        if (i == 0) st->warm.store(1);
      }
    }
    // Wait for the warm-up, then kill as a write chosen at random starts.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!st->warm.load() && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(std::chrono::microseconds(200));
    if (!st->warm.load()) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, nullptr, 0);
      FAIL() << "round " << round << ": the warm-up save never finished";
    }
    const long target = st->writes_begun.load() + std::uniform_int_distribution<long>(1, 3 * static_cast<long>(types.size()))(rng);
    while (st->writes_begun.load() < target && std::chrono::steady_clock::now() < until) {
    }
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (st->in_write.load()) ++mid_write;

    const long c = st->committed.load(), p = st->publishing.load();
    ASSERT_GE(c, 0);
    const engine::storage::file_store store(data_dir_);
    for (std::size_t k = 0; k < types.size(); ++k) {
      auto* item = mgr()->get_item(types[k]);
      const auto id = saved_record::peek(*item->save_to_data());
      const std::string name = "save_data_" + std::string(ns_save_data::save_data_enum::type_name(types[k])) + ".dat";
      auto r = store.read(name, [&](std::string_view data, std::string& why) {
        const auto v = save_file::judge(engine::as_bytes(data), id.type, id.version);
        why = v.why;
        return v.state == saved_record::standing::ok;
      });
      ASSERT_TRUE(r) << "round " << round << ": " << name << " does not read: " << r.error;
      engine::byte_buffer inner;
      ASSERT_EQ(save_file::judge(engine::as_bytes(r.data), id.type, id.version, &inner).state,
                saved_record::standing::ok);
      const std::uint32_t now = crc_of(inner), old_bytes = st->digest[c % 2][k];
      const bool was_new = p == c + 1 && now == st->digest[p % 2][k];
      ASSERT_TRUE(now == old_bytes || was_new)
          << "round " << round << ": " << name << " holds neither the bytes of round " << c << " nor of round " << p;
      if (now == old_bytes && was_new) {
        ++unchanged;
      } else {
        (was_new ? as_new : as_old)++;
      }
    }
    // The next round starts from these files.
  }
  ::munmap(mem, sizeof(shared_state));
  std::printf("kill test: %d kills, %d inside a write; %zu records each: %d read as the old bytes, %d as the new, "
              "%d the same in both\n",
              rounds, mid_write, types.size(), as_old, as_new, unchanged);
  EXPECT_GE(mid_write * 2, rounds) << "fewer than half of the kills landed inside a write";
}

}  // namespace

// The records of a stage change depend on each other: the maze's stage, the
// party's HP kept with it, and the gold of the run. A child writes them as
// one group (its old values first, whole) and dies between two renames of
// the group that writes the new ones; a new start (another process) must see
// the old values of all three, never the stage of one write with the HP of
// another.
namespace consistent {

struct shared_state {
  std::atomic<int> committed{0};  // the old values are on disk
  int stage = 0, hp = 0;
  std::int64_t gold = 0;
  std::atomic<int> read{0};  // the restart read what follows
  int read_stage = -1, read_hp = -1;
  std::int64_t read_gold = -1;
};

class kill_between_renames : public net_save_fixture {
 protected:
  void SetUp() override {
    net_save_fixture::SetUp();
    ASSERT_TRUE(ns_core::load_local_tables(*rt_));
    auto& party = ns_unit::pet::pet_info_mgr_dungeon_maze_my::instance();
    party.init();
    ASSERT_TRUE(party.add_item(7, false, 50, 5));
    ASSERT_TRUE(mgr()->save_local_all());
  }
  static std::shared_ptr<ns_unit::pet::pet_info> lead() {
    return ns_unit::pet::pet_info_mgr_dungeon_maze_my::instance().get_item_using_list_order(0);
  }
  static void set_round(int stage, int hp, std::int64_t gold) {
    ns_dungeon_maze::dungeon_maze_info_mgr::instance().set_current_stage(stage);
    lead()->set_hp_backup(hp);
    ns_user::user_info_mgr::instance().goods()->get_item(ns_user::goods_type::GOLD)->set_value(gold);
  }
};

TEST_F(kill_between_renames, a_restart_sees_every_record_of_one_stage_change) {
  void* mem = ::mmap(nullptr, sizeof(shared_state), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(mem, MAP_FAILED);
  // The new group writes three files (user, the party, the maze record, in
  // that order): the child dies after the first or the second rename.
  int killed = 0;
  for (int round = 0; round < 8; ++round) {
    auto* st = new (mem) shared_state;
    const int renames_before_death = 1 + round % 2;
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      auto* m = mgr();
      m->load_all();  // the start of this run, from what the last one left
      st->stage = 2 + round;
      st->hp = 100 + round;
      st->gold = 1000 + round;
      set_round(st->stage, st->hp, st->gold);
      m->save_local_all();
      if (!m->flush()) std::_Exit(2);
      st->committed.store(1);
      int renames = 0;
      ns_save_data::save_writer::instance().set_before_commit([&](const std::filesystem::path&) {
        if (renames++ == renames_before_death) ::raise(SIGKILL);
        return true;
      });
      set_round(st->stage + 1, st->hp - 50, st->gold + 500);
      m->save_local_all();
      std::_Exit(3);  // the kill never came
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "round " << round << " status " << status;
    ASSERT_EQ(st->committed.load(), 1) << "round " << round;
    ++killed;
    // The restart, a process of its own.
    const pid_t reader = ::fork();
    ASSERT_GE(reader, 0);
    if (reader == 0) {
      ns_dungeon_maze::dungeon_maze_info_mgr::instance().init();
      ns_unit::pet::pet_info_mgr_dungeon_maze_my::instance().init();
      ns_user::user_info_mgr::instance().init();
      if (!mgr()->load_all() || !lead()) std::_Exit(2);
      st->read_stage = ns_dungeon_maze::dungeon_maze_info_mgr::instance().current_stage();
      st->read_hp = lead()->hp_backup();
      st->read_gold = ns_user::user_info_mgr::instance().gold();
      st->read.store(1);
      std::_Exit(0);
    }
    ASSERT_EQ(::waitpid(reader, &status, 0), reader);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "round " << round;
    ASSERT_EQ(st->read.load(), 1);
    EXPECT_EQ(st->read_stage, st->stage) << "round " << round << ", killed after " << renames_before_death << " renames";
    EXPECT_EQ(st->read_hp, st->hp) << "round " << round;
    EXPECT_EQ(st->read_gold, st->gold) << "round " << round;
  }
  ::munmap(mem, sizeof(shared_state));
  EXPECT_EQ(killed, 8);
}

}  // namespace consistent
