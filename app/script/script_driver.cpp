#include "app/script/script_driver.h"

#include <SDL.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <csignal>
#include <signal.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/content/content.h"
#include "app/script/contrast.h"
#include "app/script/drawn_box.h"
#include "app/script/overlap.h"
#include "engine/core/runtime.h"
#include "engine/media/audio.h"
#include "engine/media/storage.h"
#include "engine/render/input.h"
#include "engine/render/input_sdl.h"
#include "engine/render/renderer.h"
#include "engine/render/screenshot.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/core/game_info_mgr.h"
#include "game/core/game_mgr.h"
#include "game/core/lang/lang_enum.h"
#include "game/core/random/random_source.h"
#include "game/core/trace/event_trace.h"
#include "game/startup/startup.h"
#include "game/ui/popup/popup.h"

namespace app::script {

namespace {

volatile std::sig_atomic_t g_stop_signal = 0;

std::string trim(const std::string& s) {
  std::size_t a = 0, b = s.size();
  while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
  while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
  return s.substr(a, b - a);
}

void json_string(std::ostream& o, const std::string& s) {
  o << '"';
  for (unsigned char c : s) {
    switch (c) {
      case '"': o << "\\\""; break;
      case '\\': o << "\\\\"; break;
      case '\n': o << "\\n"; break;
      case '\r': o << "\\r"; break;
      case '\t': o << "\\t"; break;
      default:
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          o << buf;
        } else {
          o << static_cast<char>(c);
        }
    }
  }
  o << '"';
}

// A whole number in [0, max]: digits only, no sign, no overflow.
bool parse_count(const std::string& s, long long max, long long& out) {
  if (s.empty() || s.size() > 18) return false;
  long long v = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size() || v < 0 || v > max) return false;
  out = v;
  return true;
}

// A finite number with |v| <= max.
bool parse_offset(const std::string& s, float max, float& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  const double v = std::strtod(s.c_str(), &end);
  if (!end || *end != '\0' || !std::isfinite(v) || std::fabs(v) > max) return false;
  out = static_cast<float>(v);
  return true;
}

// "name[k]" -> name and k (0 without brackets); false when malformed.
bool split_segment(const std::string& seg, std::string& name, int& k) {
  k = 0;
  name = seg;
  const auto open = seg.rfind('[');
  if (open == std::string::npos || seg.back() != ']') return !seg.empty();
  name = seg.substr(0, open);
  const std::string num = seg.substr(open + 1, seg.size() - open - 2);
  long long v = 0;
  if (name.empty() || !parse_count(num, 1000000, v)) return false;
  k = static_cast<int>(v);
  return true;
}

// The k-th of the objects in `list` called `name`.
template <class Get>
engine::game_object* nth_named(std::size_t count, Get get, const std::string& name, int k) {
  int seen = 0;
  for (std::size_t i = 0; i < count; ++i) {
    engine::game_object* o = get(i);
    if (!o || o->name() != name || o->destroy_pending()) continue;
    if (seen++ == k) return o;
  }
  return nullptr;
}

// Index of `obj` among its same-named siblings.
int same_name_index(const engine::game_object& obj) {
  const engine::game_object* p = obj.parent();
  engine::runtime& rt = obj.rt();
  const std::size_t n = p ? p->child_count() : rt.root_count();
  int k = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const engine::game_object* o = p ? p->child(i) : rt.root(i);
    if (o == &obj) return k;
    if (o && o->name() == obj.name() && !o->destroy_pending()) ++k;
  }
  return k;
}

bool is_inside(const engine::game_object* o, const engine::game_object& root) {
  for (; o; o = o->parent())
    if (o == &root) return true;
  return false;
}

// A press at the centre of the button reaches it: nothing drawn over it (a
// modal popup's dark layer, another panel) catches the pointer first.
bool press_reaches(const engine::game_object& o) {
  auto* es = engine::ui::event_system::current();
  auto* r = engine::ui::rect_of(&o);
  if (!es || !r) return true;
  const engine::rect w = r->world_rect();
  const engine::ui::raycast_result hit = es->raycast({w.x + w.w * 0.5f, w.y + w.h * 0.5f});
  return hit.valid() && is_inside(hit.object, o);
}

struct screen_contents {
  std::vector<std::pair<std::string, std::string>> texts;
  std::vector<std::string> buttons;
  std::vector<std::string> popups;  // back to front
};

void collect(const engine::game_object& o, screen_contents& out) {
  if (!o.active_in_hierarchy() || o.destroy_pending()) return;
  if (auto* t = o.get_component<engine::ui::text>())
    if (t->is_active_and_enabled()) out.texts.emplace_back(driver::path_of(o), t->get_text());
  if (auto* s = o.get_component<engine::ui::selectable>())
    if (s->is_active_and_enabled() && s->is_interactable() && press_reaches(o)) out.buttons.push_back(driver::path_of(o));
  if (auto* p = o.get_component<ns_popup::popup>())
    if (p->is_active_and_enabled() && !p->destroy_pending()) out.popups.push_back(o.name());
  for (std::size_t i = 0; i < o.child_count(); ++i)
    if (auto* c = o.child(i)) collect(*c, out);
}

