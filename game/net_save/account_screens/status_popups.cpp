/*
 * Fills the dialogs shown around connection, login, client version and saving, and carries out
 * their buttons. A dialog that needs arguments reads them by position in set_info and returns
 * false when a required one is missing; otherwise it writes its texts and keeps only what a later
 * click needs, such as the exception type, the server's save texts or the server uid. The handlers
 * look at the click guard first, play the click sound, then pass control to the game, session,
 * save, version or maintenance manager. The ns_status helpers hold the steps the dialogs share.
 * The saving dialog and the maintenance banner also follow events, and the saving dialog counts
 * its waiting time in update().
 */
#include "game/core/scene/scene_questions.h"
#include "game/core/seam/seam.h"
#include "game/net_save/account_screens/status_popups.h"

#include <cctype>
#include <string_view>

#include "engine/ui/rich_text.h"

#include "engine/core/runtime.h"
#include "engine/platform/services.h"
#include "game/core/conf.h"
#include "game/core/event/game_event_mgr.h"
#include "game/core/game_info_mgr.h"
#include "game/core/game_mgr.h"
#include "game/core/lang/lang_mgr.h"
#include "game/core/text/text_form.h"
#include "game/core/util_mgr.h"
#include "game/core/palette/palette.h"
#include "game/ui/notice/notice.h"
#include "game/ui/popup/popup_mgr.h"
#include "game/net_save/account_screens/account_screen_questions.h"
#include "game/net_save/maintenance/maintenance_mgr.h"
#include "game/net_save/save_data/save_data_mgr.h"
#include "game/net_save/session/session.h"
#include "game/net_save/version/version_mgr.h"
#include "game/ui/templates/popup_templates.h"
#include "game/ui/widget/widgets.h"

namespace {

// Highlighted words in a dialog's text: a deep blue that reads on the cream
// panel beside the dark body text.
constexpr const char* k_panel_highlight = "#1D5B9E";

// Reads one positional argument as T through util_mgr's conversion, with in_default as the
// fallback. Callers name T themselves: from a bare "" it would be deduced as const char*, not
// std::string.
template <class T>
T arg(const obj_list& in_args, int in_index, T in_default) {
  return util_mgr::instance().convert_to_type<T>(in_args, in_index, std::move(in_default));
}

using ns_ui::parts::txt;

std::string fmt(std::string_view in_pattern, const std::vector<std::string>& in_args) {
  return core_text::format(in_pattern, in_args);
}

using ns_maintenance::maintenance_mgr;
using ns_network::session;

// The button rule of the status dialogs: the click gate for its sound and
// input time only.
void click_sound() { game_mgr::instance().btn_click(true); }

}  // namespace

