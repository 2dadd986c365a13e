// The general dialogs run at most one callback whichever way they close;
// the exit confirmation pauses the game while it is open.
#include "ui_fixture.h"

#include "engine/render/input_sdl.h"

#include "game/core/util_mgr.h"
#include "game/ui/dialog/dialogs.h"
#include "game/ui/font/font_apply.h"

namespace {

using ns_popup::popup_enum;
using I = popup_enum::index;

// Opens the general dialogs through the popup manager and closes them by click, key or a direct
// hide. Two counters record which callback ran and how often. A test steps frames after opening,
// so the dialog is up before it is used, and steps again after closing, before it reads the
// counters. The callbacks capture the fixture itself, and gtest builds a new fixture for each
// test, so the counts start at zero. The exit confirmation instead takes a plain callback and is
// checked together with the game's pause state.
struct dialogs_fixture : ui_fixture {
  int ok = 0, cancel = 0;
  logic::enums::callback_with_obj on_ok() {
    return [this](const obj_list&) { ++ok; };
  }
  logic::enums::callback_with_obj on_cancel() {
    return [this](const obj_list&) { ++cancel; };
  }
  // Looks the popup up anew on each call and gives null when the manager has none for the index.
  // Tests that go on to dereference the result need the dialog to be open.
  engine::game_object* child(I index, const char* path) {
    ns_popup::popup* p = pm().get_popup(index);
    return p ? p->owner().find_child(path) : nullptr;
  }
  // Sends the press and the release in separate frames by reusing one event: the scancode stays
  // set and only the type changes before the second push.
  void key_enter() {
    auto* in = engine::input::find(*rt_);
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = SDL_SCANCODE_RETURN;
    engine::push_event(*in, e);
    step();
    e.type = SDL_KEYUP;
    engine::push_event(*in, e);
    step();
  }
};

TEST_F(dialogs_fixture, a_one_button_message_closed_by_the_back_key_runs_ok_once) {
  pm().show_common_popup("t", "d", on_ok(), nullptr, nullptr, nullptr, true, false);
  step(20);
  // The next line calls hide directly, so this check is what ties the test to the back key.
  ASSERT_TRUE(pm().is_hide_using_back_btn(I::COMMON_POPUP));
  pm().hide(I::COMMON_POPUP, true, true);  // what the back key does
  step(20);
  EXPECT_FALSE(pm().is_show(I::COMMON_POPUP));
  EXPECT_EQ(ok, 1);
}

TEST_F(dialogs_fixture, yes_and_enter_in_the_same_moment_run_ok_once) {
  pm().show_common_popup("t", "d", on_ok(), nullptr, nullptr, nullptr, true, false);
  step(20);
  click(child(I::COMMON_POPUP, "panel/btn_yes"));
  // Enter arrives without the usual twenty frames after the click, while the dialog may still be
  // closing. A second confirmation taken here would make ok 2.
  key_enter();
  step(20);
  EXPECT_EQ(ok, 1);
  EXPECT_FALSE(pm().is_show(I::COMMON_POPUP));
}

TEST_F(dialogs_fixture, a_two_button_message_closed_by_its_close_button_runs_neither) {
  // The last argument decides whether panel/btn_close is shown: true here, false in
  // no_runs_only_cancel, where the button is inactive.
  pm().show_common_popup("t", "d", on_ok(), nullptr, on_cancel(), nullptr, true, true);
  step(20);
  auto* close = child(I::COMMON_POPUP, "panel/btn_close");
  ASSERT_TRUE(close && close->active_in_hierarchy());
  // The background does not close a two-button dialog.
  events_->click({20.0f, 20.0f});
  step(20);
  ASSERT_TRUE(pm().is_show(I::COMMON_POPUP));
  click(close);
  step(20);
  EXPECT_FALSE(pm().is_show(I::COMMON_POPUP));
  // Both counters only go up, so a sum of zero proves that neither callback ran.
  EXPECT_EQ(ok + cancel, 0);
}

TEST_F(dialogs_fixture, no_runs_only_cancel) {
  pm().show_common_popup("t", "d", on_ok(), nullptr, on_cancel(), nullptr, true, false);
  step(20);
  EXPECT_FALSE(child(I::COMMON_POPUP, "panel/btn_close")->active_self());
  click(child(I::COMMON_POPUP, "panel/btn_no"));
  step(20);
  EXPECT_EQ(cancel, 1);
  EXPECT_EQ(ok, 0);
}

TEST_F(dialogs_fixture, a_one_button_message_closes_on_the_background_with_its_ok) {
  pm().show_common_popup("t", "d", on_ok(), nullptr, nullptr, nullptr, true, false);
  step(20);
  // The same point as in the two-button test. With a single choice the background counts as
  // accepting it, so the dialog closes and ok runs.
  events_->click({20.0f, 20.0f});
  step(20);
  EXPECT_FALSE(pm().is_show(I::COMMON_POPUP));
  EXPECT_EQ(ok, 1);
}

TEST_F(dialogs_fixture, an_empty_description_opens_nothing) {
  // A title alone is not enough, with or without callbacks: both calls report false.
  EXPECT_FALSE(pm().show_common_popup("t", ""));
  EXPECT_FALSE(pm().show_common_confirm_popup("t", "", on_ok(), nullptr, on_cancel(), nullptr, "", true));
}

TEST_F(dialogs_fixture, a_ninth_value_puts_the_message_in_the_common_font) {
  game_info_mgr::instance().set_lang_type(lang_enum::lang_type::ENG);
  auto* fonts = rt_->create_object("font_tmp_auto_mgr")->add_component<lib_font::font_tmp_auto_mgr>();
  lib_font::set_default_fonts(*fonts);
  // The two fonts must differ, or the comparisons below could not tell which one was applied.
  ASSERT_NE(fonts->font_common(), fonts->font_default());
  pm().show_common_popup("t", "d", on_ok(), nullptr, nullptr, nullptr, true, false);
  step(20);
  auto* p = pm().get_popup(I::COMMON_POPUP);
  engine::game_object* desc = child(I::COMMON_POPUP, "panel/txt_desc");
  ASSERT_TRUE(p && desc);
  // A message that is a rich text with its font applier.
  desc->add_component<lib_font::font_tmp_auto>();
  step(2);
  auto* text = desc->get_component<engine::ui::text>();
  ASSERT_EQ(text->language(), fonts->font_default());
  // Builds the value list that set_info reads by position: title, description, ok and its
  // arguments, cancel and its arguments, two flags, then the font choice in ninth place. The empty
  // cancel callback keeps the one-button form.
  auto args = [&](bool in_common) {
    return util_mgr::instance().make_obj_list({std::string("t"), std::string("d"), obj(on_ok()), obj(obj_list{}),
                                               obj(logic::enums::callback_with_obj{}), obj(obj_list{}), true, false,
                                               in_common});
  };
  ASSERT_TRUE(p->set_info(args(false)));
  EXPECT_EQ(text->language(), fonts->font_default());
  ASSERT_TRUE(p->set_info(args(true)));
  EXPECT_EQ(text->language(), fonts->font_common());
  // It stays when the popup's texts apply their fonts.
  step(2);
  EXPECT_EQ(text->language(), fonts->font_common());
}

TEST_F(dialogs_fixture, a_confirmation_closed_by_the_back_key_runs_cancel_and_confirming_runs_only_ok) {
  pm().show_common_confirm_popup("t", "d", on_ok(), nullptr, on_cancel(), nullptr, "", true);
  step(20);
  pm().hide(I::COMMON_CONFIRM_POPUP, true, true);
  step(20);
  EXPECT_EQ(cancel, 1);
  EXPECT_EQ(ok, 0);

  // The counters carry over from the first half. Cancel is already 1, so finding it still 1 at the
  // end shows that confirming did not run it.
  pm().show_common_confirm_popup("t", "d", on_ok(), nullptr, on_cancel(), nullptr, "Go", true);
  step(20);
  auto* label = child(I::COMMON_CONFIRM_POPUP, "panel/btn_confirm/label");
  EXPECT_EQ(label->get_component<engine::ui::text>()->get_text(), "Go");
  click(child(I::COMMON_CONFIRM_POPUP, "panel/btn_confirm"));
  step(20);
  EXPECT_FALSE(pm().is_show(I::COMMON_CONFIRM_POPUP));
  EXPECT_EQ(ok, 1);
  EXPECT_EQ(cancel, 1);
}

TEST_F(dialogs_fixture, the_exit_confirmation_pauses_while_open_and_a_second_request_closes_it) {
  // Without a callback the request is refused and nothing opens.
  EXPECT_FALSE(pm().show_exit_popup(nullptr));
  int yes = 0;
  EXPECT_TRUE(pm().show_exit_popup([&] { ++yes; }));
  step(3);
  ASSERT_TRUE(pm().is_show(I::EXIT_CONFIRM));
  EXPECT_TRUE(game_info_mgr::instance().is_pause());
  // No frame is stepped after this call, so both the closing and the end of the pause must have
  // taken effect by the time it returns.
  EXPECT_FALSE(pm().show_exit_popup([&] { ++yes; }));
  EXPECT_FALSE(pm().is_show(I::EXIT_CONFIRM));
  EXPECT_FALSE(game_info_mgr::instance().is_pause());

  pm().show_exit_popup([&] { ++yes; });
  step(3);
  click(child(I::EXIT_CONFIRM, "panel/btn_yes"));
  // Three callbacks were handed over, but only the confirmed one ran. A run on the closing second
  // request would make this 2.
  EXPECT_EQ(yes, 1);
  EXPECT_FALSE(pm().is_show(I::EXIT_CONFIRM));
  EXPECT_FALSE(game_info_mgr::instance().is_pause());
}

}  // namespace
