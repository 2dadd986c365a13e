/*
 * Carries out the commands of a play script: each one acts on the running game as a player would,
 * or checks what the game shows. A handler reads its arguments from the rest of the script line,
 * works the driver, and returns true, or ends in d.fail with a message that tells what went wrong.
 * The waits share the driver's wait_until, and press, hold, drag and type share one pointer
 * routine that moves, presses, steps frames and releases. A single table ties each name to its
 * argument form, help text and handler, so lookup, the help list and the unknown-command message
 * cannot drift apart. The block rows (repeat, until, if, else, end) have a null handler, so
 * whoever runs a command found here must deal with those before calling through the pointer.
 */
#include "app/script/commands.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <deque>
#include <filesystem>
#include <ostream>
#include <vector>

#include "app/script/drawn_box.h"
#include "app/script/overlap.h"
#include "app/script/script_driver.h"
#include "app/script/script_random.h"
#include "app/script/script_text.h"
#include "engine/core/runtime.h"
#include "engine/render/input.h"
#include "engine/render/input_sdl.h"
#include "engine/render/renderer.h"
#include "engine/render/screenshot.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/game_info_mgr.h"
#include "game/core/game_mgr.h"
#include "game/core/lang/lang_enum.h"
#include "game/core/random/random_source.h"

namespace app::script {

// Takes the next blank-separated word. At the end of the line the extraction fails and the word
// stays empty, which is how the handlers notice a missing argument, or, with a word read into
// `extra`, one too many.
std::string command_args::word() {
  std::string w;
  in_ >> w;
  return w;
}

// Takes all that is left of the line with its inner spaces kept, so paths and texts read this way
// may hold blanks. Nothing remains afterwards, so it has to be the last read of a handler.
std::string command_args::rest() {
  std::string r;
  std::getline(in_, r);
  return trim(r);
}

namespace {

// The text is built on the first call and kept, so the returned reference stays valid and every
// message names the same limit that the parsing applies.
const std::string& frames_range() {
  static const std::string s = "a frame count from 0 to " + std::to_string(driver::MAX_FRAMES);
  return s;
}

// Picks what pointer() does between button down and button up, and for `type` also what follows
// the release.
enum class pointer_action { press, hold, drag, type };

}  // namespace

// The commands' code: each works the driver as a player's hands and eyes.
struct command_handlers {
  // --- waiting ---------------------------------------------------------------------------------------

  static bool wait(driver& d, command_args& a) {
    // Declarators are initialised from left to right, so n gets the first word and extra the
    // second. `wait 5 6` leaves "6" in extra and is refused instead of quietly waiting 5 frames.
    const std::string n = a.word(), extra = a.word();
    long long v = 0;
    if (!parse_count(n, driver::MAX_FRAMES, v) || !extra.empty()) return d.fail("wait needs " + frames_range());
    d.step(static_cast<int>(v));
    return true;
  }

  // wait_for and wait_gone: until the object at PATH is active (or is not).
  static bool wait_active(driver& d, command_args& a, bool in_active) {
    // Both commands run this code; the name is kept so that a failure speaks of the command the
    // script used.
    const char* name = in_active ? "wait_for" : "wait_gone";
    const std::string path = a.word(), n = a.word();
    if (path.empty()) return d.fail(std::string(name) + " needs a path");
    // Stays at 600 when no count is written, which is ten seconds of game time at 60 frames a
    // second.
    long long limit = 600;
    if (!n.empty() && !parse_count(n, driver::MAX_FRAMES, limit)) return d.fail(std::string(name) + " needs " + frames_range());
    // The path is looked up anew at each test, because the object may be made or destroyed while
    // frames run. A missing object counts as not active, so wait_gone also holds at once for a
    // path where nothing exists.
    const auto r = d.wait_until(limit, [&] {
      engine::game_object* o = d.find(path);
      return (o && o->active_in_hierarchy()) == in_active;
    });
    if (r == driver::waited::held) return true;
    // A stopped wait is not a timeout, so it returns false without adding a message about frames
    // running out.
    if (r == driver::waited::stopped) return false;
    if (in_active) return d.fail("\"" + path + "\" did not become active within " + std::to_string(limit) + " frames");
    return d.fail("\"" + path + "\" was still there after " + std::to_string(limit) + " frames");
  }
  static bool wait_for(driver& d, command_args& a) { return wait_active(d, a, true); }
  static bool wait_gone(driver& d, command_args& a) { return wait_active(d, a, false); }

