// The single front to the game server: the login's database index, the
// error handling that turns a lasting failure into the game's error state,
// and the online test the senders use.
#pragma once

#include <string>
#include <string_view>

#include "game/core/custom_callback/custom_callback.h"

namespace ns_network {

class session : public ns_custom::callback::CustomCallback {
 public:
  static constexpr const char* TAG = "ns_network.session";
  static constexpr const char* STR_END = "end";
  static constexpr const char* STR_EXCEPTION_TYPE_SAVE_AUTO = "save_auto";

  static session& instance();

  void init() override;

  // The device can reach a network and, unless in_is_redis, the main channel
  // is not in error.
  bool is_online(bool in_is_redis) const;
  // An account reset or deletion is under way.
  bool is_reset_ing() const;
  int db_index() const { return db_index_; }
  std::string str_db_index() const { return std::to_string(db_index_); }

  // Clears the request queues, the count of pending basic-information
  // requests and the waiting server actions; no account reset is under way
  // afterwards.
  bool reset();
  // Puts the game into its error state (once) and asks for the disconnect
  // popup with the reason.
  bool disconnect(std::string_view in_reason, bool in_need_log, bool in_is_show_reason, std::string_view in_str_log_reason);

 private:
  session();

  int db_index_ = -1;
  int send_basic_info_count_ = 0;
  // NONE 0, RESET 1, DELETE 2 (kept by the account utility once it exists).
  int account_reset_type_ = 0;
};

}  // namespace ns_network
