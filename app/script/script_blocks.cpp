// Reading a script: its lines into blocks (repeat, until, if and else, each
// closed by end), checked whole before the first command plays, and the
// blocks run.
#include <csignal>
#include <ostream>
#include <sstream>

#include "app/script/commands.h"
#include "app/script/script_driver.h"
#include "app/script/script_text.h"
#include "engine/core/runtime.h"

namespace app::script {

// What `if` and `until` test.
struct condition {
  enum class kind { visible, pressable, event };
  kind what = kind::visible;
  bool negated = false;
  std::string operand;  // the path, or the text of a trace line
};

// One line of a script; a block's lines hang under the line that opens it.
struct script_node {
  int line = 0;
  std::string text;  // the line without its comment
  std::string name;  // its first word
  long long count = 0;  // repeat: the rounds; until: the most frames
  condition test;  // if and until
  std::vector<script_node> body;
  std::vector<script_node> other;  // after an if's else
};

namespace {

const char* signal_name(int sig) {
  switch (sig) {
    case SIGINT: return "SIGINT";
    case SIGTERM: return "SIGTERM";
    default: return "a signal";
  }
}

// "[not] visible PATH", "[not] pressable PATH" or "[not] event TEXT".
bool parse_condition(const std::string& in_written, condition& out, std::string& error) {
  std::istringstream in(in_written);
  std::string word;
  in >> word;
  if (word == "not") {
    out.negated = true;
    in >> word;
  }
  std::string rest;
  std::getline(in, rest);
  rest = trim(rest);
  if (word == "visible" || word == "pressable") {
    out.what = word == "visible" ? condition::kind::visible : condition::kind::pressable;
    if (rest.empty() || rest.find_first_of(" \t") != std::string::npos) {
      error = word + " takes one path";
      return false;
    }
  } else if (word == "event") {
    out.what = condition::kind::event;
    if (rest.empty()) {
      error = "event needs a text to look for";
      return false;
    }
  } else {
    error = "a condition is visible PATH, pressable PATH or event TEXT, each may follow not";
    return false;
  }
  out.operand = rest;
  return true;
}

struct parse_error {
  int line = 0;
  std::string text, what;
};

class script_parser {
 public:
  explicit script_parser(const std::vector<std::string>& in_lines) : lines_(in_lines) {}

  // The lines up to the end of the script, or false with the error.
  bool parse(std::vector<script_node>& out, parse_error& error) {
    std::string closed_by;
    if (!block(out, "", closed_by, error)) return false;
    return true;
  }

 private:
  // Lines into `out` until the end of the script (an opener of "") or the
  // line that closes the block `opener` opened; `closed_by` is its name.
  bool block(std::vector<script_node>& out, const std::string& opener, std::string& closed_by, parse_error& error) {
    const int opened_at = at_;
    const std::string opened_text = opened_at > 0 ? trim(strip_comment(lines_[opened_at - 1])) : "";
    while (at_ < static_cast<int>(lines_.size())) {
      script_node n;
      n.line = at_ + 1;
      n.text = trim(strip_comment(lines_[at_]));
      ++at_;
      if (n.text.empty()) continue;
      std::istringstream in(n.text);
      in >> n.name;
      std::string args;
      std::getline(in, args);
      args = trim(args);
      auto refuse = [&](const std::string& what) {
        error = {n.line, n.text, what};
        return false;
      };
      if (n.name == "end" || n.name == "else") {
        if (opener.empty() || (n.name == "else" && opener != "if"))
          return refuse(n.name == "end" ? "end without a repeat, until or if before it" : "else without an if before it");
        if (!args.empty()) return refuse(n.name + " takes nothing");
        closed_by = n.name;
        return true;
      }
      if (!find_command(n.name)) return refuse(unknown_command(n.name));
      if (n.name == "repeat") {
        if (!parse_count(args, driver::MAX_REPEAT, n.count) || n.count < 1)
          return refuse("repeat needs a count from 1 to " + std::to_string(driver::MAX_REPEAT));
      } else if (n.name == "until" || n.name == "if") {
        std::string written = args, what;
        n.count = 600;
        if (n.name == "until" && !text_and_limit(args, driver::MAX_FRAMES, written, n.count))
          return refuse("until needs at most " + std::to_string(driver::MAX_FRAMES) + " frames");
        if (!parse_condition(written, n.test, what)) return refuse(what);
      } else {
        out.push_back(std::move(n));
        continue;
      }
      std::string closing;
      if (!block(n.body, n.name, closing, error)) return false;
      if (closing == "else" && !block(n.other, "else", closing, error)) return false;
      out.push_back(std::move(n));
    }
    if (!opener.empty()) {
      error = {opened_at, opened_text, (opener == "else" ? std::string("if") : opener) + " without its end"};
      return false;
    }
    return true;
  }

