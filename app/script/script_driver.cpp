/*
 * Plays a script against the running game: it finds objects by path, hands made-up SDL mouse and
 * key events to the input service, moves a manual clock frame by frame, and writes the screen as
 * JSON or as a tree. run_main reads the options, builds the runtime and its services, loads the
 * scene and gives the script to driver::run, which comes back to run_line for each plain command.
 * driver::step advances the clock, and there a quit, a stop signal and the frame limit take hold.
 * Paths written by path_of are read back by find, so both must count same-named siblings in the
 * same way. A failing command goes through fail, which needs the current line and its text to be
 * set first.
 */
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
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/content/content.h"
#include "app/script/commands.h"
#include "app/script/contrast.h"
#include "app/script/script_random.h"
#include "app/script/script_text.h"
#include "engine/core/runtime.h"
#include "engine/media/audio.h"
#include "engine/media/storage.h"
#include "engine/render/input.h"
#include "engine/render/input_sdl.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/core/random/random_source.h"
#include "game/core/trace/event_trace.h"
#include "game/startup/startup.h"
#include "game/ui/popup/popup.h"

namespace app::script {

namespace {

// Written from a signal handler, hence the volatile sig_atomic_t. 0 means no signal; nothing here
// sets it back, so once a signal came every later step does nothing.
volatile std::sig_atomic_t g_stop_signal = 0;

// "name[k]" -> name and k (0 without brackets); false when malformed.
bool split_segment(const std::string& seg, std::string& name, int& k) {
  k = 0;
  name = seg;
  const auto open = seg.rfind('[');
  // Without an index at its end the whole segment is the name, and only an empty one is malformed.
  // The test for npos comes first, so back() is not called on an empty string.
  if (open == std::string::npos || seg.back() != ']') return !seg.empty();
  name = seg.substr(0, open);
  // For "row[12]" the bracket is at 3 and the size is 7, so two characters are taken from position
  // 4: "12".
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
    // Objects about to be destroyed are not counted; same_name_index skips them too, so an index
    // written there finds the same object here.
    if (!o || o->name() != name || o->destroy_pending()) continue;
    // Compared before it is raised: k = 0 takes the first match, k = 2 the third.
    if (seen++ == k) return o;
  }
  return nullptr;
}

// Index of `obj` among its same-named siblings.
int same_name_index(const engine::game_object& obj) {
  // An object without a parent is counted among the runtime's roots.
  const engine::game_object* p = obj.parent();
  engine::runtime& rt = obj.rt();
  const std::size_t n = p ? p->child_count() : rt.root_count();
  int k = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const engine::game_object* o = p ? p->child(i) : rt.root(i);
    // Tested before the name is counted, so k is the number of namesakes before the object, not
    // including it.
    if (o == &obj) return k;
    if (o && o->name() == obj.name() && !o->destroy_pending()) ++k;
  }
  return k;
}

// Walks up the parents, starting with the object itself, so an object is inside itself and null is
// inside nothing.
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
  // Without an event system or a rectangle there is no point to test, and the press counts as
  // reaching.
  if (!es || !r) return true;
  const engine::rect w = r->world_rect();
  const engine::ui::raycast_result hit = es->raycast({w.x + w.w * 0.5f, w.y + w.h * 0.5f});
  // The hit may be a child, such as the button's label. A press that hits nothing does not reach
  // the button.
  return hit.valid() && is_inside(hit.object, o);
}

// A button a press reaches now: active, switched on, nothing over it.
bool takes_press(const engine::game_object& o) {
  if (!o.active_in_hierarchy() || o.destroy_pending()) return false;
  auto* s = o.get_component<engine::ui::selectable>();
  // The raycast comes last, so it runs only for objects that are active, enabled and interactable.
  return s && s->is_active_and_enabled() && s->is_interactable() && press_reaches(o);
}

// What one walk over the objects gathers for driver::dump; texts pairs each path with what is read
// there.
struct screen_contents {
  std::vector<std::pair<std::string, std::string>> texts;
  std::vector<std::string> buttons;
  std::vector<std::string> popups;  // back to front
  // Per list, how many of its items are scrolled out of its view.
  std::vector<std::pair<std::string, int>> scrolled_out;
};

