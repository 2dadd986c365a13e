/*
 * Sets the save writer's mode, then prepares the server addresses, the packet channels and the
 * session's event subscription, in that order; the runtime argument is not used, and the options
 * affect the writer alone.
 */
#include "game/net_save/install.h"

#include "game/net_save/network/http_connect_mgr.h"
#include "game/net_save/network/ip_info_mgr.h"
#include "game/net_save/save_data/save_data_mgr.h"
#include "game/net_save/save_data/save_file.h"
#include "game/net_save/session/session.h"

namespace ns_net_save {

void install(engine::runtime& /*rt*/, const install_options& in_options) {
  ns_save_data::save_writer::instance().set_threaded(in_options.threaded_writes);
  lib_network::ip_info_mgr::instance().setup_from_setting();
  lib_network::http_connect_mgr::instance().add_root_obj();
  auto& s = ns_network::session::instance();
  s.check_add_event();
}

}  // namespace ns_net_save
