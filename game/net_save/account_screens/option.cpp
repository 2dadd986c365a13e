/*
 * Drives the settings toggles, the volume sliders, the account summary and the buttons of the
 * options popups. Settings live in game_info_mgr: a click writes there, and refresh draws the
 * toggle from there when the matching event arrives. Most handlers of the full popup first go
 * through pass(), which turns a click away while did_click is set, and then open a popup, a page
 * or a notice. Where a dialog is not registered or the server cannot be used, several fall back to
 * a notice, a plain confirmation or a save on the device.
 */
#include "game/net_save/account_screens/option.h"

#include "engine/ui/rich_text.h"

#include "engine/core/runtime.h"
#include "engine/render/input.h"
#include "game/core/event/game_event_mgr.h"
#include "game/core/game_info_mgr.h"
#include "game/core/game_mgr.h"
#include "game/net_save/platform/platform_mgr.h"
#include "game/core/palette/palette.h"
#include "game/core/logic_enums.h"
#include "game/core/text/text_form.h"
#include "game/core/util_mgr.h"
#include "game/ui/notice/notice.h"
#include "game/ui/popup/popup_mgr.h"
#include "game/net_save/account_screens/status_popups.h"
#include "game/core/conf.h"
#include "game/core/seam/seam.h"
#include "game/net_save/account_screens/account_screen_questions.h"
#include "game/net_save/save_data/save_data_mgr.h"
#include "game/net_save/session/session.h"
#include "game/ui/templates/popup_templates.h"