namespace ns_status {

std::string str_version_client() {
  return core_text::replace_all(lang_mgr::instance().get_text("UPDATE_DESC_VERSION"), "{0}", conf::CLIENT_VERSION());
}

// Sets no click guard itself, so the exit handlers call set_did_click(true) before they come here.
bool quit_game() { return game_mgr::instance().quit(); }

// The popup table is asked first whether an INQUIRY entry exists, so a build without that dialog
// answers with a toast instead of trying to show it.
bool show_inquiry(ns_popup::popup_enum::layer in_layer) {
  if (!ns_popup::popup_mgr::instance().popup_info_table().get_item(ns_popup::popup_enum::index::INQUIRY)) {
    ns_notice::notice_mgr::instance().show_notice_to_read(lang_mgr::instance().get_text("NOT_AVAILABLE_SUPPORT"));
    return false;
  }
  return game_mgr::instance().show_inquiry_popup(in_layer);
}

// Looks at the text alone and contacts nothing. The host is what stands between "://" and the
// first "/", "?", "#" or ":"; it must not be empty or end in ".invalid". A host written as
// Page.Invalid:80 is cut to Page.Invalid, lowered to page.invalid and refused.
bool is_real_address(const std::string& in_url) {
  const auto scheme = in_url.find("://");
  if (scheme == std::string::npos) return false;
  // Steps over the three characters of "://": found at 5, the host starts at 8. As the match lies
  // inside the string, start is at most its length and substr cannot throw.
  const std::size_t start = scheme + 3;
  // When nothing ends the host, find_first_of gives npos; npos minus start is still a huge count,
  // which substr cuts at the end of the string.
  std::string host = in_url.substr(start, in_url.find_first_of("/?#:", start) - start);
  // The cast to unsigned char matters for bytes above 127: where char is signed they are negative,
  // and std::tolower is undefined for such values.
  for (char& c : host) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  constexpr std::string_view reserved = ".invalid";
  return !host.empty() && !(host.size() >= reserved.size() && host.ends_with(reserved));
}

// A refused address, an absent runtime or platform service and a failed open all leave opened
// false, so the one toast below answers each of them.
bool open_url(const std::string& in_url) {
  bool opened = false;
  if (is_real_address(in_url)) {
    engine::runtime* rt = engine::runtime::current_or_null();
    if (auto* p = rt ? rt->service<engine::platform::services>() : nullptr) opened = p->open_url(in_url);
  }
  if (!opened) ns_notice::notice_mgr::instance().show_notice_to_read(lang_mgr::instance().get_text("NOT_AVAILABLE_PAGE"));
  return opened;
}

std::string str_with_player_lines(const std::string& in_message) {
  // The nickname is shown as written, never as tags.
  const std::string& nick = game_info_mgr::instance().nickname();
  // Without a nickname this is empty, but the pattern keeps its line breaks: the message is then
  // followed by two blank lines and the version line.
  const std::string nick_line =
      nick.empty() ? std::string() : lang_mgr::instance().get_text(lang_enum::NICKNAME) + " : " + engine::ui::escape_rich_text(nick);
  return fmt("{0}\n\n{1}\n{2}", {in_message, nick_line,
                                  str_version_client()});
}

// The lost connection, relogin and server exception dialogs call this after accepting their
// arguments, so a refused set_info leaves a running tutorial alone.
void end_tutorial_and_sleep() {
  ns_seam::ask<ns_account::account_screen_questions>().end_tutorial(true);
  game_mgr::instance().hide_sleep_mode();
}

}  // namespace ns_status

// --- lost connection -------------------------------------------------------------------------

bool disconnect_popup::init() {
  // Neither a tap on the dark layer nor the back key closes this dialog, so the player has to
  // choose one of its buttons.
  set_is_hide_when_click_dark_layer(false);
  set_is_hide_using_back_btn(false);
  return true;
}

bool disconnect_popup::set_info(const obj_list& in_args) {
  if (!in_args || in_args->size() < 2) return false;
  auto& u = util_mgr::instance();
  const std::string reason = arg<std::string>(in_args, 0, "");
  const bool show_reason = arg<bool>(in_args, 1, false);
  // The reason needs both the flag and some text. A reason passed with false, or an empty one
  // passed with true, shows DISCONNECT_DESC.
  const std::string message = show_reason && !reason.empty() ? reason : txt("DISCONNECT_DESC");
  u.set_text(txt_desc.get(), ns_status::str_with_player_lines(message));
  // Both buttons are hidden before one is shown again, so a dialog filled a second time in another
  // scene does not keep the earlier button.
  u.set_visible_obj(game_obj_btn_relogin.get(), false);
  u.set_visible_obj(game_obj_btn_exit.get(), false);
  const auto scene = ns_seam::ask<ns_scene::scene_questions>().scene_index_current();
  const bool is_login = scene == ns_scene::scene_enum::index::LOGIN_M || scene == ns_scene::scene_enum::index::LOGIN_P;
  // On the two login scenes the way on is to quit; in any other scene it is to log in again.
  u.set_visible_obj(is_login ? game_obj_btn_exit.get() : game_obj_btn_relogin.get(), true);
  ns_status::end_tutorial_and_sleep();
  // Comes after the text and the buttons are settled, since both change what has to be laid out.
  layout_refresh::dispatch_refresh();
  return true;
}

// The guard is set before hiding, so a second tap while the dialog closes cannot start another
// relogin.
void disconnect_popup::onReloginClick() {
  if (did_click()) return;
  set_did_click(true);
  click_sound();
  hide(true);
  game_mgr::instance().relogin(false, "");
}

// The dialog is not hidden here. With the guard set, its other buttons do nothing while the game
// quits.
void disconnect_popup::onExitClick() {
  if (did_click()) return;
  click_sound();
  set_did_click(true);
  ns_status::quit_game();
}