// Writes a JSON value list either on one line or indented.
class json_writer {
 public:
  json_writer(std::ostream& o, bool pretty) : o_(o), pretty_(pretty) {}
  void open(char c) {
    o_ << c;
    ++depth_;
    first_ = true;
  }
  void close(char c) {
    --depth_;
    if (!first_) newline();
    o_ << c;
    first_ = false;
  }
  void key(const char* k) {
    item();
    json_string(o_, k);
    o_ << (pretty_ ? ": " : ":");
    first_ = true;
    after_key_ = true;
  }
  void value(const std::string& s) {
    item();
    json_string(o_, s);
  }
  void raw(const std::string& s) {
    item();
    o_ << s;
  }
  void begin(char c) {
    item();
    open(c);
  }

 private:
  void item() {
    if (after_key_) {
      after_key_ = false;
      first_ = false;
      return;
    }
    if (!first_) o_ << ',';
    first_ = false;
    newline();
  }
  void newline() {
    if (!pretty_ || depth_ == 0) return;
    o_ << '\n' << std::string(static_cast<std::size_t>(depth_) * 2, ' ');
  }
  std::ostream& o_;
  bool pretty_;
  int depth_ = 0;
  bool first_ = true;
  bool after_key_ = false;
};

void tree_lines(const engine::game_object& o, int depth, std::ostream& out) {
  if (o.destroy_pending()) return;
  out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << o.name();
  if (!o.active_self()) out << "  (inactive)";
  if (auto* r = engine::ui::rect_of(&o)) {
    const engine::rect w = r->world_rect();
    char buf[96];
    std::snprintf(buf, sizeof buf, "  rect %.0f,%.0f %.0fx%.0f", w.x, w.y, w.w, w.h);
    out << buf;
  }
  if (auto* p = o.get_component<ns_popup::popup>())
    out << "  popup " << static_cast<int>(p->popup_index()) << (p->is_hide_using_back_btn() ? " back" : "");
  if (auto* s = o.get_component<engine::ui::selectable>())
    out << (s->is_interactable() ? "  button" : "  button (off)");
  if (auto* t = o.get_component<engine::ui::text>()) {
    std::ostringstream q;
    json_string(q, t->get_text());
    out << "  text " << q.str();
  }
  out << '\n';
  for (std::size_t i = 0; i < o.child_count(); ++i)
    if (auto* c = o.child(i)) tree_lines(*c, depth + 1, out);
}

struct key_name {
  const char* name;
  SDL_Scancode code;
};
const key_name k_keys[] = {
    {"back", SDL_SCANCODE_ESCAPE}, {"escape", SDL_SCANCODE_ESCAPE}, {"enter", SDL_SCANCODE_RETURN},
    {"return", SDL_SCANCODE_RETURN}, {"tab", SDL_SCANCODE_TAB}, {"space", SDL_SCANCODE_SPACE},
    {"backspace", SDL_SCANCODE_BACKSPACE}, {"delete", SDL_SCANCODE_DELETE}, {"up", SDL_SCANCODE_UP},
    {"down", SDL_SCANCODE_DOWN}, {"left", SDL_SCANCODE_LEFT}, {"right", SDL_SCANCODE_RIGHT},
    {"home", SDL_SCANCODE_HOME}, {"end", SDL_SCANCODE_END}, {"shift", SDL_SCANCODE_LSHIFT},
};

// The scancode of a key name; `shift` for an upper-case letter.
SDL_Scancode scancode_of(const std::string& name, bool& shift) {
  shift = false;
  for (const key_name& k : k_keys)
    if (name == k.name) return k.code;
  if (name.size() == 1) {
    const char c = name[0];
    if (c >= 'a' && c <= 'z') return static_cast<SDL_Scancode>(SDL_SCANCODE_A + (c - 'a'));
    if (c >= 'A' && c <= 'Z') {
      shift = true;
      return static_cast<SDL_Scancode>(SDL_SCANCODE_A + (c - 'A'));
    }
    if (c >= '1' && c <= '9') return static_cast<SDL_Scancode>(SDL_SCANCODE_1 + (c - '1'));
    if (c == '0') return SDL_SCANCODE_0;
  }
  long long n = 0;
  if (name.size() >= 2 && name[0] == 'f' && parse_count(name.substr(1), 12, n) && n >= 1)
    return static_cast<SDL_Scancode>(SDL_SCANCODE_F1 + (n - 1));
  return SDL_SCANCODE_UNKNOWN;
}

const char* signal_name(int sig) {
  switch (sig) {
    case SIGINT: return "SIGINT";
    case SIGTERM: return "SIGTERM";
    default: return "a signal";
  }
}

}  // namespace

std::string strip_comment(const std::string& line) {
  for (std::size_t i = 0; i < line.size(); ++i)
    if (line[i] == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(line[i - 1])))) return line.substr(0, i);
  return line;
}

void driver::request_stop(int signal_number) { g_stop_signal = signal_number; }
int driver::stop_signal() { return g_stop_signal; }

driver::driver(engine::runtime& rt, engine::manual_clock& clock, std::ostream& out, std::ostream& err)
    : rt_(rt), clock_(clock), out_(out), err_(err) {
  trace_listener_ = ns_trace::event_trace::instance().add_listener([this](const std::string& l) { on_trace_line(l); });
}

driver::~driver() { ns_trace::event_trace::instance().remove_listener(trace_listener_); }

void driver::on_trace_line(const std::string& line) {
  // A script that never waits on the trace keeps only the recent lines.
  constexpr std::size_t KEEP = 100000;
  if (trace_lines_.size() >= KEEP) trace_lines_.pop_front();
  trace_lines_.push_back(line);
}

