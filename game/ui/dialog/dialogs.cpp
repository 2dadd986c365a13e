/*
 * Runs the dialogs from their argument list to their closing. set_info unpacks the positional list
 * into texts, callbacks and closing rules; a button, the enter key or the closing itself then
 * picks the callback. In the two dialogs built on callback_dialog, did_callback_ is the shared
 * guard: whichever path comes first sets it, and hide_internal reads it to decide whether a
 * callback is still owed. The exit dialog keeps its own pair of callbacks and instead ties the
 * game's pause to its time on screen.
 */
#include "game/ui/dialog/dialogs.h"

#include "game/core/game_info_mgr.h"
#include "game/core/game_mgr.h"
#include "game/core/lang/lang_mgr.h"
#include "game/core/scene_helpers/util_input.h"
#include "game/core/util_mgr.h"
#include "game/ui/widget/widgets.h"

namespace {

// Callers spell out T because the defaults they pass, such as nullptr or a string literal, would
// deduce the wrong type.
template <class T>
T arg(const obj_list& in_args, int in_index, T in_default) {
  return util_mgr::instance().convert_to_type<T>(in_args, in_index, std::move(in_default));
}

}  // namespace

// --- the callbacks ---------------------------------------------------------------------------------

void callback_dialog::set_common_info(const obj_list& in_args) {
  auto& u = util_mgr::instance();
  // Arms the guard again, so a dialog object that is filled a second time can answer a second
  // time.
  did_callback_ = false;
  const std::string title = arg<std::string>(in_args, 0, "");
  u.set_text(txt_title.get(), title);
  // A dialog without a title shows no empty title plate.
  if (auto* t = txt_title.get())
    if (auto* plate = t->owner().parent(); plate && plate->name() == "title_plate") plate->set_active(!title.empty());
  u.set_text(txt_desc.get(), arg<std::string>(in_args, 1, ""));
  callback_ok_ = arg<logic::enums::callback_with_obj>(in_args, 2, nullptr);
  obj_ok_ = arg<obj_list>(in_args, 3, nullptr);
  callback_cancel_ = arg<logic::enums::callback_with_obj>(in_args, 4, nullptr);
  obj_cancel_ = arg<obj_list>(in_args, 5, nullptr);
  // An optional ninth value puts the message in the common font.
  if (arg<bool>(in_args, 8, false)) u.set_font_tmp_common(txt_desc.get());
}

// Returns false without setting the guard when there is no OK callback, so true means that the
// callback really ran.
bool callback_dialog::do_callback_ok() {
  if (!callback_ok_ || did_callback_) return false;
  // Set before the call, so a callback that closes this dialog or answers it again cannot start a
  // second one.
  did_callback_ = true;
  // The call goes through a local copy because the callback may lead to dispose or a new set_info,
  // which would replace the member while it is running.
  auto cb = callback_ok_;
  cb(obj_ok_);
  return true;
}

bool callback_dialog::do_callback_cancel() {
  if (!callback_cancel_ || did_callback_) return false;
  did_callback_ = true;
  auto cb = callback_cancel_;
  cb(obj_cancel_);
  return true;
}

// The callback runs before hide, so hide_internal finds the guard already set and does not answer
// once more.
void callback_dialog::answer(bool in_ok) {
  if (did_click() || !game_mgr::instance().btn_click(true)) return;
  if (in_ok)
    do_callback_ok();
  else
    do_callback_cancel();
  hide(true);
}

void callback_dialog::update() {
  if (!did_click() && util_input::instance().is_enter_click()) answer(true);
}

void callback_dialog::clear_callbacks() {
  callback_ok_ = nullptr;
  callback_cancel_ = nullptr;
  obj_ok_ = nullptr;
  obj_cancel_ = nullptr;
}

// The callbacks are dropped last, so they are still in place while the base class disposes.
void callback_dialog::dispose() {
  popup::dispose();
  clear_callbacks();
}

// --- message dialog -------------------------------------------------------------------------------

bool common_popup::init() { return true; }

