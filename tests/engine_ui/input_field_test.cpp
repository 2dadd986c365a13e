// Text entry: UTF-8 editing, limits, content types, IME composition, keys.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstring>

#include "engine/render/input.h"
#include "engine/ui/utf8.h"
#include "tests/engine_ui/ui_fixture.h"
#include "engine/render/input_sdl.h"

namespace {

using namespace engine;
using namespace engine::ui;
using ui_test::ui_fixture;

class input_field_test : public ui_fixture {
 protected:
  input_field* make(const char* placeholder = "name") {
    canvas* cv = pixel_canvas();
    input_field* f =
        factory::make_input_field(cv->owner(), "field", {anchor_preset::bottom_left, {0, 0}, {300, 40}, true}, placeholder);
    f->on_value_changed.add_listener([this](const std::string& s) { changes.push_back(s); });
    f->on_end_edit.add_listener([this](const std::string& s) { ended.push_back(s); });
    f->on_submit.add_listener([this](const std::string& s) { submitted.push_back(s); });
    return f;
  }
  std::vector<std::string> changes, ended, submitted;

  // Screen point of the caret's centre with the caret at code point `cp`
  // (on the pixel canvas world units are screen pixels).
  static vec2 caret_point(input_field* f, std::size_t cp) {
    f->set_caret_position(cp);
    const rect c = f->caret_local_rect();
    return f->text_component()->owner().transform().local_to_world().apply(c.center());
  }
  static float caret_x(input_field* f) { return f->caret_local_rect().center().x; }
  static rect text_rect(input_field* f) { return f->text_component()->rect_tf()->local_rect(); }
  // Width of a string alone in the field's font, measured apart from the field.
  static float width_of(input_field* f, const std::string& s) {
    text_settings ts = f->text_component()->settings();
    ts.content = s;
    return measure_text(ts, -1.0f).size.x;
  }
};

TEST_F(input_field_test, korean_editing_works_on_whole_code_points) {
  input_field* f = make();
  es->click({150, 20});
  ASSERT_TRUE(f->is_focused());
  f->insert("트레이너");
  EXPECT_EQ(f->get_text(), "트레이너");
  EXPECT_EQ(f->caret_position(), 4u);
  f->backspace();
  EXPECT_EQ(f->get_text(), "트레이");  // one syllable (three bytes) gone
  f->move_left(false);
  f->move_left(false);
  EXPECT_EQ(f->caret_position(), 1u);
  f->insert("A");
  EXPECT_EQ(f->get_text(), "트A레이");
  f->delete_forward();
  EXPECT_EQ(f->get_text(), "트A이");
  f->move_home(false);
  f->move_right(true);
  f->move_right(true);
  EXPECT_EQ(f->selected_text(), "트A");
  f->insert("김");  // replaces the selection
  EXPECT_EQ(f->get_text(), "김이");
  EXPECT_TRUE(utf8::count(f->get_text()) == 2);
  EXPECT_EQ(f->text_component()->get_text(), "김이");
  EXPECT_EQ(changes.back(), "김이");
}

TEST_F(input_field_test, character_limit_counts_code_points) {
  input_field* f = make();
  f->character_limit = 5;
  f->activate_input_field();
  f->insert("가나다라마바사");
  EXPECT_EQ(f->get_text(), "가나다라마");
  f->insert("x");
  EXPECT_EQ(f->get_text(), "가나다라마");
  f->backspace();
  f->insert("ab");
  EXPECT_EQ(f->get_text(), "가나다라a");
  // The setter obeys the limit too.
  f->set_text("abcdefgh");
  EXPECT_EQ(f->get_text(), "abcde");
}

TEST_F(input_field_test, content_types_filter_typed_characters) {
  struct type_case {
    content_type type;
    const char* typed;
    const char* kept;
  };
  const type_case cases[] = {
      {content_type::standard, "a b\n한", "a b한"},  // single line drops the newline
      {content_type::integer_number, "-12-3a4", "-1234"},
      {content_type::decimal_number, "3.1.4,1", "3.141"},
      {content_type::alphanumeric, "ab_12 한!", "ab12"},
      {content_type::name, "joHN  o'neil", "John O'neil"},
      {content_type::name, "김 철수", "김 철수"},
      {content_type::email_address, "a..b@@c.d 한", "a.b@c.d"},
  };
  input_field* f = make();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    f->type = c.type;
    f->set_text("");
    f->activate_input_field();
    f->insert(c.typed);
    EXPECT_EQ(f->get_text(), c.kept);
    f->deactivate_input_field();
  }
}

