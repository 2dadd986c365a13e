// The game's cold start, from the start of its process: the executable runs
// headless from its init scene with a script, as the player's game starts,
// and the event trace it writes on standard error is read as it comes. Each
// run reports the wall time from the process start to
//   - the first frame (the init scene loaded),
//   - the title's buttons usable (the login machine in INPUT_READY),
//   - the first maze battle (the command menu asked to show),
// and the frames each took: the game counts its prescribed waits (the
// minimum loading times, the intro's and the title's animations) in frames
// of 1/60 s, which the script steps without sleeping, so the frames are the
// game time a player waits at least and the wall time is what the machine
// spends on top. A new player goes through the intro and the setting scene
// (the first run makes the saved game); a returning player presses Continue
// on that saved game. One start is one iteration; for figures run it with
// --benchmark_repetitions=N.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using clock_type = std::chrono::steady_clock;

// The new player: start, the intro skipped with the back key, a trainer, a
// nickname and the starting pet, into the maze's first battle; then the
// first stage won, so that the saved run has a stage to continue.
constexpr const char* k_new_player = R"(wait_event "name":"INPUT_READY" 600
press ui/buttons/btn_start
wait_event "file":"intro_p" 300
wait_event "index":0,"step":1 300
key back
wait_for hud/popup_common/common_popup 30
wait 15
press hud/popup_common/common_popup/panel/btn_yes
wait_event "event":"popup_show","index":39 600
wait 200
press ui/popup/trainer_select/panel/btn_mail
wait_for ui/popup_top/nickname_make 120
wait 15
type ui/popup_top/nickname_make/panel/input_nickname Pebblit
wait 2
press ui/popup_top/nickname_make/panel/btn_confirm
wait_for ui/popup_common/common_confirm_popup 60
wait 15
press ui/popup_common/common_confirm_popup/panel/btn_confirm
wait_event "event":"popup_show","index":40 300
wait 40
press ui/popup/pet_select_starting_p/panel/btn_select
wait_event "event":"command_visible","visible":true 3000
wait_for hud/command/command_menu_p/controller/part/normal/list/normal_item_p/txt_title 30
wait 10
press hud/command/command_menu_p/controller/part/normal/list/normal_item_p
wait_for hud/command/command_menu_p/controller/part/skill/list/skill_item_p 10
wait 20
press hud/command/command_menu_p/controller/part/skill/list/skill_item_p
wait_event "event":"command","team":0 3000
wait_event "event":"command_visible","visible":true 3000
wait_for hud/command/command_menu_p/controller/part/normal/list/normal_item_p/txt_title 30
wait 10
press hud/command/command_menu_p/controller/part/normal/list/normal_item_p
wait_for hud/command/command_menu_p/controller/part/skill/list/skill_item_p 10
wait 20
press hud/command/command_menu_p/controller/part/skill/list/skill_item_p
wait_event "event":"popup_show","index":50} 3000
wait_for hud/result/dungeon_maze_result_p 10
wait 10
key back
wait_event "event":"popup_hide","index":50} 3000
wait_event "event":"command_visible","visible":true 3000
)";

// The returning player: Continue on the title, into the saved run's battle.
constexpr const char* k_returning_player = R"(wait_event "name":"INPUT_READY" 600
wait_for ui/buttons/btn_load 60
press ui/buttons/btn_load
wait_event "event":"command_visible","visible":true 3000
)";

struct marks {
  double first_frame_ms = -1, title_ms = -1, battle_ms = -1, exit_ms = -1;
  long long title_frame = -1, battle_frame = -1;
  int status = -1;
  std::string error;
};

long long frame_of(const std::string& line) {
  const auto at = line.find("\"frame\":");
  return at == std::string::npos ? -1 : std::atoll(line.c_str() + at + 8);
}

