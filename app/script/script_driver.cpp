#include "app/script/script_driver.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/content/content.h"
#include "engine/core/runtime.h"
#include "engine/media/storage.h"
#include "engine/render/input.h"
#include "engine/render/input_sdl.h"
#include "engine/render/renderer.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/core/random/random_source.h"
#include "game/core/trace/event_trace.h"
#include "game/startup/startup.h"
#include "game/ui/popup/popup_mgr.h"

namespace app::script {

namespace {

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

// "name[k]" -> name and k (0 without brackets); false when malformed.
bool split_segment(const std::string& seg, std::string& name, int& k) {
  k = 0;
  name = seg;
  const auto open = seg.rfind('[');
  if (open == std::string::npos || seg.back() != ']') return !seg.empty();
  name = seg.substr(0, open);
  const std::string num = seg.substr(open + 1, seg.size() - open - 2);
  if (num.empty() || name.empty()) return false;
  for (char c : num)
    if (c < '0' || c > '9') return false;
  k = std::atoi(num.c_str());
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

void collect(const engine::game_object& o, std::vector<std::pair<std::string, std::string>>& texts,
             std::vector<std::string>& buttons) {
  if (!o.active_in_hierarchy() || o.destroy_pending()) return;
  if (auto* t = o.get_component<engine::ui::text>())
    if (t->is_active_and_enabled()) texts.emplace_back(driver::path_of(o), t->get_text());
  if (auto* s = o.get_component<engine::ui::selectable>())
    if (s->is_active_and_enabled() && s->is_interactable()) buttons.push_back(driver::path_of(o));
  for (std::size_t i = 0; i < o.child_count(); ++i)
    if (auto* c = o.child(i)) collect(*c, texts, buttons);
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
    {"home", SDL_SCANCODE_HOME}, {"end", SDL_SCANCODE_END},
};

}  // namespace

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
    if (i < limit) step();
  }
  return fail("no event containing \"" + text + "\" within " + std::to_string(limit) + " frames");
}