TEST_F(input_field_test, password_is_masked_and_composition_is_shown_but_not_kept) {
  input_field* f = make();
  f->activate_input_field();
  f->insert("한a");
  f->set_composition("글");
  EXPECT_EQ(f->get_text(), "한a");
  EXPECT_EQ(f->display_text(), "한a글");
  // Focus loss commits the syllable being composed.
  f->deactivate_input_field();
  EXPECT_EQ(f->get_text(), "한a글");
  f->type = content_type::password;
  f->set_text("비밀1");
  EXPECT_EQ(f->text_component()->get_text(), "***");
}

TEST_F(input_field_test, enter_submits_and_escape_restores) {
  input_field* f = make();
  f->set_text("start");
  changes.clear();
  f->activate_input_field();
  f->insert("!");
  EXPECT_TRUE(f->process_key(engine::key::enter, false, false));
  EXPECT_FALSE(f->is_focused());
  EXPECT_EQ(submitted, std::vector<std::string>{"start!"});
  EXPECT_EQ(ended, std::vector<std::string>{"start!"});

  f->activate_input_field();
  f->backspace();
  f->backspace();
  f->process_key(engine::key::escape, false, false);
  EXPECT_EQ(f->get_text(), "start!");
  EXPECT_EQ(changes, (std::vector<std::string>{"start!", "start", "star", "start!"}));
  EXPECT_EQ(submitted.size(), 1u);

  // A multi-line field takes Enter as a newline.
  f->lines = line_type::multi_line_newline;
  f->activate_input_field();
  f->process_key(engine::key::enter, false, false);
  EXPECT_TRUE(f->is_focused());
  EXPECT_EQ(f->get_text(), "start!\n");
}

TEST_F(input_field_test, typed_text_and_keys_arrive_through_sdl_events) {
  input& in = input::install(*rt);
  in.poll_sdl = false;
  es->use_live_input = true;
  input_field* f = make();
  frame();
  auto push_mouse = [&](Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    e.button.which = 0;
    engine::push_event(in, e);
  };
  // Window coordinates are y down: the field is at the bottom of 720.
  push_mouse(SDL_MOUSEBUTTONDOWN, 100, 700);
  push_mouse(SDL_MOUSEBUTTONUP, 100, 700);
  frame();
  ASSERT_TRUE(f->is_focused());
  SDL_Event t{};
  t.type = SDL_TEXTEDITING;
  std::strcpy(t.edit.text, "하");
  engine::push_event(in, t);
  frame();
  EXPECT_EQ(f->composition(), "하");
  EXPECT_TRUE(f->is_focused());
  t = SDL_Event{};
  t.type = SDL_TEXTINPUT;
  std::strcpy(t.text.text, "한국");
  engine::push_event(in, t);
  frame();
  EXPECT_EQ(f->get_text(), "한국");
  SDL_Event k{};
  k.type = SDL_KEYDOWN;
  k.key.keysym.scancode = SDL_SCANCODE_BACKSPACE;
  engine::push_event(in, k);
  frame();
  EXPECT_EQ(f->get_text(), "한");
  // Held backspace repeats after half a second, then 25 times a second.
  f->insert("국어");
  for (int i = 0; i < 24; ++i) frame(0.02);  // 0.48 s after the press
  EXPECT_EQ(f->get_text(), "한국어");
  frame(0.03);
  EXPECT_EQ(f->get_text(), "한국");
  frame(0.04);
  EXPECT_EQ(f->get_text(), "한");
  k.type = SDL_KEYUP;
  engine::push_event(in, k);
  frame();
}