// Wholly outside the view of a list (a mask) it is in.
bool scrolled_out_of_view(const engine::game_object& o) {
  const auto* r = engine::ui::rect_of(&o);
  if (!r) return false;
  bool clipped = false;
  const engine::rect clip = engine::ui::rect_mask::clip_for(o, &clipped);
  // No mask above the object clips it, so it cannot be scrolled out.
  if (!clipped) return false;
  const engine::rect w = r->world_rect();
  // Touching edges count as outside: an item that ends exactly where the view starts is out, while
  // one that reaches in by a fraction is still listed.
  return w.x >= clip.x_max() || w.x_max() <= clip.x || w.y >= clip.y + clip.h || w.y + w.h <= clip.y;
}

// What a text reads on the screen: its markup left out.
std::string reads(const engine::ui::text& t) {
  return t.rich_text() ? engine::ui::strip_rich_text(t.get_text()) : t.get_text();
}

// Goes depth first and leaves a whole branch at the first object that is inactive, about to be
// destroyed or scrolled out, so nothing below such an object is listed.
void collect(const engine::game_object& o, screen_contents& out) {
  if (!o.active_in_hierarchy() || o.destroy_pending()) return;
  // What a list scrolled out of its view is not on the screen: not listed.
  // The items of the list (the children of what its view masks) are counted.
  if (scrolled_out_of_view(o)) {
    const engine::game_object* list = o.parent();
    // Counted only in the shape mask, list, item. A part scrolled out deeper inside a visible item
    // is left out without being counted.
    if (list && list->parent() && list->parent()->get_component<engine::ui::rect_mask>()) {
      const std::string path = driver::path_of(*list);
      // A new entry starts when the path differs from the last one added: three items of a list
      // passed over in a row give one entry with 3.
      if (out.scrolled_out.empty() || out.scrolled_out.back().first != path) out.scrolled_out.emplace_back(path, 0);
      ++out.scrolled_out.back().second;
    }
    return;
  }
  if (auto* t = o.get_component<engine::ui::text>())
    if (t->is_active_and_enabled()) out.texts.emplace_back(driver::path_of(o), reads(*t));
  // Buttons are judged by takes_press, so one that is switched off or covered by a popup is
  // missing from the list.
  if (takes_press(o)) out.buttons.push_back(driver::path_of(o));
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
    // Lowered before the line break, so the bracket is indented like the line that opened it. An
    // empty list gets no break and reads [].
    --depth_;
    if (!first_) newline();
    o_ << c;
    // The closed list was itself an item of the one around it, so whatever follows needs a comma.
    first_ = false;
  }
  void key(const char* k) {
    item();
    json_string(o_, k);
    o_ << (pretty_ ? ": " : ":");
    first_ = true;
    // Makes the next item() write neither comma nor line break: key "frame" followed by raw "12"
    // gives "frame":12.
    after_key_ = true;
  }
  void value(const std::string& s) {
    item();
    json_string(o_, s);
  }
  void raw(const std::string& s) {
    // Written as it stands, without quotes or escapes, so the caller must pass valid JSON such as
    // a number.
    item();
    o_ << s;
  }
  void begin(char c) {
    item();
    open(c);
  }

 private:
  void item() {
    // The value of a key belongs to the item the key has already begun, so it only clears the
    // mark.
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
  // True until the list just opened has an item; it decides whether a comma goes before the next
  // one.
  bool first_ = true;
  bool after_key_ = false;
};

