// The dialogs of the connection, the account and the client version: a lost
// connection, a relogin notice, the server's exceptions (maintenance, ban,
// duplicate login, macro, account maintenance, relogin), a server save found
// at login, an account switch, the two update notices, the saving dialog and
// the service terms; and the maintenance banner of the login screen. Most
// are shown while the game is in its error state, so they refuse the dark
// background and the back key and offer the only ways on: quit, log in
// again, write to support, open the store or the players' board.
//
// Every button handler returns at once while the popup's click guard is set;
// otherwise it passes the click gate for its sound and input time only and
// acts whatever the gate answers (in the error state it refuses).
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/handle.h"
#include "engine/ui/text.h"
#include "game/core/custom_callback/custom_callback.h"
#include "game/core/logic_enums.h"
#include "game/ui/button/buttons.h"
#include "game/ui/popup/popup.h"

namespace ns_status {

// The shared actions of the status dialogs.
// The text of "UPDATE_DESC_VERSION" with the client version.
std::string str_version_client();
// Quit once: sets the click guard through the caller, then game_mgr.quit.
bool quit_game();
// Support mail through the inquiry dialog on a layer; where this version has
// none, a toast says so (false).
bool show_inquiry(ns_popup::popup_enum::layer in_layer);
// Opens the page in the browser. An empty address, one under the reserved
// ".invalid" name (a page this version does not have) or one the platform
// cannot open is answered by a toast that says so (false).
bool open_url(const std::string& in_url);
// Whether an address names a page that exists somewhere.
bool is_real_address(const std::string& in_url);
// "{0}\n\n{1}\n{2}": the message, the nickname line and the version line.
std::string str_with_player_lines(const std::string& in_message);
// Ends a running tutorial as skipped and closes the sleep screen.
void end_tutorial_and_sleep();

}  // namespace ns_status

class disconnect_popup : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "disconnect_popup";
  engine::ref<engine::ui::text> txt_desc;
  engine::ref<engine::game_object> game_obj_btn_relogin;
  engine::ref<engine::game_object> game_obj_btn_exit;

  bool init() override;
  // (0) reason, (1) show the reason; refused with fewer than two.
  bool set_info(const obj_list& in_args) override;
  void onReloginClick();
  void onExitClick();
  void onInquiryClick();
};

class relogin_popup : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "relogin_popup";
  engine::ref<engine::ui::text> txt_desc;
  engine::ref<engine::ui::text> txt_version;
  engine::ref<engine::game_object> obj_uid_viewer;

  bool init() override;
  // (0) reason (may be empty); refused without a list.
  bool set_info(const obj_list& in_args) override;
  void onReloginClick();
  void onForumClick();
};

class server_exception_popup : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "server_exception_popup";
  using exception_type_t = logic::enums::SERVER_EXCEPTION_TYPE;
  engine::ref<engine::ui::text> txt_title;
  engine::ref<engine::ui::text> txt_desc;

  bool init() override;
  // (0) exception type (default NONE), (1) text (optional); refused when empty.
  bool set_info(const obj_list& in_args) override;
  exception_type_t exception_type() const { return exception_type_; }
  void onExitClick();
  void onInquiryClick();
  void onForumClick();

  // The title and message of a type with the given text (empty: none).
  static std::string str_title(exception_type_t in_type);
  static std::string str_desc(exception_type_t in_type, const std::string& in_str);

 private:
  exception_type_t exception_type_ = exception_type_t::NONE;
};

class server_load_confirm : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "server_load_confirm";
  engine::ref<engine::ui::text> txt_desc;

  bool init() override;
  // (0) brief record of the server save (required, not shown), (1) server
  // texts by save type (std::map<int, std::string>), (2) save time text.
  bool set_info(const obj_list& in_args) override;
  const std::map<int, std::string>& str_items() const { return str_items_; }
  void onLoadClick();
  void onExitClick();
  void onInquiryClick();

 private:
  std::map<int, std::string> str_items_;
};

class uid_change_confirm_popup : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "uid_change_confirm_popup";
  engine::ref<engine::ui::text> txt_desc;

  bool init() override;
  // (0) nickname here, (1) nickname on the server, (2) uid on the server.
  bool set_info(const obj_list& in_args) override;
  const std::string& uid_server() const { return uid_server_; }
  void onConfirmClick();
  void onExitClick();
  void onInquiryClick();

 private:
  std::string uid_server_;
};

class update_popup : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "update_popup";
  engine::ref<engine::ui::text> txt_desc;

  bool init() override;
  // (0) newest version, (1) the version is refused as an error.
  bool set_info(const obj_list& in_args) override;
  void onUpdateClick();
  void onExitClick();
  void onInquiryClick();
};

class update_minor_popup : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "update_minor_popup";
  engine::ref<engine::ui::text> txt_desc;

  bool init() override;
  // (0) newest version.
  bool set_info(const obj_list& in_args) override;
  void onUpdateClick();
  void onInquiryClick();
};

// While the server save runs the dialog shows how long it has waited and a
// moving bar, and the player may leave it (the save goes on); when the
// server has not answered after SLOW_SECONDS it says so.
class save_ing : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "save_ing";
  static constexpr float SLOW_SECONDS = 30.0f;
  engine::ref<engine::ui::text> txt_desc;
  engine::ref<engine::game_object> btn_confirm;
  engine::ref<engine::game_object> btn_leave;
  engine::ref<engine::ui::text> txt_progress;
  engine::ref<engine::ui::rect_transform> progress_fill;

  bool init() override;
  bool add_event() override;
  bool remove_event() override;
  bool set_info(const obj_list& in_args) override;
  void update() override;
  void onSaveToServerSucc();
  void onLeaveClick();
  bool is_waiting() const { return waiting_; }

 private:
  void set_waiting(bool in_waiting);
  float waited_ = 0.0f;
  int shown_seconds_ = -1;
  bool waiting_ = false;
};

class service_terms_popup : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "service_terms_popup";
  engine::ref<check_box> service_terms;
  engine::ref<check_box> personal_info;
  engine::ref<check_box> ad_agree;

  bool init() override;
  bool set_info(const obj_list&) override { return true; }
  void onCloseClick() override;
  bool is_select_terms() const;
  bool is_select_personal_info() const;
  bool is_select_ad_night() const;
  bool is_select_all() const { return is_select_terms() && is_select_personal_info(); }
  void onTermsViewClick();
  void onPersonalInfoViewClick();
  void onConfirmClick();
  // The agreement was given elsewhere: the same without the box check.
  void onConfirmAgreedClick();

 private:
  void agree();
};

// The login screen's banner of an announced maintenance.
class maintenance_notice : public ns_custom::callback::SceneObjectCustomCallback {
 public:
  static constexpr const char* TAG = "maintenance_notice";
  engine::ref<engine::ui::text> txt;

  void awake() override;
  bool add_event() override;
  bool remove_event() override;
  bool refresh();
};
