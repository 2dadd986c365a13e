// Plays the game headless from a script, the way a player would: presses,
// holds, drags, typing and keys go in as input events, so blocking and the
// click gate apply. One command a line; `#` at the start of a line or after
// a space starts a comment (a `#` inside a word, as in typed text, does not).
// The commands are the table in commands.cpp; the script command `help`
// prints it. The whole script is read before it plays, with its blocks
// (repeat, until and if/else, each closed by end; script_blocks.cpp), so a
// misspelt command or an open block fails before the first frame:
//
//   press battle/command/normal/list/item[0]
//   wait_event "name":"TURN_ENEMY" 300
//   until visible hud/result/dungeon_maze_result_p 3000
//     if pressable hud/command/command_menu_p/controller/part/skill/list/skill_item_p
//       press hud/command/command_menu_p/controller/part/skill/list/skill_item_p
//     end
//     wait 10
//   end
//
// An object path is the chain of object names from a root, '/'-separated;
// `name[k]` is the k-th (from 0) of the siblings called `name`. A command
// that finds no object, times out, is given a number out of range or fails
// an expectation prints what it looked for and the dump, and the run ends
// with status 1. Once the game has quit, any further command fails; a
// script may end right after the quit.
//
// wait_event reads the trace in order: it passes over lines until one
// contains TEXT, and the next wait_event goes on after that line, so an
// event that happened during an earlier command is still found; one that
// came before the line it last read is not. wait_since_mark and the
// condition `event` read every line since the last `mark` instead. TEXT is
// the rest of the line, less a last word that is a number (the most frames
// to wait).
//
// With `--window` the script plays in a real window instead, one frame every
// 1/60 s of real time, and the layout follows the window when something
// outside changes its size; a script waits for that on the trace's
// "screen_fit" line.
#pragma once

#include <cstdint>
#include <deque>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class runtime;
class manual_clock;
class renderer;
class input;
class game_object;
}  // namespace engine

namespace app::script {

struct condition;
struct script_node;
class script_random;

class driver {
 public:
  static constexpr double FRAME = 1.0 / 60.0;
  // The most frames one command may step (an hour of play).
  static constexpr long long MAX_FRAMES = 60LL * 60 * 60;
  // The farthest a drag may move, in screen points.
  static constexpr float MAX_DRAG = 100000.0f;
  // How far inside its rectangle's corner `press PATH corner` presses.
  static constexpr float CORNER_INSET = 4.0f;
  // The window sizes a resize takes, in pixels a side.
  static constexpr long long MIN_SIDE = 64;
  static constexpr long long MAX_SIDE = 8192;
  // The most times a `repeat` block runs.
  static constexpr long long MAX_REPEAT = 10000;
  // The most frames `contrast` waits for the texts' fades to end.
  static constexpr long long FADE_WAIT = 120;
  // The most chance rolls one next_rolls fixes.
  static constexpr std::size_t MAX_ROLLS = 1000;

  driver(engine::runtime& rt, engine::manual_clock& clock, std::ostream& out, std::ostream& err);
  ~driver();
  driver(const driver&) = delete;
  driver& operator=(const driver&) = delete;

  // Runs every line; 0 when the script ended normally, 1 on a failure,
  // 128 + the signal when a stop signal ended it early.
  int run(std::istream& in);
  // One command; false after a failure (already reported).
  bool run_line(const std::string& line, int line_number = 0);

  // Steps up to `frames` frames; stops early when the game quits, the frame
  // limit is reached or a stop signal arrived.
  void step(int frames = 1);
  // The game quits once it has run this many frames (0: no limit).
  void set_frame_limit(std::uint64_t frames) { frame_limit_ = frames; }
  // After every command the screen's texts are measured as `contrast` does.
  void set_contrast_check(bool on) { contrast_check_ = on; }
  // The screen is a real window: each frame reads its events (its size)
  // and frames keep to 1/60 s of real time.
  void set_real_window(bool on) { real_window_ = on; }
  // The seeded source the game draws from, whose next chance rolls
  // `next_rolls` fixes (installed as the game's random source by the caller).
  void set_random(std::shared_ptr<script_random> in_random);

  // The object at a path (active or not), or null.
  engine::game_object* find(const std::string& path) const;
  // The path of an object as the commands read it.
  static std::string path_of(const engine::game_object& obj);
  // One JSON line of what the screen holds (indented over lines with `pretty`).
  std::string dump(bool pretty = false) const;
  // The object tree under `root` (every root when null), one object a line.
  std::string dump_tree(const engine::game_object* root) const;