  static bool wait_event(driver& d, command_args& a) {
    std::string text;
    long long limit = 600;
    // The text may contain spaces, so the line is not split into words here; text_and_limit
    // separates the text from the optional count behind it.
    if (!text_and_limit(a.rest(), driver::MAX_FRAMES, text, limit)) return d.fail("wait_event needs " + frames_range());
    if (text.empty()) return d.fail("wait_event needs a text to look for");
    return d.wait_event(text, limit);
  }

  static bool wait_visible(driver& d, command_args& a) {
    const std::string path = a.word(), n = a.word(), extra = a.word();
    long long limit = 600;
    if (path.empty() || !extra.empty()) return d.fail("wait_visible needs a path");
    if (!n.empty() && !parse_count(n, driver::MAX_FRAMES, limit)) return d.fail("wait_visible needs " + frames_range());
    // Stricter than wait_for: an object can be active and still be faded out or outside the
    // screen, and d.shows does not hold for it then.
    const auto r = d.wait_until(limit, [&] { return d.shows(path); });
    if (r == driver::waited::held) return true;
    if (r == driver::waited::stopped) return false;
    return d.fail("\"" + path + "\" did not show within " + std::to_string(limit) + " frames");
  }

  static bool mark(driver& d, command_args& a) {
    if (!a.rest().empty()) return d.fail("mark takes nothing");
    // Setting a mark is nothing more than emptying this list: from then on seen_since_mark can
    // only find lines gathered later.
    d.marked_lines_.clear();
    return true;
  }

  static bool wait_since_mark(driver& d, command_args& a) {
    std::string text;
    long long limit = 600;
    if (!text_and_limit(a.rest(), driver::MAX_FRAMES, text, limit)) return d.fail("wait_since_mark needs " + frames_range());
    if (text.empty()) return d.fail("wait_since_mark needs a text to look for");
    // The test looks at the lines kept since the mark, not at those still unread, so a line that
    // an earlier wait_event has already passed still satisfies it.
    const auto r = d.wait_until(limit, [&] { return d.seen_since_mark(text); });
    if (r == driver::waited::held) return true;
    if (r == driver::waited::stopped) return false;
    return d.fail("no event containing \"" + text + "\" since the mark, within " + std::to_string(limit) + " frames");
  }

  // --- the player's hands ----------------------------------------------------------------------------

