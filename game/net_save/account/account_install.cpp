/*
 * Hands the save registry and the session small lambdas instead of objects, so the notification
 * record and the log manager are looked up only when a lambda runs.
 */
#include "game/net_save/account/account_install.h"

#include "game/net_save/account_screens/account_templates.h"
#include "game/net_save/log/log_connect_mgr.h"
#include "game/net_save/notification/noti_local.h"
#include "game/net_save/platform/platform_mgr.h"
#include "game/net_save/save_data/save_data_mgr.h"
#include "game/net_save/session/session.h"

namespace ns_net_save {

void install_account_services() {
  ns_save_data::save_data_mgr::set_provider(ns_save_data::save_data_enum::type::NOTI_LOCAL,
                                            [] { return &lib_noti::noti_local_info_mgr::instance(); });
  ns_network::session::instance().set_debug_log(
      [](const std::string& in_line) { ns_log::log_connect_mgr::instance().debug_log(in_line); });
  // The returned object goes unused here; the call is made for its side effect of bringing the
  // manager up.
  ns_platform::platform_mgr::instance();
}

void register_account_screens(engine::runtime& rt) {
  ns_ui::register_account_templates(rt);
}

}  // namespace ns_net_save
