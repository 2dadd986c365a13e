// Plays the game headless from a script, the way a player would: presses,
// holds, drags, typing and keys go in as input events, so blocking and the
// click gate apply. One command a line; `#` at the start of a line or after
// a blank starts a comment:
//
//   wait N                 step N frames (1/60 s each)
//   wait_for PATH [N]      until the object at PATH is active (at most N frames, 600)
//   press PATH [right]     pointer press and release at the centre of its rectangle
//                          (with the right button: "right")
//   hold PATH FRAMES       press, keep it down FRAMES frames, release
//   drag PATH DX DY        press at the centre, move by (DX, DY) screen points, release
//   type PATH TEXT         press the input field, go to the end of its text, type TEXT
//   key NAME               back (escape), enter, tab, space, a..z, 0..9, up, down, left, right
//   portrait | landscape   720x1280 or 1280x720; the scene is entered again
//   dump                   one JSON line: scene, open popups, active texts, interactable buttons
//   shot FILE.png          the current frame as PNG
//   expect PATH TEXT       the text at PATH reads TEXT (\n in TEXT is a line break)
//   wait_event TEXT [N]    step until a line of the event trace contains TEXT
//                          (at most N frames, 600); see game/core/trace/event_trace.h
//
// wait_event reads the trace in order: it passes over lines until one
// contains TEXT, and the next wait_event goes on after that line, so an
// event that happened during an earlier command is still found. TEXT is the
// rest of the line, less a last word that is a number:
//
//   press battle/command/normal/list/item[0]
//   wait_event "name":"TURN_ENEMY" 300
//
// An object path is the chain of object names from a root, '/'-separated;
// `name[k]` is the k-th (from 0) of the siblings called `name`. A command
// that finds no object, times out or fails an expectation prints what it
// looked for and the dump, and the run ends with status 1.
#pragma once

#include <cstdint>
#include <deque>
#include <iosfwd>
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

class driver {
 public:
  static constexpr double FRAME = 1.0 / 60.0;

  driver(engine::runtime& rt, engine::manual_clock& clock, std::ostream& out, std::ostream& err);
  ~driver();
  driver(const driver&) = delete;
  driver& operator=(const driver&) = delete;

  // Runs every line; 0 when the script ended normally, 1 on a failure.
  int run(std::istream& in);
  // One command; false after a failure (already reported).
  bool run_line(const std::string& line, int line_number = 0);

  void step(int frames = 1);
  // The object at a path (active or not), or null.
  engine::game_object* find(const std::string& path) const;
  // The path of an object as the commands read it.
  static std::string path_of(const engine::game_object& obj);
  // One JSON line of what the screen holds.
  std::string dump() const;

 private:
  bool fail(const std::string& what);
  bool center_of(const std::string& path, float& x, float& y);
  void mouse(int type, float x, float y, bool right = false);
  bool key(const std::string& name);
  bool wait_event(const std::string& text, long long limit);
  void on_trace_line(const std::string& line);

  engine::runtime& rt_;
  engine::manual_clock& clock_;
  std::ostream& out_;
  std::ostream& err_;
  std::string current_;
  int line_ = 0;
  // Trace lines no wait_event has passed yet, oldest first.
  std::deque<std::string> trace_lines_;
  int trace_listener_ = 0;
};

struct options {
  bool headless = false;
  bool portrait = false;
  std::uint64_t seed = 0;
  std::string script;  // file, or "-" for standard input
  std::string data_dir;
  std::string scene = "ui_popup_sample";
  std::string trace;  // file of the event trace, "-" for standard error
};

// Whether the command line asks for a script run.
bool wants_script(int argc, char** argv);
// Reads --headless, --seed N, --script FILE, --data DIR, --scene NAME, --portrait, --trace FILE.
bool parse(int argc, char** argv, options& out, std::string& error);
// The whole run: a headless game on a fixed 1/60 s step and the seeded
// random source, then the script. The exit status.
int run_main(int argc, char** argv);

}  // namespace app::script
