/*
 * Keeps the last maintenance state set and derives from it the type that takes effect, which
 * do_process turns into an event and, for a stop, into a session exception.
 */
#include "game/net_save/maintenance/maintenance_mgr.h"

#include "game/net_save/session/session.h"

namespace ns_maintenance {

maintenance_mgr& maintenance_mgr::instance() {
  static maintenance_mgr inst;
  return inst;
}

// Resets the state only; listeners of the refresh event stay subscribed.
void maintenance_mgr::init() {
  type_ = 0;
  is_master_ = false;
  is_maintenance_using_gate_info_ = false;
  str_stop_title_.clear();
  str_stop_message_.clear();
  str_notice_title_.clear();
  str_notice_message_.clear();
  url_.clear();
}

maintenance_mgr::type_t maintenance_mgr::type() const {
  // For a master account raw type 1 becomes NONE and 2 stays; the gate flag is never reached.
  if (is_master_) return type_ == static_cast<int>(type_t::MAINTENANCE_NOTICE) ? type_t::MAINTENANCE_NOTICE : type_t::NONE;
  if (is_maintenance_using_gate_info_) return type_t::MAINTENANCE;
  switch (type_) {
    case 1: return type_t::MAINTENANCE;
    case 2: return type_t::MAINTENANCE_NOTICE;
    default: return type_t::NONE;
  }
}

bool maintenance_mgr::do_process() {
  refesh.raise();
  // Evaluated after the event, so a change made by a listener already counts.
  if (type() == type_t::MAINTENANCE)
    ns_network::session::instance().server_exception(ns_network::session::exception_type::MAINTENANCE, "");
  return true;
}

}  // namespace ns_maintenance