TEST_F(input_field_test, pointer_places_the_caret_and_drags_select_on_code_points) {
  input_field* f = make();
  const std::string value = "트레이너 Kim";
  f->set_text(value);
  es->click({150, 20});
  ASSERT_TRUE(f->is_focused());
  // The caret walks the text by the glyphs' widths, whatever their byte length.
  EXPECT_NEAR(caret_point(f, 0).x, 12.0f, 0.5f);  // the text sits 12 px in from the field's edge
  EXPECT_NEAR(caret_point(f, 8).x - caret_point(f, 0).x, width_of(f, value), 1.0f);
  EXPECT_NEAR(caret_point(f, 2).x - caret_point(f, 0).x, width_of(f, "트레"), 1.0f);

  // A press lands on the nearest boundary, also a little off it.
  for (std::size_t cp : {0u, 1u, 3u, 4u, 5u, 8u}) {
    SCOPED_TRACE(cp);
    const vec2 p = caret_point(f, cp);
    f->set_caret_position(cp == 0 ? 8 : 0);
    frame(0.5);  // no double press
    es->click(p + vec2{1.5f, 0.0f});
    EXPECT_EQ(f->caret_position(), cp);
    EXPECT_FALSE(f->has_text_selection());
  }
  // A press right of the text puts the caret at the end.
  frame(0.5);
  es->click({280, 20});
  EXPECT_EQ(f->caret_position(), 8u);

  // Dragging selects from the press to the pointer, either way.
  const vec2 p1 = caret_point(f, 1), p3 = caret_point(f, 3), p6 = caret_point(f, 6);
  frame(0.5);
  es->drag(p1, p6, 5);
  EXPECT_EQ(f->selection_anchor(), 1u);
  EXPECT_EQ(f->caret_position(), 6u);
  EXPECT_EQ(f->selected_text(), "레이너 K");
  frame(0.5);
  es->drag(p6, p3 + vec2{2.0f, 0.0f}, 5);
  EXPECT_EQ(f->selected_text(), "너 K");
  EXPECT_EQ(f->caret_position(), 3u);
  // The selection is drawn between the two carets.
  const std::vector<rect> sel = f->selection_local_rects();
  ASSERT_EQ(sel.size(), 1u);
  EXPECT_NEAR(sel[0].w, width_of(f, "트레이너 K") - width_of(f, "트레이"), 1.0f);
  // Shift with a press extends the selection.
  input& in = input::install(*rt);
  in.poll_sdl = false;
  f->set_caret_position(2);
  SDL_Event k{};
  k.type = SDL_KEYDOWN;
  k.key.keysym.scancode = SDL_SCANCODE_LSHIFT;
  engine::push_event(in, k);
  frame(0.5);
  es->click(p6);
  EXPECT_EQ(f->selected_text(), "이너 K");
}

