#include "game/net_save/session/session.h"

#include "game/core/game_info_mgr.h"
#include "game/core/log_mgr.h"
#include "game/core/util_mgr.h"
#include "game/ui/popup/popup_mgr.h"

namespace ns_network {

session& session::instance() {
  static session inst;
  return inst;
}

session::session() : CustomCallback(true) { complete_construction(); }

void session::init() {
  db_index_ = -1;
  send_basic_info_count_ = 0;
}

bool session::is_online(bool in_is_redis) const {
  // TODO(network): ask the main HTTP channel for its error state and the
  // platform for network reachability once both exist; until then the
  // channel is never in error and the network counts as reachable.
  const bool main_channel_error = false;
  const bool network_reachable = true;
  return (in_is_redis || !main_channel_error) && network_reachable;
}

bool session::is_reset_ing() const { return account_reset_type_ == 1 || account_reset_type_ == 2; }

bool session::reset() {
  // TODO(network): empty the three HTTP channel queues and the waiting
  // server-exception continuations once they exist.
  send_basic_info_count_ = 0;
  account_reset_type_ = 0;
  return true;
}

bool session::disconnect(std::string_view in_reason, bool in_need_log, bool in_is_show_reason,
                         std::string_view in_str_log_reason) {
  auto& info = game_info_mgr::instance();
  if (info.is_error()) return false;
  info.set_is_error(true);
  if (in_need_log) {
    // TODO(network): send as a server log line once the log packets exist.
    log_mgr::instance().log_error(TAG, "dis : " + std::string(in_str_log_reason.empty() ? in_reason : in_str_log_reason));
  }
  ns_popup::popup_mgr::instance().show(ns_popup::popup_enum::index::DISCONNECT,
                                       util_mgr::instance().make_obj_list({std::string(in_reason), in_is_show_reason}));
  return true;
}

}  // namespace ns_network