  static bool pointer(driver& d, command_args& a, pointer_action in_action) {
    // All arguments are read and checked before the first mouse event, so a malformed line leaves
    // the game untouched. After that every action follows the same course: find the point, move
    // there, button down, a frame, the action's own part, button up, a frame.
    const std::string path = a.word();
    long long hold_frames = 0;
    float dx = 0, dy = 0;
    std::string typed;
    bool right = false;
    bool corner = false;
    switch (in_action) {
      case pointer_action::press:
        // The two words may come in either order but each only once: `press P corner right` is
        // accepted, `press P right right` is not.
        for (std::string w = a.word(); !w.empty(); w = a.word()) {
          if (w == "right" && !right) right = true;
          else if (w == "corner" && !corner) corner = true;
          else return d.fail("press takes a path, then at most \"right\" and \"corner\"");
        }
        break;
      case pointer_action::hold:
        if (!parse_count(a.word(), driver::MAX_FRAMES, hold_frames)) return d.fail("hold needs " + frames_range());
        break;
      case pointer_action::drag: {
        const std::string sx = a.word(), sy = a.word();
        // The limit is turned into a whole number because std::to_string would write a
        // floating-point value with six decimals.
        const std::string range = std::to_string(static_cast<long long>(driver::MAX_DRAG));
        if (!parse_offset(sx, driver::MAX_DRAG, dx) || !parse_offset(sy, driver::MAX_DRAG, dy))
          return d.fail("drag needs DX and DY, each from -" + range + " to " + range);
        break;
      }
      case pointer_action::type:
        typed = a.rest();
        break;
    }
    float x = 0, y = 0;
    // A target without a usable point ends the command here, before any event is sent.
    if (!d.center_of(path, x, y)) return false;
    // Just inside the top left corner: the dark layer around a popup's panel.
    if (corner) {
      // World rectangles have y growing upwards, so the top edge is w.y + w.h. For a rectangle at
      // (10, 20) of 100 x 50 and an inset of 4, the point is (14, 66). The inset is capped at half
      // of each side, so on a very small rectangle the point falls back to the centre instead of
      // leaving it on the far side.
      const engine::rect w = engine::ui::rect_of(d.find(path))->world_rect();
      x = w.x + std::min(driver::CORNER_INSET, w.w * 0.5f);
      y = w.y + w.h - std::min(driver::CORNER_INSET, w.h * 0.5f);
    }
    // Checked before the press, so that a wrong path does not click on something that merely isn't
    // a field.
    const bool typing = in_action == pointer_action::type;
    if (typing && !d.find(path)->get_component<engine::ui::input_field>())
      return d.fail("the object at \"" + path + "\" is not an input field");
    // Typing starts with a press of its own, never the second of a double click.
    if (typing)
      if (auto* es = engine::ui::event_system::current()) es->forget_last_press();
    // The motion comes first so that the pointer is already over the target when the button goes
    // down. The frame stepped before the release keeps down and up in separate frames, so the game
    // sees the button held at least once.
    d.mouse(SDL_MOUSEMOTION, x, y);
    d.mouse(SDL_MOUSEBUTTONDOWN, x, y, right);
    d.step();
    // These frames come on top of the one just stepped: `hold P 30` keeps the button down for 31
    // frames.
    if (in_action == pointer_action::hold) d.step(static_cast<int>(hold_frames));
    if (in_action == pointer_action::drag) {
      // The move is spread over eight frames so that the game sees a path and not a single jump:
      // DX = 80 gives offsets 10, 20 and so on to 80. Each point is worked out from the start, not
      // added to the last one, so no rounding builds up and the eighth lands on the full offset.
      const int steps = 8;
      for (int i = 1; i <= steps; ++i) {
        d.mouse(SDL_MOUSEMOTION, x + dx * static_cast<float>(i) / steps, y + dy * static_cast<float>(i) / steps);
        d.step();
      }
      // The release below must happen where the drag ended, not back at the start.
      x += dx;
      y += dy;
    }
    d.mouse(SDL_MOUSEBUTTONUP, x, y, right);
    d.step();
    // The text goes in only after the release has had its frame, because type_text insists that
    // the field has the focus by then.
    if (typing) return type_text(d, path, typed);
    return true;
  }
  static bool press(driver& d, command_args& a) { return pointer(d, a, pointer_action::press); }
  static bool hold(driver& d, command_args& a) { return pointer(d, a, pointer_action::hold); }
  static bool drag(driver& d, command_args& a) { return pointer(d, a, pointer_action::drag); }
  static bool type(driver& d, command_args& a) { return pointer(d, a, pointer_action::type); }

  // After the press on the field: the text goes in at its end.
  static bool type_text(driver& d, const std::string& path, const std::string& typed) {
    auto* inp = engine::input::find(d.rt_);
    if (!inp) return d.fail("no input");
    // The field is looked up again because frames have run since the press and the game may have
    // changed its objects. An object that is gone is reported like a field without focus.
    auto* f = d.find(path) ? d.find(path)->get_component<engine::ui::input_field>() : nullptr;
    if (!f || !f->is_focused()) return d.fail("the input field at \"" + path + "\" did not take the focus");
    // The press put the caret under the pointer, which is the middle of
    // the text once the text reaches the centre: go to the end first, as a
    // player does before adding to what is there.
    if (!d.key("end")) return false;
    // A text event holds a few bytes only: send longer text in pieces
    // that end on whole characters.
    const std::size_t cap = sizeof(SDL_Event{}.text.text) - 1;
    // `cap` leaves one byte for the closing zero, which the zero-initialised event supplies.
    // SDL2's text array has 32 bytes, so a piece holds at most 31: 40 plain letters go as 31 and
    // 9.
    std::size_t at = 0;
    while (at < typed.size()) {
      // The loop below moves the cut back while the byte after it is a UTF-8 continuation byte
      // (10xxxxxx), since cutting there would split a character. With Korean syllables of 3 bytes
      // each, a cut at 31 falls inside the eleventh, so it moves back to 30 and the piece carries
      // ten whole syllables.
      std::size_t end = std::min(typed.size(), at + cap);
      while (end < typed.size() && end > at && (static_cast<unsigned char>(typed[end]) & 0xC0) == 0x80) --end;
      SDL_Event e{};
      e.type = SDL_TEXTINPUT;
      std::memcpy(e.text.text, typed.data() + at, end - at);
      engine::push_event(*inp, e);
      at = end;
    }
    // All pieces are pushed before this one step, so a long text takes no more frames than a short
    // one.
    d.step();
    return true;
  }