TEST_F(input_field_test, double_press_selects_a_word_and_triple_press_all) {
  input_field* f = make();
  const std::string value = "트레이너 Kim, 안녕!!";
  f->set_text(value);
  f->activate_input_field();
  struct word_case {
    std::size_t at;  // code point pressed
    const char* word;
  };
  const word_case cases[] = {
      {1, "트레이너"}, {4, "트레이너"},  // just after a word's end counts as on it
      {5, "Kim"},      {8, "Kim"},    {9, " "}, {12, "안녕"}, {13, "!!"}, {14, "!!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.at);
    const vec2 p = caret_point(f, c.at);
    frame(0.5);
    es->click(p);
    es->click(p);
    EXPECT_EQ(f->selected_text(), c.word);
  }
  // Dragging on after a double press grows the selection by words.
  const vec2 kim = caret_point(f, 6), hello = caret_point(f, 11);
  frame(0.5);
  es->click(kim);
  es->pointer_down(kim);
  es->pointer_move(hello);
  es->pointer_up(hello);
  EXPECT_EQ(f->selected_text(), "Kim, 안녕");
  // Three presses take everything; presses far apart in time are single.
  frame(0.5);
  es->click(kim);
  es->click(kim);
  es->click(kim);
  EXPECT_EQ(f->selected_text(), value);
  frame(0.5);
  es->click(kim);
  frame(0.5);
  es->click(kim);
  EXPECT_FALSE(f->has_text_selection());
  // A password shows no words: a double press selects it all.
  f->type = content_type::password;
  f->set_text("ab cd");
  frame(0.5);
  es->click({40, 20});
  es->click({40, 20});
  EXPECT_EQ(f->selected_text(), "ab cd");
}

TEST_F(input_field_test, long_single_line_scrolls_to_keep_the_caret_in_view) {
  input_field* f = make();
  text* t = f->text_component();
  const rect r = text_rect(f);
  // Fits: no scroll, nothing cut.
  f->activate_input_field();
  f->insert("Kim");
  EXPECT_EQ(t->horizontal_scroll(), 0.0f);
  EXPECT_FALSE(t->clips_horizontally());
  // Typing past the right edge scrolls the text left; the caret stays at the edge.
  f->insert(" 트레이너 김철수 Trainer of the Eastern Region");
  ASSERT_GT(width_of(f, f->get_text()), r.w);
  EXPECT_TRUE(t->clips_horizontally());
  EXPECT_LT(t->horizontal_scroll(), 0.0f);
  const rect c = f->caret_local_rect();
  EXPECT_LE(c.x_max(), r.x_max() + 0.01f);
  EXPECT_GT(c.x, r.x_max() - 6.0f);
  // The drawn text is cut at the field's sides.
  frame();
  const mesh& m = t->current_mesh();
  ASSERT_FALSE(m.vertices.empty());
  for (const auto& v : m.vertices) {
    EXPECT_GE(v.pos.x, r.x - 0.01f);
    EXPECT_LE(v.pos.x, r.x_max() + 0.01f);
  }
  // Moving inside the visible part does not scroll; past the left edge does.
  const float scrolled = t->horizontal_scroll();
  f->move_left(false);
  f->move_left(false);
  EXPECT_EQ(t->horizontal_scroll(), scrolled);
  f->move_home(false);
  EXPECT_NEAR(caret_x(f), r.x, 0.01f);
  EXPECT_GT(t->horizontal_scroll(), scrolled);
  f->move_end(false);
  EXPECT_NEAR(t->horizontal_scroll(), scrolled, 0.01f);
  // A press hits the character shown under the pointer, not the unscrolled one.
  frame(0.5);
  const vec2 at = t->owner().transform().local_to_world().apply({r.x + 150.0f, r.center().y});
  es->click(at);
  EXPECT_GT(f->caret_position(), 10u);
  EXPECT_NEAR(caret_point(f, f->caret_position()).x, at.x, 12.0f);
  // Dragging past the left edge brings the start back into view.
  frame(0.5);
  es->drag(at, {0.0f, 20.0f}, 40);
  EXPECT_LT(f->caret_position(), f->selection_anchor());
  // An idle field shows the start of its text.
  f->deactivate_input_field();
  EXPECT_EQ(t->horizontal_scroll(), 0.0f);
}

TEST_F(input_field_test, multi_line_caret_and_selection_follow_alignment) {
  struct align_case {
    text_anchor anchor;
    float ax;  // 0 left, 0.5 centre, 1 right
  };
  const align_case cases[] = {
      {text_anchor::upper_left, 0.0f},  {text_anchor::upper_center, 0.5f}, {text_anchor::upper_right, 1.0f},
      {text_anchor::middle_center, 0.5f}, {text_anchor::lower_right, 1.0f},
  };
  const std::vector<std::string> line_texts = {"가나다 라마", "ab", "", "한국어 줄"};
  const std::string value = line_texts[0] + "\n" + line_texts[1] + "\n\n" + line_texts[3];
  canvas* cv = pixel_canvas();
  input_field* f =
      factory::make_input_field(cv->owner(), "multi", {anchor_preset::bottom_left, {0, 0}, {400, 200}, true}, "");
  f->lines = line_type::multi_line_newline;
  text* t = f->text_component();
  t->set_horizontal_overflow(horizontal_wrap::wrap);
  f->set_text(value);
  f->activate_input_field();
  const rect r = text_rect(f);
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.anchor));
    t->set_alignment(c.anchor);
    std::size_t cp = 0;
    float prev_top = 1e9f;
    for (const std::string& ln : line_texts) {
      const float w = width_of(f, ln);
      const float start = r.x + (r.w - w) * c.ax;
      f->set_caret_position(cp);
      const rect c0 = f->caret_local_rect();
      EXPECT_NEAR(c0.center().x, start, 1.0f) << ln;
      EXPECT_LT(c0.y_max(), prev_top + 0.01f);  // each line below the last
      prev_top = c0.y_max();
      cp += utf8::count(ln);
      f->set_caret_position(cp);
      EXPECT_NEAR(caret_x(f), start + w, 1.0f) << ln;
      // A press at the line's caret finds it again.
      frame(0.5);
      es->click(t->owner().transform().local_to_world().apply(f->caret_local_rect().center()));
      EXPECT_EQ(f->caret_position(), cp) << ln;
      ++cp;  // the line break
    }
    // A selection from inside the first line to inside the last covers
    // each line between, from its start to its end.
    f->select_range(2, utf8::count(value) - 1);
    const std::vector<rect> sel = f->selection_local_rects();
    ASSERT_EQ(sel.size(), 4u);
    const float w1 = width_of(f, "ab");
    EXPECT_NEAR(sel[1].x, r.x + (r.w - w1) * c.ax, 1.0f);
    EXPECT_NEAR(sel[1].x_max(), r.x + (r.w - w1) * c.ax + w1 + sel[1].h * 0.25f, 1.0f);
    EXPECT_NEAR(sel[0].x, r.x + (r.w - width_of(f, line_texts[0])) * c.ax + width_of(f, "가나"), 1.0f);
    EXPECT_NEAR(sel[3].x_max(), r.x + (r.w - width_of(f, line_texts[3])) * c.ax + width_of(f, "한국어 "), 1.0f);
  }
}