// The guard is checked but not set: this dialog stays open, and its other buttons must still work
// once the player is done with the inquiry.
void disconnect_popup::onInquiryClick() {
  if (did_click()) return;
  click_sound();
  ns_status::show_inquiry(ns_popup::popup_enum::layer::NOTICE);
}

// --- relogin notice ---------------------------------------------------------------------------

bool relogin_popup::init() {
  // Only the tap on the dark layer is switched off; unlike in the lost connection dialog, the back
  // key setting is left as it was.
  set_is_hide_when_click_dark_layer(false);
  util_mgr::instance().set_visible_obj(obj_uid_viewer.get(), false);
  return true;
}

bool relogin_popup::set_info(const obj_list& in_args) {
  if (!in_args) return false;
  auto& u = util_mgr::instance();
  const std::string reason = arg<std::string>(in_args, 0, "");
  std::string message = txt("ERROR_RELOGIN");
  // A reason goes below the standard text in brackets: message M with reason R becomes M, a line
  // break, then (R).
  if (!reason.empty()) message = fmt("{0}\n({1})", {message, reason});
  u.set_text(txt_desc.get(), message);
  u.set_text(txt_version.get(), fmt("{0} : {1}", {txt("GAME_VERSION"), conf::CLIENT_VERSION()}));
  ns_status::end_tutorial_and_sleep();
  return true;
}

void relogin_popup::onReloginClick() {
  if (did_click()) return;
  click_sound();
  hide(true);
  game_mgr::instance().relogin(false, "");
}

void relogin_popup::onForumClick() {
  if (did_click()) return;
  click_sound();
  ns_status::open_url(logic::enums::URL_NAVER_CAFE());
}

// --- server exception ---------------------------------------------------------------------------

bool server_exception_popup::init() {
  set_is_hide_when_click_dark_layer(false);
  set_is_hide_using_back_btn(false);
  return true;
}

// For maintenance the server's own title wins when there is one. A duplicate login and a macro
// stop share the lost connection title, and types without a case, NONE among them, get ERROR.
std::string server_exception_popup::str_title(exception_type_t in_type) {
  using T = exception_type_t;
  switch (in_type) {
    case T::MAINTENANCE: {
      std::string t = maintenance_mgr::instance().str_stop_title();
      return t.empty() ? txt("MAINTENANCE2") : t;
    }
    case T::BAN: return txt("BAN");
    case T::DUPLICATE:
    case T::MACRO: return txt("DISCONNECT");
    case T::USER_MAINTENANCE: return txt("MAINTENANCE2");
    case T::RELOGIN: return txt("RELOGIN");
    default: return txt("ERROR");
  }
}

// How in_str is used depends on the type: it replaces the standard text for most cases, is added
// below it for a ban, and is not used for RELOGIN. Maintenance and ban texts go out without the
// nickname and version lines.
std::string server_exception_popup::str_desc(exception_type_t in_type, const std::string& in_str) {
  using T = exception_type_t;
  // The given text wins; the language key is only the fallback for an empty one.
  auto given_or = [&](const char* key) { return in_str.empty() ? txt(key) : in_str; };
  switch (in_type) {
    case T::MAINTENANCE: {
      // Three sources in order: the caller's text, the message held by maintenance_mgr, then
      // MAINTENANCE_DESC.
      if (!in_str.empty()) return in_str;
      // The server's own words, shown as written.
      std::string m = maintenance_mgr::instance().str_stop_message();
      return m.empty() ? txt("MAINTENANCE_DESC") : engine::ui::escape_rich_text(m);
    }
    case T::BAN: {
      auto& u = util_mgr::instance();
      // The nickname is escaped before it is coloured. The other way round, the colour tags would
      // be escaped too and appear as text.
      std::string d = core_text::replace_all(txt("BAN_DESC"), "{0}",
                                             u.str_color(engine::ui::escape_rich_text(game_info_mgr::instance().nickname()),
                                                         k_panel_highlight));
      return in_str.empty() ? d : fmt("{0}\n\n{1}", {d, in_str});
    }
    case T::DUPLICATE: return ns_status::str_with_player_lines(given_or("DISCONNECT_DESC"));
    case T::MACRO: return ns_status::str_with_player_lines(given_or("MACRO_WARNING"));
    case T::USER_MAINTENANCE: return ns_status::str_with_player_lines(given_or("USER_MAINTENANCE_DESC"));
    case T::RELOGIN: return ns_status::str_with_player_lines(txt("ERROR_RELOGIN"));
    default: return ns_status::str_with_player_lines(given_or("ERROR_NONE"));
  }
}