bool driver::wait_event(const std::string& text, long long limit) {
  for (long long i = 0; i <= limit; ++i) {
    for (std::size_t k = 0; k < trace_lines_.size(); ++k) {
      if (trace_lines_[k].find(text) == std::string::npos) continue;
      trace_lines_.erase(trace_lines_.begin(), trace_lines_.begin() + static_cast<std::ptrdiff_t>(k) + 1);
      return true;
    }
    // Lines passed over are not read again.
    trace_lines_.clear();
    if (i < limit) {
      if (g_stop_signal) return false;
      if (stopped()) break;
      step();
    }
  }
  return fail("no event containing \"" + text + "\" within " + std::to_string(limit) + " frames");
}

bool driver::stopped() const { return rt_.quit_requested() || g_stop_signal != 0; }

void driver::step(int frames) {
  for (int i = 0; i < frames && !stopped(); ++i) {
    if (frame_limit_ && rt_.time().frame_count >= frame_limit_) {
      rt_.request_quit();
      return;
    }
    clock_.advance(FRAME);
    rt_.step();
    if (real_window_) follow_window();
  }
}

void driver::follow_window() {
  // The window's own events bring its new size (SDL reads it as they are
  // pumped); the player's pointer and keys there are not the script's, so
  // they go unread. One frame every 1/60 s, so a change made from outside
  // (a window manager, xdotool) lands within the frames a command waits.
  SDL_PumpEvents();
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  const Uint64 now = SDL_GetTicks64();
  const Uint64 due = last_frame_ticks_ + 16;
  if (last_frame_ticks_ && now < due) SDL_Delay(static_cast<Uint32>(due - now));
  last_frame_ticks_ = SDL_GetTicks64();
}

engine::game_object* driver::find(const std::string& path) const {
  std::vector<std::string> segs;
  std::stringstream ss(path);
  std::string seg;
  while (std::getline(ss, seg, '/'))
    if (!seg.empty()) segs.push_back(seg);
  if (segs.empty()) return nullptr;
  engine::game_object* cur = nullptr;
  for (std::size_t i = 0; i < segs.size(); ++i) {
    std::string name;
    int k = 0;
    if (!split_segment(segs[i], name, k)) return nullptr;
    if (i == 0)
      cur = nth_named(rt_.root_count(), [this](std::size_t j) { return rt_.root(j); }, name, k);
    else
      cur = nth_named(cur->child_count(), [cur](std::size_t j) { return cur->child(j); }, name, k);
    if (!cur) return nullptr;
  }
  return cur;
}

std::string driver::path_of(const engine::game_object& obj) {
  std::vector<const engine::game_object*> chain;
  for (const engine::game_object* o = &obj; o; o = o->parent()) chain.push_back(o);
  std::string out;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (!out.empty()) out += '/';
    out += (*it)->name();
    const int k = same_name_index(**it);
    if (k > 0) out += "[" + std::to_string(k) + "]";
  }
  return out;
}

std::string driver::dump(bool pretty) const {
  screen_contents c;
  for (std::size_t i = 0; i < rt_.root_count(); ++i)
    if (auto* r = rt_.root(i)) collect(*r, c);
  std::ostringstream o;
  json_writer w(o, pretty);
  w.open('{');
  w.key("scene");
  w.value(rt_.active_scene());
  w.key("frame");
  w.raw(std::to_string(rt_.time().frame_count));
  w.key("popups");
  w.begin('[');
  for (const auto& p : c.popups) w.value(p);
  w.close(']');
  w.key("texts");
  w.begin('[');
  for (const auto& [path, content] : c.texts) {
    w.begin('{');
    w.key("path");
    w.value(path);
    w.key("text");
    w.value(content);
    w.close('}');
  }
  w.close(']');
  w.key("buttons");
  w.begin('[');
  for (const auto& b : c.buttons) w.value(b);
  w.close(']');
  w.close('}');
  return o.str();
}

std::string driver::dump_tree(const engine::game_object* root) const {
  std::ostringstream o;
  if (root) {
    tree_lines(*root, 0, o);
  } else {
    for (std::size_t i = 0; i < rt_.root_count(); ++i)
      if (auto* r = rt_.root(i)) tree_lines(*r, 0, o);
  }
  return o.str();
}

bool driver::fail(const std::string& what) {
  err_ << "script: line " << line_ << ": " << current_ << ": " << what << "\n";
  err_ << "screen: " << dump() << "\n";
  return false;
}

bool driver::center_of(const std::string& path, float& x, float& y) {
  engine::game_object* o = find(path);
  if (!o) return fail("no object at \"" + path + "\"");
  if (!o->active_in_hierarchy()) return fail("the object at \"" + path + "\" is not active");
  auto* r = engine::ui::rect_of(o);
  if (!r) return fail("the object at \"" + path + "\" has no rectangle");
  const engine::rect w = r->world_rect();
  x = w.x + w.w * 0.5f;
  y = w.y + w.h * 0.5f;
  return true;
}

void driver::mouse(int type, float x, float y, bool right) {
  auto* in = engine::input::find(rt_);
  if (!in) return;
  const float wy = in->screen_size().y - y;
  SDL_Event e{};
  if (type == SDL_MOUSEMOTION) {
    e.type = SDL_MOUSEMOTION;
    e.motion.x = static_cast<int>(x);
    e.motion.y = static_cast<int>(wy);
    e.motion.state = 0;
  } else {
    e.type = static_cast<SDL_EventType>(type);
    e.button.button = right ? SDL_BUTTON_RIGHT : SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = static_cast<int>(x);
    e.button.y = static_cast<int>(wy);
  }
  engine::push_event(*in, e);
}