void driver::step(int frames) {
  for (int i = 0; i < frames && !rt_.quit_requested(); ++i) {
    clock_.advance(FRAME);
    rt_.step();
  }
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

std::string driver::dump() const {
  std::vector<std::pair<std::string, std::string>> texts;
  std::vector<std::string> buttons;
  for (std::size_t i = 0; i < rt_.root_count(); ++i)
    if (auto* r = rt_.root(i)) collect(*r, texts, buttons);
  std::ostringstream o;
  o << "{\"scene\":";
  json_string(o, rt_.active_scene());
  o << ",\"frame\":" << rt_.time().frame_count << ",\"popups\":[";
  auto& pm = ns_popup::popup_mgr::instance();
  bool first = true;
  for (auto idx : pm.registered_indexes()) {
    ns_popup::popup* p = pm.get_popup(idx);
    if (!p) continue;
    if (!first) o << ',';
    first = false;
    json_string(o, p->owner().name());
  }
  o << "],\"texts\":[";
  first = true;
  for (const auto& [path, content] : texts) {
    if (!first) o << ',';
    first = false;
    o << "{\"path\":";
    json_string(o, path);
    o << ",\"text\":";
    json_string(o, content);
    o << '}';
  }
  o << "],\"buttons\":[";
  first = true;
  for (const auto& b : buttons) {
    if (!first) o << ',';
    first = false;
    json_string(o, b);
  }
  o << "]}";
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
  SDL_Scancode code = SDL_SCANCODE_UNKNOWN;
  for (const key_name& k : k_keys)
    if (name == k.name) code = k.code;
  if (code == SDL_SCANCODE_UNKNOWN && name.size() == 1) {
    const char c = name[0];
    if (c >= 'a' && c <= 'z') code = static_cast<SDL_Scancode>(SDL_SCANCODE_A + (c - 'a'));
    if (c >= '1' && c <= '9') code = static_cast<SDL_Scancode>(SDL_SCANCODE_1 + (c - '1'));
    if (c == '0') code = SDL_SCANCODE_0;
  }
  if (code == SDL_SCANCODE_UNKNOWN) return fail("unknown key \"" + name + "\"");
  auto* in = engine::input::find(rt_);
  if (!in) return fail("no input");
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.scancode = code;
  e.key.state = SDL_PRESSED;
  engine::push_event(*in, e);
  step();
  e.type = SDL_KEYUP;
  e.key.state = SDL_RELEASED;
  engine::push_event(*in, e);
  step();
  return true;
}

bool driver::run_line(const std::string& raw, int line_number) {
  line_ = line_number;
  std::string line = raw;
  // A comment starts with '#' at the start of the line or after a blank, so
  // an expected text may hold a colour such as "<color=#FF0000>".
  for (std::size_t h = line.find('#'); h != std::string::npos; h = line.find('#', h + 1)) {
    if (h == 0 || std::isspace(static_cast<unsigned char>(line[h - 1]))) {
      line = line.substr(0, h);
      break;
    }
  }
  line = trim(line);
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
  auto number = [this](const std::string& s, long long& v) {
    char* end = nullptr;
    v = std::strtoll(s.c_str(), &end, 10);
    return !s.empty() && end && *end == '\0';
  };

  if (cmd == "wait") {
    std::string n;
    long long v = 0;
    in >> n;
    if (!number(n, v) || v < 0) return fail("wait needs a frame count");
    step(static_cast<int>(v));
    return true;
  }
  if (cmd == "wait_for") {
    std::string path, n;
    in >> path >> n;
    long long limit = 600;
    if (!n.empty() && (!number(n, limit) || limit < 0)) return fail("wait_for needs a frame count");
    for (long long i = 0; i <= limit; ++i) {
      engine::game_object* o = find(path);
      if (o && o->active_in_hierarchy()) return true;
      if (i < limit) step();
    }
    return fail("\"" + path + "\" did not become active within " + std::to_string(limit) + " frames");
  }
  if (cmd == "press" || cmd == "hold" || cmd == "drag" || cmd == "type") {
    std::string path;
    in >> path;
    float x = 0, y = 0;
    if (!center_of(path, x, y)) return false;
    long long hold_frames = 0;
    float dx = 0, dy = 0;
    std::string typed;
    bool right = false;
    if (cmd == "press") {
      const std::string which = rest();
      if (which == "right") right = true;
      else if (!which.empty()) return fail("press takes a path and at most \"right\"");
    } else if (cmd == "hold") {
      std::string n;
      in >> n;
      if (!number(n, hold_frames) || hold_frames < 0) return fail("hold needs a frame count");
    } else if (cmd == "drag") {
      if (!(in >> dx >> dy)) return fail("drag needs DX and DY");
    } else if (cmd == "type") {
      typed = rest();
      auto* f = find(path)->get_component<engine::ui::input_field>();
      if (!f) return fail("the object at \"" + path + "\" is not an input field");
    }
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
    std::string name;
    in >> name;
    return key(name);
  }
  if (cmd == "portrait" || cmd == "landscape") {
    auto* r = engine::renderer::find(rt_);
    if (!r) return fail("no screen");
    if (cmd == "portrait") r->set_size(720, 1280);
    else r->set_size(1280, 720);
    // The game enters its scene again after an orientation change.
    const std::string scene = rt_.active_scene();
    if (!scene.empty()) rt_.load_scene(scene);
    step();
    return true;
  }
  if (cmd == "wait_event") {
    std::string text = rest();
    long long limit = 600;
    if (const auto sp = text.find_last_of(" \t"); sp != std::string::npos) {
      long long v = 0;
      if (number(text.substr(sp + 1), v)) {
        if (v < 0) return fail("wait_event needs a frame count of 0 or more");
        limit = v;
        text = trim(text.substr(0, sp));
      }
    }
    if (text.empty()) return fail("wait_event needs a text to look for");
    return wait_event(text, limit);
  }
  if (cmd == "dump") {
    out_ << dump() << std::endl;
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
  return fail("unknown command \"" + cmd + "\"");
}

int driver::run(std::istream& in) {
  std::string line;
  int n = 0;
  while (std::getline(in, line)) {
    ++n;
    if (!run_line(line, n)) return 1;
    if (rt_.quit_requested()) break;
  }
  return 0;
}

// --- command line -----------------------------------------------------------------------------------

bool wants_script(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--script") == 0) return true;
  return false;
}

bool parse(int argc, char** argv, options& out, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool has_value = i + 1 < argc;
    if (a == "--headless") {
      out.headless = true;
    } else if (a == "--portrait") {
      out.portrait = true;
    } else if (a == "--seed" && has_value) {
      char* end = nullptr;
      out.seed = std::strtoull(argv[++i], &end, 10);
      if (!end || *end) {
        error = "--seed needs a whole number";
        return false;
      }
    } else if (a == "--script" && has_value) {
      out.script = argv[++i];
    } else if (a == "--data" && has_value) {
      out.data_dir = argv[++i];
    } else if (a == "--scene" && has_value) {
      out.scene = argv[++i];
    } else if (a == "--trace" && has_value) {
      out.trace = argv[++i];
    } else {
      error = "unknown option \"" + a + "\"";
      return false;
    }
  }
  if (out.script.empty()) {
    error = "--script FILE is required";
    return false;
  }
  return true;
}

int run_main(int argc, char** argv) {
  options opt;
  std::string error;
  if (!parse(argc, argv, opt, error)) {
    std::fprintf(stderr,
                 "capsule_maze: %s\nusage: capsule_maze --headless --seed N --script FILE|- [--data DIR] "
                 "[--scene NAME] [--portrait] [--trace FILE|-]\n",
                 error.c_str());
    return 2;
  }
  // Scripts always run headless: the same script and seed give the same run.
  SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
  if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    std::fprintf(stderr, "capsule_maze: SDL_Init failed: %s\n", SDL_GetError());
    return 1;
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
    rt.device() = engine::device_info::detect(engine::storage::data_dir().string());
    rt.set_target_frame_rate(60);
    rt.set_wall_clock([] { return std::chrono::system_clock::time_point(std::chrono::seconds(1767225600)); });
    game_random::seed(opt.seed);
    engine::renderer_config cfg;
    cfg.mode = engine::renderer_config::backend::surface;
    if (opt.portrait) std::swap(cfg.width, cfg.height);
    if (!engine::renderer::install(rt, cfg, &error)) {
      std::fprintf(stderr, "capsule_maze: no screen: %s\n", error.c_str());
      status = 1;
    } else {
      engine::input::install(rt).poll_sdl = false;
      engine::ui::event_system::install(rt);
      app::register_content(rt);
      // The driver reads the trace from the start, so wait_event also finds
      // what start-up and the first scene reported.
      driver d(rt, clk, std::cout, std::cerr);
      ns_startup::start(rt, opt.scene == ns_startup::FIRST_SCENE);
      rt.set_target_frame_rate(60);
      if (!rt.load_scene_now(opt.scene)) {
        std::fprintf(stderr, "capsule_maze: unknown scene \"%s\"\n", opt.scene.c_str());
        status = 2;
      } else {
        d.step();
        status = d.run(*script);
      }
    }
  }
  ns_trace::event_trace::instance().close();
  SDL_Quit();
  return status;
}

}  // namespace app::script
