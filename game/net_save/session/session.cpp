#include "game/core/scene/scene_questions.h"
#include "game/core/seam/seam.h"
#include "game/net_save/session/session.h"

#include "engine/core/runtime.h"
#include "game/core/game_info_mgr.h"
#include "game/core/game_mgr.h"
#include "game/core/log_mgr.h"
#include "game/core/timer/timer_helper.h"
#include "game/core/util_mgr.h"
#include "game/net_save/account/account_packets.h"
#include "game/net_save/network/http_connect_mgr.h"
#include "game/ui/popup/popup_mgr.h"

namespace ns_network {

namespace {

const char* exception_name(session::exception_type t) {
  switch (t) {
    case session::exception_type::NONE: return "NONE";
    case session::exception_type::MAINTENANCE: return "MAINTENANCE";
    case session::exception_type::BAN: return "BAN";
    case session::exception_type::DUPLICATE: return "DUPLICATE";
    case session::exception_type::MACRO: return "MACRO";
    case session::exception_type::USER_MAINTENANCE: return "USER_MAINTENANCE";
    case session::exception_type::RELOGIN: return "RELOGIN";
  }
  return "";
}

bool show_popup(int in_index, obj_arr in_args) {
  return ns_popup::popup_mgr::instance().show_using_params(static_cast<ns_popup::popup_enum::index>(in_index),
                                                           std::move(in_args));
}

}  // namespace

session& session::instance() {
  static session inst;
  return inst;
}

session::session() : CustomCallback(true) { complete_construction(); }

void session::init() {
  db_index_ = -1;
  send_basic_info_count_ = 0;
  util_server_ = std::make_unique<util_server>();
}

bool session::add_event() {
  if (!CustomCallback::add_event()) return false;
  lib_network::http_connect_mgr::instance().disconnect.add(this, &session::onDisconnect);
  return true;
}

bool session::remove_event() {
  if (!CustomCallback::remove_event()) return false;
  lib_network::http_connect_mgr::instance().disconnect.remove(this, &session::onDisconnect);
  return true;
}

bool session::is_version_ok(logic::enums::VERSION_STATE in_state) {
  return in_state == logic::enums::VERSION_STATE::SAME || in_state == logic::enums::VERSION_STATE::CLIENT_NEW;
}

bool session::is_online(bool in_is_redis) const {
  // The platform layer has no reachability service: the network counts as
  // reachable.
  if (!network_reachable_) return false;
  return in_is_redis || !lib_network::http_connect_mgr::instance().is_error();
}

bool session::is_reset_ing() const { return account_reset_type_ == 1 || account_reset_type_ == 2; }

bool session::reset() {
  lib_network::http_connect_mgr::instance().reset(false);
  send_basic_info_count_ = 0;
  reset_server_callback();
  reset_current_reset_type();
  return true;
}

bool session::reset_server_callback() {
  if (util_server_) util_server_->reset_callback();
  return true;
}

bool session::reset_current_reset_type() {
  account_reset_type_ = 0;
  return true;
}

void session::debug_log(const std::string& in_text) {
  if (debug_log_) {
    debug_log_(in_text);
  } else {
    log_mgr::instance().log_error(TAG, in_text);
  }
}

void session::onDisconnect(const std::string& in_reason) { disconnect(in_reason, true, false, ""); }

bool session::disconnect(std::string_view in_reason, bool in_need_log, bool in_is_show_reason,
                         std::string_view in_str_log_reason) {
  if (game_info_mgr::instance().is_error()) return false;
  set_error();
  if (in_need_log) debug_log("dis : " + std::string(in_str_log_reason.empty() ? in_reason : in_str_log_reason));
  return show_popup(POPUP_DISCONNECT, {std::string(in_reason), in_is_show_reason});
}

bool session::set_error() {
  auto& info = game_info_mgr::instance();
  if (ns_seam::ask<ns_scene::scene_questions>().is_current_scene_battle()) info.set_is_pause(true);
  info.set_is_error(true);
  lib_network::http_connect_mgr::instance().reset(true);
  hide_loading(false);
  return true;
}

bool session::server_exception(exception_type in_type, const std::string& in_text) {
  if (in_type == exception_type::NONE) return false;
  set_error();
  if (in_type != exception_type::MAINTENANCE) debug_log(std::string("exception : ") + exception_name(in_type));
  return show_popup(POPUP_SERVER_EXCEPTION, {static_cast<std::int32_t>(in_type), in_text});
}

bool session::check_exception(std::string_view in_type, logic::enums::callback_with_obj in_callback_ok,
                              obj_list in_obj_list, bool in_is_resend_enable, bool in_is_force) {
  if (!util_server_) return false;
  return util_server_->exception_info_get(in_type, std::move(in_callback_ok), std::move(in_obj_list),
                                          in_is_resend_enable, in_is_force);
}

bool session::show_loading(bool /*in_is_show_msg*/, bool /*in_is_show_block*/) {
  // Client-only: no loading indicator.
  if (game_mgr::instance().is_client_only()) return false;
  return false;
}

bool session::hide_loading(bool in_is_direct) {
  if (in_is_direct) {
    on_hide_loading();
    return true;
  }
  return ns_timer::timer_helper::instance().start_using_sec(
             static_cast<ns_timer::timer_enum::type>(TIMER_DELAY_LOADING_HIDE), 0.1f, true,
             [](const obj_list&) { session::instance().on_hide_loading(); }, nullptr, true) > 0;
}

void session::on_hide_loading() {
  ns_timer::timer_helper::instance().remove_items(static_cast<ns_timer::timer_enum::type>(TIMER_DELAY_LOADING_HIDE));
  if (is_show_loading_msg_) is_show_loading_msg_ = false;
}

bool session::send_basic_info() {
  ++send_basic_info_count_;
  return true;
}

bool session::receive_basic_info() {
  --send_basic_info_count_;
  if (send_basic_info_count_ > 0) return true;
  send_basic_info_count_ = 0;
  dispatch_basic_info_get_succ();
  return true;
}

bool session::show_update_popup(const std::string& in_version_server, bool in_is_version_error) {
  return show_popup(POPUP_UPDATE, {in_version_server, in_is_version_error});
}

bool session::show_update_minor_popup(const std::string& in_version_server) {
  return show_popup(POPUP_UPDATE_MINOR, {in_version_server});
}

bool session::show_nickname_make() { return show_popup(POPUP_NICKNAME_MAKE, {}); }

// --- the account packets ----------------------------------------------------------------

namespace {
account_utils& utils() { return account_utils::instance(); }
}  // namespace

bool session::login() { return utils().login.login(); }
bool session::login_count_add() { return utils().login.login_count_add(); }
bool session::uid_get(const std::string& in_platform_id) { return utils().platform.uid_get(in_platform_id); }
bool session::platform_add(int in_platform_type, const std::string& in_platform_id) {
  return utils().platform.platform_add(in_platform_type, in_platform_id);
}
bool session::platform_update_name(int in_platform_type, const std::string& in_platform_id,
                                   const std::string& in_name_new) {
  return utils().platform.platform_update_name(in_platform_type, in_platform_id, in_name_new);
}
bool session::service_terms_version_get() { return utils().service_terms.version_get(); }
bool session::service_terms_version_set() { return utils().service_terms.version_set(); }
bool session::account_register() { return utils().account.register_account(true); }
bool session::account_reset() { return utils().account.reset(); }
bool session::account_delete() { return utils().account.delete_account(); }
bool session::account_redis_refresh_all() { return utils().account.redis_refresh_all(); }
bool session::account_redis_remove_all() { return utils().account.redis_remove_all(); }
bool session::ban_add(const std::string& in_reason) { return utils().account.ban_add(in_reason); }
bool session::ban_end() { return utils().account.ban_end(); }
bool session::nickname_set(const std::string& in_nickname) { return utils().user_account.nickname_set(in_nickname); }
bool session::nickname_change(const std::string& in_nickname) { return utils().user_account.nickname_change(in_nickname); }
bool session::nickname_get(const std::string& in_uid) { return utils().user_account.nickname_get(in_uid); }

}  // namespace ns_network