namespace ns_option {

namespace {

using ns_popup::popup_enum;

using ns_ui::parts::txt;

game_info_mgr& info() { return game_info_mgr::instance(); }
game_event_mgr& events() { return game_event_mgr::instance(); }

// A confirmation whose confirm turns a setting on.
void confirm_then(const std::string& in_title, const std::string& in_desc, void (*in_on)()) {
  // in_on is a plain function pointer, so only lambdas without captures fit. The callback
  // therefore holds no toggle and still works if the one that asked is gone by then. No other
  // callback is given, so declining leaves the setting as it was.
  ns_popup::popup_mgr::instance().show_common_confirm_popup(
      in_title, in_desc, [in_on](const obj_list&) { in_on(); }, nullptr, nullptr, nullptr, txt("CONFIRM"), true);
}

}  // namespace

std::string str_version() {
  return core_text::replace_all(txt("OPTION_VERSION"), "{0}", conf::CLIENT_VERSION());
}

// --- toggles --------------------------------------------------------------------------------

bool btn_toggle::init() {
  // A repeated call returns false and does not redraw; later changes of the picture come through
  // onSettingRefresh.
  if (did_init_) return false;
  did_init_ = true;
  refresh();
  return true;
}

// The result of btn_click is not consulted here, unlike in the buttons that open popups: the
// toggle acts on each click that reaches it.
void btn_toggle::onClick() {
  game_mgr::instance().btn_click(true, false);
  do_toggle();
}

void btn_toggle::set_on() {
  auto& u = util_mgr::instance();
  u.set_visible_obj(game_obj_off.get(), false);
  u.set_visible_obj(game_obj_on.get(), true);
}

void btn_toggle::set_off() {
  auto& u = util_mgr::instance();
  u.set_visible_obj(game_obj_on.get(), false);
  u.set_visible_obj(game_obj_off.get(), true);
}

bool btn_toggle::show_state(bool in_is_on) {
  if (in_is_on)
    set_on();
  else
    set_off();
  return true;
}

// An event that arrives while the toggle is inactive or disabled is dropped, not kept for later.
void btn_toggle::onSettingRefresh() {
  if (is_active_and_enabled()) refresh();
}

// The base goes first, and a false from it ends the call, so the listener is added only together
// with the base's own registration. remove_event has to name the same object and method to find
// the entry again. The other toggles follow the same pattern.
bool btn_damage::add_event() {
  if (!btn_toggle::add_event()) return false;
  events().event_damage_use_refresh.add(this, &btn_damage::onSettingRefresh);
  return true;
}
bool btn_damage::remove_event() {
  if (!btn_toggle::remove_event()) return false;
  events().event_damage_use_refresh.remove(this, &btn_damage::onSettingRefresh);
  return true;
}
// Only the stored value is flipped. The picture is not touched here; redrawing is left to
// onSettingRefresh, so other views of the same setting can follow the same event.
bool btn_damage::do_toggle() {
  info().set_use_damage(!info().use_damage());
  return true;
}
bool btn_damage::refresh() { return show_state(info().use_damage()); }

bool btn_effect::add_event() {
  if (!btn_toggle::add_event()) return false;
  events().event_effect_use_refresh.add(this, &btn_effect::onSettingRefresh);
  return true;
}
bool btn_effect::remove_event() {
  if (!btn_toggle::remove_event()) return false;
  events().event_effect_use_refresh.remove(this, &btn_effect::onSettingRefresh);
  return true;
}
bool btn_effect::do_toggle() {
  info().set_use_effect(!info().use_effect());
  return true;
}
bool btn_effect::refresh() { return show_state(info().use_effect()); }

bool btn_speclow::add_event() {
  if (!btn_toggle::add_event()) return false;
  events().event_low_spec_use_refresh.add(this, &btn_speclow::onSettingRefresh);
  return true;
}
bool btn_speclow::remove_event() {
  if (!btn_toggle::remove_event()) return false;
  events().event_low_spec_use_refresh.remove(this, &btn_speclow::onSettingRefresh);
  return true;
}
// The two directions differ: turning the mode off takes effect at once, turning it on asks first.
// Until the player confirms, use_low_spec() stays false and the toggle keeps its off picture, so
// nothing has to be undone on a refusal.
bool btn_speclow::do_toggle() {
  if (info().use_low_spec()) {
    info().set_use_low_spec(false);
    return true;
  }
  confirm_then(txt("OPTION_LOW_SPEC"), txt("LOW_SPEC_CONFIRM"), [] { game_info_mgr::instance().set_use_low_spec(true); });
  return true;
}
bool btn_speclow::refresh() { return show_state(info().use_low_spec()); }

bool btn_sleep_mode::add_event() {
  if (!btn_toggle::add_event()) return false;
  events().event_sleep_mode_use_refresh.add(this, &btn_sleep_mode::onSettingRefresh);
  return true;
}
bool btn_sleep_mode::remove_event() {
  if (!btn_toggle::remove_event()) return false;
  events().event_sleep_mode_use_refresh.remove(this, &btn_sleep_mode::onSettingRefresh);
  return true;
}
// Works as the low-spec toggle does: off at once, on only after a confirmation, whose text has a
// number filled in.
bool btn_sleep_mode::do_toggle() {
  if (info().use_sleep_mode()) {
    info().set_use_sleep_mode(false);
    return true;
  }
  confirm_then(txt("SLEEP_MODE"),
               core_text::replace_all(txt("SLEEP_MODE_CONFIRM"), "{0}", util_mgr::instance().str_num(1)),
               [] { game_info_mgr::instance().set_use_sleep_mode(true); });
  return true;
}
bool btn_sleep_mode::refresh() { return show_state(info().use_sleep_mode()); }

// --- volume sliders ---------------------------------------------------------------------------

float slider_bgm::current_value() const { return info().sound_volume_bgm(); }
// The stored volume is held between 0 and 1 whatever the slider reports: 1.3 is stored as 1.0 and
// -0.2 as 0.0.
void slider_bgm::set_current_value(float in_value) { info().set_sound_volume_bgm(std::clamp(in_value, 0.0f, 1.0f)); }
float slider_sfx::current_value() const { return info().sound_volume_effect(); }
void slider_sfx::set_current_value(float in_value) {
  info().set_sound_volume_effect(std::clamp(in_value, 0.0f, 1.0f));
}

// --- account summary ---------------------------------------------------------------------------

bool account_brief::init() {
  if (did_init_) return false;
  did_init_ = true;
  return refresh();
}

bool account_brief::refresh() {
  auto& u = util_mgr::instance();
  // The nickname is text typed by a player, so it is escaped: marks in it that look like rich text
  // are shown as characters instead of changing the label's style.
  u.set_text(txt_nickname.get(), engine::ui::escape_rich_text(info().nickname()));
  // A guest has no platform name to show, so the platform manager is asked only for other
  // accounts.
  const std::string platform = info().is_guest()
                                   ? txt("CONNECT_GUEST")
                                   : ns_platform::platform_mgr::instance().str_current_platform_name();
  u.set_text(txt_platform.get(), platform);
  return true;
}

bool account_brief::add_event() {
  if (!SceneObjectCustomCallback::add_event()) return false;
  events().event_nickname_refresh.add(this, &account_brief::onNicknameRefresh);
  return true;
}

bool account_brief::remove_event() {
  if (!SceneObjectCustomCallback::remove_event()) return false;
  events().event_nickname_refresh.remove(this, &account_brief::onNicknameRefresh);
  return true;
}

// The popup table decides what happens: with a NICKNAME_CHANGE entry the dialog opens, without one
// the player gets a notice instead of a call to show a popup that is not registered.
void account_brief::onNicknameClick() {
  if (!game_mgr::instance().btn_click(true)) return;
  auto& pm = ns_popup::popup_mgr::instance();
  // A new name is checked as free by the game's server.
  if (pm.popup_info_table().get_item(popup_enum::index::NICKNAME_CHANGE))
    pm.show(popup_enum::index::NICKNAME_CHANGE, nullptr);
  else
    ns_notice::notice_mgr::instance().show_notice_to_read(txt("NOT_AVAILABLE_SERVER"));
}

// Only the name is rewritten, since the event says nothing about the platform; the platform line
// changes through refresh alone.
void account_brief::onNicknameRefresh() {
  if (is_active_and_enabled()) util_mgr::instance().set_text(txt_nickname.get(), engine::ui::escape_rich_text(info().nickname()));
}

// --- full options popup --------------------------------------------------------------------------

bool option::init() {
  auto& u = util_mgr::instance();
  u.set_text(txt_version.get(), str_version());
  u.set_text(txt_uid.get(), info().uid_seperate());
  u.set_visible_obj(txt_uid.get(), true);
  // The coupon button starts hidden and is decided in set_info, so it does not appear before the
  // judge-version test has been made.
  u.set_visible_obj(game_obj_btn_coupon.get(), false);
  u.set_visible_obj(game_obj_btn_connect_test.get(), false);
  return true;
}

bool option::set_info(const obj_list&) {
  // Visibility is worked out anew each time the popup gets its arguments. onCouponClick repeats
  // the same test, so the handler does not rely on the button being hidden.
  util_mgr::instance().set_visible_obj(game_obj_btn_coupon.get(), !info().is_ios_judge_version());
  return true;
}

// The common gate of the button handlers. False means an earlier click is still being dealt with,
// and the caller must do nothing. The gate itself only reads did_click and leaves it unset, and it
// goes on whatever btn_click returns.
bool option::pass() {
  if (did_click()) return false;
  game_mgr::instance().btn_click(true);
  return true;
}

namespace {
// The options' messages are sentences: each stays as long as it takes to read.
void say(const char* in_key) { ns_notice::notice_mgr::instance().show_notice_to_read(txt(in_key)); }
// False covers both a missing save manager and a save that failed; callers treat the two alike.
bool save_local_all() {
  auto* saves = ns_save_data::save_data_mgr::instance();
  return saves && saves->save_local_all();
}
}  // namespace

void option::onCouponClick() {
  if (did_click() || info().is_ios_judge_version()) return;
  game_mgr::instance().btn_click(true);
  // Coupons are checked by the game's server.
  say("NOT_AVAILABLE_SERVER");
}

void option::onCommunityClick() {
  if (pass()) ns_status::open_url(logic::enums::URL_COMMUNITY());
}

void option::onSnsClick() {
  if (pass()) ns_status::open_url(logic::enums::URL_SNS);
}

void option::onLangSelectClick() {
  if (pass()) ns_popup::popup_mgr::instance().show(popup_enum::index::LANG_SELECT, nullptr);
}

// There are two ways to reset: the account dialog when it is registered, otherwise a confirmation
// built here with the warning in its own coloured paragraph. The fallback's callback captures
// nothing, so it does not need this popup to be alive when it runs.
void option::onAccountResetClick() {
  if (!pass()) return;
  auto& pm = ns_popup::popup_mgr::instance();
  if (pm.popup_info_table().get_item(popup_enum::index::ACCOUNT_RESET)) {
    pm.show(popup_enum::index::ACCOUNT_RESET, nullptr);
    return;
  }
  // Without the account dialog the reset is asked for here: everything on
  // this device goes, and the game starts again from the beginning.
  const std::string d = core_text::format(
      "{0}\n\n{1}", {txt("ACCOUNT_RESET_CONFIRM"), util_mgr::instance().str_color(txt("LOGOUT_WARNING"), ns_palette::HEX_WARN)});
  pm.show_common_confirm_popup(
      txt("ACCOUNT_RESET"), d, [](const obj_list&) { game_mgr::instance().relogin(true, ""); }, nullptr, nullptr, nullptr,
      txt("ACCOUNT_RESET"), true);
}

void option::onAccountDeleteClick() {
  if (!pass()) return;
  auto& pm = ns_popup::popup_mgr::instance();
  // An account lives on the game's server.
  if (pm.popup_info_table().get_item(popup_enum::index::ACCOUNT_DELETE))
    pm.show(popup_enum::index::ACCOUNT_DELETE, nullptr);
  else
    say("NOT_AVAILABLE_SERVER");
}

// The session is asked first and is given onSave as the step to continue with. A false answer
// means that step will not be relied on, and the game is saved on the device right here. The
// callback reaches the popup through a ref, because the answer may come after the popup has gone.
void option::onSaveClick() {
  if (!pass()) return;
  engine::ref<option> self(this);
  logic::enums::callback_with_obj cont = [self](const obj_list&) {
    if (auto* p = self.get()) p->onSave();
  };
  if (!ns_network::session::instance().check_exception("save_manual", cont, nullptr, false, false)) {
    // No server to ask: the game is saved on this device, and the player is
    // told the server copy has to wait.
    const bool saved = save_local_all();
    if (saved)
      say("SAVE_LOCAL_ONLY");
    else
      ns_notice::notice_mgr::instance().show_error_notice("");
  }
}

// The device copy is written first, and the server is tried only if that worked. If the local save
// succeeds but save_to_server returns false, the player is told that the save is local only; if
// the local save fails, the server is not called and the error notice is shown.
void option::onSave() {
  auto* saves = ns_save_data::save_data_mgr::instance();
  const bool saved = save_local_all();
  if (saved && saves && saves->save_to_server(false, nullptr)) {
    // The manual mark and the progress popup are set only after save_to_server has accepted the
    // request, so a refused one leaves neither behind.
    saves->set_is_save_to_server_manual_ing(true);
    ns_popup::popup_mgr::instance().show(popup_enum::index::SAVE_ING, nullptr);
    return;
  }
  if (saved)
    say("SAVE_LOCAL_ONLY");
  else
    ns_notice::notice_mgr::instance().show_error_notice("");
}

// The notice of what is still to come is titled by the button that asked.
void option::onStatClick() {
  if (pass()) game_mgr::instance().show_coming_soon_popup(txt("OPTION_STAT"));
}

void option::onPushClick() {
  if (pass()) game_mgr::instance().show_coming_soon_popup(txt("OPTION_PUSH"));
}

void option::onInquiryClick() {
  if (pass()) ns_status::show_inquiry(popup_enum::layer::NONE);
}

void option::onLogoutClick() {
  if (!pass()) return;
  std::string d = txt("LOGOUT_CONFIRM");
  // Only a guest gets the extra warning, added as a second paragraph in the warning colour; other
  // players see the plain question.
  if (info().is_guest())
    d = core_text::format("{0}\n\n{1}", {d, util_mgr::instance().str_color(txt("LOGOUT_WARNING"), ns_palette::HEX_WARN)});
  engine::ref<option> self(this);
  ns_popup::popup_mgr::instance().show_common_confirm_popup(
      txt("LOGOUT"), d,
      [self](const obj_list&) {
        if (auto* p = self.get()) p->onLogout();
      },
      nullptr, nullptr, nullptr, txt("CONFIRM"), true);
}

void option::onLogout() {
  if (did_click()) return;
  // Signing out of a platform account is not offered by this build.
  say("GUEST_NO_LOGOUT");
}

void option::onIntroClick() { pass(); }

void option::onPlatformUpdateNameClick() {
  if (pass()) ns_popup::popup_mgr::instance().show(popup_enum::index::PLATFORM_UPDATE_NAME, nullptr);
}

// pass() has to stand first: a click it turns away neither asks for the notice board nor shows the
// fallback message. The message appears only when the board's owner answers false.
void option::onNoticeClick() {
  // The news come from the game's server.
  if (pass() && !ns_seam::ask<ns_account::account_screen_questions>().show_notice_board(true))
    say("NOT_AVAILABLE_SERVER");
}

void option::onUidCopyClick() {
  if (did_click()) return;
  engine::runtime* rt = engine::runtime::current_or_null();
  // The clipboard gets the plain uid, while the label filled in init shows the form from
  // uid_seperate(); what the player pastes can therefore differ from what is on screen.
  if (auto* in = rt ? engine::input::find(*rt) : nullptr) in->set_clipboard(info().uid());
  ns_notice::notice_mgr::instance().show_notice_to_read(txt("COPY_NOTICE"));
}

// --- mini options popup ----------------------------------------------------------------------------

bool option_mini::init() {
  // The version text comes from the same str_version as in the full popup, so the two cannot
  // disagree.
  util_mgr::instance().set_text(txt_version.get(), str_version());
  return true;
}

}  // namespace ns_option

namespace ns_etc {

// A click that btn_click refuses opens nothing. This button leads to the mini popup, not to the
// full options.
void btn_option::onClick() {
  if (!game_mgr::instance().btn_click(true)) return;
  ns_popup::popup_mgr::instance().show(ns_popup::popup_enum::index::OPTION_MINI, nullptr);
}

}  // namespace ns_etc