  static bool key(driver& d, command_args& a) {
    const std::string name = a.word(), times = a.word(), extra = a.word();
    long long n = 1;
    if (name.empty() || !extra.empty()) return d.fail("key needs a key name and, if more than one press, a count");
    // parse_count only sets the upper limit and lets 0 through, so the lower one is tested here.
    // Without a count n keeps its 1.
    if (!times.empty() && (!parse_count(times, 1000, n) || n < 1)) return d.fail("key needs a count from 1 to 1000");
    // Stops at the first press that fails, so an unknown key name is reported once and not N
    // times.
    for (long long i = 0; i < n; ++i)
      if (!d.key(name)) return false;
    return true;
  }

  static bool language(driver& d, command_args& a) {
    const std::string code = a.rest();
    // NONE doubles as the sign that no code matched. The comparison is exact, so "EN" is refused.
    lang_enum::lang_type lang = lang_enum::lang_type::NONE;
    if (code == "en") lang = lang_enum::lang_type::ENG;
    if (code == "ko") lang = lang_enum::lang_type::KR;
    if (lang == lang_enum::lang_type::NONE) return d.fail("language takes en or ko");
    // As a confirmed choice in the language list: stored, then the game
    // starts again in it.
    game_info_mgr::instance().set_lang_type(lang);
    if (!game_mgr::instance().restart_current_scene()) return d.fail("the scene cannot start again");
    d.step();
    return true;
  }

  // As the player drags the window's edge: the game notices the new size
  // in its next frame (and enters its screen again when the shape turned).
  static bool set_window(driver& d, long long w, long long h) {
    // The size is not checked here: resize tests its numbers before calling, portrait and
    // landscape pass fixed ones.
    auto* r = engine::renderer::find(d.rt_);
    if (!r) return d.fail("no screen");
    r->set_size(static_cast<int>(w), static_cast<int>(h));
    d.step();
    return true;
  }
  static bool resize(driver& d, command_args& a) {
    const std::string sw = a.word(), sh = a.word(), extra = a.word();
    long long w = 0, h = 0;
    const std::string range = "from " + std::to_string(driver::MIN_SIDE) + " to " + std::to_string(driver::MAX_SIDE);
    // The order matters: w and h are compared with the lower limit only after both have been
    // parsed, and parse_count has by then enforced the upper one. The limits also keep the later
    // casts to int in range.
    if (!parse_count(sw, driver::MAX_SIDE, w) || !parse_count(sh, driver::MAX_SIDE, h) || w < driver::MIN_SIDE ||
        h < driver::MIN_SIDE || !extra.empty())
      return d.fail("resize needs a width and a height in pixels, each " + range);
    return set_window(d, w, h);
  }
  static bool portrait(driver& d, command_args& a) {
    if (!a.rest().empty()) return d.fail("portrait takes nothing");
    return set_window(d, 720, 1280);
  }
  static bool landscape(driver& d, command_args& a) {
    if (!a.rest().empty()) return d.fail("landscape takes nothing");
    return set_window(d, 1280, 720);
  }