// One run of the executable on that data folder with that script.
marks run_game(const fs::path& in_data, const fs::path& in_script) {
  marks m;
  int err_pipe[2];
  if (pipe(err_pipe) != 0) {
    m.error = "no pipe";
    return m;
  }
  const std::string exe = CM_GAME_EXECUTABLE, data = in_data.string(), script = in_script.string();
  std::vector<std::string> args{exe,      "--headless", "--seed",   "7",      "--scene", "init", "--data",
                                data,     "--script",   script,     "--trace", "-"};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, err_pipe[1], 2);
  posix_spawn_file_actions_addclose(&actions, err_pipe[0]);
  pid_t pid = 0;
  const auto start = clock_type::now();
  const int spawned = posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(err_pipe[1]);
  if (spawned != 0) {
    close(err_pipe[0]);
    m.error = "cannot start " + exe;
    return m;
  }
  const auto ms = [&] { return std::chrono::duration<double, std::milli>(clock_type::now() - start).count(); };
  std::string pending;
  char buf[65536];
  for (;;) {
    const ssize_t n = read(err_pipe[0], buf, sizeof buf);
    if (n <= 0) break;
    const double now = ms();
    pending.append(buf, static_cast<std::size_t>(n));
    for (std::size_t nl; (nl = pending.find('\n')) != std::string::npos; pending.erase(0, nl + 1)) {
      const std::string line = pending.substr(0, nl);
      if (m.first_frame_ms < 0 && line.find("\"file\":\"init\"") != std::string::npos) m.first_frame_ms = now;
      if (m.title_ms < 0 && line.find("\"name\":\"INPUT_READY\"") != std::string::npos) {
        m.title_ms = now;
        m.title_frame = frame_of(line);
      }
      if (m.battle_ms < 0 && line.find("\"event\":\"command_visible\",\"visible\":true") != std::string::npos) {
        m.battle_ms = now;
        m.battle_frame = frame_of(line);
      }
      if (line.rfind("capsule_maze:", 0) == 0 && m.error.empty()) m.error = line;
    }
  }
  close(err_pipe[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  m.exit_ms = ms();
  m.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return m;
}

struct scratch {
  fs::path dir;
  scratch() {
    std::string pattern = (fs::temp_directory_path() / "cm_bench_cold_start_XXXXXX").string();
    if (mkdtemp(pattern.data())) dir = pattern;
  }
  ~scratch() {
    std::error_code ec;
    if (!dir.empty()) fs::remove_all(dir, ec);
  }
  fs::path script(const char* in_name, const char* in_text) const {
    const fs::path p = dir / in_name;
    std::ofstream(p) << in_text;
    return p;
  }
};

void report(benchmark::State& state, const std::vector<marks>& in_runs) {
  double first = 0, title = 0, battle = 0;
  for (const auto& m : in_runs) {
    first += m.first_frame_ms;
    title += m.title_ms;
    battle += m.battle_ms;
  }
  const double n = static_cast<double>(in_runs.size());
  state.counters["first_frame_ms"] = first / n;
  state.counters["title_ms"] = title / n;
  state.counters["battle_ms"] = battle / n;
  state.counters["title_frame"] = static_cast<double>(in_runs.back().title_frame);
  state.counters["battle_frame"] = static_cast<double>(in_runs.back().battle_frame);
}

bool failed(benchmark::State& state, const marks& m, const char* in_what) {
  if (m.status == 0 && m.title_ms >= 0 && m.battle_ms >= 0) return false;
  const std::string why = std::string(in_what) + ": exit " + std::to_string(m.status) +
                          (m.title_ms < 0 ? ", never at the title" : m.battle_ms < 0 ? ", never in a battle" : "") +
                          (m.error.empty() ? "" : " (" + m.error + ")");
  state.SkipWithError(why.c_str());
  return true;
}

void BM_cold_start_new_player(benchmark::State& state) {
  scratch s;
  if (s.dir.empty()) return state.SkipWithError("no scratch folder");
  const fs::path script = s.script("new.script", k_new_player);
  std::vector<marks> runs;
  for (auto _ : state) {
    const fs::path data = s.dir / ("data_" + std::to_string(runs.size()));
    fs::create_directories(data);
    const marks m = run_game(data, script);
    if (failed(state, m, "new player")) return;
    state.SetIterationTime(m.battle_ms / 1000.0);
    runs.push_back(m);
  }
  report(state, runs);
}

void BM_cold_start_returning_player(benchmark::State& state) {
  scratch s;
  if (s.dir.empty()) return state.SkipWithError("no scratch folder");
  // The saved game of a first run, then each start continues it.
  const fs::path saved = s.dir / "saved";
  fs::create_directories(saved);
  if (failed(state, run_game(saved, s.script("new.script", k_new_player)), "first run")) return;
  const fs::path script = s.script("returning.script", k_returning_player);
  std::vector<marks> runs;
  for (auto _ : state) {
    state.PauseTiming();
    const fs::path data = s.dir / ("data_" + std::to_string(runs.size()));
    fs::copy(saved, data, fs::copy_options::recursive);
    state.ResumeTiming();
    const marks m = run_game(data, script);
    if (failed(state, m, "returning player")) return;
    state.SetIterationTime(m.battle_ms / 1000.0);
    runs.push_back(m);
  }
  report(state, runs);
}

BENCHMARK(BM_cold_start_new_player)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_cold_start_returning_player)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