// Unlike collect, this goes into inactive and scrolled-out objects as well and marks the inactive
// ones, so it shows why something is missing from the dump.
void tree_lines(const engine::game_object& o, int depth, std::ostream& out) {
  if (o.destroy_pending()) return;
  out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << o.name();
  if (!o.active_self()) out << "  (inactive)";
  if (auto* r = engine::ui::rect_of(&o)) {
    const engine::rect w = r->world_rect();
    char buf[96];
    // snprintf cuts the text at the size of the buffer, so extreme coordinates cannot run past it.
    std::snprintf(buf, sizeof buf, "  rect %.0f,%.0f %.0fx%.0f", w.x, w.y, w.w, w.h);
    out << buf;
  }
  if (auto* p = o.get_component<ns_popup::popup>())
    out << "  popup " << static_cast<int>(p->popup_index()) << (p->is_hide_using_back_btn() ? " back" : "");
  if (auto* s = o.get_component<engine::ui::selectable>())
    out << (s->is_interactable() ? "  button" : "  button (off)");
  if (auto* t = o.get_component<engine::ui::text>()) {
    std::ostringstream q;
    // The text keeps its markup here, where the dump leaves it out.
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
// Names are matched exactly and in lower case, and are looked up before single letters, digits and
// the f keys. Two names may stand for one key.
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
    // SDL numbers the letter scancodes in a row, so 'c' is SDL_SCANCODE_A + 2. An upper-case
    // letter is the same key with shift.
    if (c >= 'a' && c <= 'z') return static_cast<SDL_Scancode>(SDL_SCANCODE_A + (c - 'a'));
    if (c >= 'A' && c <= 'Z') {
      shift = true;
      return static_cast<SDL_Scancode>(SDL_SCANCODE_A + (c - 'A'));
    }
    if (c >= '1' && c <= '9') return static_cast<SDL_Scancode>(SDL_SCANCODE_1 + (c - '1'));
    // SDL puts 0 after 9, not before 1, so it cannot be reached by counting from SDL_SCANCODE_1.
    if (c == '0') return SDL_SCANCODE_0;
  }
  long long n = 0;
  // "f12" gives n = 12 and so F1 + 11. "f0" and "f13" are refused, and a lone "f" was already
  // taken as a letter.
  if (name.size() >= 2 && name[0] == 'f' && parse_count(name.substr(1), 12, n) && n >= 1)
    return static_cast<SDL_Scancode>(SDL_SCANCODE_F1 + (n - 1));
  return SDL_SCANCODE_UNKNOWN;
}

}  // namespace

// A # starts a comment only at the start of the line or after white space: "a#b" stays whole,
// while "a # b" becomes "a " with its space, which callers trim.
std::string strip_comment(const std::string& line) {
  for (std::size_t i = 0; i < line.size(); ++i)
    if (line[i] == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(line[i - 1])))) return line.substr(0, i);
  return line;
}

// Installed as the signal handler, so it does no more than store the number. The frame loop and
// the script runner look at it between steps.
void driver::request_stop(int signal_number) { g_stop_signal = signal_number; }
int driver::stop_signal() { return g_stop_signal; }

driver::driver(engine::runtime& rt, engine::manual_clock& clock, std::ostream& out, std::ostream& err)
    : rt_(rt), clock_(clock), out_(out), err_(err) {
  // The listener holds a pointer to this driver, so the driver must stay where it is until the
  // destructor takes the listener away.
  trace_listener_ = ns_trace::event_trace::instance().add_listener([this](const std::string& l) { on_trace_line(l); });
}

// run_main passes the same generator it makes the game's global one, so script and game draw from
// one sequence.
void driver::set_random(std::shared_ptr<script_random> in_random) { random_ = std::move(in_random); }

// Without this the trace would go on calling into a driver that no longer exists.
driver::~driver() { ns_trace::event_trace::instance().remove_listener(trace_listener_); }

void driver::on_trace_line(const std::string& line) {
  // A script that never waits on the trace, or never marks it again, keeps
  // only the recent lines.
  constexpr std::size_t KEEP = 100000;
  // Each line goes to two lists because they are read differently: wait_event uses up
  // trace_lines_, while seen_since_mark only looks through marked_lines_.
  for (auto* kept : {&trace_lines_, &marked_lines_}) {
    // The oldest line goes before the new one is added, so neither list grows past KEEP.
    if (kept->size() >= KEEP) kept->pop_front();
    kept->push_back(line);
  }
}