  static bool next_rolls(driver& d, command_args& a) {
    // Collected first and handed over only when the whole line is valid, so a bad word in the
    // middle does not leave half of the rolls fixed.
    std::deque<float> rolls;
    bool none = false;
    for (std::string w = a.word(); !w.empty(); w = a.word()) {
      float v = 0.0f;
      // "none" must stand alone: it is refused after a roll, and any word after it is refused too.
      // For the rolls, parse_offset also accepts negative numbers, hence the separate test against
      // 0.
      if (w == "none" && rolls.empty() && !none) none = true;
      else if (!none && parse_offset(w, 1.0f, v) && v >= 0.0f && rolls.size() < driver::MAX_ROLLS) rolls.push_back(v);
      else return d.fail("next_rolls needs up to " + std::to_string(driver::MAX_ROLLS) + " rolls from 0 to 1, or none");
    }
    // Reached with nothing collected when the line had no words at all; without this the command
    // would pass and do nothing.
    if (rolls.empty() && !none) return d.fail("next_rolls needs up to " + std::to_string(driver::MAX_ROLLS) + " rolls from 0 to 1, or none");
    // The rolls are fixed on the script run's own source. If the game currently draws from another
    // one they would never come up, so this fails here instead of letting a later check fail for
    // no visible reason.
    if (!d.random_ || &game_random::global() != d.random_.get())
      return d.fail("the game does not draw from the script run's seeded source (a scene that seeds its own)");
    if (none) d.random_->drop_fixed_rolls();
    else d.random_->fix_next_rolls(rolls);
    return true;
  }

  // --- the player's eyes -----------------------------------------------------------------------------

  static bool expect(driver& d, command_args& a) {
    const std::string path = a.word();
    std::string want;
    const std::string written = a.rest();
    // Only a backslash directly followed by n is special, and every other character is copied as
    // it stands. So `a\nb` becomes a, line break, b, while `\\n` becomes a backslash followed by a
    // line break: there is no way to write a literal backslash and n.
    for (std::size_t i = 0; i < written.size(); ++i) {
      if (written[i] == '\\' && i + 1 < written.size() && written[i + 1] == 'n') {
        want += '\n';
        ++i;
      } else {
        want += written[i];
      }
    }
    engine::game_object* o = d.find(path);
    if (!o) return d.fail("no object at \"" + path + "\"");
    // The object's own text comes first, then one among its children, so a script can name a
    // button and check its label.
    auto* t = o->get_component<engine::ui::text>();
    if (!t) t = o->get_component_in_children<engine::ui::text>(false);
    if (!t) return d.fail("no text at \"" + path + "\"");
    if (!o->active_in_hierarchy()) return d.fail("the text at \"" + path + "\" is not active");
    // An exact comparison, case and markup included; the message quotes both sides so that the
    // difference can be seen in the script's output.
    if (t->get_text() != want) return d.fail("\"" + path + "\" reads \"" + t->get_text() + "\", not \"" + want + "\"");
    return true;
  }

  static bool expect_apart(driver& d, command_args& a) {
    const std::string pa = a.word(), pb = a.word(), extra = a.word();
    // Words are read in order, so an empty second path also covers the case where both are
    // missing.
    if (pb.empty() || !extra.empty()) return d.fail("expect_apart needs two paths");
    engine::rect box[2];
    const std::string* paths[2] = {&pa, &pb};
    engine::game_object* objs[2] = {d.find(pa), d.find(pb)};
    // Both objects are checked before either is measured, because measuring one of them hides the
    // other.
    for (int i = 0; i < 2; ++i) {
      if (!objs[i]) return d.fail("no object at \"" + *paths[i] + "\"");
      if (!objs[i]->active_in_hierarchy()) return d.fail("the object at \"" + *paths[i] + "\" is not active");
    }
    for (int i = 0; i < 2; ++i) {
      engine::game_object* o = objs[i];
      // An interface object is judged by its layout rectangle, whatever it draws inside it; only
      // objects without one are measured by their pixels.
      if (auto* r = engine::ui::rect_of(o)) {
        box[i] = r->world_rect();
        continue;
      }
      // Something of the world (a creature): the box of what it draws, with
      // the other object out of the way so that nothing of it is hidden.
      auto* screen = engine::renderer::find(d.rt_);
      if (!screen) return d.fail("no screen");
      drawn_box b;
      {
        // The inner block sets how long the other object stays hidden: it ends with the guard,
        // before the render below. That is why b is declared outside.
        const drawing_hidden other(*objs[1 - i]);
        b = measure_drawn_box(d.rt_, *screen, *o);
      }
      // The screen shows everything again.
      screen->render(d.rt_);
      if (!b.any) return d.fail("\"" + *paths[i] + "\" shows nothing on the screen");
      // The measured box counts y downwards from the top of the screen, while interface rectangles
      // count it upwards, so it is flipped to make the two comparable. On a screen 720 high, rows
      // 100 to 150 become a rectangle from y = 570 to 620.
      box[i] = engine::rect{static_cast<float>(b.x0), static_cast<float>(b.screen_h - b.y1), static_cast<float>(b.x1 - b.x0),
                            static_cast<float>(b.y1 - b.y0)};
    }
    // Two rectangles are apart when one ends before the other starts on at least one axis. Because
    // of `<=`, edges that merely touch count as apart: x from 0 to 50 beside x from 50 to 80
    // passes.
    const bool apart = box[0].x_max() <= box[1].x || box[1].x_max() <= box[0].x || box[0].y_max() <= box[1].y ||
                       box[1].y_max() <= box[0].y;
    if (!apart) return d.fail("\"" + pa + "\" and \"" + pb + "\" overlap on the screen");
    return true;
  }

