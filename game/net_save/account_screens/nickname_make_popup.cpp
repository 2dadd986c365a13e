/*
 * Checks a typed nickname against the name rules, tells the player which rule it breaks, and
 * stores the name once it is confirmed. Typing runs the live check, which writes its verdict under
 * the field. Confirming runs the same rules again, this time with a toast, and then opens the
 * common confirmation popup, whose callback runs onNicknameChange to store the name. The field
 * itself holds the name between these steps, so each of them reads it afresh through str_input.
 * While did_click is set, confirming, storing and the keyboard shortcuts are all shut, until
 * onClickReset clears it.
 */
#include "game/net_save/account_screens/nickname_make_popup.h"

#include "game/core/event/game_event_mgr.h"
#include "game/core/game_info_mgr.h"
#include "game/core/game_mgr.h"
#include "game/core/lang/lang_mgr.h"
#include "game/core/palette/palette.h"
#include "game/core/scene_helpers/util_input.h"
#include "game/core/text/text_form.h"
#include "game/core/util_mgr.h"
#include "game/ui/notice/notice.h"
#include "game/ui/popup/popup_mgr.h"
#include "game/net_save/session/session.h"

namespace ns_account::nickname_rules {

using R = nickname_enum::CHECK_RESULT;

nickname_enum::CHECK_RESULT check_exception(std::string_view in_str, std::string& out_word) {
  return ns_nickname::nickname_mgr::instance().check_exception(in_str, out_word);
}

std::string message(nickname_enum::CHECK_RESULT in_result, const std::string& in_word) {
  auto& lm = lang_mgr::instance();
  switch (in_result) {
    case R::SUCC: return {};
    case R::ERROR_EMPTY: return lm.get_text("NICKNAME_CHANGE_HELP");
    case R::ERROR_LENGTH:
      // The limit shown comes from LENGTH_MAX, so the sentence follows when that constant changes.
      return core_text::replace_all(lm.get_text("NICKNAME_ERROR_LENGTH"), "{0}",
                                    util_mgr::instance().str_num(nickname_enum::LENGTH_MAX));
    case R::ERROR_SPACE: return lm.get_text("NICKNAME_ERROR_SPACE");
    case R::ERROR_SPECIAL_CHARACTER: return lm.get_text("NICKNAME_ERROR_SPECIAL");
    case R::ERROR_FORBIDDEN: return core_text::replace_all(lm.get_text("NICKNAME_ERROR_FORBIDDEN"), "{0}", in_word);
  }
  // Reached only by a value outside the cases above. The empty text it gives is one that
  // set_warning refuses to show.
  return {};
}

// Colour marks are put only around a word that was found; an empty word is passed on bare. The
// verdict is true for a good name, the reverse of check_exception_input.
bool check_enable(std::string_view in_str) {
  std::string word;
  const R r = check_exception(in_str, word);
  if (r == R::SUCC) return true;
  // The toast is light on dark: the word stands out in gold.
  const std::string shown = word.empty() ? word : util_mgr::instance().str_color(word, ns_palette::HEX_LIGHT_GOLD);
  ns_notice::notice_mgr::instance().show_error_notice_using_str(message(r, shown));
  return false;
}

}  // namespace ns_account::nickname_rules