bool server_exception_popup::set_info(const obj_list& in_args) {
  if (!in_args || in_args->empty()) return false;
  // Kept beyond this call because onForumClick() chooses its page by it.
  exception_type_ = arg<exception_type_t>(in_args, 0, exception_type_t::NONE);
  const std::string text = arg<std::string>(in_args, 1, "");
  auto& u = util_mgr::instance();
  u.set_text(txt_title.get(), str_title(exception_type_));
  u.set_text(txt_desc.get(), str_desc(exception_type_, text));
  ns_status::end_tutorial_and_sleep();
  layout_refresh::dispatch_refresh();
  return true;
}

void server_exception_popup::onExitClick() {
  if (did_click()) return;
  click_sound();
  set_did_click(true);
  ns_status::quit_game();
}

void server_exception_popup::onInquiryClick() {
  if (did_click()) return;
  click_sound();
  ns_status::show_inquiry(ns_popup::popup_enum::layer::NOTICE);
}

// During maintenance the button leads to the page given by maintenance_mgr; for other types it
// opens the community page.
void server_exception_popup::onForumClick() {
  if (did_click()) return;
  click_sound();
  if (exception_type_ == exception_type_t::MAINTENANCE)
    ns_status::open_url(maintenance_mgr::instance().url());
  else
    ns_status::open_url(logic::enums::URL_COMMUNITY());
}

// --- server save found ------------------------------------------------------------------------------

bool server_load_confirm::init() {
  set_is_hide_when_click_dark_layer(false);
  return true;
}

bool server_load_confirm::set_info(const obj_list& in_args) {
  if (!in_args || in_args->size() < 3) return false;
  // The brief record is only checked for presence. An empty one refuses the dialog even when the
  // texts and the time are there.
  if ((*in_args)[0].is_empty()) return false;
  auto items = arg<std::shared_ptr<std::map<int, std::string>>>(in_args, 1, nullptr);
  if (!items) return false;
  // A copy, so the texts loaded on a later click do not depend on what the caller does with its
  // map.
  str_items_ = *items;
  auto& u = util_mgr::instance();
  // The time text is followed directly by the value of str_utc() in brackets, then placed in
  // SERVER_LOAD_TIME.
  const std::string when = fmt("{0}({1})", {arg<std::string>(in_args, 2, ""), game_mgr::instance().str_utc()});
  const std::string line = u.str_color(core_text::replace_all(txt("SERVER_LOAD_TIME"), "{0}", when), k_panel_highlight);
  u.set_text(txt_desc.get(), fmt("{0}\n{1}\n\n{2}\n\n{3}", {txt("SERVER_LOAD_DESC_1"), txt("SERVER_LOAD_DESC_2"),
                                                           txt("SERVER_LOAD_DESC_3"), line}));
  layout_refresh::dispatch_refresh();
  return true;
}

// Turns the kept texts into a save table and loads it. The outcome is reported through the
// session: a success event, or a disconnect when the load fails.
void server_load_confirm::onLoadClick() {
  if (did_click()) return;
  click_sound();
  ns_save_data::save_table texts;
  // The map's integer keys must be values of save_data_enum::type, as they are cast without a
  // conversion table.
  for (const auto& [type, text] : str_items_) texts.add(static_cast<ns_save_data::save_data_enum::type>(type), text);
  auto* saves = ns_save_data::save_data_mgr::instance();
  // An absent save manager counts as a failed load and takes the same disconnect path.
  const bool ok = saves && saves->load_from_server(&texts);
  // Hidden before the result is reported, so this dialog is already closing when the listeners or
  // the disconnect run.
  hide(true);
  if (ok) {
    session::instance().dispatch_server_save_data_load_succ();
    return;
  }
  session::instance().disconnect("server load fail", true, false, "");
}

void server_load_confirm::onExitClick() {
  if (did_click()) return;
  click_sound();
  // Leaves through the back button event instead of quitting directly, so what follows is up to
  // that event's listeners.
  game_event_mgr::instance().dispatch_touch_back_btn();
}