  static bool expect_on_screen(driver& d, command_args& a) {
    std::vector<std::string> paths;
    for (std::string p = a.word(); !p.empty(); p = a.word()) paths.push_back(p);
    if (paths.empty()) return d.fail("expect_on_screen needs one or more paths");
    auto* r = engine::renderer::find(d.rt_);
    if (!r) return d.fail("no screen");
    for (const std::string& p : paths) {
      engine::game_object* o = d.find(p);
      if (!o) return d.fail("no object at \"" + p + "\"");
      if (!o->active_in_hierarchy()) return d.fail("the object at \"" + p + "\" is not active");
      // Interface objects are measured by their drawn pixels here too, unlike in expect_apart, so
      // empty margins of a rectangle may reach past the screen without failing the check.
      const drawn_box b = measure_drawn_box(d.rt_, *r, *o);
      if (!b.any) return d.fail("\"" + p + "\" shows nothing on the screen");
      // Pixels beyond the screen cannot be measured, so a box that reaches the edge is taken as
      // cut off there.
      if (b.at_edge())
        return d.fail("\"" + p + "\" runs off the screen: it shows from (" + std::to_string(b.x0) + ", " +
                      std::to_string(b.y0) + ") to (" + std::to_string(b.x1) + ", " + std::to_string(b.y1) + ") on " +
                      std::to_string(b.screen_w) + "x" + std::to_string(b.screen_h));
    }
    return true;
  }

  static bool expect_no_overlap(driver& d, command_args& a) {
    const std::string under = a.rest();
    const engine::game_object* root = nullptr;
    // A path that finds nothing must fail here, because a null root means the whole screen to
    // find_overlaps.
    if (!under.empty() && !(root = d.find(under))) return d.fail("no object at \"" + under + "\"");
    const auto found = find_overlaps(d.rt_, root);
    if (found.empty()) return true;
    // Every overlap goes into one message, so a single run shows all of them; the areas are cut to
    // whole pixels.
    std::string what = std::to_string(found.size()) + " overlaps on the screen:";
    for (const auto& f : found)
      what += "\n  \"" + f.a + "\" and \"" + f.b + "\" (" + std::to_string(static_cast<int>(f.area)) + " px)";
    return d.fail(what);
  }

  static bool expect_image(driver& d, command_args& a) {
    const std::string file = a.word(), tol = a.word(), extra = a.word();
    long long tolerance = 0;
    if (file.empty() || !parse_count(tol, 255, tolerance) || !extra.empty())
      return d.fail("expect_image needs a PNG file and a tolerance from 0 to 255");
    auto* r = engine::renderer::find(d.rt_);
    if (!r) return d.fail("no screen");
    const std::filesystem::path golden(file);
    // The pixels are read once and used for both the comparison and the saved picture, so the file
    // shows exactly what was compared.
    engine::image_argb img{r->width(), r->height(), r->read_pixels()};
    std::string error;
    if (engine::match_golden(img, golden.string(), static_cast<int>(tolerance), error, engine::golden_update_requested()))
      return true;
    // What was drawn, to look at beside the stored image.
    const std::string drawn = engine::temp_png_path(golden.stem().string() + "_drawn");
    // A separate string, so that saving the picture cannot overwrite the reason for the mismatch
    // that `error` still holds.
    std::string save_error;
    if (!drawn.empty()) engine::save_png(drawn, img, save_error);
    return d.fail("the screen does not match \"" + golden.string() + "\": " + error + "; drawn: " + drawn +
                  " (CM_UPDATE_GOLDEN=1 rewrites the stored image)");
  }

