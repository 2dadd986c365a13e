// What the account, server-status and options screens ask of saved data, the
// session, the platform, maintenance, tutorials, notices and the wallet.
// Those live in subsystems above the interface; start-up fills these in.
// Until then each answers as a client-only game without that subsystem:
// nothing is loaded or saved to a server, no maintenance is announced, no
// tutorial runs, the wallet holds nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/core/logic_enums.h"
#include "game/core/obj_list.h"

namespace ns_ui {

struct account_services {
  // --- version -------------------------------------------------------------------
  // The store page of the newest version.
  std::function<std::string()> version_url;

  // --- session ---------------------------------------------------------------------
  std::function<bool(const std::string& in_reason, bool in_need_log, bool in_is_show_reason,
                     const std::string& in_str_log_reason)>
      disconnect;
  std::function<bool()> dispatch_server_save_data_load_succ;
  std::function<bool(const std::string& in_uid)> set_new_user;
  std::function<bool()> service_terms_version_set;
  std::function<bool()> dispatch_service_terms_succ;
  // Runs the continuation when the exception check lets it pass (unset: it
  // passes, as in client-only mode without a session).
  std::function<bool(const std::string& in_type, logic::enums::callback_with_obj in_callback_ok, obj_list in_args)>
      check_exception;
  // The session's "nickname already taken" answers: join and leave by key.
  std::function<void(const void* in_key, std::function<void(bool)> in_fn)> nickname_exist_join;
  std::function<void(const void* in_key)> nickname_exist_leave;

  // --- saved data ------------------------------------------------------------------------
  // Loads every save type from the server's texts; whether all loaded.
  std::function<bool(const std::map<int, std::string>& in_str_items)> load_from_server;
  std::function<bool()> save_local_all;
  // Asks for a server save of the given types (-1: all); whether accepted.
  std::function<bool(const std::vector<int>& in_types)> save_to_server;
  std::function<void(bool)> set_is_save_to_server_manual_ing;

  // --- platform ------------------------------------------------------------------------------
  std::function<bool()> logout;

  // --- maintenance ----------------------------------------------------------------------------
  // The maintenance kind (its enumeration's number) and texts.
  std::function<int()> maintenance_type;
  std::function<std::string()> maintenance_stop_title;
  std::function<std::string()> maintenance_stop_message;
  std::function<std::string()> maintenance_notice_message;
  std::function<std::string()> maintenance_url;
  // The maintenance manager's refresh event: join and leave by key.
  std::function<void(const void* in_key, std::function<void()> in_fn)> maintenance_refresh_join;
  std::function<void(const void* in_key)> maintenance_refresh_leave;

  // --- tutorials, notices -------------------------------------------------------------
  // Ends a running tutorial (as skipped when true).
  std::function<void(bool in_is_skip)> tutorial_end;
  std::function<bool(bool)> notice_game_show_manage;
  // The nickname rules of the saved data (result number and the forbidden
  // word found). Unset: the interface's own copy of the same rules.
  std::function<int(const std::string& in_name, std::string& out_word)> nickname_check;

  // The maintenance type that shows the banner.
  static constexpr int MAINTENANCE_NOTICE = 2;

  // The client version text (the build's own, game/core/conf.h).
  std::string call_version_client() const;
  // The text of "UPDATE_DESC_VERSION" with the client version.
  std::string call_str_version_client() const;
};

account_services& get_account_services();

}  // namespace ns_ui
