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

// The two callbacks of a dialog, of which at most one ever runs.
class dialog_callbacks {
 public:
  bool do_callback_ok();
  bool do_callback_cancel();
  bool did_callback() const { return did_callback_; }

 protected:
  // Drops both callbacks and their arguments (the dialog is going away).
  void clear_callbacks();

  logic::enums::callback_with_obj callback_ok_;
  obj_list obj_ok_;
  logic::enums::callback_with_obj callback_cancel_;
  obj_list obj_cancel_;
  bool did_callback_ = false;
};

class common_popup : public ns_popup::popup, public dialog_callbacks {
 public:
  static constexpr const char* TAG = "common_popup";
  engine::ref<engine::ui::text> txt_title;
  engine::ref<engine::ui::text> txt_desc;
  engine::ref<engine::ui::text> txt_yes;
  engine::ref<engine::ui::button> btn_no;
  engine::ref<engine::game_object> game_obj_btn_close;

  bool init() override;
  bool set_info(const obj_list& in_args) override;
  void onCloseClick() override;
  bool hide_internal() override;
  void dispose() override;
  void update() override;
  bool is_one_btn() const { return !callback_cancel_; }

  void onYesClick();
  void onNoClick();
};

class common_confirm_popup : public ns_popup::popup, public dialog_callbacks {
 public:
  static constexpr const char* TAG = "common_confirm_popup";
  engine::ref<engine::ui::text> txt_title;
  engine::ref<engine::ui::text> txt_desc;
  engine::ref<engine::ui::text> txt_btn_confirm;

  bool init() override;
  bool set_info(const obj_list& in_args) override;
  void onCloseClick() override;
  bool hide_internal() override;
  void dispose() override;
  void update() override;

  void onConfirmClick();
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