  static bool contrast(driver& d, command_args& a) {
    const std::string how = a.rest();
    if (!how.empty() && how != "all") return d.fail("contrast takes nothing or \"all\"");
    return d.check_contrast(how == "all", true);
  }

  static bool dump(driver& d, command_args& a) {
    const std::string how = a.word();
    if (how.empty()) {
      // std::endl also flushes, so a program reading the output through a pipe gets the line at
      // once.
      d.out_ << d.dump() << std::endl;
    } else if (how == "pretty") {
      d.out_ << d.dump(true) << std::endl;
    } else if (how == "tree") {
      const std::string under = a.rest();
      const engine::game_object* root = nullptr;
      if (!under.empty() && !(root = d.find(under))) return d.fail("no object at \"" + under + "\"");
      d.out_ << d.dump_tree(root) << std::flush;
    } else {
      return d.fail("dump takes nothing, \"pretty\" or \"tree [PATH]\"");
    }
    return true;
  }

  static bool shot(driver& d, command_args& a) {
    const std::string file = a.rest();
    auto* r = engine::renderer::find(d.rt_);
    if (!r) return d.fail("no screen");
    std::string error;
    // An empty name is refused before save_png is called, in which case the message has no further
    // reason to give.
    if (file.empty() || !r->save_png(file, &error)) return d.fail("cannot write \"" + file + "\": " + error);
    return true;
  }