bool driver::key(const std::string& name) {
  bool shift = false;
  const SDL_Scancode code = scancode_of(name, shift);
  if (code == SDL_SCANCODE_UNKNOWN)
    return fail("unknown key \"" + name +
                "\" (keys: back, enter, tab, space, backspace, delete, up, down, left, right, home, end, shift, "
                "f1..f12, a letter, a digit)");
  auto* in = engine::input::find(rt_);
  if (!in) return fail("no input");
  auto send = [in](SDL_Scancode sc, bool down, Uint16 mod) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.scancode = sc;
    e.key.keysym.mod = mod;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    engine::push_event(*in, e);
  };
  const Uint16 mod = shift ? KMOD_LSHIFT : KMOD_NONE;
  if (shift) send(SDL_SCANCODE_LSHIFT, true, mod);
  send(code, true, mod);
  step();
  send(code, false, mod);
  if (shift) send(SDL_SCANCODE_LSHIFT, false, KMOD_NONE);
  step();
  return true;
}

bool driver::run_line(const std::string& raw, int line_number) {
  line_ = line_number;
  const std::string line = trim(strip_comment(raw));
  if (line.empty()) return true;
  current_ = line;
  std::istringstream in(line);
  std::string cmd;
  in >> cmd;
  auto rest = [&in] {
    std::string r;
    std::getline(in, r);
    return trim(r);
  };
  const std::string frames_range = "a frame count from 0 to " + std::to_string(MAX_FRAMES);

  if (cmd == "wait") {
    std::string n, extra;
    long long v = 0;
    in >> n >> extra;
    if (!parse_count(n, MAX_FRAMES, v) || !extra.empty()) return fail("wait needs " + frames_range);
    step(static_cast<int>(v));
    return true;
  }
  if (cmd == "wait_for") {
    std::string path, n;
    in >> path >> n;
    if (path.empty()) return fail("wait_for needs a path");
    long long limit = 600;
    if (!n.empty() && !parse_count(n, MAX_FRAMES, limit)) return fail("wait_for needs " + frames_range);
    for (long long i = 0; i <= limit; ++i) {
      engine::game_object* o = find(path);
      if (o && o->active_in_hierarchy()) return true;
      if (i < limit) {
        if (g_stop_signal) return false;
        if (stopped()) break;
        step();
      }
    }
    return fail("\"" + path + "\" did not become active within " + std::to_string(limit) + " frames");
  }
  if (cmd == "wait_gone") {
    std::string path, n;
    in >> path >> n;
    if (path.empty()) return fail("wait_gone needs a path");
    long long limit = 600;
    if (!n.empty() && !parse_count(n, MAX_FRAMES, limit)) return fail("wait_gone needs " + frames_range);
    for (long long i = 0; i <= limit; ++i) {
      engine::game_object* o = find(path);
      if (!o || !o->active_in_hierarchy()) return true;
      if (i < limit) {
        if (g_stop_signal) return false;
        if (stopped()) break;
        step();
      }
    }
    return fail("\"" + path + "\" was still there after " + std::to_string(limit) + " frames");
  }
  if (cmd == "press" || cmd == "hold" || cmd == "drag" || cmd == "type") {
    std::string path;
    in >> path;
    long long hold_frames = 0;
    float dx = 0, dy = 0;
    std::string typed;
    bool right = false;
    bool corner = false;
    if (cmd == "press") {
      std::string word;
      while (in >> word) {
        if (word == "right" && !right) right = true;
        else if (word == "corner" && !corner) corner = true;
        else return fail("press takes a path, then at most \"right\" and \"corner\"");
      }
    } else if (cmd == "hold") {
      std::string n;
      in >> n;
      if (!parse_count(n, MAX_FRAMES, hold_frames)) return fail("hold needs " + frames_range);
    } else if (cmd == "drag") {
      std::string sx, sy;
      in >> sx >> sy;
      const std::string range = std::to_string(static_cast<long long>(MAX_DRAG));
      if (!parse_offset(sx, MAX_DRAG, dx) || !parse_offset(sy, MAX_DRAG, dy))
        return fail("drag needs DX and DY, each from -" + range + " to " + range);
    } else if (cmd == "type") {
      typed = rest();
    }
    float x = 0, y = 0;
    if (!center_of(path, x, y)) return false;
    // Just inside the top left corner: the dark layer around a popup's panel.
    if (corner) {
      const engine::rect w = engine::ui::rect_of(find(path))->world_rect();
      x = w.x + std::min(CORNER_INSET, w.w * 0.5f);
      y = w.y + w.h - std::min(CORNER_INSET, w.h * 0.5f);
    }
    if (cmd == "type" && !find(path)->get_component<engine::ui::input_field>())
      return fail("the object at \"" + path + "\" is not an input field");
    // Typing starts with a press of its own, never the second of a double click.
    if (cmd == "type")
      if (auto* es = engine::ui::event_system::current()) es->forget_last_press();
    mouse(SDL_MOUSEMOTION, x, y);
    mouse(SDL_MOUSEBUTTONDOWN, x, y, right);
    step();
    if (cmd == "hold") step(static_cast<int>(hold_frames));
    if (cmd == "drag") {
      const int steps = 8;
      for (int i = 1; i <= steps; ++i) {
        mouse(SDL_MOUSEMOTION, x + dx * static_cast<float>(i) / steps, y + dy * static_cast<float>(i) / steps);
        step();
      }
      x += dx;
      y += dy;
    }
    mouse(SDL_MOUSEBUTTONUP, x, y, right);
    step();
    if (cmd == "type") {
      auto* inp = engine::input::find(rt_);
      if (!inp) return fail("no input");
      auto* f = find(path) ? find(path)->get_component<engine::ui::input_field>() : nullptr;
      if (!f || !f->is_focused()) return fail("the input field at \"" + path + "\" did not take the focus");
      // The press put the caret under the pointer, which is the middle of
      // the text once the text reaches the centre: go to the end first, as a
      // player does before adding to what is there.
      if (!key("end")) return false;
      // A text event holds a few bytes only: send longer text in pieces
      // that end on whole characters.
      const std::size_t cap = sizeof(SDL_Event{}.text.text) - 1;
      std::size_t at = 0;
      while (at < typed.size()) {
        std::size_t end = std::min(typed.size(), at + cap);
        while (end < typed.size() && end > at && (static_cast<unsigned char>(typed[end]) & 0xC0) == 0x80) --end;
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        std::memcpy(e.text.text, typed.data() + at, end - at);
        engine::push_event(*inp, e);
        at = end;
      }
      step();
    }
    return true;
  }
  if (cmd == "key") {
    std::string name, times, extra;
    in >> name >> times >> extra;
    long long n = 1;
    if (name.empty() || !extra.empty()) return fail("key needs a key name and, if more than one press, a count");
    if (!times.empty() && (!parse_count(times, 1000, n) || n < 1)) return fail("key needs a count from 1 to 1000");
    for (long long i = 0; i < n; ++i)
      if (!key(name)) return false;
    return true;
  }
  if (cmd == "expect_apart") {
    std::string a, b, extra;
    in >> a >> b >> extra;
    if (b.empty() || !extra.empty()) return fail("expect_apart needs two paths");
    engine::rect box[2];
    const std::string* paths[2] = {&a, &b};
    engine::game_object* objs[2] = {find(a), find(b)};
    for (int i = 0; i < 2; ++i) {
      if (!objs[i]) return fail("no object at \"" + *paths[i] + "\"");
      if (!objs[i]->active_in_hierarchy()) return fail("the object at \"" + *paths[i] + "\" is not active");
    }
    for (int i = 0; i < 2; ++i) {
      engine::game_object* o = objs[i];
      if (auto* r = engine::ui::rect_of(o)) {
        box[i] = r->world_rect();
        continue;
      }
      // Something of the world (a creature): the box of what it draws, with
      // the other object out of the way so that nothing of it is hidden.
      auto* screen = engine::renderer::find(rt_);
      if (!screen) return fail("no screen");
      drawn_box d;
      {
        const drawing_hidden other(*objs[1 - i]);
        d = measure_drawn_box(rt_, *screen, *o);
      }
      // The screen shows everything again.
      screen->render(rt_);
      if (!d.any) return fail("\"" + *paths[i] + "\" shows nothing on the screen");
      box[i] = engine::rect{static_cast<float>(d.x0), static_cast<float>(d.screen_h - d.y1), static_cast<float>(d.x1 - d.x0),
                            static_cast<float>(d.y1 - d.y0)};
    }
    const bool apart = box[0].x_max() <= box[1].x || box[1].x_max() <= box[0].x || box[0].y_max() <= box[1].y ||
                       box[1].y_max() <= box[0].y;
    if (!apart) return fail("\"" + a + "\" and \"" + b + "\" overlap on the screen");
    return true;
  }
  if (cmd == "expect_on_screen") {
    std::vector<std::string> paths;
    for (std::string p; in >> p;) paths.push_back(p);
    if (paths.empty()) return fail("expect_on_screen needs one or more paths");
    auto* r = engine::renderer::find(rt_);
    if (!r) return fail("no screen");
    for (const std::string& p : paths) {
      engine::game_object* o = find(p);
      if (!o) return fail("no object at \"" + p + "\"");
      if (!o->active_in_hierarchy()) return fail("the object at \"" + p + "\" is not active");
      const drawn_box b = measure_drawn_box(rt_, *r, *o);
      if (!b.any) return fail("\"" + p + "\" shows nothing on the screen");
      if (b.at_edge())
        return fail("\"" + p + "\" runs off the screen: it shows from (" + std::to_string(b.x0) + ", " +
                    std::to_string(b.y0) + ") to (" + std::to_string(b.x1) + ", " + std::to_string(b.y1) + ") on " +
                    std::to_string(b.screen_w) + "x" + std::to_string(b.screen_h));
    }
    return true;
  }
  if (cmd == "expect_no_overlap") {
    const std::string under = rest();
    const engine::game_object* root = nullptr;
    if (!under.empty() && !(root = find(under))) return fail("no object at \"" + under + "\"");
    const auto found = find_overlaps(rt_, root);
    if (found.empty()) return true;
    std::string what = std::to_string(found.size()) + " overlaps on the screen:";
    for (const auto& f : found) what += "\n  \"" + f.a + "\" and \"" + f.b + "\" (" + std::to_string(static_cast<int>(f.area)) + " px)";
    return fail(what);
  }
  if (cmd == "language") {
    const std::string code = rest();
    lang_enum::lang_type lang = lang_enum::lang_type::NONE;
    if (code == "en") lang = lang_enum::lang_type::ENG;
    if (code == "ko") lang = lang_enum::lang_type::KR;
    if (lang == lang_enum::lang_type::NONE) return fail("language takes en or ko");
    // As a confirmed choice in the language list: stored, then the game
    // starts again in it.
    game_info_mgr::instance().set_lang_type(lang);
    if (!game_mgr::instance().restart_current_scene()) return fail("the scene cannot start again");
    step();
    return true;
  }
  if (cmd == "portrait" || cmd == "landscape" || cmd == "resize") {
    long long w = cmd == "portrait" ? 720 : 1280, h = cmd == "portrait" ? 1280 : 720;
    if (cmd == "resize") {
      std::string sw, sh, extra;
      in >> sw >> sh >> extra;
      const std::string range = "from " + std::to_string(MIN_SIDE) + " to " + std::to_string(MAX_SIDE);
      if (!parse_count(sw, MAX_SIDE, w) || !parse_count(sh, MAX_SIDE, h) || w < MIN_SIDE || h < MIN_SIDE ||
          !extra.empty())
        return fail("resize needs a width and a height in pixels, each " + range);
    } else if (!rest().empty()) {
      return fail(cmd + " takes nothing");
    }
    auto* r = engine::renderer::find(rt_);
    if (!r) return fail("no screen");
    // As the player drags the window's edge: the game notices the new size
    // in its next frame (and enters its screen again when the shape turned).
    r->set_size(static_cast<int>(w), static_cast<int>(h));
    step();
    return true;
  }
  if (cmd == "wait_event") {
    std::string text = rest();
    long long limit = 600;
    if (const auto sp = text.find_last_of(" \t"); sp != std::string::npos) {
      const std::string last = text.substr(sp + 1);
      if (!last.empty() && std::all_of(last.begin(), last.end(), [](char c) { return c == '-' || std::isdigit(static_cast<unsigned char>(c)); })) {
        if (!parse_count(last, MAX_FRAMES, limit)) return fail("wait_event needs " + frames_range);
        text = trim(text.substr(0, sp));
      }
    }
    if (text.empty()) return fail("wait_event needs a text to look for");
    return wait_event(text, limit);
  }
  if (cmd == "dump") {
    std::string how, under;
    in >> how;
    if (how.empty()) {
      out_ << dump() << std::endl;
    } else if (how == "pretty") {
      out_ << dump(true) << std::endl;
    } else if (how == "tree") {
      under = rest();
      const engine::game_object* root = nullptr;
      if (!under.empty() && !(root = find(under))) return fail("no object at \"" + under + "\"");
      out_ << dump_tree(root) << std::flush;
    } else {
      return fail("dump takes nothing, \"pretty\" or \"tree [PATH]\"");
    }
    return true;
  }
  if (cmd == "shot") {
    const std::string file = rest();
    auto* r = engine::renderer::find(rt_);
    if (!r) return fail("no screen");
    std::string error;
    if (file.empty() || !r->save_png(file, &error)) return fail("cannot write \"" + file + "\": " + error);
    return true;
  }
  if (cmd == "expect_image") {
    std::string file, tol, extra;
    in >> file >> tol >> extra;
    long long tolerance = 0;
    if (file.empty() || !parse_count(tol, 255, tolerance) || !extra.empty())
      return fail("expect_image needs a PNG file and a tolerance from 0 to 255");
    auto* r = engine::renderer::find(rt_);
    if (!r) return fail("no screen");
    const std::filesystem::path golden(file);
    engine::image_argb img{r->width(), r->height(), r->read_pixels()};
    std::string error;
    if (engine::match_golden(img, golden.string(), static_cast<int>(tolerance), error,
                             engine::golden_update_requested()))
      return true;
    // What was drawn, to look at beside the stored image.
    const std::string drawn = engine::temp_png_path(golden.stem().string() + "_drawn");
    std::string save_error;
    if (!drawn.empty()) engine::save_png(drawn, img, save_error);
    return fail("the screen does not match \"" + golden.string() + "\": " + error + "; drawn: " + drawn +
                " (CM_UPDATE_GOLDEN=1 rewrites the stored image)");
  }
  if (cmd == "contrast") {
    const std::string how = rest();
    if (!how.empty() && how != "all") return fail("contrast takes nothing or \"all\"");
    return check_contrast(how == "all");
  }
  if (cmd == "expect") {
    std::string path;
    in >> path;
    std::string want;
    const std::string written = rest();
    for (std::size_t i = 0; i < written.size(); ++i) {
      if (written[i] == '\\' && i + 1 < written.size() && written[i + 1] == 'n') {
        want += '\n';
        ++i;
      } else {
        want += written[i];
      }
    }
    engine::game_object* o = find(path);
    if (!o) return fail("no object at \"" + path + "\"");
    auto* t = o->get_component<engine::ui::text>();
    if (!t) t = o->get_component_in_children<engine::ui::text>(false);
    if (!t) return fail("no text at \"" + path + "\"");
    if (!o->active_in_hierarchy()) return fail("the text at \"" + path + "\" is not active");
    if (t->get_text() != want) return fail("\"" + path + "\" reads \"" + t->get_text() + "\", not \"" + want + "\"");
    return true;
  }
  return fail("unknown command \"" + cmd +
              "\" (commands: wait, wait_for, wait_gone, press, hold, drag, type, key, language, portrait, landscape, resize, dump, shot, expect, "
              "wait_event, contrast, expect_apart, expect_no_overlap, expect_on_screen)");
}