void server_load_confirm::onInquiryClick() {
  if (did_click()) return;
  click_sound();
  ns_status::show_inquiry(ns_popup::popup_enum::layer::NONE);
}

// --- account switch ---------------------------------------------------------------------------------

bool uid_change_confirm_popup::init() {
  set_is_hide_when_click_dark_layer(false);
  set_is_hide_using_back_btn(false);
  return true;
}

// The nickname here may be empty, but a server nickname and a uid are required. The uid is stored
// after these checks, so a refused call keeps the earlier one.
bool uid_change_confirm_popup::set_info(const obj_list& in_args) {
  if (!in_args || in_args->size() < 3) return false;
  const std::string nickname_here = arg<std::string>(in_args, 0, "");
  const std::string nickname_server = arg<std::string>(in_args, 1, "");
  const std::string uid = arg<std::string>(in_args, 2, "");
  if (nickname_server.empty() || uid.empty()) return false;
  uid_server_ = uid;
  auto& u = util_mgr::instance();
  std::string d = core_text::replace_all(txt("SERVER_DATA_GET_CONFIRM"), "{0}", nickname_here);
  d = core_text::replace_all(d, "{1}", nickname_server);
  // Guests get LOGOUT_WARNING as an extra line in the warning colour.
  if (game_info_mgr::instance().is_guest()) d.append("\n").append(u.str_color(txt("LOGOUT_WARNING"), ns_palette::HEX_WARN));
  u.set_text(txt_desc.get(), d);
  layout_refresh::dispatch_refresh();
  return true;
}

void uid_change_confirm_popup::onConfirmClick() {
  if (did_click()) return;
  click_sound();
  // Checked before the reset below: without a uid there is no account to switch to, and the save
  // data here must stay untouched.
  if (uid_server_.empty()) {
    ns_notice::notice_mgr::instance().show_error_notice("");
    return;
  }
  // The save data is reset first; only then does the session take the server's uid.
  game_mgr::instance().reset_save_data("");
  session::instance().set_new_user(uid_server_);
  set_did_click(true);
  hide(true);
}

void uid_change_confirm_popup::onExitClick() {
  if (did_click()) return;
  click_sound();
  set_did_click(true);
  ns_status::quit_game();
}

void uid_change_confirm_popup::onInquiryClick() {
  if (did_click()) return;
  click_sound();
  ns_status::show_inquiry(ns_popup::popup_enum::layer::NOTICE);
}

// --- updates ------------------------------------------------------------------------------------------

namespace {

// {0} is the running version and {1} the new one: with 1.2 running and 1.3 new, "{0} to {1}" reads
// "1.2 to 1.3".
std::string str_update(const char* in_key, const std::string& in_version_new) {
  std::string d = core_text::replace_all(txt(in_key), "{0}", conf::CLIENT_VERSION());
  return core_text::replace_all(d, "{1}", in_version_new);
}

// The address comes from version_mgr; if it cannot be opened, open_url() tells the player with its
// toast.
void open_store() { ns_status::open_url(ns_version::version_mgr::instance().url()); }

}  // namespace

bool update_popup::init() {
  set_is_hide_when_click_dark_layer(false);
  set_is_hide_using_back_btn(false);
  return true;
}

bool update_popup::set_info(const obj_list& in_args) {
  if (!in_args || in_args->size() < 2) return false;
  const std::string version_new = arg<std::string>(in_args, 0, "");
  const bool is_error = arg<bool>(in_args, 1, false);
  std::string d = str_update(is_error ? "VERSION_ERROR" : "UPDATE_DESC", version_new);
  const std::string must = txt("UPDATE_MUST");
  // An empty UPDATE_MUST adds nothing, which also avoids trailing blank lines.
  if (!must.empty()) d = fmt("{0}\n\n{1}", {d, util_mgr::instance().str_color(must, k_panel_highlight)});
  util_mgr::instance().set_text(txt_desc.get(), d);
  layout_refresh::dispatch_refresh();
  return true;
}

// Neither hides the dialog nor sets the guard, so it is still there and usable when the player
// comes back from the store.
void update_popup::onUpdateClick() {
  if (did_click()) return;
  click_sound();
  open_store();
}