TEST_F(input_field_test, wrapped_lines_place_the_caret_on_the_line_it_shows) {
  canvas* cv = pixel_canvas();
  input_field* f =
      factory::make_input_field(cv->owner(), "multi", {anchor_preset::bottom_left, {0, 0}, {200, 200}, true}, "");
  f->lines = line_type::multi_line_newline;
  text* t = f->text_component();
  t->set_horizontal_overflow(horizontal_wrap::wrap);
  t->set_alignment(text_anchor::upper_right);
  f->set_text("트레이너 김철수 트레이너 김철수 트레이너");
  f->activate_input_field();
  const rect r = text_rect(f);
  // The text wraps at spaces; the caret after a wrapped word's space stands
  // at the next line's start, the caret before it at the line's right end.
  const std::string first = "트레이너 김철수";
  ASSERT_LE(width_of(f, first), r.w);
  ASSERT_GT(width_of(f, first + " 트레이너"), r.w);
  f->set_caret_position(8);
  EXPECT_NEAR(caret_x(f), r.x_max(), 1.0f);
  const float top0 = f->caret_local_rect().y_max();
  f->set_caret_position(9);
  EXPECT_LT(f->caret_local_rect().y_max(), top0 - 1.0f);
  EXPECT_NEAR(caret_x(f), r.x_max() - width_of(f, first), 1.0f);
}