bool driver::check_contrast(bool print_all) {
  auto* r = engine::renderer::find(rt_);
  if (!r) return fail("no screen");
  const contrast_report report = measure_contrast(rt_, *r);
  auto line_of = [](const contrast_finding& f) {
    char ratio[64];
    std::snprintf(ratio, sizeof ratio, "%.2f:1, needs %.1f:1%s", f.ratio, f.needed, f.outlined ? " (against its outline)" : "");
    std::ostringstream o;
    json_string(o, f.path);
    o << " reads ";
    json_string(o, f.text);
    o << ": " << ratio;
    return o.str();
  };
  if (print_all)
    for (const auto& f : report.all) out_ << line_of(f) << "\n";
  if (report.below.empty()) return true;
  std::string what = std::to_string(report.below.size()) + " of " + std::to_string(report.measured) +
                     " texts read below the contrast line:";
  for (const auto& f : report.below) what += "\n  " + line_of(f);
  return fail(what);
}

int driver::run(std::istream& in) {
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  bool quit_seen = false;
  return run_lines(lines, 0, lines.size(), quit_seen);
}

namespace {

// The first word of a script line, and the rest.
std::pair<std::string, std::string> split_command(const std::string& line) {
  const std::string text = trim(strip_comment(line));
  const auto space = text.find_first_of(" \t");
  if (space == std::string::npos) return {text, {}};
  return {text.substr(0, space), trim(text.substr(space + 1))};
}

}  // namespace