  // Set from a signal handler: the run stops at the next frame.
  static void request_stop(int signal_number);
  static int stop_signal();

 private:
  // The commands' own code (commands.cpp) works the driver from inside.
  friend struct command_handlers;

  // How a wait ended.
  enum class waited { held, not_within, stopped };
  // Steps frame by frame until `holds` is true, looking first before any
  // step and at most `limit` frames; stops early when the game quits (not
  // within) or a stop signal arrives.
  template <class Holds>
  waited wait_until(long long limit, Holds holds);

  bool fail(const std::string& what);
  bool center_of(const std::string& path, float& x, float& y);
  void mouse(int type, float x, float y, bool right = false);
  bool key(const std::string& name);
  bool stopped() const;
  bool wait_event(const std::string& text, long long limit);
  // Measures the screen's texts as `contrast` does; with `in_settle` it
  // first lets the texts that fade in or out settle.
  bool check_contrast(bool print_all, bool in_settle);
  // Steps while a text on the screen fades in or out (its opacity between
  // 0 and 1, changing from frame to frame), at most FADE_WAIT frames.
  void settle_fades();
  // Runs lines of a script read into blocks (script_blocks.cpp); 0, 1 or
  // 128 + a signal as `run`.
  int run_nodes(const std::vector<script_node>& nodes, bool& quit_seen);
  bool holds(const condition& c) const;
  // The object at `path` is active and shows: not faded out to nothing, its
  // rectangle (if it has one) on the screen.
  bool shows(const std::string& path) const;
  // The button at `path` takes a press now: active, switched on, and a
  // press at its centre reaches it (as dump's "buttons" list).
  bool pressable(const std::string& path) const;
  // A trace line since the last `mark` contains `text`.
  bool seen_since_mark(const std::string& text) const;
  void on_trace_line(const std::string& line);
  void follow_window();

  engine::runtime& rt_;
  engine::manual_clock& clock_;
  std::ostream& out_;
  std::ostream& err_;
  std::string current_;
  int line_ = 0;
  std::uint64_t frame_limit_ = 0;
  bool contrast_check_ = false;
  bool real_window_ = false;
  std::uint64_t last_frame_ticks_ = 0;
  // Trace lines no wait_event has passed yet, oldest first.
  std::deque<std::string> trace_lines_;
  // Every trace line since the last `mark` (or the start), oldest first.
  std::deque<std::string> marked_lines_;
  std::shared_ptr<script_random> random_;
  int trace_listener_ = 0;
};

template <class Holds>
driver::waited driver::wait_until(long long limit, Holds holds) {
  for (long long i = 0; i <= limit; ++i) {
    if (holds()) return waited::held;
    if (i < limit) {
      if (stop_signal()) return waited::stopped;
      if (stopped()) break;
      step();
    }
  }
  return waited::not_within;
}

// Splits a script line into its command text, without a trailing comment.
std::string strip_comment(const std::string& line);

struct options {
  bool headless = false;
  bool portrait = false;
  bool software = false;
  std::uint64_t seed = 0;
  bool seed_set = false;
  std::uint64_t frames = 0;  // quit after N frames (0: no limit)
  int draw_every = 0;
  std::string script;  // file, or "-" for standard input
  std::string data_dir;
  std::string scene;  // empty: the mode's default scene
  std::string screenshot;
  std::string trace;  // file of the event trace, "-" for standard error
  bool check_contrast = false;  // measure the texts after every command
  bool window = false;  // a script run in a real window
};

// The one usage text of the executable: every option.
std::string usage(const char* program);
// Whether the command line asks for a script run.
bool wants_script(int argc, char** argv);
// Reads every option of the executable (--data is another name for
// --data-dir). False with `error` set on a bad command line.
bool parse(int argc, char** argv, options& out, std::string& error);
// "unknown scene "x"; the known scenes: a, b, c".
std::string unknown_scene_message(const engine::runtime& rt, const std::string& scene);
// Scenes an executable adds to the game's own (the tools executable's).
using register_more = void (*)(engine::runtime& rt);
// The whole run: a headless game on a fixed 1/60 s step and the seeded
// random source, then the script. The exit status.
int run_main(int argc, char** argv, register_more in_register_more = nullptr);

}  // namespace app::script
