// The single front to the game server: the login's database index, the
// error handling that turns a lasting failure into the game's error state,
// the server-exception verdicts, the exception gate, the online test and the
// loading indicator the senders use.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/core/custom_callback/custom_callback.h"
#include "game/core/event/event.h"
#include "game/core/logic_enums.h"
#include "game/core/obj_list.h"
#include "game/net_save/session/exception_info.h"

namespace ns_network {

class session : public ns_custom::callback::CustomCallback {
 public:
  static constexpr const char* TAG = "ns_network.session";
  static constexpr const char* STR_END = "end";
  static constexpr const char* STR_EXCEPTION_TYPE_SAVE_AUTO = "save_auto";
  // The typed timer that hides the loading indicator.
  static constexpr int TIMER_DELAY_LOADING_HIDE = 176;
  // Popup indexes asked for (the popup table of the interface).
  static constexpr int POPUP_NICKNAME_MAKE = 13;
  static constexpr int POPUP_SERVER_EXCEPTION = 15;
  static constexpr int POPUP_UPDATE = 16;
  static constexpr int POPUP_UPDATE_MINOR = 17;
  static constexpr int POPUP_DISCONNECT = 19;
  using exception_type = logic::enums::SERVER_EXCEPTION_TYPE;

  static session& instance();

  void init() override;
  bool add_event() override;
  bool remove_event() override;
  bool check_add_event() { return add_event(); }

  // The device can reach a network and, unless in_is_redis, the main channel
  // is not in error.
  bool is_online(bool in_is_redis) const;
  // An account reset or deletion is under way.
  bool is_reset_ing() const;
  // Test hook: whether the device counts as having a network.
  void set_network_reachable(bool v) { network_reachable_ = v; }
  int current_reset_type() const { return account_reset_type_; }
  void set_current_reset_type(int v) { account_reset_type_ = v; }
  int db_index() const { return db_index_; }
  void set_db_index(int v) { db_index_ = v; }
  std::string str_db_index() const { return std::to_string(db_index_); }
  bool is_new_user_from_guest() const { return is_new_user_from_guest_; }
  void set_is_new_user_from_guest(bool v) { is_new_user_from_guest_ = v; }
  // Account ids (made by the account packets' utility): 16 digits online,
  // "t" and 15 digits offline, from the system's cryptographic generator.
  static std::string make_uid(bool in_is_offline);
  static bool is_offline_uid(std::string_view in_uid);
  // Adopts a server account: the id becomes the player's, the nickname is
  // cleared and the platform login completes. False for an empty id.
  bool set_new_user(const std::string& in_uid);
  std::string str_gmt() const { return "GMT+9"; }
  static bool is_version_ok(logic::enums::VERSION_STATE in_state);

  // Clears the request queues, the count of pending basic-information
  // requests and the waiting server actions; no account reset is under way
  // afterwards.
  bool reset();
  bool reset_server_callback();
  bool reset_current_reset_type();
  // Puts the game into its error state (once) and asks for the disconnect
  // popup with the reason.
  bool disconnect(std::string_view in_reason, bool in_need_log, bool in_is_show_reason, std::string_view in_str_log_reason);
  void onDisconnect(const std::string& in_reason);
  bool set_error();
  bool server_exception(exception_type in_type, const std::string& in_text);
  // The exception gate: closed in client-only mode (false; the continuation
  // is never called).
  bool check_exception(std::string_view in_type, logic::enums::callback_with_obj in_callback_ok, obj_list in_obj_list,
                       bool in_is_resend_enable, bool in_is_force);

  bool show_loading(bool in_is_show_msg, bool in_is_show_block);
  bool hide_loading(bool in_is_direct);
  bool send_basic_info();
  bool receive_basic_info();
  void reset_basic_info() { send_basic_info_count_ = 0; }
  int send_basic_info_count() const { return send_basic_info_count_; }

  bool show_update_popup(const std::string& in_version_server, bool in_is_version_error);
  bool show_update_minor_popup(const std::string& in_version_server);
  bool show_nickname_make();

  util_server* get_util_server() { return util_server_.get(); }

  // --- the account packets (account_utils) -------------------------------------
  bool login();
  bool login_count_add();
  bool uid_get(const std::string& in_platform_id);
  bool platform_add(int in_platform_type, const std::string& in_platform_id);
  bool platform_update_name(int in_platform_type, const std::string& in_platform_id, const std::string& in_name_new);
  bool service_terms_version_get();
  bool service_terms_version_set();
  // The account register, with a fresh count of tries.
  bool account_register();
  bool account_reset();
  bool account_delete();
  // Nothing is kept on the cache server to refresh: true, nothing sent.
  bool account_redis_refresh_all();
  // The player's chat lines removed from the cache server.
  bool account_redis_remove_all();
  bool ban_add(const std::string& in_reason);
  bool ban_end();
  bool nickname_set(const std::string& in_nickname);
  bool nickname_change(const std::string& in_nickname);
  bool nickname_get(const std::string& in_uid);
  // The nickname and e-mail tests share their names with the events of
  // their answers: the nickname test is the account packets' own
  // (util_user_account), and there are no e-mail accounts.

  // Diagnostic log lines the session sent ("dis : ...", "exception : ...").
  // The log packets belong to the server logs; until they are sent, the
  // lines go to the game log.
  void set_debug_log(std::function<void(const std::string&)> in_sink) { debug_log_ = std::move(in_sink); }

  ns_event::event<> service_terms_succ;
  ns_event::event<> platform_login_succ;
  ns_event::event<> account_make;
  ns_event::event<> account_make_succ;
  ns_event::event<> login_succ;
  ns_event::event<> basic_info_get_succ;
  ns_event::event<bool> user_account_email_exist;
  ns_event::event<bool> nickname_exist;
  ns_event::event<> nickname_set_succ;
  ns_event::event<> server_save_data_load_succ;
  ns_event::event<> inquiry_succ;
  // Each raises its event; whether anyone listened.
  bool dispatch_service_terms_succ() { return service_terms_succ.raise(); }
  bool dispatch_platform_login_succ() { return platform_login_succ.raise(); }
  bool dispatch_account_make() { return account_make.raise(); }
  bool dispatch_account_make_succ() { return account_make_succ.raise(); }
  bool dispatch_login_succ() { return login_succ.raise(); }
  bool dispatch_basic_info_get_succ() { return basic_info_get_succ.raise(); }
  bool dispatch_user_account_email_exist(bool in_is_exist) { return user_account_email_exist.raise(in_is_exist); }
  bool dispatch_nickname_exist(bool in_is_exist) { return nickname_exist.raise(in_is_exist); }
  bool dispatch_nickname_set_succ() { return nickname_set_succ.raise(); }
  bool dispatch_server_save_data_load_succ() { return server_save_data_load_succ.raise(); }
  bool dispatch_inquiry_succ() { return inquiry_succ.raise(); }

 private:
  session();
  void debug_log(const std::string& in_text);
  void on_hide_loading();

  std::unique_ptr<util_server> util_server_;
  int db_index_ = -1;
  int send_basic_info_count_ = 0;
  bool is_new_user_from_guest_ = false;
  bool is_show_loading_msg_ = false;
  // NONE 0, RESET 1, DELETE 2 (kept by the account utility once it exists).
  int account_reset_type_ = 0;
  std::function<void(const std::string&)> debug_log_;
  bool network_reachable_ = true;
};

}  // namespace ns_network