int driver::run_lines(const std::vector<std::string>& lines, std::size_t from, std::size_t to, bool& quit_seen) {
  for (std::size_t i = from; i < to; ++i) {
    const int n = static_cast<int>(i) + 1;
    const std::string text = trim(strip_comment(lines[i]));
    if (quit_seen && !text.empty()) {
      line_ = n;
      current_ = text;
      fail("the game has quit (frame " + std::to_string(rt_.time().frame_count) + "); no command runs after that");
      return 1;
    }
    const auto [cmd, arg] = split_command(lines[i]);
    if (cmd == "repeat" || cmd == "end") {
      line_ = n;
      current_ = text;
      if (cmd == "end") {
        fail("end without a repeat before it");
        return 1;
      }
      long long times = 0;
      if (!parse_count(arg, MAX_REPEAT, times) || times < 1) {
        fail("repeat needs a count from 1 to " + std::to_string(MAX_REPEAT));
        return 1;
      }
      // The block runs to the matching end; repeats may nest.
      std::size_t end = i + 1;
      for (int depth = 1; end < to; ++end) {
        const std::string word = split_command(lines[end]).first;
        if (word == "repeat") ++depth;
        if (word == "end" && --depth == 0) break;
      }
      if (end >= to) {
        fail("repeat without its end");
        return 1;
      }
      for (long long k = 0; k < times; ++k)
        if (const int r = run_lines(lines, i + 1, end, quit_seen)) return r;
      i = end;
      continue;
    }
    bool ok = run_line(lines[i], n);
    if (ok && contrast_check_ && !text.empty() && !rt_.quit_requested()) ok = check_contrast(false);
    if (const int sig = g_stop_signal) {
      err_ << "script: stopped by " << signal_name(sig) << " at line " << n << " (frame " << rt_.time().frame_count
           << ")\n";
      return 128 + sig;
    }
    if (!ok) return 1;
    if (rt_.quit_requested()) quit_seen = true;
  }
  return 0;
}

