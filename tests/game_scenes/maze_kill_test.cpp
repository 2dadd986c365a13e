// Kill test of the maze run: a child process plays the maze from a fresh run,
// far faster than its slow disk writes, and is killed at a random frame, in
// the middle of a stage, a clear or a write. A new start then reads what is on disk: the run is at the stage
// the child fought or, when the kill fell inside the clear's save, the one
// before it; the pet is there with the experience of one of those two
// stages; nothing is lost beyond the stage under way and nothing is counted
// twice. 50 kills here; CM_MAZE_KILL_TEST_ROUNDS sets another count.
#include "maze_fixture.h"

#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <thread>

#include "game/net_save/save_data/save_data_mgr.h"
#include "game/net_save/save_data/save_file.h"

namespace maze_test {
namespace {

// What the child tells the parent, in memory both share.
struct shared_state {
  std::atomic<int> stage{0};       // the run's stage now
  std::atomic<int> exp{-1};        // the pet's experience now
  std::atomic<int> exp_prev{-1};   // its experience before the last clear
  std::atomic<int> clears{0};
  std::atomic<int> ready{0};       // the run was set up and saved
};

class maze_kill_test : public maze_fixture {};

TEST_F(maze_kill_test, a_run_killed_at_any_frame_resumes_from_its_last_saved_stage) {
  int rounds = 50;
  if (const char* env = std::getenv("CM_MAZE_KILL_TEST_ROUNDS")) rounds = std::max(1, std::atoi(env));
  void* mem = ::mmap(nullptr, sizeof(shared_state), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(mem, MAP_FAILED);
  std::mt19937 rng(20261228u);
  // A stage takes some 60 to 80 frames of an eighth of a second.
  std::uniform_int_distribution<int> kill_frame(1, 260);
  constexpr double DT = 0.125;
  int mid_run = 0, advanced = 0, killed = 0;
  for (int round = 0; round < rounds; ++round) {
    auto* st = new (mem) shared_state;
    const int target = kill_frame(rng);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      auto& writer = ns_save_data::save_writer::instance();
      writer.set_threaded(true);
      // A slow disk: each write of the run's records takes longer than the
      // child takes to play a stage.
      writer.set_before_commit([](const std::filesystem::path& in_target) {
        if (in_target.filename().string().find("dungeon_maze") != std::string::npos)
          std::this_thread::sleep_for(std::chrono::milliseconds(40));
        return true;
      });
      new_run(1, 7, 30, 5);
      if (auto* saves = ns_save_data::save_data_mgr::instance()) {
        saves->save_local_all();
        saves->flush();
      }
      auto& store = ns_unit::pet::pet_info_mgr_dungeon_maze_my::instance();
      const int list_index = store.index_list()->front();
      st->stage.store(stage());
      st->exp.store(store.get_item(list_index)->exp());
      st->exp_prev.store(st->exp.load());
      st->ready.store(1);
      game_random::seed(1000u + static_cast<unsigned>(round));
      if (!rt_->load_scene_now(ns_scene_dungeon_maze::SCENE_NAME_P)) std::_Exit(3);
      for (int f = 0; f < target; ++f) {
        const int before = stage();
        const int exp_before = store.get_item(list_index)->exp();
        // The run goes far faster than a player's: a stage here takes a
        // fraction of the real second a write may take on a busy disk, and
        // nothing waits for the writes between frames.
        play_frame(DT);
        if (stage() != before) {
          st->exp_prev.store(exp_before);
          st->clears.fetch_add(1);
        }
        st->exp.store(store.get_item(list_index)->exp());
        st->stage.store(stage());
      }
      ::raise(SIGKILL);
      std::_Exit(4);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "round " << round << " status " << status;
    ++killed;
    ASSERT_EQ(st->ready.load(), 1) << "round " << round;
    // A new start reads what is on disk.
    auto& record = dungeon_maze_info_mgr::instance();
    auto& store = ns_unit::pet::pet_info_mgr_dungeon_maze_my::instance();
    record.init();
    store.init();
    auto* saves = ns_save_data::save_data_mgr::instance();
    ASSERT_TRUE(saves->load_all()) << "round " << round;
    const int now = st->stage.load();
    const int on_disk = record.current_stage();
    EXPECT_TRUE(on_disk == now || on_disk == now - 1) << "round " << round << ": on disk " << on_disk
                                                      << ", the child was at " << now;
    ASSERT_EQ(store.count(), 1) << "round " << round;
    const auto pet = store.get_item_using_list_order(0);
    ASSERT_TRUE(pet);
    const int exp = pet->exp();
    EXPECT_TRUE(exp == st->exp.load() || exp == st->exp_prev.load())
        << "round " << round << ": experience " << exp << ", the child had " << st->exp_prev.load() << " then "
        << st->exp.load();
    if (on_disk >= 2) {
      // A clear keeps the pet's HP and MP with it.
      EXPECT_TRUE(pet->is_stat_backup_exist()) << "round " << round;
      EXPECT_GT(pet->hp_backup(), 0) << "round " << round;
      EXPECT_TRUE(dungeon_maze_mgr::instance().is_data_exist()) << "round " << round;
    }
    if (on_disk > 1) ++advanced;
    if (st->clears.load() > 0 && on_disk == now) ++mid_run;
  }
  ::munmap(mem, sizeof(shared_state));
  EXPECT_EQ(killed, rounds);
  // The kills fall across the run, not only before its first clear.
  EXPECT_GT(advanced, rounds / 4);
  std::cout << "maze kill test: " << killed << " kills, " << advanced << " past the first stage, " << mid_run
            << " with every clear on disk\n";
}

}  // namespace
}  // namespace maze_test