bool driver::seen_since_mark(const std::string& text) const {
  // A plain substring search that removes nothing, so the same line can satisfy a condition again
  // and again.
  return std::any_of(marked_lines_.begin(), marked_lines_.end(),
                     [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

bool driver::shows(const std::string& path) const {
  const engine::game_object* o = find(path);
  if (!o || !o->active_in_hierarchy() || o->destroy_pending()) return false;
  const auto* r = engine::ui::rect_of(o);
  // An object of the world: being active is what shows it.
  if (!r) return true;
  // Checks the groups above the object; the colour and tint of its own graphic follow. Graphics of
  // its children are not looked at.
  if (engine::ui::canvas_group::alpha_of(*o) <= 0.0f) return false;
  if (auto* g = o->get_component<engine::ui::graphic>())
    if (g->color().a * g->canvas_tint().a <= 0.0f) return false;
  const engine::rect w = r->world_rect();
  auto* in = engine::input::find(rt_);
  const engine::vec2 screen = in ? in->screen_size() : engine::vec2{0, 0};
  // Written as a negated comparison so that a size that is not a number also counts as not shown.
  if (!(w.w > 0.0f) || !(w.h > 0.0f)) return false;
  // A part on the screen is enough, and being covered by something else is not tested. Without an
  // input service the screen's size is unknown and the checks above decide.
  return !in || (w.x < screen.x && w.x_max() > 0.0f && w.y < screen.y && w.y_max() > 0.0f);
}

// A missing object gives false and no error, so if and until can test for a button that is not
// there yet.
bool driver::pressable(const std::string& path) const {
  const engine::game_object* o = find(path);
  return o && takes_press(*o);
}

// Lines that arrived before the call count too, as long as no earlier wait has used them up.
bool driver::wait_event(const std::string& text, long long limit) {
  const waited r = wait_until(limit, [&] {
    for (std::size_t k = 0; k < trace_lines_.size(); ++k) {
      if (trace_lines_[k].find(text) == std::string::npos) continue;
      // Drops the match and all lines before it, so the next wait starts after it: with A, B, C
      // waiting, a wait for B leaves C.
      trace_lines_.erase(trace_lines_.begin(), trace_lines_.begin() + static_cast<std::ptrdiff_t>(k) + 1);
      return true;
    }
    // Lines passed over are not read again.
    trace_lines_.clear();
    return false;
  });
  if (r == waited::held) return true;
  // No message here: for a stop signal run_nodes writes its own line after the command returns.
  if (r == waited::stopped) return false;
  return fail("no event containing \"" + text + "\" within " + std::to_string(limit) + " frames");
}

bool driver::stopped() const { return rt_.quit_requested() || g_stop_signal != 0; }

void driver::step(int frames) {
  // Asked before every frame, so a quit or signal during a frame lets that frame finish and starts
  // no other.
  for (int i = 0; i < frames && !stopped(); ++i) {
    // A limit of 0 means none. With a limit of 100, frames run until the count is 100; the next
    // call for a frame asks the game to quit instead.
    if (frame_limit_ && rt_.time().frame_count >= frame_limit_) {
      rt_.request_quit();
      return;
    }
    // The manual clock does not move by itself. Advancing it first gives each frame the same FRAME
    // of game time, however long it really took.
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
  // Whole milliseconds, so 16 stands for a 60th of a second. If the last frame was stamped at 1000
  // and it is now 1005, the wait is 11; a stamp of 0 is the first frame and waits for nothing.
  const Uint64 due = last_frame_ticks_ + 16;
  if (last_frame_ticks_ && now < due) SDL_Delay(static_cast<Uint32>(due - now));
  // Stamped after the wait, so time lost in a slow frame is not made up by hurrying the next ones.
  last_frame_ticks_ = SDL_GetTicks64();
}

// Finds inactive objects as well; callers that need a visible or active one check that themselves.
engine::game_object* driver::find(const std::string& path) const {
  std::vector<std::string> segs;
  std::stringstream ss(path);
  std::string seg;
  // Empty segments are dropped, so "/a//b" is the same path as "a/b".
  while (std::getline(ss, seg, '/'))
    if (!seg.empty()) segs.push_back(seg);
  if (segs.empty()) return nullptr;
  engine::game_object* cur = nullptr;
  for (std::size_t i = 0; i < segs.size(); ++i) {
    std::string name;
    int k = 0;
    // One malformed segment makes the whole path find nothing. The first segment is looked up
    // among the roots, each later one among the children of the object found so far.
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
  // Collected from the object up to its root and written out in reverse.
  for (const engine::game_object* o = &obj; o; o = o->parent()) chain.push_back(o);
  std::string out;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (!out.empty()) out += '/';
    out += (*it)->name();
    const int k = same_name_index(**it);
    // The index is left out when it is 0, which find assumes without brackets: the second "row"
    // among its siblings is written "row[1]".
    if (k > 0) out += "[" + std::to_string(k) + "]";
  }
  return out;
}

std::string driver::dump(bool pretty) const {
  // The walk is finished before anything is written, since it fills all the lists mixed together
  // while the JSON needs them one after another.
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
  // The key is there only when some list has items out of view, so a reader must allow for its
  // absence.
  if (!c.scrolled_out.empty()) {
    w.key("scrolled_out");
    w.begin('[');
    for (const auto& [list, items] : c.scrolled_out) {
      w.begin('{');
      w.key("list");
      w.value(list);
      w.key("items");
      w.raw(std::to_string(items));
      w.close('}');
    }
    w.close(']');
  }
  w.close('}');
  return o.str();
}

std::string driver::dump_tree(const engine::game_object* root) const {
  std::ostringstream o;
  // Null means every root of the runtime.
  if (root) {
    tree_lines(*root, 0, o);
  } else {
    for (std::size_t i = 0; i < rt_.root_count(); ++i)
      if (auto* r = rt_.root(i)) tree_lines(*r, 0, o);
  }
  return o.str();
}

// Returns false in every case, so a command can end with "return fail(...)". It only reports; the
// caller must stop the script. line_ and current_ must already name the line being played.
bool driver::fail(const std::string& what) {
  err_ << "script: line " << line_ << ": " << current_ << ": " << what << "\n";
  err_ << "screen: " << dump() << "\n";
  return false;
}

// On failure x and y are left as they were. The point is in interface coordinates, with y counted
// from the foot of the screen; whether it is covered or off the screen is not checked.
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
  // Without an input service the event is dropped silently, unlike key(), which fails.
  if (!in) return;
  // Interface coordinates count up from the foot and SDL's count down from the top: on a screen
  // 720 high, y = 700 becomes 20.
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
  // Goes straight to the input service and not through SDL's queue, which run_main leaves unpolled
  // and follow_window empties.
  engine::push_event(*in, e);
}

// One call takes two frames: the key goes down, a frame runs, it comes up, and a second frame runs
// so the game sees the release before the next command.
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
  // Shift goes down before the letter and comes up after it, so the letter is held with shift
  // throughout. Its release carries no modifier.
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
  // An empty line or a mere comment succeeds and leaves the text of the last command in place.
  if (line.empty()) return true;
  // Set before anything can fail, as fail prints it.
  current_ = line;
  std::istringstream in(line);
  std::string name, rest;
  in >> name;
  std::getline(in, rest);
  const command* c = find_command(name);
  if (!c) return fail(unknown_command(name));
  // Block words such as repeat are known commands without a function of their own; run_nodes plays
  // them and does not pass them on to this method.
  if (!c->run) return fail(name + " belongs to a block of lines: it runs within a script, not on its own");
  command_args args(rest);
  return c->run(*this, args);
}

// Steps frames until no text is part-transparent, until two frames in a row give the same
// opacities, or until FADE_WAIT frames have passed.
void driver::settle_fades() {
  auto fading = [](const std::vector<float>& v) {
    // Both ends are excluded: 0 is hidden and FADED or more counts as solid, so 0.5 is fading and
    // 0.99 is not.
    return std::any_of(v.begin(), v.end(), [](float a) { return a > 0.0f && a < FADED; });
  };
  std::vector<float> last = text_opacities(rt_);
  // Opacities are compared as a whole list: one text still changing, or one appearing, keeps the
  // wait going even if the others rest.
  for (long long i = 0; i < FADE_WAIT && fading(last) && !stopped(); ++i) {
    step();
    std::vector<float> now = text_opacities(rt_);
    // Resting part-transparent is no fade.
    if (now == last) return;
    last = std::move(now);
  }
}

bool driver::check_contrast(bool print_all, bool in_settle) {
  auto* r = engine::renderer::find(rt_);
  if (!r) return fail("no screen");
  // Comes before the measuring, since fading texts are not measured. The check after each command
  // in run_nodes passes false and so steps no frames of its own, leaving the script's timing as it
  // is.
  if (in_settle) settle_fades();
  const contrast_report report = measure_contrast(rt_, *r);
  auto line_of = [](const contrast_finding& f) {
    char ratio[64];
    // A contrast ratio reaches at most 21:1, so the longest line, with its outline note, fits in
    // the 64 characters.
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
  if (in_settle && !report.fading.empty()) {
    out_ << "contrast: " << report.fading.size() << " texts still fade in or out and are not measured:\n";
    for (const auto& f : report.fading) out_ << "  " << json_quoted(f.path) << " reads " << json_quoted(f.text) << "\n";
  }
  // Texts that still fade do not make the check fail; they were only listed above.
  if (report.below.empty()) return true;
  std::string what = std::to_string(report.below.size()) + " of " + std::to_string(report.measured) +
                     " texts read below the contrast line:";
  for (const auto& f : report.below) what += "\n  " + line_of(f);
  return fail(what);
}

// --- command line -----------------------------------------------------------------------------------

std::string usage(const char* program) {
  return std::string("usage: ") + program +
         " [--headless] [--frames N] [--scene NAME] [--portrait] [--software] [--screenshot FILE]"
         " [--draw-every N] [--data-dir DIR] [--trace FILE|-] [--script FILE|- [--seed N] [--check-contrast] [--window]]\n"
         "  --headless        no window: the software renderer draws off screen\n"
         "  --frames N        quit after N frames\n"
         "  --scene NAME      the scene to start in (the game from its init scene, in a script run\n"
         "                    too; a sample scene by its name)\n"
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
  // Asks only whether the word is there; a missing file name after it is left for parse to report.
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--script") == 0) return true;
  return false;
}

// Fills `out` as it reads, so after a false some options may already be set. An option given twice
// keeps its last value.
bool parse(int argc, char** argv, options& out, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto value = [&](std::string& v) {
      if (i + 1 >= argc) {
        error = a + " needs a value";
        return false;
      }
      // Moving i past the value keeps the loop from reading it as an option: for "--frames 100" at
      // 1, i becomes 2 and the loop goes on at 3.
      v = argv[++i];
      return true;
    };
    // Passes on the message of a missing value, and adds its own when the value is not a number in
    // range.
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
      // The number must take up the whole value: for "12x" reading stops at the x and it is
      // refused, as is one too large for the seed.
      if (s.empty() || ec != std::errc() || end != s.data() + s.size()) {
        error = "--seed needs a whole number, not \"" + s + "\"";
        return false;
      }
      // Tells a seed given as 0 from no seed given.
      out.seed_set = true;
    } else if (a == "--frames") {
      if (!whole(1000000000000LL, n)) return false;
      out.frames = static_cast<std::uint64_t>(n);
    } else if (a == "--draw-every") {
      // The maximum keeps the number within an int for the cast below.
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
  // A space before the first name and a comma before each later one.
  const char* sep = " ";
  for (const auto& name : rt.scene_names()) {
    s += sep + name;
    sep = ", ";
  }
  return s;
}

// Returns 2 for a bad command line, script file, trace file or scene and 1 when SDL, the screen or
// the screenshot fails; otherwise the script's own status, which is 128 plus the signal number
// after a stop.
int run_main(int argc, char** argv, register_more in_register_more) {
  options opt;
  std::string error;
  // parse succeeds without a script, so that case has no message yet and gets one below.
  if (!parse(argc, argv, opt, error) || opt.script.empty()) {
    if (error.empty()) error = "--script FILE is required";
    std::fprintf(stderr, "capsule_maze: %s\n%s", error.c_str(), usage(argv[0]).c_str());
    return 2;
  }
  // A script run starts where the game starts, unless told another scene.
  if (opt.scene.empty()) opt.scene = ns_startup::FIRST_SCENE;
  // Scripts run headless unless asked for a window: the same script and
  // seed give the same run.
  if (!opt.window) SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
  // The last argument 0 keeps a driver the caller has already set in the environment. Both must be
  // set before SDL_Init.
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
  // Points at standard input unless a file is named. The file is opened here, so a wrong name ends
  // the run before the game is built.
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
  // Must come before the device id is loaded below, which is read from this folder.
  if (!opt.data_dir.empty()) engine::storage::set_data_dir(opt.data_dir);
  // Opened before the runtime exists, so events from start-up can be written as well.
  if (!opt.trace.empty() && !ns_trace::event_trace::instance().open(opt.trace, &error)) {
    std::fprintf(stderr, "capsule_maze: %s\n", error.c_str());
    SDL_Quit();
    return 2;
  }
  int status = 0;
  {
    // The inner block makes the driver and the runtime go away before the trace is closed and SDL
    // shut down.
    auto clock = std::make_unique<engine::manual_clock>();
    // Taken before the pointer is moved: the runtime owns the clock from then on, and this
    // reference is good as long as the runtime lives.
    engine::manual_clock& clk = *clock;
    engine::runtime rt(std::move(clock));
    rt.device() = engine::device_info::detect(engine::storage::load_or_make_device_id(engine::storage::data_dir()));
    rt.set_target_frame_rate(60);
    // A fixed time of day, so what the game derives from the date does not change from one run to
    // the next.
    rt.set_wall_clock([] { return std::chrono::system_clock::time_point(std::chrono::seconds(1767225600)); });
    auto random = std::make_shared<script_random>(opt.seed);
    game_random::set_global(random);
    engine::renderer_config cfg;
    cfg.mode = opt.window ? engine::renderer_config::backend::window : engine::renderer_config::backend::surface;
    cfg.vsync = false;
    // The configuration starts as landscape; swapping its sides gives the phone layout.
    if (opt.portrait) std::swap(cfg.width, cfg.height);
    engine::renderer* screen = engine::renderer::install(rt, cfg, &error);
    if (!screen) {
      std::fprintf(stderr, "capsule_maze: no screen: %s\n", error.c_str());
      status = 1;
    } else {
      screen->draw_every(opt.draw_every);
      // The real mouse and keyboard are not read, so only the script's pushed events reach the
      // game.
      engine::input::install(rt).poll_sdl = false;
      engine::ui::event_system::install(rt);
      // The music and the effects load and play as in the game (silent
      // without a sound device).
      auto& sound = rt.emplace_service<engine::audio>();
      sound.open();
      sound.install(rt);
      app::register_content(rt);
      // The caller's hook is optional and runs after the game's content is registered, but before
      // start-up and the first scene, so what it adds is there for both.
      if (in_register_more) in_register_more(rt);
      // The driver reads the trace from the start, so wait_event also finds
      // what start-up and the first scene reported.
      driver d(rt, clk, std::cout, std::cerr);
      ns_startup::start(rt, opt.scene == ns_startup::FIRST_SCENE);
      // Set again after start-up, so the script runs at 60 whatever start-up chose.
      rt.set_target_frame_rate(60);
      if (!rt.load_scene_now(opt.scene)) {
        std::fprintf(stderr, "capsule_maze: %s\n", unknown_scene_message(rt, opt.scene).c_str());
        status = 2;
      } else {
        // These settings come before the first step, so the frame limit and the window's pace hold
        // from the first frame on.
        d.set_frame_limit(opt.frames);
        d.set_contrast_check(opt.check_contrast);
        d.set_real_window(opt.window);
        d.set_random(random);
        // One frame runs before the first command, so the script meets a scene that has already
        // been stepped.
        d.step();
        status = d.run(*script);
        // Saved even when the script failed, to show where it ended. A failed save changes the
        // status only if the script itself passed, so the first error is the one returned.
        if (!opt.screenshot.empty() && !screen->save_png(opt.screenshot, &error)) {
          std::fprintf(stderr, "capsule_maze: %s\n", error.c_str());
          if (status == 0) status = 1;
        }
      }
    }
  }
  // Closed after the runtime is gone, so events reported while it is torn down still reach the
  // trace.
  ns_trace::event_trace::instance().close();
  SDL_Quit();
  return status;
}

}  // namespace app::script
