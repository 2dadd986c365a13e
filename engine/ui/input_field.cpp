/*
 * Edits a line or block of UTF-8 text from keys, pointer and IME, and shows it through a text
 * component with a caret object behind it. The caret_ and anchor_ members are byte offsets into
 * value_, and the selection is the span between them. Typed, pasted and composed text goes through
 * insert(), which asks validate() about each character; changed() then refreshes the display and
 * raises the event. Activation saves the text for escape and takes the text focus, and
 * deactivation gives it back and raises on_end_edit. Drawing and pointing rely on one cached caret
 * layout of the displayed string, which can differ from the value by masking and by the
 * composition.
 */
#include "engine/ui/input_field.h"

#include <algorithm>
#include <cmath>

#include "engine/core/runtime.h"
#include "engine/render/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/utf8.h"

namespace engine::ui {

namespace {

bool is_ascii_letter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_digit(char32_t c) { return c >= '0' && c <= '9'; }

// Letters for name fields: ASCII letters and any other script's characters
// outside the punctuation, symbol and space blocks.
bool is_letter(char32_t c) {
  if (is_ascii_letter(c)) return true;
  if (c < 0xC0) return false;
  // The multiplication and division signs sit in the middle of the accented Latin letters.
  if (c == 0xD7 || c == 0xF7) return false;
  if ((c >= 0x2000 && c <= 0x2BFF) || (c >= 0x3000 && c <= 0x303F) || (c >= 0xFF00 && c <= 0xFF20) ||
      (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0x1F000))
    return false;
  return true;
}

char32_t last_char_before(const std::string& s, std::size_t pos) {
  // Zero stands for the start of the text and equals none of the characters that validate()
  // compares with.
  if (pos == 0) return 0;
  return utf8::decode(s, utf8::prev(s, pos));
}

// Word selection: runs of letters and digits, of spaces, of other marks; a
// line break stands alone.
int char_class(char32_t c) {
  // Classes are mostly just compared with each other, but word_bounds() relies on 1 being words
  // and 3 being line breaks.
  if (c == '\n') return 3;
  if (c == ' ' || c == '\t' || c == 0x3000 || c == 0xA0) return 0;
  if (is_letter(c) || is_digit(c) || c == '_') return 1;
  return 2;
}

}  // namespace

// --- set-up ---------------------------------------------------------------------

void input_field::awake() {
  selectable::awake();
  // A text component assigned earlier is kept; otherwise one is looked for among the children.
  if (!text_) {
    if (auto* t = owner().get_component_in_children<text>()) set_text_component(t);
  }
  refresh_display();
}

void input_field::set_text_component(text* t) {
  text_ = t;
  // With rich text on, typed markup would be interpreted, and the glyphs would no longer match the
  // byte offsets of the caret layout.
  if (t) t->set_rich_text(false);
  place_caret_object();
  refresh_display();
}

void input_field::set_placeholder(graphic* g) {
  placeholder_ = g;
  refresh_display();
}

void input_field::place_caret_object() {
  text* t = text_.get();
  // The caret becomes a sibling of the text, so there must be a parent to hold it.
  if (!t || !t->owner().parent()) return;
  game_object& tobj = t->owner();
  input_caret* c = caret_graphic_.get();
  if (!c) {
    game_object* obj = rt().create_object("caret", tobj.parent());
    ensure_rect_transform(*obj);
    c = obj->add_component<input_caret>();
    c->field = this;
    c->raycast_target = false;
    caret_graphic_ = c;
  }
  game_object& cobj = c->owner();
  // Just before the text, so the selection sits behind the glyphs.
  const std::size_t ti = tobj.sibling_index(), ci = cobj.sibling_index();
  // Moving the caret from below the text first shifts the text down by one, hence the two cases.
  // Caret 0 and text 3 give target 2; caret 5 and text 2 give target 2, which pushes the text to
  // 3.
  if (ci + 1 != ti) cobj.set_sibling_index(ci < ti ? ti - 1 : ti);
  rect_transform* src = rect_of(&tobj);
  rect_transform* dst = rect_of(&cobj);
  if (src && dst) {
    // The caret mesh uses coordinates from the text's local space, so both objects need the same
    // rectangle, scale and rotation.
    dst->set(src->anchor_min(), src->anchor_max(), src->pivot(), src->anchored_position(), src->size_delta());
    cobj.transform().set_local_scale(tobj.transform().local_scale());
    cobj.transform().set_local_rotation(tobj.transform().local_rotation());
  }
  c->set_vertices_dirty();
}

void input_field::on_disable() {
  // Editing ends before the base class disables, so listeners of on_end_edit still get their
  // event.
  deactivate_input_field();
  selectable::on_disable();
}

void input_field::on_destroy() { release_text_input(); }

// --- value ----------------------------------------------------------------------

void input_field::set_text(std::string s) {
  // Rebuilds the string character by character, leaving out what the field does not accept: "12a3"
  // in an integer field becomes "123". Being read-only does not matter here, as that restricts the
  // user's editing.
  std::string clean;
  for (std::size_t i = 0; i < s.size();) {
    std::size_t n = 1;
    const char32_t cp = utf8::decode(s, i, &n);
    // Advancing by at least one byte guarantees that the loop ends even if decoding reports a
    // length of zero.
    i += n ? n : 1;
    // The limit counts code points, not bytes, so accented or Asian letters use up one place each.
    if (character_limit > 0 && utf8::count(clean) >= static_cast<std::size_t>(character_limit)) break;
    // Standard and password text skips validate(), so the custom validator is not asked, and line
    // breaks are kept in both multi-line modes.
    const char32_t v = type == content_type::standard || type == content_type::password
                           ? (cp == '\r' || (lines == line_type::single_line && cp == '\n') ? 0 : cp)
                           : validate(clean, clean.size(), cp);
    if (v) utf8::append(clean, v);
  }
  if (clean == value_) return;
  value_ = std::move(clean);
  // The old offsets may lie past the new end or inside a multi-byte character; clamping and then
  // snapping restores a valid boundary.
  caret_ = std::min(caret_, value_.size());
  anchor_ = std::min(anchor_, value_.size());
  caret_ = utf8::snap(value_, caret_);
  anchor_ = utf8::snap(value_, anchor_);
  if (!focused_) caret_ = anchor_ = value_.size();
  changed(true);
}

void input_field::set_text_without_notify(std::string s) {
  // The listeners are swapped for an empty event during the call and then put back, while
  // validation still applies.
  ui_event<const std::string&> keep;
  std::swap(keep, on_value_changed);
  set_text(std::move(s));
  std::swap(keep, on_value_changed);
}

void input_field::changed(bool notify) {
  // The display is brought up to date first, so listeners find the field already showing the new
  // value.
  refresh_display();
  if (notify) on_value_changed.invoke(value_);
}

std::string input_field::display_text() const {
  std::string shown;
  // Masks by code point and leaves the composition readable at the caret: four characters with the
  // caret after the second and "x" being composed show as two masks, "x", two masks.
  if (type == content_type::password) {
    const std::size_t before = utf8::count(std::string_view(value_).substr(0, caret_));
    const std::size_t after = utf8::count(std::string_view(value_).substr(caret_));
    for (std::size_t i = 0; i < before; ++i) shown += asterisk;
    shown += composition_;
    for (std::size_t i = 0; i < after; ++i) shown += asterisk;
    return shown;
  }
  shown = value_.substr(0, caret_);
  shown += composition_;
  shown += value_.substr(caret_);
  return shown;
}

void input_field::refresh_display() {
  if (text* t = text_.get()) t->set_text(display_text());
  update_scroll();
  // The placeholder also gives way to a composition, though the value is still empty then.
  if (graphic* p = placeholder_.get()) p->set_enabled(value_.empty() && composition_.empty());
  // Restarting the blink keeps the caret visible right after typing or moving.
  blink_on_ = true;
  blink_start_ = runtime::current_or_null() ? rt().time().unscaled_time : 0.0;
  if (input_caret* c = caret_graphic_.get()) c->set_vertices_dirty();
}

// --- validation ---------------------------------------------------------------------

char32_t input_field::validate(const std::string& s, std::size_t pos, char32_t ch) const {
  // Returns the character to store, possibly altered, or 0 to refuse it. The position is the byte
  // offset in s where it would go, and s does not contain it yet.
  if (ch == 0) return 0;
  if ((ch == '\n' || ch == '\r') && lines != line_type::multi_line_newline) return 0;
  if (ch == '\r') return 0;
  if (ch < 0x20 && ch != '\n' && ch != '\t') return 0;
  if (on_validate_input) {
    // The custom validator runs before the rules of the content type, so a replacement it returns
    // must still pass them.
    ch = on_validate_input(s, pos, ch);
    if (ch == 0) return 0;
  }
  switch (type) {
    case content_type::standard:
    case content_type::password:
      return ch;
    case content_type::integer_number:
    case content_type::decimal_number: {
      const bool has_minus = !s.empty() && s[0] == '-';
      // Nothing goes in front of a leading minus.
      if (pos == 0 && has_minus) return 0;
      if (is_digit(ch)) return ch;
      if (ch == '-' && pos == 0 && !has_minus) return ch;
      // One separator is allowed, point or comma: with "1.5" present, neither a second point nor a
      // comma gets in.
      if (type == content_type::decimal_number && (ch == '.' || ch == ',') &&
          s.find('.') == std::string::npos && s.find(',') == std::string::npos)
        return ch;
      return 0;
    }
    case content_type::alphanumeric:
      return is_ascii_letter(ch) || is_digit(ch) ? ch : 0;
    case content_type::name: {
      const char32_t last = last_char_before(s, pos);
      if (is_letter(ch)) {
        // Capitalizes word starts and lowers capitals inside words, except just after an
        // apostrophe. Typing "mary o'BRIEN" gives "Mary O'Brien", while "o'brien" keeps its small
        // b.
        const bool word_start = pos == 0 || last == ' ';
        if (ch >= 'a' && ch <= 'z' && word_start) return ch - 'a' + 'A';
        if (ch >= 'A' && ch <= 'Z' && !word_start && last != '\'') return ch - 'A' + 'a';
        return ch;
      }
      // One apostrophe is accepted in the whole value, and not at the start or after a space.
      if (ch == '\'') return last != ' ' && last != '\'' && pos != 0 && s.find('\'') == std::string::npos ? ch : 0;
      if (ch == ' ') return pos != 0 && last != ' ' && last != '\'' ? ch : 0;
      return 0;
    }
    case content_type::email_address: {
      if (is_ascii_letter(ch) || is_digit(ch)) return ch;
      if (ch == '@') return s.find('@') == std::string::npos ? ch : 0;
      static const std::string specials = "!#$%&'*+-/=?^_`{|}~";
      // The range test must come before the cast: U+0121 narrowed to a char would otherwise pass
      // as "!".
      if (ch < 0x80 && specials.find(static_cast<char>(ch)) != std::string::npos) return ch;
      if (ch == '.') {
        const char32_t last = last_char_before(s, pos);
        // At the end of the text a line break stands in for the next character, so the check for
        // neighbouring dots passes there.
        const char32_t next = pos < s.size() ? utf8::decode(s, pos) : U'\n';
        return pos != 0 && last != '.' && next != '.' ? ch : 0;
      }
      return 0;
    }
  }
  return 0;
}

// --- editing ---------------------------------------------------------------------------

std::size_t input_field::caret_position() const { return utf8::count(std::string_view(value_).substr(0, caret_)); }
// Callers see code points while the members hold bytes: after the first letter of "é1" the offset
// is 2 and the position 1.
std::size_t input_field::selection_anchor() const { return utf8::count(std::string_view(value_).substr(0, anchor_)); }

void input_field::set_caret_position(std::size_t cps) {
  caret_ = anchor_ = utf8::offset_of(value_, cps);
  refresh_display();
}

std::string input_field::selected_text() const {
  const std::size_t a = std::min(caret_, anchor_), b = std::max(caret_, anchor_);
  return value_.substr(a, b - a);
}

void input_field::select_all() {
  anchor_ = 0;
  caret_ = value_.size();
  refresh_display();
}

void input_field::select_range(std::size_t anchor, std::size_t caret) {
  anchor_ = utf8::offset_of(value_, anchor);
  caret_ = utf8::offset_of(value_, caret);
  refresh_display();
}

bool input_field::paste(std::string_view in) {
  std::string clean;
  clean.reserve(in.size());
  for (char c : in) {
    // Dropping carriage returns turns a Windows line end into one break: "a\r\nb" becomes "a b" in
    // a single-line field. Working on bytes is fine, as these values do not occur inside
    // multi-byte UTF-8 characters.
    if (c == '\r') continue;
    clean += c == '\n' && lines == line_type::single_line ? ' ' : c;
  }
  return insert(clean);
}

void input_field::commit_composition() {
  if (composition_.empty()) return;
  const std::string c = std::move(composition_);
  // Must be empty before insert(), whose refresh would otherwise show the composed text twice. The
  // refresh afterwards covers the case where every character was refused and insert() changed
  // nothing.
  composition_.clear();
  insert(c);
  refresh_display();
}

bool input_field::shift_held() const {
  const input* in = input::find(const_cast<input_field*>(this)->rt());
  return in && (in->key_held(key::left_shift) || in->key_held(key::right_shift));
}

void input_field::word_bounds(std::size_t byte, std::size_t& begin, std::size_t& end) const {
  // Finds the run of one character class around a byte offset. In "foo, bar", offset 3 is the
  // comma but follows a letter, so the result is 0..3; offset 5 gives 5..8. An empty value gives
  // 0..0, and an offset at the end uses the last character.
  begin = end = 0;
  if (value_.empty()) return;
  std::size_t pos = utf8::snap(value_, std::min(byte, value_.size()));
  if (pos >= value_.size()) {
    pos = utf8::prev(value_, value_.size());
  } else if (pos > 0 && char_class(utf8::decode(value_, pos)) != 1 &&
             char_class(utf8::decode(value_, utf8::prev(value_, pos))) == 1) {
    pos = utf8::prev(value_, pos);  // just after a word's last letter counts as on the word
  }
  const int cls = char_class(utf8::decode(value_, pos));
  begin = pos;
  end = utf8::next(value_, pos);
  if (cls == 3) return;
  while (begin > 0) {
    const std::size_t p = utf8::prev(value_, begin);
    if (char_class(utf8::decode(value_, p)) != cls) break;
    begin = p;
  }
  while (end < value_.size() && char_class(utf8::decode(value_, end)) == cls) end = utf8::next(value_, end);
}

void input_field::delete_selection() {
  // Leaves the refresh and the change event to the caller, so that a replacement can report both
  // steps as one.
  const std::size_t a = std::min(caret_, anchor_), b = std::max(caret_, anchor_);
  value_.erase(a, b - a);
  caret_ = anchor_ = a;
}

bool input_field::insert(std::string_view in) {
  if (read_only) return false;
  const bool had_selection = has_text_selection();
  // The selection goes first, so the limit and the validation see the text without it. With a
  // limit of 5 and "ell" selected in "hello", inserting "ipp" gives "hippo".
  if (had_selection) delete_selection();
  bool any = false;
  std::size_t count = utf8::count(value_);
  for (std::size_t i = 0; i < in.size();) {
    std::size_t n = 1;
    const char32_t cp = utf8::decode(in, i, &n);
    i += n ? n : 1;
    if (character_limit > 0 && count >= static_cast<std::size_t>(character_limit)) break;
    // Each character is judged against the value including those just inserted, so "1.2.3" pasted
    // into an empty decimal field becomes "1.23".
    const char32_t v = validate(value_, caret_, cp);
    if (!v) continue;
    const std::string enc = utf8::encode(v);
    value_.insert(caret_, enc);
    caret_ += enc.size();
    ++count;
    any = true;
  }
  anchor_ = caret_;
  // One event covers the whole insertion. Removing the selection counts as a change even if no new
  // character was accepted, although the result is then false.
  if (any || had_selection) changed(true);
  return any;
}

void input_field::backspace() {
  if (read_only) return;
  if (has_text_selection()) {
    delete_selection();
    changed(true);
    return;
  }
  if (caret_ == 0) return;
  // Steps back a whole code point, so a multi-byte character is not cut in half.
  const std::size_t p = utf8::prev(value_, caret_);
  value_.erase(p, caret_ - p);
  caret_ = anchor_ = p;
  changed(true);
}

void input_field::delete_forward() {
  if (read_only) return;
  if (has_text_selection()) {
    delete_selection();
    changed(true);
    return;
  }
  if (caret_ >= value_.size()) return;
  const std::size_t n = utf8::next(value_, caret_);
  value_.erase(caret_, n - caret_);
  anchor_ = caret_;
  changed(true);
}

void input_field::move_left(bool extend) {
  // Without extending, an existing selection collapses to its left edge and the caret does not
  // step further.
  if (!extend && has_text_selection()) {
    caret_ = anchor_ = std::min(caret_, anchor_);
  } else {
    caret_ = utf8::prev(value_, caret_);
    if (!extend) anchor_ = caret_;
  }
  refresh_display();
}

void input_field::move_right(bool extend) {
  if (!extend && has_text_selection()) {
    caret_ = anchor_ = std::max(caret_, anchor_);
  } else {
    caret_ = utf8::next(value_, caret_);
    if (!extend) anchor_ = caret_;
  }
  refresh_display();
}

void input_field::move_home(bool extend) {
  caret_ = 0;
  if (!extend) anchor_ = caret_;
  refresh_display();
}

void input_field::move_end(bool extend) {
  caret_ = value_.size();
  if (!extend) anchor_ = caret_;
  refresh_display();
}

void input_field::set_composition(std::string s, int cursor) {
  if (read_only) return;
  // Starting a composition replaces the selection as typing would; an empty composition, as when
  // the IME cancels, leaves it alone.
  if (!s.empty() && has_text_selection()) {
    delete_selection();
    changed(true);
  }
  composition_ = std::move(s);
  composition_cursor_ = cursor;
  refresh_display();
}

void input_field::handle_text_event(const text_event& e) {
  if (!focused_) return;
  if (e.type == text_event::kind::editing) {
    set_composition(e.text, e.cursor);
  } else {
    // The committed text replaces the composition, which has to be gone before insert() refreshes
    // the display.
    composition_.clear();
    insert(e.text);
    refresh_display();
  }
}

bool input_field::process_key(key pressed, bool shift, bool ctrl) {
  // The result tells whether the key was handled; up and down in multi-line fields are not.
  if (!focused_) return false;
  // While the IME composes, it owns the editing keys.
  if (!composition_.empty() && pressed != key::enter && pressed != key::kp_enter &&
      pressed != key::escape)
    return false;
  switch (pressed) {
    case key::backspace: backspace(); return true;
    case key::delete_key: delete_forward(); return true;
    case key::left: move_left(shift); return true;
    case key::right: move_right(shift); return true;
    case key::home: move_home(shift); return true;
    case key::end: move_end(shift); return true;
    case key::up: if (lines == line_type::single_line) { move_home(shift); return true; } return false;
    case key::down: if (lines == line_type::single_line) { move_end(shift); return true; } return false;
    case key::enter:
    case key::kp_enter:
      // The first enter accepts the composed text without submitting; another one is needed for
      // that.
      if (!composition_.empty()) {
        const std::string c = std::move(composition_);
        composition_.clear();
        insert(c);
        refresh_display();
        return true;
      }
      // Ctrl with enter submits even where enter alone makes a new line.
      if (lines == line_type::multi_line_newline && !ctrl) {
        insert("\n");
        return true;
      }
      submit();
      return true;
    case key::escape: {
      // The composition is dropped first, or deactivation would insert it into the restored text.
      // The change event is raised only if the text differs from that at activation.
      composition_.clear();
      const bool differs = value_ != original_;
      value_ = original_;
      caret_ = anchor_ = value_.size();
      changed(differs);
      deactivate_input_field();
      if (event_system* es = event_system::current(); es && es->current_selected() == &owner()) es->set_selected(nullptr);
      return true;
    }
    default:
      break;
  }
  if (ctrl) {
    input* in = input::find(rt());
    switch (pressed) {
      case key::a: select_all(); return true;
      case key::c:
        // Masked text does not reach the clipboard, but the key still counts as handled.
        if (in && has_text_selection() && type != content_type::password) in->set_clipboard(selected_text());
        return true;
      case key::x:
        if (in && has_text_selection() && type != content_type::password) {
          in->set_clipboard(selected_text());
          // In a read-only field, cutting acts as copying.
          if (!read_only) {
            delete_selection();
            changed(true);
          }
        }
        return true;
      case key::v:
        if (in) paste(in->clipboard());
        return true;
      default:
        break;
    }
  }
  return false;
}

void input_field::submit() {
  // Listeners get on_submit before on_end_edit. Deselecting comes last; the field is unfocused by
  // then, so on_deselect() does not end the edit a second time.
  on_submit.invoke(value_);
  deactivate_input_field();
  if (event_system* es = event_system::current(); es && es->current_selected() == &owner()) es->set_selected(nullptr);
}

// --- focus ------------------------------------------------------------------------------

void input_field::activate_input_field() {
  // Selection and click both lead here, so a second call must not overwrite original_ or move the
  // caret.
  if (focused_ || !is_interactable() || !is_active_and_enabled()) return;
  focused_ = true;
  original_ = value_;
  caret_ = anchor_ = value_.size();
  composition_.clear();
  if (input* in = input::find(rt())) {
    // The callback holds a ref and checks it, so an event arriving after the field is destroyed
    // does nothing.
    ref<input_field> self(this);
    text_input_area ime{0, 0, 0, 0};
    if (text* t = text_.get()) {
      if (rect_transform* r = t->rect_tf()) {
        const rect wr = r->world_rect();
        const canvas* cv = canvas::of(owner());
        const vec2 lo = cv ? cv->world_to_screen(wr.min()) : wr.min();
        const vec2 hi = cv ? cv->world_to_screen(wr.max()) : wr.max();
        const float sh = screen::size().y;
        // Screen y grows upwards while the IME area is measured from the top: on a height of 1080,
        // text from 100 to 140 starts at 1080 - 140 = 940 and is 40 high.
        ime = {static_cast<int>(lo.x), static_cast<int>(sh - hi.y), static_cast<int>(hi.x - lo.x),
               static_cast<int>(hi.y - lo.y)};
      }
    }
    text_token_ = in->set_text_focus(
        [self](const text_event& e) {
          if (input_field* f = self.get()) f->handle_text_event(e);
        },
        &ime);
  }
  place_caret_object();
  refresh_display();
}

void input_field::release_text_input() {
  // Zero means that no text focus is held, which makes repeated release harmless. The runtime may
  // already be gone when the field is destroyed.
  if (text_token_ == 0) return;
  if (runtime* r = runtime::current_or_null()) {
    if (input* in = input::find(*r)) in->release_text_focus(text_token_);
  }
  text_token_ = 0;
}

void input_field::deactivate_input_field() {
  if (!focused_) return;
  // A syllable still being composed is kept, as the IME would commit it.
  if (!composition_.empty()) {
    const std::string c = std::move(composition_);
    composition_.clear();
    // Has to happen while the token and focus are still held, so the accepted text is part of the
    // value given to on_end_edit.
    insert(c);
  }
  focused_ = false;
  release_text_input();
  anchor_ = caret_;
  repeat_key_ = key::unknown;
  refresh_display();
  // Raised last, when the field is already unfocused and its display settled.
  on_end_edit.invoke(value_);
}

void input_field::on_select(base_event_data& e) {
  selectable::on_select(e);
  activate_input_field();
}

void input_field::on_deselect(base_event_data& e) {
  deactivate_input_field();
  selectable::on_deselect(e);
}

void input_field::on_pointer_down(pointer_event_data& e) {
  // Read before the base handler, which may focus the field by selecting it; the press that
  // focuses is treated differently below.
  const bool was_focused = focused_;
  selectable::on_pointer_down(e);
  drag_words_ = false;
  if (!focused_ || e.button != input_button::left) return;
  if (!was_focused && value_.empty()) return;
  // Mapping a point back to the value assumes that the display holds no composition.
  commit_composition();
  const std::size_t p = caret_from_point(e.position);
  if (e.click_count >= 3 || (e.click_count == 2 && type == content_type::password)) {
    select_all();  // a password's words are not shown, so a double press takes it all
    return;
  }
  if (e.click_count == 2) {
    word_bounds(p, word_begin_, word_end_);
    anchor_ = word_begin_;
    caret_ = word_end_;
    drag_words_ = true;
  } else {
    caret_ = p;
    // Shift extends from the old anchor, but not on the press that gave the field its focus.
    if (!was_focused || !shift_held()) anchor_ = p;
  }
  refresh_display();
}

void input_field::on_initialize_potential_drag(pointer_event_data& e) {
  // Selecting follows the pointer from the first pixel.
  if (focused_) e.use_drag_threshold = false;
}

void input_field::on_drag(pointer_event_data& e) {
  if (!focused_ || e.button != input_button::left) return;
  commit_composition();
  const std::size_t p = caret_from_point(e.position);
  // Whole words are added around the one first double-pressed. In "one two three" with "two"
  // (4..7) pressed, dragging to offset 1 selects 7 back to 0, and to offset 9 selects 4 to 13.
  if (drag_words_) {
    std::size_t a = 0, b = 0;
    word_bounds(p, a, b);
    if (p < word_begin_) {
      anchor_ = word_end_;
      caret_ = a;
    } else {
      anchor_ = word_begin_;
      caret_ = std::max(b, word_end_);
    }
  } else {
    caret_ = p;
  }
  refresh_display();
}

void input_field::on_end_drag(pointer_event_data&) { drag_words_ = false; }

void input_field::on_pointer_click(pointer_event_data&) { activate_input_field(); }

void input_field::on_update_selected(base_event_data& e) {
  if (!focused_) return;
  read_keys();
  e.use();
}

void input_field::read_keys() {
  input* in = input::find(rt());
  if (!in) return;
  const bool shift = in->key_held(key::left_shift) || in->key_held(key::right_shift);
  // The gui keys count as ctrl, which covers Command shortcuts on a Mac.
  const bool ctrl = in->key_held(key::left_ctrl) || in->key_held(key::right_ctrl) ||
                    in->key_held(key::left_gui) || in->key_held(key::right_gui);
  static const key keys[] = {
      key::backspace, key::delete_key, key::left,   key::right, key::home,
      key::end,       key::up,     key::down,   key::enter, key::kp_enter,
      key::escape,    key::a,      key::c,      key::x,     key::v};
  const double now = rt().time().unscaled_time;
  for (key k : keys) {
    // Enter or escape may have ended the edit in the previous round, and the remaining keys must
    // not act then.
    if (!focused_) return;
    if (!in->key_down(k)) continue;
    const bool letter = k == key::a || k == key::c || k == key::x || k == key::v;
    // Plain letters arrive as text events; here they matter only as shortcuts.
    if (letter && !ctrl) continue;
    process_key(k, shift, ctrl);
    const bool repeats = k == key::backspace || k == key::delete_key || k == key::left ||
                         k == key::right;
    // Another handled key cancels a running repeat, so the latest press decides.
    repeat_key_ = repeats ? k : key::unknown;
    repeat_next_ = now + 0.5;
  }
  // Held editing keys repeat after half a second, 25 times a second.
  if (focused_ && repeat_key_ != key::unknown) {
    if (!in->key_held(repeat_key_)) {
      repeat_key_ = key::unknown;
    } else {
      // Catches up after a long frame: with the key pressed at 0, a frame at 0.6 performs the
      // repeats due at 0.5, 0.54 and 0.58.
      while (now >= repeat_next_ && focused_) {
        process_key(repeat_key_, shift, ctrl);
        repeat_next_ += 0.04;
      }
    }
  }
}

void input_field::update() {
  selectable::update();
  update_scroll();  // follows size changes of the field
  if (!focused_) return;
  // A rate of 2 gives a period of 0.5 seconds with the caret shown for the first 0.25; a rate of
  // zero or less keeps it steadily visible.
  const float period = caret_blink_rate > 0.0f ? 1.0f / caret_blink_rate : 0.0f;
  bool on = true;
  if (period > 0.0f) {
    const double t = rt().time().unscaled_time - blink_start_;
    on = std::fmod(t, static_cast<double>(period)) < period * 0.5;
  }
  // The caret mesh is rebuilt on a switch, not on each frame.
  if (on != blink_on_) {
    blink_on_ = on;
    if (input_caret* c = caret_graphic_.get()) c->set_vertices_dirty();
  }
}

// --- caret geometry -----------------------------------------------------------------------

std::size_t input_field::to_display(std::size_t value_byte) const {
  // Converts a value offset to one in the displayed string. Password offsets become a count of
  // masks times the mask's size, and offsets past the caret are moved by the composition, while
  // the caret itself stays in front of it.
  std::size_t b = value_byte;
  if (type == content_type::password)
    b = utf8::count(std::string_view(value_).substr(0, value_byte)) * asterisk.size();
  if (value_byte > caret_) b += composition_.size();
  return b;
}

std::size_t input_field::from_display(std::size_t display_byte) const {
  // The display equals the value here (no composition while pointing),
  // masked for passwords.
  if (type == content_type::password) {
    // With an empty mask nothing is shown to point at, so the end is used and the division by zero
    // avoided.
    if (asterisk.empty()) return value_.size();
    return utf8::offset_of(value_, display_byte / asterisk.size());
  }
  return utf8::snap(value_, std::min(display_byte, value_.size()));
}

std::size_t input_field::caret_display_byte() const {
  // During composition the caret sits at the IME's cursor inside the
  // composed text (the end when the IME reports none).
  std::size_t at = to_display(caret_);
  if (!composition_.empty()) {
    const std::size_t n = utf8::count(composition_);
    // For three composed characters, cursor 1 puts the caret after the first, while 0 or a
    // negative cursor puts it after the third.
    const std::size_t cur = composition_cursor_ > 0 ? std::min<std::size_t>(composition_cursor_, n) : n;
    at += utf8::offset_of(composition_, cur);
  }
  return at;
}

const text_caret_layout* input_field::layout() const {
  const text* t = text_.get();
  if (!t || !t->rect_tf()) return nullptr;
  // Rebuilds the caret layout when the key of the settings and displayed text differs from the
  // last one. The pointer refers to a member, so its contents change with the next rebuild; null
  // means no text component or rectangle.
  text_settings s = t->settings();
  s.content = display_text();
  s.rich = false;
  // The key in storage kept from one call to the next.
  static thread_local std::string key;
  s.key_into(key);
  if (key != layout_key_) {
    layout_ = caret_layout(s);
    layout_key_.assign(key);
  }
  return &layout_;
}

void input_field::update_scroll() {
  text* t = text_.get();
  const text_caret_layout* L = layout();
  if (!t || !L) return;
  const text_caret_line& ln = L->lines.front();
  const float w = t->rect_tf()->local_rect().w;
  // Multi-line fields wrap; a single line that fits keeps its alignment.
  if (lines != line_type::single_line || L->lines.size() != 1 || ln.width + caret_width <= w) {
    scroll_ = 0.0f;
    t->set_horizontal_scroll(0.0f, false);
    return;
  }
  // Scroll only as far as needed to bring the caret into view; an idle
  // field shows the start of its text.
  float start = focused_ ? scroll_ : 0.0f;
  if (focused_) {
    // With a width of 100, caret width 2 and a line of 150, a caret at the end gives start = 100 -
    // 2 - 150 = -52. Moving home then makes the sum negative and brings start back to 0.
    const float cx = L->x_of(caret_display_byte()) - ln.x;
    if (start + cx < 0.0f) start = -cx;
    if (start + cx > w - caret_width) start = w - caret_width - cx;
  }
  // The lower bound keeps the line's end at the right edge when text is deleted. It is below zero
  // here because fitting lines returned above, as std::clamp requires ordered bounds.
  start = std::clamp(start, w - caret_width - ln.width, 0.0f);
  scroll_ = start;
  // Subtracting ln.x cancels the offset from alignment, so the scroll counts from the left edge.
  t->set_horizontal_scroll(start - ln.x, true);
}

rect input_field::caret_local_rect() const {
  const text* t = text_.get();
  const text_caret_layout* L = layout();
  if (!t || !L) return {};
  const rect r = t->rect_tf()->local_rect();
  const std::size_t at = caret_display_byte();
  const text_caret_line& ln = L->lines[L->line_of(at)];
  const float x = r.x + t->horizontal_scroll() + L->x_of(at);
  // The layout measures downwards from the top, while the rectangle's y grows upwards.
  const float top = r.y_max() - ln.top;
  return {x - caret_width * 0.5f, top - ln.height, caret_width, ln.height};
}

std::vector<rect> input_field::selection_local_rects() const {
  std::vector<rect> out;
  const text* t = text_.get();
  const text_caret_layout* L = layout();
  if (!t || !L || !has_text_selection()) return out;
  const rect r = t->rect_tf()->local_rect();
  const float dx = r.x + t->horizontal_scroll();
  const std::size_t a = to_display(std::min(caret_, anchor_)), b = to_display(std::max(caret_, anchor_));
  const std::size_t la = L->line_of(a), lb = L->line_of(b);
  // Yields one rectangle per line: the first starts at the selection's start, the last stops at
  // its end, and lines between are covered fully.
  for (std::size_t li = la; li <= lb; ++li) {
    const text_caret_line& ln = L->lines[li];
    float x0 = li == la ? L->x_of(a) : ln.x;
    float x1 = li == lb ? L->x_of(b) : ln.x + ln.width;
    // A selected line break shows as a sliver past the line's end.
    if (li != lb && !ln.wrapped) x1 += ln.height * 0.25f;
    x0 += dx;
    x1 += dx;
    // A scrolled line may reach beyond the field, so its highlight is cut to the visible part;
    // parts wholly outside are then dropped below.
    if (t->clips_horizontally()) {
      x0 = std::max(x0, r.x);
      x1 = std::min(x1, r.x_max());
    }
    if (x1 > x0) out.push_back({x0, r.y_max() - ln.top - ln.height, x1 - x0, ln.height});
  }
  return out;
}

std::size_t input_field::caret_from_point(vec2 screen_point) const {
  const text* t = text_.get();
  const text_caret_layout* L = layout();
  if (!t || !L) return value_.size();
  vec2 local;
  if (!screen_point_to_local_point_in_rectangle(*t->rect_tf(), screen_point, local)) return value_.size();
  const rect r = t->rect_tf()->local_rect();
  // Undoes the scroll and flips y to get layout coordinates, then maps the nearest display offset
  // back to the value.
  return from_display(L->nearest(local.x - r.x - t->horizontal_scroll(), r.y_max() - local.y));
}

std::size_t input_field::caret_position_at(vec2 screen_point) const {
  return utf8::count(std::string_view(value_).substr(0, caret_from_point(screen_point)));
}

void input_caret::populate_mesh(mesh& m) {
  input_field* f = field.get();
  // An unfocused field leaves the mesh empty, so nothing is drawn.
  if (!f || !f->focused_ || !f->text_) return;
  // A selection is drawn in place of the caret and does not blink.
  if (f->has_text_selection()) {
    for (const rect& q : f->selection_local_rects())
      m.add_quad({q.x, q.y}, {q.x_max(), q.y_max()}, {0, 0}, {1, 1}, f->selection_color);
    return;
  }
  if (!f->blink_on_) return;
  const rect q = f->caret_local_rect();
  m.add_quad({q.x, q.y}, {q.x_max(), q.y_max()}, {0, 0}, {1, 1}, f->caret_color);
}

}  // namespace engine::ui
