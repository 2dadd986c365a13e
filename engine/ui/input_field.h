// A text entry field.
//
// Selecting the field (a press on it) focuses it: text input starts
// through engine::input (which also brings up a phone's keyboard and routes
// the IME's composition), a caret blinks, keys edit. Typed text is checked
// per character against the content type and `on_validate_input`, and cut at
// the character limit, counted in code points. Editing steps over whole code
// points, so a backspace removes a whole Hangul syllable. Enter submits a
// single-line field (on_submit, then on_end_edit); Escape leaves it and
// restores the text it had when focused. Password fields show one mask
// character per code point.
//
// The pointer places the caret (shift extends the selection), a drag
// selects, a double press selects a word (dragging on extends by words) and
// a triple press the whole text. Ctrl+A selects all, Ctrl+C / Ctrl+X copy
// and cut through engine::input's clipboard (never from a password field),
// Ctrl+V pastes through validation and the character limit. A single-line
// field whose text is wider than it scrolls the text sideways to keep the
// caret in view and cuts the text at its sides. Caret and selection follow
// the text's alignment on every line.
//
// The editing operations are public so code and tests can drive them
// without keyboard events.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace engine {
struct text_event;
enum class key : int;
}

namespace engine::ui {

enum class content_type { standard, integer_number, decimal_number, alphanumeric, name, email_address, password };
enum class line_type { single_line, multi_line_submit, multi_line_newline };

class input_caret;

class input_field : public selectable,
                    public update_selected_handler,
                    public pointer_click_handler,
                    public initialize_potential_drag_handler,
                    public drag_handler,
                    public end_drag_handler {
 public:
  text* text_component() const { return text_.get(); }
  // The text that shows the value (its rich text is switched off).
  void set_text_component(text* t);
  graphic* placeholder() const { return placeholder_.get(); }
  void set_placeholder(graphic* g);

  const std::string& get_text() const { return value_; }
  void set_text(std::string s);
  void set_text_without_notify(std::string s);

  // 0: no limit. Counted in code points.
  int character_limit = 0;
  content_type type = content_type::standard;
  line_type lines = line_type::single_line;
  std::string asterisk = "*";
  bool read_only = false;
  float caret_blink_rate = 0.85f;  // blinks per second
  float caret_width = 2.0f;
  engine::color caret_color{0.2f, 0.2f, 0.2f, 1.0f};
  engine::color selection_color{0.66f, 0.81f, 1.0f, 0.75f};
  // Optional per-character check: return the character to insert (possibly
  // changed) or 0 to refuse it.
  std::function<char32_t(const std::string& text, std::size_t byte_pos, char32_t ch)> on_validate_input;

  ui_event<const std::string&> on_value_changed;
  ui_event<const std::string&> on_end_edit;
  ui_event<const std::string&> on_submit;

  bool is_focused() const { return focused_; }
  void activate_input_field();
  void deactivate_input_field();

  // --- editing -------------------------------------------------------------------
  // Caret and selection anchor as code-point indexes into the value.
  std::size_t caret_position() const;
  void set_caret_position(std::size_t code_points);
  std::size_t selection_anchor() const;
  bool has_text_selection() const { return caret_ != anchor_; }
  std::string selected_text() const;
  void select_all();
  // Selects from `anchor` to `caret` (code points, clamped).
  void select_range(std::size_t anchor, std::size_t caret);
  // Inserts pasted text: carriage returns dropped, line breaks turned into
  // spaces in a single-line field, then as insert().
  bool paste(std::string_view utf8);
  // Inserts typed text at the caret (replacing the selection), character by
  // character through validation and the limit. Returns whether anything
  // was inserted.
  bool insert(std::string_view utf8);
  void backspace();
  void delete_forward();
  void move_left(bool extend);
  void move_right(bool extend);
  void move_home(bool extend);
  void move_end(bool extend);
  // The IME's composition: shown at the caret, not yet part of the value.
  void set_composition(std::string text, int cursor = 0);
  const std::string& composition() const { return composition_; }
  // One key press; true when the field used it.
  bool process_key(key pressed, bool shift, bool ctrl);
  void handle_text_event(const text_event& e);

  // What the text component shows (masked for passwords, composition in).
  std::string display_text() const;
  // Validates one character for insertion at byte `pos` of `text`.
  char32_t validate(const std::string& text, std::size_t pos, char32_t ch) const;

  // Caret and selection geometry in the text component's local space, as
  // drawn (alignment, wrapping and sideways scroll applied).
  rect caret_local_rect() const;
  std::vector<rect> selection_local_rects() const;
  // The value's caret position (code points) nearest a screen point.
  std::size_t caret_position_at(vec2 screen_point) const;

  void awake() override;
  void on_disable() override;
  void on_destroy() override;
  void update() override;
  void on_select(base_event_data& e) override;
  void on_deselect(base_event_data& e) override;
  void on_pointer_down(pointer_event_data& e) override;
  void on_pointer_click(pointer_event_data& e) override;
  void on_initialize_potential_drag(pointer_event_data& e) override;
  void on_drag(pointer_event_data& e) override;
  void on_end_drag(pointer_event_data& e) override;
  void on_update_selected(base_event_data& e) override;

 private:
  friend class input_caret;
  void changed(bool notify);
  void refresh_display();
  void delete_selection();
  void release_text_input();
  void read_keys();
  void commit_composition();
  bool shift_held() const;
  std::size_t caret_from_point(vec2 screen_point) const;  // byte offset into value_
  void word_bounds(std::size_t byte, std::size_t& begin, std::size_t& end) const;
  // Display-text offsets of value offsets, and back.
  std::size_t to_display(std::size_t value_byte) const;
  std::size_t from_display(std::size_t display_byte) const;
  std::size_t caret_display_byte() const;
  // The caret layout of what the text component shows (cached by its settings).
  const text_caret_layout* layout() const;
  void update_scroll();
  void place_caret_object();
  void submit();

  ref<text> text_;
  ref<graphic> placeholder_;
  ref<input_caret> caret_graphic_;
  std::string value_;
  std::string original_;
  std::size_t caret_ = 0;   // byte offsets into value_
  std::size_t anchor_ = 0;
  std::string composition_;
  int composition_cursor_ = 0;
  // Where the line starts, relative to the text's left edge, while a
  // single-line text is wider than the field (<= 0).
  float scroll_ = 0.0f;
  // Dragging after a double press extends the selection by whole words.
  bool drag_words_ = false;
  std::size_t word_begin_ = 0, word_end_ = 0;
  mutable text_caret_layout layout_;
  mutable std::string layout_key_;
  bool focused_ = false;
  bool blink_on_ = true;
  double blink_start_ = 0.0;
  int text_token_ = 0;
  // Key repeat for held editing keys.
  key repeat_key_{};  // key::unknown
  double repeat_next_ = 0.0;
};

// Draws an input field's caret or selection (made by the field).
class input_caret final : public graphic {
 public:
  ref<input_field> field;

 protected:
  void populate_mesh(mesh& m) override;
};

}  // namespace engine::ui
