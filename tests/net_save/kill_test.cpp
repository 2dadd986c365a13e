// Kill test: a child process saves changing records in a loop and is killed
// at a random moment; afterwards every record must load as its value before
// the last write that was under way, or its value after it, and nothing else.
// 200 rounds here; CM_KILL_TEST_ROUNDS sets another count
// (scripts/kill_test.sh runs 1,000).
#include "net_save_fixture.h"

#include <signal.h>
#include <sys/wait.h>

#include <cstdlib>
#include <random>

#include "game/core/records/saved_record.h"

namespace {

using ns_save_data::save_file;

// The value a record file holds, -1 when there is no readable record.
template <class R>
std::int64_t read_value(const std::filesystem::path& dir, const std::string& name,
                        const std::function<std::int64_t(const R&)>& value) {
  const engine::storage::file_store store(dir);
  auto r = store.read(name, [](std::string_view data, std::string& why) {
    auto inner = save_file::unwrap(engine::as_bytes(data));
    if (!inner) {
      why = inner.error;
      return false;
    }
    R rec;
    auto d = saved_record::decode(inner.value, rec);
    if (!d) why = d.error;
    return d.ok();
  });
  if (!r) return -1;
  auto inner = save_file::unwrap(engine::as_bytes(r.data));
  R rec;
  if (!inner || !saved_record::decode(inner.value, rec)) return -2;
  return value(rec);
}

class kill_test : public net_save_fixture {};

TEST_F(kill_test, every_record_loads_as_its_old_or_its_new_value_after_a_kill) {
  int rounds = 200;
  if (const char* env = std::getenv("CM_KILL_TEST_ROUNDS")) rounds = std::max(1, std::atoi(env));
  std::mt19937 rng(20261227u);
  std::uniform_int_distribution<int> kill_after_us(2000, 120000);
  auto user_value = [](const ns_user::user_saved_data& r) -> std::int64_t {
    for (const auto& [t, v] : r.goods)
      if (t == ns_user::goods_type::GOLD) return v;
    return -3;
  };
  auto game_value = [](const game_info_mgr::saved_data& r) -> std::int64_t { return r.capsule_count; };

  std::int64_t user_before = -1;  // no file yet
  std::int64_t game_before = -1;
  int as_old = 0, as_new = 0, killed_mid_round = 0;
  for (int round = 0; round < rounds; ++round) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const std::int64_t base = static_cast<std::int64_t>(round + 1) * 1000000;
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::close(fds[0]);
      auto& w = ns_save_data::save_writer::instance();
      w.set_threaded(true);
      auto* m = ns_save_data::save_data_mgr::instance();
      auto& user = ns_user::user_info_mgr::instance();
      auto& info = game_info_mgr::instance();
      for (std::int64_t i = 0;; ++i) {
        user.goods()->get_item(ns_user::goods_type::GOLD)->set_value(base + i);
        info.set_capsule_count(static_cast<int>(base % 1000000000 + i));
        m->save_local_all();
        m->flush();
        // Both records of value i are on disk.
        if (::write(fds[1], &i, sizeof i) != sizeof i) ::_exit(3);
      }
    }
    ::close(fds[1]);
    std::this_thread::sleep_for(std::chrono::microseconds(kill_after_us(rng)));
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    std::int64_t committed = -1, v = 0;
    while (::read(fds[0], &v, sizeof v) == sizeof v) committed = v;
    ::close(fds[0]);

    // Old: the value before the write under way; new: that write's value.
    const std::int64_t user_old = committed >= 0 ? base + committed : user_before;
    const std::int64_t user_new = base + committed + 1;
    const std::int64_t user_now = read_value<ns_user::user_saved_data>(data_dir_, "save_data_user.dat", user_value);
    const std::int64_t game_old = committed >= 0 ? (base % 1000000000) + committed : game_before;
    const std::int64_t game_new = (base % 1000000000) + committed + 1;
    const std::int64_t game_now = read_value<game_info_mgr::saved_data>(data_dir_, "save_data_game.dat", game_value);
    ASSERT_TRUE(user_now == user_old || user_now == user_new)
        << "round " << round << ": user record holds " << user_now << ", expected " << user_old << " or " << user_new;
    ASSERT_TRUE(game_now == game_old || game_now == game_new)
        << "round " << round << ": game record holds " << game_now << ", expected " << game_old << " or "
        << game_new;
    (user_now == user_old ? as_old : as_new)++;
    if (committed >= 0) ++killed_mid_round;
    user_before = user_now;
    game_before = game_now;
  }
  std::printf("kill test: %d kills, user record read as old value %d times, as new value %d times "
              "(%d kills after at least one complete save in the round)\n",
              rounds, as_old, as_new, killed_mid_round);
}

}  // namespace
