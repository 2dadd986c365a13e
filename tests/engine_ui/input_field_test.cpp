// Text entry: UTF-8 editing, limits, content types, IME composition, keys.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>

#include "engine/render/input.h"
#include "engine/ui/utf8.h"
#include "tests/engine_ui/ui_fixture.h"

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
  EXPECT_TRUE(f->process_key(SDL_SCANCODE_RETURN, false, false));
  EXPECT_FALSE(f->is_focused());
  EXPECT_EQ(submitted, std::vector<std::string>{"start!"});
  EXPECT_EQ(ended, std::vector<std::string>{"start!"});

  f->activate_input_field();
  f->backspace();
  f->backspace();
  f->process_key(SDL_SCANCODE_ESCAPE, false, false);
  EXPECT_EQ(f->get_text(), "start!");
  EXPECT_EQ(changes, (std::vector<std::string>{"start!", "start", "star", "start!"}));
  EXPECT_EQ(submitted.size(), 1u);

  // A multi-line field takes Enter as a newline.
  f->lines = line_type::multi_line_newline;
  f->activate_input_field();
  f->process_key(SDL_SCANCODE_RETURN, false, false);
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
    in.push_event(e);
  };
  // Window coordinates are y down: the field is at the bottom of 720.
  push_mouse(SDL_MOUSEBUTTONDOWN, 100, 700);
  push_mouse(SDL_MOUSEBUTTONUP, 100, 700);
  frame();
  ASSERT_TRUE(f->is_focused());
  SDL_Event t{};
  t.type = SDL_TEXTEDITING;
  std::strcpy(t.edit.text, "하");
  in.push_event(t);
  frame();
  EXPECT_EQ(f->composition(), "하");
  EXPECT_TRUE(f->is_focused());
  t = SDL_Event{};
  t.type = SDL_TEXTINPUT;
  std::strcpy(t.text.text, "한국");
  in.push_event(t);
  frame();
  EXPECT_EQ(f->get_text(), "한국");
  SDL_Event k{};
  k.type = SDL_KEYDOWN;
  k.key.keysym.scancode = SDL_SCANCODE_BACKSPACE;
  in.push_event(k);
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
  in.push_event(k);
  frame();
}

}  // namespace
