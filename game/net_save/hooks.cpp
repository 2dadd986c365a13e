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
#include "game/ui/setup/account_services.h"
#include "game/ui/setup/ui_services.h"

namespace ns_net_save {

namespace {

// What the account, server-status and options screens ask of the session,
// the version, maintenance, the nickname rules and the saved data.
void install_interface_answers() {
  auto& a = ns_ui::get_account_services();
  using ns_network::session;
  using ns_maintenance::maintenance_mgr;
  a.version_url = [] { return ns_version::version_mgr::instance().url(); };
  a.disconnect = [](const std::string& reason, bool need_log, bool show_reason, const std::string& log_reason) {
    return session::instance().disconnect(reason, need_log, show_reason, log_reason);
  };
  a.check_exception = [](const std::string& type, logic::enums::callback_with_obj ok, obj_list args) {
    return session::instance().check_exception(type, std::move(ok), std::move(args), false, false);
  };
  a.dispatch_server_save_data_load_succ = [] { return session::instance().dispatch_server_save_data_load_succ(); };
  a.dispatch_service_terms_succ = [] { return session::instance().service_terms_succ.raise(); };
  // The player took the server's account: its id replaces this device's.
  a.set_new_user = [](const std::string& uid) { return session::instance().set_new_user(uid); };
  a.nickname_exist_join = [](const void* key, std::function<void(bool)> fn) {
    session::instance().nickname_exist.add(key, std::move(fn));
  };
  a.nickname_exist_leave = [](const void* key) { session::instance().nickname_exist.remove(key); };
  a.nickname_check = [](const std::string& name, std::string& word) {
    return static_cast<int>(ns_nickname::nickname_mgr::instance().check_exception(name, word));
  };
  a.save_local_all = [] {
    auto* m = ns_save_data::save_data_mgr::instance();
    return m && m->save_local_all();
  };
  a.set_is_save_to_server_manual_ing = [](bool v) {
    if (auto* m = ns_save_data::save_data_mgr::instance()) m->set_is_save_to_server_manual_ing(v);
  };
  // The maintenance the server announced: its kind, texts and page.
  a.maintenance_type = [] { return static_cast<int>(maintenance_mgr::instance().type()); };
  a.maintenance_stop_title = [] { return maintenance_mgr::instance().str_stop_title(); };
  a.maintenance_stop_message = [] { return maintenance_mgr::instance().str_stop_message(); };
  a.maintenance_notice_message = [] { return maintenance_mgr::instance().str_notice_message(); };
  a.maintenance_url = [] { return maintenance_mgr::instance().url(); };
  a.maintenance_refresh_join = [](const void* key, std::function<void()> fn) {
    maintenance_mgr::instance().refesh.add(key, std::move(fn));
  };
  a.maintenance_refresh_leave = [](const void* key) { maintenance_mgr::instance().refesh.remove(key); };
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
    if (lib_resolution_checker::resolution_setting::screen_size(w, h) && h > w) return false;
    return ns_setting::setting_info_mgr::instance().is_mode_horizontal();
  };
  h.is_master = [] { return ns_maintenance::maintenance_mgr::instance().is_master(); };
}

}  // namespace ns_net_save