  static bool help(driver& d, command_args& a) {
    const std::string name = a.rest();
    if (name.empty()) {
      d.out_ << help_text() << std::flush;
      return true;
    }
    // The lookup ignores the handler, so help also works for the block words, which have none.
    const command* c = find_command(name);
    if (!c) return d.fail("no command \"" + name + "\"");
    // An empty argument string leaves out the space, so commands like `mark` print without a
    // trailing blank. This needs a non-null args in every row; "" stands for none.
    d.out_ << c->name << (*c->args ? " " : "") << c->args << "\n    " << c->help << "\n" << std::flush;
    return true;
  }
};

namespace {

using H = command_handlers;

// Grouped as a tester meets them: waiting, acting, looking, blocks.
const command k_commands[] = {
    {"wait", "N", "step N frames (1/60 s each)", &H::wait},
    {"wait_for", "PATH [N]", "until the object at PATH is active (at most N frames, 600)", &H::wait_for},
    {"wait_gone", "PATH [N]", "until no active object is at PATH (at most N frames, 600)", &H::wait_gone},
    {"wait_event", "TEXT [N]",
     "until a line of the event trace not read yet contains TEXT (at most N frames, 600); see "
     "game/core/trace/event_trace.h",
     &H::wait_event},
    {"wait_visible", "PATH [N]",
     "until the object at PATH shows: active, not faded out to nothing, its rectangle on the screen (at most N "
     "frames, 600)",
     &H::wait_visible},
    {"mark", "", "from here on, wait_since_mark and the condition event read the trace (before any mark: from the start)",
     &H::mark},
    {"wait_since_mark", "TEXT [N]",
     "until a trace line since the last mark contains TEXT, read by an earlier wait or not; at once when one "
     "already does (at most N frames, 600)",
     &H::wait_since_mark},

    {"press", "PATH [right] [corner]",
     "pointer press and release at the centre of its rectangle (right: the right button; corner: 4 points "
     "inside its top left corner, as on a popup's dark layer)",
     &H::press},
    {"hold", "PATH FRAMES", "press, keep it down FRAMES frames, release", &H::hold},
    {"drag", "PATH DX DY", "press at the centre, move by (DX, DY) screen points, release", &H::drag},
    {"type", "PATH TEXT", "a fresh press on the input field, go to the end of its text, type TEXT", &H::type},
    {"key", "NAME [N]",
     "(N presses of) back (escape), enter, tab, space, backspace, delete, up, down, left, right, home, end, "
     "shift, f1..f12, a letter (an upper-case one with shift held) or a digit",
     &H::key},
    {"language", "en|ko", "the language chosen as in the language list: stored, and the scene starts again in it",
     &H::language},
    {"resize", "W H",
     "the window becomes W x H pixels, as when the player drags its edge (the layout is fitted again in the next "
     "frame, the screen entered again when its shape turned)",
     &H::resize},
    {"portrait", "", "resize 720 1280", &H::portrait},
    {"landscape", "", "resize 1280 720", &H::landscape},

    {"next_rolls", "U... | none",
     "the game's next rolls that can go either way (an escape, a capsule's hold, a dodge, a buff that stays: "
     "each passes when its roll, from 0 to 1, is at or below its chance) come out as U, in order; 0 passes, 1 "
     "fails; none drops those not rolled yet",
     &H::next_rolls},

    {"expect", "PATH TEXT", "the text at PATH reads TEXT, markup included (\\n in TEXT is a line break)", &H::expect},
    {"expect_apart", "A B",
     "the rectangles of A and B do not overlap on the screen (for an object of the world, the box of what it "
     "draws, measured with the other out of the way)",
     &H::expect_apart},
    {"expect_no_overlap", "[PATH]",
     "no visible text or pressable button (under PATH) overlaps another, besides what sits inside it",
     &H::expect_no_overlap},
    {"expect_on_screen", "PATH...",
     "each object (a figure of the field or a piece of the interface) shows wholly on the screen", &H::expect_on_screen},
    {"expect_image", "FILE.png T",
     "the screen matches the stored image within T (0 to 255) on every channel of every pixel "
     "(CM_UPDATE_GOLDEN=1 writes it anew)",
     &H::expect_image},
    {"contrast", "[all]",
     "once the texts fading in or out have settled (at most 120 frames; those still fading are named, not "
     "measured), every visible text reads at WCAG AA against what is drawn under it (see contrast.h); all: print "
     "every text measured",
     &H::contrast},
    {"dump", "[pretty | tree [PATH]]",
     "one JSON line: scene, frame, open popups (back to front), the texts on the screen as they read (markup "
     "left out), the buttons a press reaches now, and per list how many items are scrolled out of its view "
     "(pretty: indented; tree: the object tree under PATH, one object a line, texts with their markup)",
     &H::dump},
    {"shot", "FILE.png", "the current frame as PNG", &H::shot},

    {"repeat", "N", "the lines up to the matching end run N times over (1 to 10000); blocks may nest", nullptr},
    {"until", "COND [N]",
     "the lines up to the matching end run again and again until COND holds, tested before each round (a round "
     "that steps no frame steps one); fails when it does not hold within N frames (600)",
     nullptr},
    {"if", "COND", "the lines up to the matching else or end run when COND holds; those after an else when not",
     nullptr},
    {"else", "", "divides an if's block: what runs when its COND does not hold", nullptr},
    {"end", "", "closes the block of a repeat, until or if", nullptr},
    {"help", "[COMMAND]", "this list, or what one command takes and does", &H::help},
};

}  // namespace

// What if and until test.
const char* const k_conditions =
    "COND, what if and until test, is one of these, each may follow not:\n"
    "  visible PATH      the object shows, as wait_visible waits for\n"
    "  pressable PATH    the button takes a press now (dump lists it among the buttons)\n"
    "  event TEXT        a trace line since the last mark contains TEXT\n";

// A view of the static table, valid for the whole run, in the order in which help prints it.
std::span<const command> commands() { return k_commands; }

// An exact, case-sensitive search from the top. The pointer leads into the static table, so it
// need not be freed and does not expire; null means there is no such command.
const command* find_command(const std::string& name) {
  for (const command& c : k_commands)
    if (name == c.name) return &c;
  return nullptr;
}

std::string unknown_command(const std::string& name) {
  std::string known;
  // The separator is added only once something is in the list, which keeps a comma from leading
  // it.
  for (const command& k : k_commands) known += (known.empty() ? "" : ", ") + std::string(k.name);
  return "unknown command \"" + name + "\" (commands: " + known + "; `help` tells what each does)";
}

std::string help_text() {
  std::ostringstream o;
  // The same layout that `help COMMAND` prints for a single row; a change to one belongs in the
  // other as well.
  for (const command& c : k_commands) {
    o << c.name << (*c.args ? " " : "") << c.args << "\n    " << c.help << "\n";
  }
  // The conditions are no commands and have no rows in the table, so they are added by hand at the
  // end.
  o << "\n" << k_conditions;
  return o.str();
}

}  // namespace app::script
