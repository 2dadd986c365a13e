// The general dialogs: the message dialog (one or two buttons), the
// confirmation dialog and the exit confirmation. Each runs at most one of its
// callbacks, whichever way it closes.
#pragma once

#include "engine/core/handle.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/core/logic_enums.h"
#include "game/ui/button/buttons.h"
#include "game/ui/popup/popup.h"

// A dialog with a title, a text and two callbacks, of which at most one
// ever runs: the answer given (a button, the enter key) or, for the one not
// given, the way it closes.
class callback_dialog : public ns_popup::popup {
 public:
  engine::ref<engine::ui::text> txt_title;
  engine::ref<engine::ui::text> txt_desc;

  bool do_callback_ok();
  bool do_callback_cancel();
  bool did_callback() const { return did_callback_; }
  // The enter key gives the OK answer.
  void update() override;
  void dispose() override;

 protected:
  // The arguments every such dialog starts with: title, text, the OK
  // callback and its argument, the cancel callback and its argument.
  void set_common_info(const obj_list& in_args);
  // A button's answer: its callback, then the dialog fades out. Nothing
  // while a fade runs or the click gate refuses.
  void answer(bool in_ok);

  logic::enums::callback_with_obj callback_ok_;
  obj_list obj_ok_;
  logic::enums::callback_with_obj callback_cancel_;
  obj_list obj_cancel_;
  bool did_callback_ = false;

 private:
  // Drops both callbacks and their arguments (the dialog is going away).
  void clear_callbacks();
};

class common_popup : public callback_dialog {
 public:
  static constexpr const char* TAG = "common_popup";
  engine::ref<engine::ui::text> txt_yes;
  engine::ref<engine::ui::button> btn_no;
  engine::ref<engine::game_object> game_obj_btn_close;

  bool init() override;
  bool set_info(const obj_list& in_args) override;
  void onCloseClick() override;
  bool hide_internal() override;
  bool is_one_btn() const { return !callback_cancel_; }

  void onYesClick() { answer(true); }
  void onNoClick() { answer(false); }
};

class common_confirm_popup : public callback_dialog {
 public:
  static constexpr const char* TAG = "common_confirm_popup";
  engine::ref<engine::ui::text> txt_btn_confirm;

  bool init() override;
  bool set_info(const obj_list& in_args) override;
  void onCloseClick() override { answer(false); }
  bool hide_internal() override;

  void onConfirmClick() { answer(true); }
};

class exit_confirm : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "exit_confirm";
  engine::ref<engine::ui::text> txt_title;
  engine::ref<engine::ui::text> txt_desc;
  engine::ref<btn_common> btn_yes;

  bool init() override;
  bool set_info(const obj_list& in_args) override;
  bool hide(bool in_use_tween, bool in_use_esc = false) override;
  void dispose() override;
  void update() override;

  void onYesClick();
  void onNoClick();

 private:
  logic::enums::callback callback_yes_;
  logic::enums::callback callback_no_;
};
