/*
 * Connects the core's and the interface's function slots to this subsystem's singletons. The
 * lambdas capture nothing and look their singleton up when called, so installing them needs no
 * manager's state and a later call sees the state of that moment. Data flows both ways: the core
 * asks for answers such as the session state, and also orders saves, resets and the count of play
 * time through the same table.
 */
#include "game/net_save/hooks.h"

#include "game/core/hooks.h"
#include "game/net_save/maintenance/maintenance_mgr.h"
#include "game/net_save/nickname/nickname_mgr.h"
#include "game/net_save/platform/platform_mgr.h"
#include "game/net_save/record/record_info_mgr.h"
#include "game/net_save/save_data/save_data_mgr.h"
#include "game/net_save/session/session.h"
#include "game/net_save/setting/setting_info_mgr.h"
#include "game/net_save/version/version_mgr.h"
#include "game/ui/screen/resolution.h"
#include "game/ui/services/ui_services.h"

namespace ns_net_save {

namespace {

// What the interface's toolkit asks of the saved data.
void install_interface_answers() {
  // The orientation button stores the landscape setting the next start reads.
  ns_ui::get_services().set_mode_horizontal = [](bool v) {
    ns_setting::setting_info_mgr::instance().set_is_mode_horizontal(v);
  };
}

}  // namespace

void install_hooks() {
  install_interface_answers();
  auto& h = core_hooks::instance();
  using ns_save_data::save_data_mgr;
  h.save_local = [](const std::string& id, ns_save_data::save_data_enum::type type, bool is_direct, bool is_force) {
    // The save manager comes as a pointer that may be null. A save asked for without one reports
    // false, and the two hooks below then do nothing.
    auto* saves = save_data_mgr::instance();
    return saves && saves->save_local(id, type, is_direct, is_force);
  };
  h.save_local_pending = [] {
    if (auto* saves = save_data_mgr::instance()) saves->save_local_pending();
  };
  h.reset_all_saves = [] {
    if (auto* saves = save_data_mgr::instance()) saves->reset_all();
  };
  h.count_play_second = [] {
    auto& record = ns_record::record_info_mgr::instance();
    // One call adds exactly one, so the total is right in seconds only if the caller calls once a
    // second.
    record.set_play_time(record.play_time() + 1);
  };

  h.is_online = [](bool in_is_redis) { return ns_network::session::instance().is_online(in_is_redis); };
  h.is_session_reset_ing = [] { return ns_network::session::instance().is_reset_ing(); };
  h.reset_session = [] { ns_network::session::instance().reset(); };
  h.str_db_index = [] { return ns_network::session::instance().str_db_index(); };
  h.is_platform_mobile = [] { return ns_platform::platform_mgr::instance().is_mobile(); };
  h.str_current_platform_name = [] { return ns_platform::platform_mgr::instance().str_current_platform_name(); };
  // A window taller than wide shows the phone layout on every device: the
  // field's places and camera sizes follow the screen's shape.
  h.is_mode_horizontal = [] {
    int w = 0, h = 0;
    // A 1080x1920 window answers false whatever the player stored. At 1920x1080, in a square
    // window, or when the size can't be read, the stored setting decides.
    if (lib_resolution_checker::resolution_setting::screen_size(w, h) && h > w) return false;
    return ns_setting::setting_info_mgr::instance().is_mode_horizontal();
  };
  h.is_master = [] { return ns_maintenance::maintenance_mgr::instance().is_master(); };
}

}  // namespace ns_net_save