// --- command line -----------------------------------------------------------------------------------

std::string usage(const char* program) {
  return std::string("usage: ") + program +
         " [--headless] [--frames N] [--scene NAME] [--portrait] [--software] [--screenshot FILE]"
         " [--draw-every N] [--data-dir DIR] [--trace FILE|-] [--script FILE|- [--seed N] [--check-contrast] [--window]]\n"
         "  --headless        no window: the software renderer draws off screen\n"
         "  --frames N        quit after N frames\n"
         "  --scene NAME      the scene to start in (the game from its init scene; with a script\n"
         "                    ui_popup_sample; a sample scene by its name)\n"
         "  --portrait        the phone layout (720x1280) instead of landscape\n"
         "  --software        a window drawn by SDL's software renderer\n"
         "  --screenshot F    save the last frame as PNG at the end\n"
         "  --draw-every N    headless: draw every N-th frame\n"
         "  --data-dir DIR    the folder of saved files and the device id (also --data)\n"
         "  --trace FILE|-    write the event trace, one JSON line per event (-: standard error)\n"
         "  --script FILE|-   play a script headless, from a file or standard input\n"
         "  --seed N          the random seed (a script run always seeds it, 0 by default)\n"
         "  --check-contrast  a script run measures the screen's texts after every command\n"
         "  --window          a script run plays in a real window, one frame every 1/60 s, and\n"
         "                    follows the window's size as it is changed from outside\n";
}

bool wants_script(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--script") == 0) return true;
  return false;
}

bool parse(int argc, char** argv, options& out, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto value = [&](std::string& v) {
      if (i + 1 >= argc) {
        error = a + " needs a value";
        return false;
      }
      v = argv[++i];
      return true;
    };
    auto whole = [&](long long max, long long& v) {
      std::string s;
      if (!value(s)) return false;
      if (!parse_count(s, max, v)) {
        error = a + " needs a whole number from 0 to " + std::to_string(max) + ", not \"" + s + "\"";
        return false;
      }
      return true;
    };
    long long n = 0;
    if (a == "--headless") {
      out.headless = true;
    } else if (a == "--portrait") {
      out.portrait = true;
    } else if (a == "--software") {
      out.software = true;
    } else if (a == "--seed") {
      std::string s;
      if (!value(s)) return false;
      const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out.seed);
      if (s.empty() || ec != std::errc() || end != s.data() + s.size()) {
        error = "--seed needs a whole number, not \"" + s + "\"";
        return false;
      }
      out.seed_set = true;
    } else if (a == "--frames") {
      if (!whole(1000000000000LL, n)) return false;
      out.frames = static_cast<std::uint64_t>(n);
    } else if (a == "--draw-every") {
      if (!whole(1000000, n)) return false;
      out.draw_every = static_cast<int>(n);
    } else if (a == "--script") {
      if (!value(out.script)) return false;
    } else if (a == "--data-dir" || a == "--data") {
      if (!value(out.data_dir)) return false;
    } else if (a == "--scene") {
      if (!value(out.scene)) return false;
    } else if (a == "--screenshot") {
      if (!value(out.screenshot)) return false;
    } else if (a == "--trace") {
      if (!value(out.trace)) return false;
    } else if (a == "--check-contrast") {
      out.check_contrast = true;
    } else if (a == "--window") {
      out.window = true;
    } else {
      error = "unknown option \"" + a + "\"";
      return false;
    }
  }
  return true;
}

