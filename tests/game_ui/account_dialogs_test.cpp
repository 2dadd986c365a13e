// The server-status dialogs and the nickname dialog: what each shows for its
// arguments and the scene, the buttons each offers, the name rules and the
// live check, and the closing rules while the game is in its error state.
#include "ui_fixture.h"

#include "engine/render/input_sdl.h"
#include "game/core/conf.h"
#include "game/core/event/game_event_mgr.h"
#include "game/core/util_mgr.h"
#include "game/ui/notice/notice.h"
#include "game/net_save/account_screens/nickname_make_popup.h"
#include "game/net_save/account_screens/status_popups.h"
#include "game/core/seam/seam.h"
#include "game/net_save/account_screens/account_screen_questions.h"
#include "game/net_save/maintenance/maintenance_mgr.h"
#include "game/net_save/session/session.h"
#include "game/net_save/account_screens/account_templates.h"
#include "game/ui/templates/popup_templates.h"
#include "tests/game_core/scene_stub.h"

namespace {

using ns_popup::popup_enum;
using I = popup_enum::index;
using R = ns_account::nickname_rules::nickname_enum::CHECK_RESULT;
using X = logic::enums::SERVER_EXCEPTION_TYPE;

using ns_ui::parts::txt;

struct account_fixture : ui_fixture {
  void TearDown() override {
    // The nickname sits in a singleton, so a name set by one test would otherwise show up in the
    // next one's dialogs.
    game_info_mgr::instance().set_nickname("");
    ui_fixture::TearDown();
  }
  engine::game_object* child(I index, const char* path) {
    ns_popup::popup* p = pm().get_popup(index);
    return p ? p->owner().find_child(path) : nullptr;
  }
  std::string text_at(I index, const char* path) {
    auto* o = child(index, path);
    auto* t = o ? o->get_component<engine::ui::text>() : nullptr;
    return t ? t->get_text() : "<none>";
  }
  bool active(I index, const char* path) {
    auto* o = child(index, path);
    // Looks at the whole chain of parents, so a child that is on inside a hidden panel counts as
    // hidden.
    return o && o->active_in_hierarchy();
  }
  // A rowless dialog placed on the notice layer as its screen would.
  template <class P>
  P* place(const std::string& in_name, obj_list in_args) {
    // Clones the dialog under the notice layer, hands over its arguments and only then shows it.
    // The result is null when the clone fails, has no such component, or refuses the arguments.
    engine::game_object* layer = rt_->find_with_tag("notice");
    engine::game_object* o = rt_->instantiate(std::string(ns_ui::PATH_SESSION) + in_name, layer);
    auto* p = o ? o->get_component<P>() : nullptr;
    if (!p || !p->set_info(in_args)) return nullptr;
    p->show(false);
    step();
    return p;
  }
  std::string toast() {
    // Reading the toast moves time on by three frames, so that one raised just before has
    // appeared. An empty result means none is visible.
    step(3);
    engine::game_object* layer = rt_->find_with_tag("notice");
    auto* t = layer ? layer->find_child("notice/txt_desc") : nullptr;
    return t && t->active_in_hierarchy() ? t->get_component<engine::ui::text>()->get_text() : "";
  }
};

// --- name rules -----------------------------------------------------------------------------------

TEST(nickname_rules, each_fault_in_its_order_with_korean_and_other_scripts) {
  // Length is counted in characters, not bytes: the 16 Hangul syllables take 48 bytes in UTF-8 and
  // pass, while 17 fail. Rows that break two rules fix the order of the checks, so the 17-letter
  // name reports its length.
  struct row {
    const char* name;
    R want;
  } rows[] = {
      {"", R::ERROR_EMPTY},
      {"Bloblet", R::SUCC},
      {"트레이너7", R::SUCC},                       // Hangul letters and a digit
      {"สวัสดี", R::SUCC},                          // the Thai block, vowel marks included
      {"Cafe\xCC\x81", R::SUCC},                     // a combining acute accent
      {"가나다라마바사아자차카타파하가나", R::SUCC},  // 16 Hangul syllables
      {"가나다라마바사아자차카타파하가나다", R::ERROR_LENGTH},
      {"abcdefghijklmnopq", R::ERROR_LENGTH},        // 17: length before space
      {"ab cd", R::ERROR_SPACE},
      {"트레 이너", R::ERROR_SPACE},
      {" abc", R::ERROR_SPECIAL_CHARACTER},          // a leading space is not a space fault
      {"ab!", R::ERROR_SPECIAL_CHARACTER},
      {"pet_1", R::ERROR_SPECIAL_CHARACTER},
      {"\xFF\xFE", R::ERROR_SPECIAL_CHARACTER},      // not UTF-8
  };
  for (const row& r : rows) {
    // The word starts as "x" to show that the check clears it whenever no forbidden word was
    // found, instead of leaving the caller's old text.
    std::string word = "x";
    EXPECT_EQ(ns_account::nickname_rules::check_exception(r.name, word), r.want) << r.name;
    EXPECT_EQ(word, "") << r.name;
  }
}

TEST_F(account_fixture, a_forbidden_word_is_found_in_any_case_and_returned) {
  std::string word;
  // The match is made inside a longer name and without regard to case. What comes back is the
  // listed form, "ADMIN", not the "Admin" that was typed.
  EXPECT_EQ(ns_account::nickname_rules::check_exception("superAdmin1", word), R::ERROR_FORBIDDEN);
  EXPECT_EQ(word, "ADMIN");
  // The Korean word is found in the middle of a run of letters too, with no space around it.
  EXPECT_EQ(ns_account::nickname_rules::check_exception("나는운영자", word), R::ERROR_FORBIDDEN);
  EXPECT_EQ(word, "운영자");
}

// --- nickname dialog --------------------------------------------------------------------------------

struct nickname_fixture : account_fixture {
  ns_account::nickname_make_popup* open() {
    // The dialog is opened through the popup manager as in play, and 20 frames let it finish
    // opening before a test touches it.
    pm().show(I::NICKNAME_MAKE, nullptr);
    step(20);
    return static_cast<ns_account::nickname_make_popup*>(pm().get_popup(I::NICKNAME_MAKE));
  }
  void type(ns_account::nickname_make_popup* p, const std::string& s) {
    // The text is set on the field directly; the frame after it gives the live check its chance to
    // run.
    p->input_nickname->set_text(s);
    step();
  }
};

// Types one name after another into the same open dialog, so each step also shows that the warning
// for the name before is replaced or taken down.
TEST_F(nickname_fixture, the_live_check_warns_under_the_field) {
  auto* p = open();
  ASSERT_NE(p, nullptr);
  EXPECT_FALSE(active(I::NICKNAME_MAKE, "panel/txt_warning"));
  type(p, "ab cd");
  EXPECT_TRUE(active(I::NICKNAME_MAKE, "panel/txt_warning"));
  EXPECT_EQ(text_at(I::NICKNAME_MAKE, "panel/txt_warning"), txt("NICKNAME_ERROR_SPACE"));
  // The field stops at the longest name; each fault is named for the rule
  // it breaks.
  type(p, "abcdefghijklmnopq");
  // The field cuts the 17 letters to 16, ending at p. What is left is a valid name, which is why
  // no length warning follows.
  EXPECT_EQ(p->input_nickname->get_text(), "abcdefghijklmnop");
  EXPECT_FALSE(active(I::NICKNAME_MAKE, "panel/txt_warning"));
  type(p, "Hi!");
  EXPECT_EQ(text_at(I::NICKNAME_MAKE, "panel/txt_warning"), txt("NICKNAME_ERROR_SPECIAL"));
  type(p, "MrAdmin");
  const std::string w = text_at(I::NICKNAME_MAKE, "panel/txt_warning");
  // The forbidden word stands on its own line in place of the {0} in the message.
  EXPECT_NE(w.find("\nADMIN"), std::string::npos) << w;
  EXPECT_EQ(w.find("{0}"), std::string::npos) << w;
  type(p, "트레이너");
  EXPECT_FALSE(active(I::NICKNAME_MAKE, "panel/txt_warning"));
  // False means that the name in the field has no fault.
  EXPECT_FALSE(p->check_exception_input());
}

TEST_F(nickname_fixture, confirming_a_faulty_name_shows_the_red_toast_and_no_confirmation) {
  auto* p = open();
  type(p, "ab cd");
  // The button can be pressed while the live warning stands, so confirming has to check the name
  // again itself.
  click(child(I::NICKNAME_MAKE, "panel/btn_confirm"));
  EXPECT_EQ(toast(), txt("NICKNAME_ERROR_SPACE"));
  step(20);
  EXPECT_FALSE(pm().is_show(I::COMMON_CONFIRM_POPUP));
  // A name longer than the field takes (from elsewhere than the field) is
  // refused for its length.
  step(120);
  // Calling the rule directly gets round the field's own cut at 16 letters. The call both answers
  // false and raises the toast read next. The 120 frames before it give the earlier toast time to
  // go, so its text is not read by mistake.
  EXPECT_FALSE(ns_account::nickname_rules::check_enable("abcdefghijklmnopq"));
  EXPECT_EQ(toast(), "Names can be at most 16 letters long.");
}

TEST_F(nickname_fixture, a_confirmed_name_is_stored_and_announced_once) {
  int succ = 0;
  int key = 0;
  // The address of `key` only identifies the listener for removal. The callback writes to a local,
  // so it is removed before the test returns.
  game_event_mgr::instance().event_nickname_make_succ.add(&key, [&] { ++succ; });
  auto* p = open();
  type(p, "Pebblit");
  click(child(I::NICKNAME_MAKE, "panel/btn_confirm"));
  step(20);
  ASSERT_TRUE(pm().is_show(I::COMMON_CONFIRM_POPUP));
  // The question repeats the typed name, so the player sees what is about to be stored.
  EXPECT_NE(text_at(I::COMMON_CONFIRM_POPUP, "panel/txt_desc").find("Pebblit"), std::string::npos);
  // The back key and the background leave the nickname dialog open.
  EXPECT_FALSE(pm().is_hide_using_back_btn(I::NICKNAME_MAKE));
  // The name is stored after this second confirmation; the first button only opened the question.
  click(child(I::COMMON_CONFIRM_POPUP, "panel/btn_confirm"));
  step(30);
  game_event_mgr::instance().event_nickname_make_succ.remove(&key);
  EXPECT_EQ(game_info_mgr::instance().nickname(), "Pebblit");
  // Exactly 1: a success announced twice would run its listeners twice.
  EXPECT_EQ(succ, 1);
  EXPECT_FALSE(pm().is_show(I::NICKNAME_MAKE));
}

TEST_F(nickname_fixture, a_taken_name_is_told_only_for_a_name_that_passes) {
  // The session's answer that the name is taken.
  auto& exist = ns_network::session::instance().nickname_exist;
  auto* p = open();
  // The dialog listens for the answer while it is open; without a listener, the raises below would
  // prove nothing.
  ASSERT_TRUE(exist.has_listener());
  type(p, "ab cd");
  exist.raise(true);
  // Typing "ab cd" had put up the warning about the space. The answer takes it down and does not
  // call the name taken, because the name fails the rules anyway.
  EXPECT_FALSE(active(I::NICKNAME_MAKE, "panel/txt_warning"));
  type(p, "Voltwing");
  exist.raise(true);
  EXPECT_EQ(text_at(I::NICKNAME_MAKE, "panel/txt_warning"), txt("REGISTER_ERROR_NICKNAME_EXIST"));
  pm().hide(I::NICKNAME_MAKE, false, false);
  step(2);
  // Closing must remove the listener, or a late answer would reach a dialog that no longer exists.
  EXPECT_FALSE(exist.has_listener());
}

// --- server-status dialogs ---------------------------------------------------------------------------

TEST_F(account_fixture, a_disconnection_offers_relogin_in_play_and_exit_at_login) {
  using S = ns_scene::scene_enum::index;
  // The name is expected in the text further down, so it has to be set before the dialog is shown.
  game_info_mgr::instance().set_nickname("Sproutle");
  cm_test::scene_stub scenes;
  for (S scene : {S::DUNGEON_MAZE_M, S::LOGIN_P}) {
    scenes.set_index(scene);
    // The arguments are the reason and a flag that says whether to show it.
    pm().show_using_params(I::DISCONNECT, {"socket closed", true});
    step(20);
    const bool login = scene == S::LOGIN_P;
    // Exactly one of the two buttons shows: exit on the login screen, where there is no session to
    // go back to, and relogin elsewhere.
    EXPECT_EQ(active(I::DISCONNECT, "panel/btn_exit"), login);
    EXPECT_EQ(active(I::DISCONNECT, "panel/btn_relogin"), !login);
    EXPECT_TRUE(active(I::DISCONNECT, "panel/btn_inquiry"));
    const std::string d = text_at(I::DISCONNECT, "panel/txt_desc");
    // The reason comes first and a blank line follows; the player's name and the client version
    // are looked for in the same text.
    EXPECT_EQ(d.rfind("socket closed\n\n", 0), 0u) << d;
    EXPECT_NE(d.find("Sproutle"), std::string::npos);
    EXPECT_NE(d.find(conf::CLIENT_VERSION()), std::string::npos);
    // Neither the back key nor the background closes it.
    EXPECT_FALSE(pm().is_hide_using_back_btn(I::DISCONNECT));
    EXPECT_FALSE(pm().is_hide_enable_when_click(I::DISCONNECT));
    // Closed before the next round, so the second dialog is opened afresh for the other scene.
    pm().hide(I::DISCONNECT, false, false);
    step(2);
  }
  // Without the show-reason flag the default message stands.
  pm().show_using_params(I::DISCONNECT, {"socket closed", false});
  step(20);
  EXPECT_EQ(text_at(I::DISCONNECT, "panel/txt_desc").rfind(txt("DISCONNECT_DESC"), 0), 0u);
}

TEST_F(account_fixture, server_exceptions_title_and_message_by_type) {
  game_info_mgr::instance().set_nickname("Emberpup");
  // The first three bytes of the version line serve as a marker: finding them shows that the
  // player and version lines were added to the message.
  const std::string lines_marker = txt("UPDATE_DESC_VERSION").substr(0, 3);
  // The two DUPLICATE rows show that a given text replaces the default, and the RELOGIN row that
  // some types ignore it. MAINTENANCE is the one type here whose text has neither the player's
  // name nor the version lines.
  struct row {
    X type;
    const char* given;
    const char* title_key;
    const char* desc_starts;  // key, or null: the given text
    bool lines;
  } rows[] = {
      {X::BAN, "", "BAN", nullptr, false},
      {X::DUPLICATE, "", "DISCONNECT", "DISCONNECT_DESC", true},
      {X::DUPLICATE, "logged in elsewhere", "DISCONNECT", nullptr, true},
      {X::MACRO, "", "DISCONNECT", "MACRO_WARNING", true},
      {X::USER_MAINTENANCE, "", "MAINTENANCE2", "USER_MAINTENANCE_DESC", true},
      {X::RELOGIN, "ignored text", "RELOGIN", "ERROR_RELOGIN", true},
      {X::MAINTENANCE, "", "MAINTENANCE2", "MAINTENANCE_DESC", false},
      {X::NONE, "", "ERROR", "ERROR_NONE", true},
  };
  for (const row& r : rows) {
    const std::string d = server_exception_popup::str_desc(r.type, r.given);
    EXPECT_EQ(server_exception_popup::str_title(r.type), txt(r.title_key)) << static_cast<int>(r.type);
    const std::string head = r.desc_starts ? txt(r.desc_starts) : std::string(r.given);
    // A ban builds its text around the player's name instead of starting with a fixed message, so
    // it is checked after the loop.
    if (r.type != X::BAN) {
      EXPECT_EQ(d.rfind(head, 0), 0u) << d;
    }
    EXPECT_EQ(d.find("ignored text"), std::string::npos);
    // The name can come from the added lines or, for a ban, from the message itself, hence the two
    // conditions.
    EXPECT_EQ(d.find("Emberpup") != std::string::npos, r.lines || r.type == X::BAN) << d;
    EXPECT_EQ(d.find(lines_marker) != std::string::npos, r.lines) << d;
  }
  // The ban text names the player in colour; a given text follows it.
  EXPECT_NE(server_exception_popup::str_desc(X::BAN, "").find("<color=#1D5B9E>Emberpup</color>"), std::string::npos);
  EXPECT_NE(server_exception_popup::str_desc(X::BAN, "until May").find("\n\nuntil May"), std::string::npos);
  // The maintenance manager's own title and message come first.
  auto& maintenance = ns_maintenance::maintenance_mgr::instance();
  // With these set, three sources compete for the maintenance message: a text given by the caller
  // wins, then the manager's own, then the default from the table above. The title has only the
  // last two.
  maintenance.set_str_stop_title("Big update");
  maintenance.set_str_stop_message("Back at 10:00");
  EXPECT_EQ(server_exception_popup::str_title(X::MAINTENANCE), "Big update");
  EXPECT_EQ(server_exception_popup::str_desc(X::MAINTENANCE, ""), "Back at 10:00");
  EXPECT_EQ(server_exception_popup::str_desc(X::MAINTENANCE, "given"), "given");
  // The manager is a singleton, so its title and message must not stay behind for later tests.
  maintenance.init();
}

TEST_F(account_fixture, a_server_exception_ends_the_tutorial_and_the_sleep_screen) {
  // Stands in for the tutorial and counts how it is ended: 1 for a skip, 100 for a normal end. A
  // total of 1 therefore means one call, made as a skip; two skips would give 2.
  struct tutorial_answers final : ns_account::account_screen_questions {
    int* ended;
    explicit tutorial_answers(int* in_ended) : ended(in_ended) {}
    bool end_tutorial(bool in_is_skip) override { return (*ended += in_is_skip ? 1 : 100) > 0; }
  };
  int ended = 0;
  // The answer holds a pointer to `ended`, which is declared first and so outlives it.
  ns_seam::scoped_answer<ns_account::account_screen_questions> tutorial(std::make_unique<tutorial_answers>(&ended));
  pm().show_using_params(I::SERVER_EXCEPTION, {X::BAN, ""});
  step(20);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(text_at(I::SERVER_EXCEPTION, "panel/title_plate/txt_title"), txt("BAN"));
  EXPECT_FALSE(pm().is_hide_using_back_btn(I::SERVER_EXCEPTION));
}

TEST_F(account_fixture, service_terms_need_both_boxes) {
  int agreed = 0;
  auto& terms = ns_network::session::instance().service_terms_succ;
  // The address of `agreed` doubles as the listener's key, and the listener is removed at the end
  // of the test, before that local is gone.
  terms.add(&agreed, [&] { ++agreed; });
  auto* p = place<service_terms_popup>("service_terms_popup", nullptr);
  ASSERT_NE(p, nullptr);
  click(p->owner().find_child("panel/service_terms"));
  step();
  // One ticked box sets its own flag but not the combined one, which is what confirming asks for.
  EXPECT_TRUE(p->is_select_terms());
  EXPECT_FALSE(p->is_select_all());
  click(p->owner().find_child("panel/btn_confirm"));
  EXPECT_EQ(toast(), txt("SERVICE_TERMS_FAIL_AGREE"));
  EXPECT_EQ(agreed, 0);
  // A refused confirmation leaves the dialog open, so the player can tick the other box and try
  // again.
  ASSERT_TRUE(p->owner().active_in_hierarchy());
  step(120);
  click(p->owner().find_child("panel/personal_info"));
  step();
  click(p->owner().find_child("panel/btn_confirm"));
  step(20);
  EXPECT_EQ(agreed, 1);
  terms.remove(&agreed);
}

TEST_F(account_fixture, the_saving_dialog_shows_its_wait_can_be_left_and_says_when_the_server_is_slow) {
  auto* p = place<save_ing>("save_ing", nullptr);
  ASSERT_NE(p, nullptr);
  // While it waits: a way out (the back key or the button) and the time waited.
  EXPECT_TRUE(p->is_hide_using_back_btn());
  EXPECT_FALSE(p->is_hide_when_click_dark_layer());
  EXPECT_FALSE(p->btn_confirm->active_self());
  EXPECT_TRUE(p->btn_leave->active_self());
  // The extra 0.05 s keeps the count clear of the two-second mark, where rounding in the summed
  // frames could still show 1 s.
  step(static_cast<int>(2.05 / FRAME));  // a little over two seconds
  EXPECT_EQ(p->txt_progress->get_text(), "Waiting for the server: 2 s");
  // The answer swaps the buttons, leave for confirm, hides the waiting time and replaces the
  // message, all within the dispatch.
  game_event_mgr::instance().dispatch_save_to_server_succ();
  EXPECT_TRUE(p->btn_confirm->active_self());
  EXPECT_FALSE(p->btn_leave->active_self());
  EXPECT_FALSE(p->txt_progress->owner().active_self());
  EXPECT_EQ(p->txt_desc->get_text(), txt("SAVE_SUCC"));

  // No answer for half a minute: the dialog says so and stops waiting.
  auto* slow = place<save_ing>("save_ing", nullptr);
  ASSERT_NE(slow, nullptr);
  // The cast drops any part of a frame, so five more frames carry the wait past the limit.
  step(static_cast<int>(save_ing::SLOW_SECONDS / FRAME) + 5);
  EXPECT_EQ(slow->txt_desc->get_text(), txt("SAVE_SLOW"));
  EXPECT_TRUE(slow->btn_confirm->active_self());
  // Once it stops waiting, the confirm button is the way out, just as after a successful save.
  EXPECT_FALSE(slow->is_waiting());
  // The way out while waiting closes it.
  auto* left = place<save_ing>("save_ing", nullptr);
  ASSERT_NE(left, nullptr);
  // Taken while the dialog still exists: `left` would dangle once it is destroyed, whereas the ref
  // then reads as null.
  const engine::ref<save_ing> left_ref(left);
  step(20);
  left->onLeaveClick();
  step(20);
  EXPECT_EQ(left_ref.get(), nullptr);
}

TEST_F(account_fixture, dialogs_refuse_short_argument_lists) {
  engine::game_object* layer = rt_->find_with_tag("notice");
  // Clones a dialog without showing it, so set_info is tried by itself through the base class, as
  // the popup manager sees it.
  auto make = [&](const char* name) {
    return rt_->instantiate(std::string(ns_ui::PATH_SESSION) + name, layer)->get_component<ns_popup::popup>();
  };
  auto& u = util_mgr::instance();
  // The reason comes without the flag that belongs with it.
  EXPECT_FALSE(make("disconnect_popup")->set_info(u.make_obj_list({std::string("x")})));
  EXPECT_FALSE(make("server_exception_popup")->set_info(u.make_obj_list({})));
  EXPECT_FALSE(make("uid_change_confirm_popup")->set_info(u.make_obj_list({"a", "", "uid"})));
  EXPECT_FALSE(make("server_load_confirm")->set_info(u.make_obj_list({"brief", nullptr, "t"})));
  EXPECT_FALSE(make("update_popup")->set_info(u.make_obj_list({"1.0"})));
  // The minor update dialog is content with a version alone, the very list that the full update
  // dialog refuses.
  EXPECT_TRUE(make("update_minor_popup")->set_info(u.make_obj_list({"1.0"})));
}

}  // namespace