namespace ns_account {

bool nickname_make_popup::init() {
  set_is_hide_using_back_btn(false);
  set_is_hide_when_click_dark_layer(false);
  if (auto* f = input_nickname.get()) {
    engine::ref<nickname_make_popup> self(this);
    // The listener finds the popup through the ref on each change and does nothing when get()
    // gives null. remove_event does not take it off, so it is separate from the event
    // subscriptions below.
    f->on_value_changed.add_listener([self](const std::string& s) {
      if (auto* p = self.get()) p->onInputChanged(s);
    });
  }
  return true;
}

bool nickname_make_popup::reset() {
  hide_warning();
  // Clearing without notification keeps onInputChanged from running, which would check the empty
  // name before the player has typed anything.
  if (auto* f = input_nickname.get()) f->set_text_without_notify("");
  return true;
}

bool nickname_make_popup::add_event() {
  if (!popup::add_event()) return false;
  engine::ref<nickname_make_popup> self(this);
  // This subscription is keyed by the popup alone, since a lambda cannot be named again on
  // removal; the click-reset one is removed by popup and method together.
  ns_network::session::instance().nickname_exist.add(this, [self](bool exist) {
    if (auto* p = self.get()) p->onNicknameExist(exist);
  });
  game_event_mgr::instance().event_click_reset.add(this, &nickname_make_popup::onClickReset);
  return true;
}

bool nickname_make_popup::remove_event() {
  if (!popup::remove_event()) return false;
  ns_network::session::instance().nickname_exist.remove(this);
  game_event_mgr::instance().event_click_reset.remove(this, &nickname_make_popup::onClickReset);
  return true;
}

bool nickname_make_popup::set_info(const obj_list&) {
  reset();
  return true;
}

std::string nickname_make_popup::str_input() const {
  return input_nickname.get() ? input_nickname->get_text() : std::string();
}

bool nickname_make_popup::set_warning(const std::string& in_str) {
  if (in_str.empty() || !txt_warning.get()) return false;
  auto& u = util_mgr::instance();
  u.set_text(txt_warning.get(), in_str);
  u.set_visible_obj(txt_warning.get(), true);
  return true;
}

bool nickname_make_popup::hide_warning() { return util_mgr::instance().set_visible_obj(txt_warning.get(), false); }

void nickname_make_popup::onInputChanged(const std::string&) {
  // The old warning has to go first: the check below writes only when it finds a problem, so a
  // corrected name would otherwise keep its warning.
  hide_warning();
  check_exception_input();
}

bool nickname_make_popup::check_exception_input() {
  std::string word;
  const auto r = ns_account::nickname_rules::check_exception(str_input(), word);
  if (r == ns_account::nickname_rules::nickname_enum::CHECK_RESULT::SUCC) return false;
  // Under the field: the rule the name breaks, the forbidden word on a line
  // of its own.
  if (!word.empty()) {
    // The sentence is reused as a heading, so its placeholder and the blanks or colons left at its
    // end are cut. A text such as "Not allowed: {0}" with the word "abc" becomes "Not allowed",
    // then "abc" on the next line.
    std::string head = core_text::replace_all(lang_mgr::instance().get_text("NICKNAME_ERROR_FORBIDDEN"), "{0}", "");
    while (!head.empty() && (head.back() == ' ' || head.back() == ':')) head.pop_back();
    set_warning(core_text::format("{0}\n{1}", {head, word}));
  } else {
    set_warning(ns_account::nickname_rules::message(r, ""));
  }
  return true;
}

// The name read here serves the check and the question only. The callback carries no copy of it;
// onNicknameChange reads the field again.
void nickname_make_popup::onConfirmClick() {
  if (did_click() || !game_mgr::instance().btn_click(true)) return;
  const std::string name = str_input();
  if (!ns_account::nickname_rules::check_enable(name)) return;
  auto& lm = lang_mgr::instance();
  engine::ref<nickname_make_popup> self(this);
  ns_popup::popup_mgr::instance().show_common_confirm_popup(
      lm.get_text("NICKNAME"),
      core_text::format("{0}\n\n{1}",
                        {lm.get_text("NICKNAME_MAKE_CONFIRM"), util_mgr::instance().str_color(name, ns_palette::HEX_VALUE)}),
      [self](const obj_list&) {
        if (auto* p = self.get()) p->onNicknameChange();
      },
      nullptr, nullptr, nullptr, lm.get_text("CONFIRM"), true);
}

void nickname_make_popup::onNicknameChange() {
  if (did_click()) return;
  // The name is stored before the event goes out, so that listeners already find it in
  // game_info_mgr.
  game_info_mgr::instance().set_nickname(str_input());
  game_event_mgr::instance().dispatch_nickname_make_succ();
  hide(true);
}

void nickname_make_popup::onNicknameExist(bool in_is_exist) {
  if (!util_mgr::instance().is_active(this)) return;
  hide_warning();
  std::string word;
  // The name is held to the local rules first, so the "already exists" message is given only for a
  // name that passes them.
  if (ns_account::nickname_rules::check_exception(str_input(), word) == ns_account::nickname_rules::nickname_enum::CHECK_RESULT::SUCC && in_is_exist)
    set_warning(lang_mgr::instance().get_text("REGISTER_ERROR_NICKNAME_EXIST"));
}

void nickname_make_popup::onClickReset() {
  if (util_mgr::instance().is_active(this)) set_did_click(false);
}

void nickname_make_popup::update() {
  if (did_click() || !input_nickname.get()) return;
  // The confirmation popup lies over this dialog while the field still exists. Without this test,
  // Enter pressed there would also run onConfirmClick here and ask a second time.
  if (ns_popup::popup_mgr::instance().is_show(ns_popup::popup_enum::index::COMMON_CONFIRM_POPUP)) return;
  auto& in = util_input::instance();
  if (in.is_enter_click())
    onConfirmClick();
  else if (in.is_tab_click())
    input_nickname->activate_input_field();
}

}  // namespace ns_account