std::string unknown_scene_message(const engine::runtime& rt, const std::string& scene) {
  std::string s = "unknown scene \"" + scene + "\"; the known scenes:";
  const char* sep = " ";
  for (const auto& name : rt.scene_names()) {
    s += sep + name;
    sep = ", ";
  }
  return s;
}

int run_main(int argc, char** argv, register_more in_register_more) {
  options opt;
  std::string error;
  if (!parse(argc, argv, opt, error) || opt.script.empty()) {
    if (error.empty()) error = "--script FILE is required";
    std::fprintf(stderr, "capsule_maze: %s\n%s", error.c_str(), usage(argv[0]).c_str());
    return 2;
  }
  if (opt.scene.empty()) opt.scene = "ui_popup_sample";
  // Scripts run headless unless asked for a window: the same script and
  // seed give the same run.
  if (!opt.window) SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
  if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    std::fprintf(stderr, "capsule_maze: SDL_Init failed: %s\n", SDL_GetError());
    return 1;
  }
  // A stop signal ends the run between frames, so saving and tear-down
  // happen as after a quit. A signal the caller chose to ignore (a shell's
  // background job ignores SIGINT) stays ignored, as in the game.
  for (int sig : {SIGINT, SIGTERM}) {
    struct sigaction was {};
    if (sigaction(sig, nullptr, &was) == 0 && was.sa_handler == SIG_IGN) continue;
    struct sigaction now {};
    now.sa_handler = driver::request_stop;
    sigemptyset(&now.sa_mask);
    sigaction(sig, &now, nullptr);
  }
  std::ifstream file;
  std::istream* script = &std::cin;
  if (opt.script != "-") {
    file.open(opt.script);
    if (!file) {
      std::fprintf(stderr, "capsule_maze: cannot read script \"%s\"\n", opt.script.c_str());
      SDL_Quit();
      return 2;
    }
    script = &file;
  }
  if (!opt.data_dir.empty()) engine::storage::set_data_dir(opt.data_dir);
  if (!opt.trace.empty() && !ns_trace::event_trace::instance().open(opt.trace, &error)) {
    std::fprintf(stderr, "capsule_maze: %s\n", error.c_str());
    SDL_Quit();
    return 2;
  }
  int status = 0;
  {
    auto clock = std::make_unique<engine::manual_clock>();
    engine::manual_clock& clk = *clock;
    engine::runtime rt(std::move(clock));
    rt.device() = engine::device_info::detect(engine::storage::load_or_make_device_id(engine::storage::data_dir()));
    rt.set_target_frame_rate(60);
    rt.set_wall_clock([] { return std::chrono::system_clock::time_point(std::chrono::seconds(1767225600)); });
    game_random::seed(opt.seed);
    engine::renderer_config cfg;
    cfg.mode = opt.window ? engine::renderer_config::backend::window : engine::renderer_config::backend::surface;
    cfg.vsync = false;
    if (opt.portrait) std::swap(cfg.width, cfg.height);
    engine::renderer* screen = engine::renderer::install(rt, cfg, &error);
    if (!screen) {
      std::fprintf(stderr, "capsule_maze: no screen: %s\n", error.c_str());
      status = 1;
    } else {
      screen->draw_every(opt.draw_every);
      engine::input::install(rt).poll_sdl = false;
      engine::ui::event_system::install(rt);
      // The music and the effects load and play as in the game (silent
      // without a sound device).
      auto& sound = rt.emplace_service<engine::audio>();
      sound.open();
      sound.install(rt);
      app::register_content(rt);
      if (in_register_more) in_register_more(rt);
      // The driver reads the trace from the start, so wait_event also finds
      // what start-up and the first scene reported.
      driver d(rt, clk, std::cout, std::cerr);
      ns_startup::start(rt, opt.scene == ns_startup::FIRST_SCENE);
      rt.set_target_frame_rate(60);
      if (!rt.load_scene_now(opt.scene)) {
        std::fprintf(stderr, "capsule_maze: %s\n", unknown_scene_message(rt, opt.scene).c_str());
        status = 2;
      } else {
        d.set_frame_limit(opt.frames);
        d.set_contrast_check(opt.check_contrast);
        d.set_real_window(opt.window);
        d.step();
        status = d.run(*script);
        if (!opt.screenshot.empty() && !screen->save_png(opt.screenshot, &error)) {
          std::fprintf(stderr, "capsule_maze: %s\n", error.c_str());
          if (status == 0) status = 1;
        }
      }
    }
  }
  ns_trace::event_trace::instance().close();
  SDL_Quit();
  return status;
}

}  // namespace app::script