  const std::vector<std::string>& lines_;
  int at_ = 0;
};

}  // namespace

bool driver::holds(const condition& c) const {
  bool yes = false;
  switch (c.what) {
    case condition::kind::visible: yes = shows(c.operand); break;
    case condition::kind::pressable: yes = pressable(c.operand); break;
    case condition::kind::event: yes = seen_since_mark(c.operand); break;
  }
  return yes != c.negated;
}

int driver::run(std::istream& in) {
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  std::vector<script_node> nodes;
  parse_error error;
  if (!script_parser(lines).parse(nodes, error)) {
    line_ = error.line;
    current_ = error.text;
    fail(error.what);
    return 1;
  }
  bool quit_seen = false;
  return run_nodes(nodes, quit_seen);
}

int driver::run_nodes(const std::vector<script_node>& nodes, bool& quit_seen) {
  // The run ends at a stop signal, naming the line it came during.
  auto signalled = [this](const script_node& n) {
    const int sig = stop_signal();
    if (!sig) return 0;
    err_ << "script: stopped by " << signal_name(sig) << " at line " << n.line << " (frame " << rt_.time().frame_count
         << ")\n";
    return 128 + sig;
  };
  for (const script_node& n : nodes) {
    line_ = n.line;
    current_ = n.text;
    if (quit_seen) {
      fail("the game has quit (frame " + std::to_string(rt_.time().frame_count) + "); no command runs after that");
      return 1;
    }
    if (n.name == "repeat") {
      for (long long k = 0; k < n.count; ++k)
        if (const int r = run_nodes(n.body, quit_seen)) return r;
      continue;
    }
    if (n.name == "if") {
      if (const int r = run_nodes(holds(n.test) ? n.body : n.other, quit_seen)) return r;
      continue;
    }
    if (n.name == "until") {
      const std::uint64_t start = rt_.time().frame_count;
      while (!holds(n.test)) {
        line_ = n.line;
        current_ = n.text;
        if (quit_seen || stopped()) {
          fail("the game has quit (frame " + std::to_string(rt_.time().frame_count) + ") before the condition held");
          return 1;
        }
        if (rt_.time().frame_count - start >= static_cast<std::uint64_t>(n.count)) {
          fail("the condition did not hold within " + std::to_string(n.count) + " frames");
          return 1;
        }
        const std::uint64_t round = rt_.time().frame_count;
        if (const int r = run_nodes(n.body, quit_seen)) return r;
        // A round that stepped no frame steps one: the game moves on.
        if (rt_.time().frame_count == round) step();
        if (const int r = signalled(n)) return r;
        if (rt_.quit_requested()) quit_seen = true;
      }
      continue;
    }
    bool ok = run_line(n.text, n.line);
    if (ok && contrast_check_ && !rt_.quit_requested()) ok = check_contrast(false, false);
    if (const int r = signalled(n)) return r;
    if (!ok) return 1;
    if (rt_.quit_requested()) quit_seen = true;
  }
  return 0;
}

}  // namespace app::script