void update_popup::onExitClick() {
  if (did_click()) return;
  click_sound();
  set_did_click(true);
  ns_status::quit_game();
}

void update_popup::onInquiryClick() {
  if (did_click()) return;
  click_sound();
  ns_status::show_inquiry(ns_popup::popup_enum::layer::NOTICE);
}

// Leaves the back key setting alone, unlike update_popup, which switches it off and offers an exit
// button.
bool update_minor_popup::init() {
  set_is_hide_when_click_dark_layer(false);
  return true;
}

bool update_minor_popup::set_info(const obj_list& in_args) {
  if (!in_args || in_args->empty()) return false;
  util_mgr::instance().set_text(txt_desc.get(), str_update("UPDATE_DESC", arg<std::string>(in_args, 0, "")));
  layout_refresh::dispatch_refresh();
  return true;
}

void update_minor_popup::onUpdateClick() {
  if (did_click()) return;
  click_sound();
  open_store();
}

void update_minor_popup::onInquiryClick() {
  if (did_click()) return;
  click_sound();
  ns_status::show_inquiry(ns_popup::popup_enum::layer::NOTICE);
}

// --- saving to the server --------------------------------------------------------------------------------

bool save_ing::init() {
  set_is_hide_when_click_dark_layer(false);
  return true;
}

// The handler is added only when the base accepts the call; remove_event() mirrors this, so adding
// and removing stay paired.
bool save_ing::add_event() {
  if (!popup::add_event()) return false;
  game_event_mgr::instance().event_save_to_server_succ.add(this, &save_ing::onSaveToServerSucc);
  return true;
}

bool save_ing::remove_event() {
  if (!popup::remove_event()) return false;
  game_event_mgr::instance().event_save_to_server_succ.remove(this, &save_ing::onSaveToServerSucc);
  return true;
}

bool save_ing::set_info(const obj_list&) {
  util_mgr::instance().set_text(txt_desc.get(), fmt("{0}\n{1}", {txt("SAVE_ING"), txt("WAIT_NOTICE")}));
  waited_ = 0.0f;
  // No real count is -1, so the first update() sees 0 as a change and writes the text at once.
  shown_seconds_ = -1;
  set_waiting(true);
  return true;
}

// Switches between two looks: while waiting, the leave button, the seconds and the bar;
// afterwards, only the confirm button. It changes no description text, so callers set that
// themselves.
void save_ing::set_waiting(bool in_waiting) {
  waiting_ = in_waiting;
  auto& u = util_mgr::instance();
  u.set_visible_obj(btn_confirm.get(), !in_waiting);
  u.set_visible_obj(btn_leave.get(), in_waiting);
  if (auto* t = txt_progress.get()) t->owner().set_active(in_waiting);
  // The fill's parent is switched, not the fill alone, so the whole bar disappears with it.
  if (auto* f = progress_fill.get()) f->owner().parent()->set_active(in_waiting);
}

void save_ing::update() {
  if (!waiting_) return;
  waited_ += game_mgr::instance().time_elapsed_origin();
  // The bar sweeps across its track and back every two seconds.
  if (auto* f = progress_fill.get()) {
    // phase runs from 0 to 2 and x folds it back: after 3.5 seconds phase is 1.5 and x is 0.5,
    // which puts the fill between 0.35 and 0.65 of the track.
    const float phase = std::fmod(waited_, 2.0f);
    const float x = phase < 1.0f ? phase : 2.0f - phase;
    // The fill is 0.3 of the track wide, so x is scaled by 0.7: at x = 1 it covers 0.7 to 1.0 and
    // does not run past the end.
    f->set_anchor_min({x * 0.7f, 0.0f});
    f->set_anchor_max({x * 0.7f + 0.3f, 1.0f});
  }
  const int seconds = static_cast<int>(waited_);
  // Rewrites the text when the whole second changes, not on every frame.
  if (seconds != shown_seconds_) {
    shown_seconds_ = seconds;
    util_mgr::instance().set_text(txt_progress.get(),
                                  core_text::replace_all(txt("SAVE_WAITED"), "{0}", util_mgr::instance().str_num(seconds)));
  }
  if (waited_ >= SLOW_SECONDS) {
    // No answer yet: say so and let the player go on (the save is still
    // asked for; the dialog no longer waits on it).
    util_mgr::instance().set_text(txt_desc.get(), txt("SAVE_SLOW"));
    // Ends the counting too, as the next update() returns at its first line. The event handler
    // stays registered, so a late success can still replace this text.
    set_waiting(false);
  }
}