// Needs at least eight values: 0 to 5 are the common ones, 6 allows the back button and 7 shows
// the close button. The font switch at 8 may be absent.
bool common_popup::set_info(const obj_list& in_args) {
  if (!in_args || in_args->size() < 8) return false;
  set_common_info(in_args);
  set_is_hide_using_back_btn(arg<bool>(in_args, 6, true));
  const bool use_close = arg<bool>(in_args, 7, false);
  auto& u = util_mgr::instance();
  auto& lm = lang_mgr::instance();
  // is_one_btn looks at callback_cancel_, so this test is only valid after set_common_info has
  // stored the callbacks.
  if (!is_one_btn()) {
    u.set_visible_obj(btn_no.get(), true);
    u.set_visible_obj(game_obj_btn_close.get(), use_close);
    u.set_text(txt_yes.get(), lm.get_text("YES"));
    // With two buttons a click beside the dialog must not count as a choice; with one button there
    // is nothing to choose, so the other branch allows it.
    set_is_hide_when_click_dark_layer(false);
  } else {
    u.set_visible_obj(btn_no.get(), false);
    u.set_visible_obj(game_obj_btn_close.get(), false);
    u.set_text(txt_yes.get(), lm.get_text("CONFIRM"));
    set_is_hide_when_click_dark_layer(true);
  }
  // Comes after the texts and button visibility are set, so the layout is computed from the final
  // content.
  layout_refresh::dispatch_refresh();
  return true;
}

// With one button, closing means OK. With two, it only hides the dialog and neither callback runs.
void common_popup::onCloseClick() {
  if (did_click()) return;
  if (is_one_btn()) {
    // A click on the background has passed the click gate without sound.
    if (!is_bg_click() && !game_mgr::instance().btn_click(true)) return;
    do_callback_ok();
    hide(true);
    return;
  }
  if (!game_mgr::instance().btn_click(true)) return;
  hide(true);
}

// Catches closings that bypass the buttons. A one-button dialog still owes its OK callback then;
// after a normal click the guard is set and nothing runs twice.
bool common_popup::hide_internal() {
  if (!did_callback_ && !callback_cancel_) do_callback_ok();
  return popup::hide_internal();
}

// --- confirmation dialog --------------------------------------------------------------------------------

bool common_confirm_popup::init() {
  set_is_hide_when_click_dark_layer(false);
  return true;
}

// Values 6 and 7 differ from the message dialog: here 6 is the button label and 7 allows the back
// button.
bool common_confirm_popup::set_info(const obj_list& in_args) {
  if (!in_args || in_args->size() < 8) return false;
  set_common_info(in_args);
  const std::string btn = arg<std::string>(in_args, 6, "");
  // An empty label keeps the text the button already has.
  if (!btn.empty()) util_mgr::instance().set_text(txt_btn_confirm.get(), btn);
  set_is_hide_using_back_btn(arg<bool>(in_args, 7, true));
  layout_refresh::dispatch_refresh();
  return true;
}

// Closing without an answer counts as cancel, so the cancel callback runs here unless one has
// already run.
bool common_confirm_popup::hide_internal() {
  if (!did_callback_) do_callback_cancel();
  return popup::hide_internal();
}

// --- exit confirmation ------------------------------------------------------------------------------------

bool exit_confirm::init() {
  set_is_hide_when_click_dark_layer(false);
  return true;
}

bool exit_confirm::set_info(const obj_list& in_args) {
  if (!in_args || in_args->size() < 5) return false;
  // The yes callback is required and checked before anything is written or paused, so a refused
  // call leaves the game running.
  auto yes = arg<logic::enums::callback>(in_args, 3, nullptr);
  if (!yes) return false;
  auto& u = util_mgr::instance();
  u.set_text(txt_title.get(), arg<std::string>(in_args, 0, ""));
  u.set_text(txt_desc.get(), arg<std::string>(in_args, 1, ""));
  if (auto* b = btn_yes.get()) b->set_text(arg<std::string>(in_args, 2, ""));
  callback_yes_ = std::move(yes);
  callback_no_ = arg<logic::enums::callback>(in_args, 4, nullptr);
  game_info_mgr::instance().set_is_pause(true);
  return true;
}

void exit_confirm::onYesClick() {
  if (did_click()) return;
  // The callback runs before the click is registered, and the result of btn_click is not tested,
  // so unlike in answer it cannot hold the dialog open.
  if (auto cb = callback_yes_) cb();
  game_mgr::instance().btn_click(true);
  hide(true);
}

void exit_confirm::onNoClick() {
  if (did_click()) return;
  if (auto cb = callback_no_) cb();
  game_mgr::instance().btn_click(true);
  hide(true);
}

void exit_confirm::update() {
  if (!did_click() && util_input::instance().is_enter_click()) onYesClick();
}

bool exit_confirm::hide(bool in_use_tween, bool in_use_esc) {
  const bool r = popup::hide(in_use_tween, in_use_esc);
  // The pause ends only if the base accepted the hide; a refused one leaves the dialog up and the
  // game paused.
  if (r) game_info_mgr::instance().set_is_pause(false);
  return r;
}

void exit_confirm::dispose() {
  popup::dispose();
  callback_yes_ = nullptr;
  callback_no_ = nullptr;
}