TEST_F(input_field_test, clipboard_keys_copy_cut_paste_and_select_all) {
  input& in = input::install(*rt);
  in.poll_sdl = false;
  std::string clip;
  in.hooks.get_clipboard = [&] { return clip; };
  in.hooks.set_clipboard = [&](const std::string& s) { clip = s; };
  struct clip_case {
    const char* name;
    content_type type;
    line_type lines;
    int limit;
    const char* value;
    std::size_t sel_from, sel_to;  // code points
    engine::key key;
    const char* clip_before;
    const char* clip_after;
    const char* value_after;
  };
  const clip_case cases[] = {
      {"copy", content_type::standard, line_type::single_line, 0, "abc한글", 3, 5, engine::key::c, "", "한글", "abc한글"},
      {"cut", content_type::standard, line_type::single_line, 0, "abc한글", 1, 4, engine::key::x, "", "bc한", "a글"},
      {"no copy of a password", content_type::password, line_type::single_line, 0, "secret", 0, 6, engine::key::c,
       "old", "old", "secret"},
      {"no cut of a password", content_type::password, line_type::single_line, 0, "secret", 0, 6, engine::key::x,
       "old", "old", "secret"},
      {"paste into a password", content_type::password, line_type::single_line, 0, "ab", 2, 2, engine::key::v, "비번",
       "비번", "ab비번"},
      {"paste stops at the limit", content_type::standard, line_type::single_line, 5, "abc", 3, 3, engine::key::v,
       "가나다라", "가나다라", "abc가나"},
      {"paste over a selection", content_type::standard, line_type::single_line, 5, "abcde", 1, 4, engine::key::v,
       "12345", "12345", "a123e"},
      {"line breaks become spaces", content_type::standard, line_type::single_line, 0, "", 0, 0, engine::key::v,
       "한\r\n국\n어", "한\r\n국\n어", "한 국 어"},
      {"multi-line keeps them", content_type::standard, line_type::multi_line_newline, 0, "", 0, 0, engine::key::v,
       "a\r\nb", "a\r\nb", "a\nb"},
      {"validation applies", content_type::integer_number, line_type::single_line, 0, "1", 1, 1, engine::key::v,
       "2x3.4", "2x3.4", "1234"},
  };
  input_field* f = make();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    f->deactivate_input_field();
    f->type = c.type;
    f->lines = c.lines;
    f->character_limit = c.limit;
    f->set_text(c.value);
    f->activate_input_field();
    f->select_range(c.sel_from, c.sel_to);
    clip = c.clip_before;
    EXPECT_TRUE(f->process_key(c.key, false, true));
    EXPECT_EQ(clip, c.clip_after);
    EXPECT_EQ(f->get_text(), c.value_after);
  }
  // Through key events: Ctrl+A then Ctrl+C copies everything, Ctrl+V
  // replaces it once.
  f->deactivate_input_field();
  f->type = content_type::standard;
  f->lines = line_type::single_line;
  f->character_limit = 0;
  f->set_text("트레이너 Kim");
  es->click({150, 20});
  ASSERT_TRUE(f->is_focused());
  auto key = [&](Uint32 type, SDL_Scancode sc) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = sc;
    engine::push_event(in, e);
  };
  key(SDL_KEYDOWN, SDL_SCANCODE_LCTRL);
  key(SDL_KEYDOWN, SDL_SCANCODE_A);
  frame();
  key(SDL_KEYUP, SDL_SCANCODE_A);
  key(SDL_KEYDOWN, SDL_SCANCODE_C);
  frame();
  EXPECT_EQ(clip, "트레이너 Kim");
  clip = "닉네임";
  changes.clear();
  key(SDL_KEYUP, SDL_SCANCODE_C);
  key(SDL_KEYDOWN, SDL_SCANCODE_V);
  frame();
  EXPECT_EQ(f->get_text(), "닉네임");
  EXPECT_EQ(changes, std::vector<std::string>{"닉네임"});
  key(SDL_KEYUP, SDL_SCANCODE_V);
  key(SDL_KEYUP, SDL_SCANCODE_LCTRL);
  frame();
}

}  // namespace