void save_ing::onSaveToServerSucc() {
  // init() had switched this off; once the save has succeeded a tap beside the dialog may close
  // it.
  set_is_hide_when_click_dark_layer(true);
  util_mgr::instance().set_text(txt_desc.get(), txt("SAVE_SUCC"));
  set_waiting(false);
}

void save_ing::onLeaveClick() {
  if (did_click()) return;
  click_sound();
  hide(true);
}

// --- service terms --------------------------------------------------------------------------------------

bool service_terms_popup::init() {
  set_is_hide_when_click_dark_layer(false);
  return true;
}

// A check box that is not set counts as not ticked, so is_select_all() stays false without it.
bool service_terms_popup::is_select_terms() const { return service_terms.get() && service_terms->select(); }
bool service_terms_popup::is_select_personal_info() const { return personal_info.get() && personal_info->select(); }
// Not part of is_select_all(), so leaving this box empty does not hold up the confirm button.
bool service_terms_popup::is_select_ad_night() const { return ad_agree.get() && ad_agree->select(); }

void service_terms_popup::onTermsViewClick() {
  if (did_click()) return;
  click_sound();
  ns_status::open_url(logic::enums::URL_SERVICE_TERMS());
}

void service_terms_popup::onPersonalInfoViewClick() {
  if (did_click()) return;
  click_sound();
  ns_status::open_url(logic::enums::URL_PERSONAL_INFO());
}

// The accepted version is recorded before the event goes out, so listeners find the agreement
// already in place.
void service_terms_popup::agree() {
  session::instance().service_terms_version_set();
  session::instance().dispatch_service_terms_succ();
  hide(true);
}

void service_terms_popup::onConfirmClick() {
  if (did_click()) return;
  click_sound();
  // The dialog stays open with the guard unset, so the player can tick the missing box and confirm
  // again.
  if (!is_select_all()) {
    ns_notice::notice_mgr::instance().show_error_notice("SERVICE_TERMS_FAIL_AGREE");
    return;
  }
  agree();
}

void service_terms_popup::onConfirmAgreedClick() {
  if (did_click()) return;
  click_sound();
  agree();
}

// Closing does not pass through agree(): no accepted version is recorded and no success event is
// sent.
void service_terms_popup::onCloseClick() {
  if (did_click()) return;
  click_sound();
  game_event_mgr::instance().dispatch_touch_back_btn();
}

// --- maintenance banner -------------------------------------------------------------------------------------

void maintenance_notice::awake() {
  // refresh() switches this object off when there is nothing to announce. The subscription has to
  // outlast that, or a later announcement could not bring the banner back.
  set_dont_remove_when_disable();
  add_event();
  // Shows the state already known, as the subscription only reports later changes.
  refresh();
}

bool maintenance_notice::add_event() {
  if (!SceneObjectCustomCallback::add_event()) return false;
  // The callback holds a handle and checks it on each call, so it does nothing once the banner is
  // gone. The plain this pointer serves as the key by which remove_event() finds the entry.
  engine::ref<maintenance_notice> self(this);
  maintenance_mgr::instance().refesh.add(this, [self] {
    if (auto* s = self.get()) s->refresh();
  });
  return true;
}

bool maintenance_notice::remove_event() {
  if (!SceneObjectCustomCallback::remove_event()) return false;
  maintenance_mgr::instance().refesh.remove(this);
  return true;
}

// Returns whether the banner is showing. Without a text object, or with any maintenance type other
// than MAINTENANCE_NOTICE, it hides itself.
bool maintenance_notice::refresh() {
  if (!txt.get() || maintenance_mgr::instance().type() != ns_maintenance::maintenance_enum::type::MAINTENANCE_NOTICE) {
    owner().set_active(false);
    return false;
  }
  std::string m = maintenance_mgr::instance().str_notice_message();
  util_mgr::instance().set_text(txt.get(),
                                m.empty() ? lang_mgr::instance().get_text("MAINTENANCE_DESC") : engine::ui::escape_rich_text(m));
  owner().set_active(true);
  return true;
}
