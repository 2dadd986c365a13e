/*
 * Sends the operator's requests and holds what the tool knows about the loaded account. The
 * senders build a form and pass it to send_packet, which picks the server, queues the request,
 * records the target and announces it. Answers come back through callbacks that reach the manager
 * by instance(). A load answer fills the account fields first and the game's save managers second,
 * and a failure in the second step clears both. Messages go to the event trace and then to the
 * common popup.
 */
#include "game/tools/op/op_tool_mgr.h"

#include <charconv>
#include <mutex>

#include "engine/ui/input_field.h"
#include "game/core/game_info_mgr.h"
#include "game/core/game_mgr.h"
#include "game/core/lang/lang_mgr.h"
#include "game/core/log_mgr.h"
#include "game/core/trace/event_trace.h"
#include "game/net_save/network/answer_fields.h"
#include "game/net_save/network/http_connect_mgr.h"
#include "game/net_save/network/ip_info_mgr.h"
#include "game/net_save/save_data/save_data_connect_mgr.h"
#include "game/net_save/save_data/save_data_mgr.h"
#include "game/net_save/session/session.h"
#include "game/tools/op/op_tool_conf.h"
#include "game/ui/popup/popup_mgr.h"

namespace ns_tool_op {

using lib_network::answer_int;

op_tool_mgr& op_tool_mgr::instance() {
  static std::mutex lock;
  std::lock_guard guard(lock);
  static op_tool_mgr inst;
  return inst;
}

// --- requests ----------------------------------------------------------------

std::string op_tool_mgr::make_url(std::string_view in_base, std::string_view in_packet) {
  return std::string(in_base) + "/handler/" + std::string(in_packet) + ".php";
}

std::string op_tool_mgr::base_address(bool in_is_live) {
  const auto& ips = lib_network::ip_info_mgr::instance();
  return in_is_live ? ips.op_tool_ip() : ips.op_tool_dev_ip();
}

bool op_tool_mgr::send_packet(std::string_view in_name, std::shared_ptr<lib_network::data_list> in_fields,
                              answer in_callback, bool /*in_is_direct*/, bool in_is_unique, bool in_is_live) {
  auto& log = log_mgr::instance();
  if (in_name.empty()) {
    log.log_error(TAG, "send_packet error. packet name empty");
    return false;
  }
  const std::string base = base_address(in_is_live);
  // Without this check an empty base would give a url such as "/handler/load_req.php", with no
  // server in it.
  if (base.empty()) {
    log.log_error(TAG, "send_packet error. no " + std::string(in_is_live ? "live" : "test") +
                           " server address for " + std::string(in_name));
    return false;
  }
  const std::string url = make_url(base, in_name);
  // Senders without fields, such as send_enable, pass null; the queue then still gets an empty
  // list.
  if (!in_fields) in_fields = std::make_shared<lib_network::data_list>();
  if (!lib_network::http_connect_mgr::instance().send_with_url(in_name, url, std::move(in_fields),
                                                               std::move(in_callback), in_is_unique))
    return false;
  // Recorded only once the queue has taken the request, so a refused one leaves the previous
  // target on screen. It must be set before target_refresh is raised, because the listeners read
  // last_target().
  last_target_ = target{in_is_live, url, std::string(in_name)};
  ns_trace::emit("op_tool_request", [&] {
    return engine::json::ordered{{"packet", std::string(in_name)}, {"server", in_is_live ? "live" : "test"}};
  });
  target_refresh.raise();
  return true;
}

bool op_tool_mgr::send_enable() {
  return send_packet(
      PACKET_ENABLE, nullptr, [](const std::shared_ptr<const fields>& f) { instance().on_enable_ans(f); }, false, true,
      true);
}

void op_tool_mgr::on_enable_ans(const std::shared_ptr<const fields>& in_fields) {
  // A null answer counts as a refusal too, so the application quits on it just as on a result
  // other than 1.
  if (in_fields && answer_int(*in_fields, 1) == 1) return;
  log_mgr::instance().log_error(TAG, "enable_req refused");
  game_mgr::instance().quit();
}

bool op_tool_mgr::send_user_maintenance_end(bool in_need_notice) {
  const std::string& uid = game_info_mgr::instance().uid();
  if (uid.empty()) return false;
  // The answer arrives later and carries no such flag, so the choice is kept in a member until
  // then. With false, both the success and the failure message are left out.
  need_notice_after_maintenance_end_ = in_need_notice;
  auto form = std::make_shared<lib_network::data_list>();
  form->add_item("uid", uid);
  // The final true sends the unlock to the live server; unlike the state request below, the caller
  // has no choice of server.
  return send_packet(
      PACKET_USER_MAINTENANCE_END, form,
      [](const std::shared_ptr<const fields>& f) { instance().on_user_maintenance_end_ans(f); }, false, true, true);
}

void op_tool_mgr::on_user_maintenance_end_ans(const std::shared_ptr<const fields>& in_fields) {
  if (in_fields && answer_int(*in_fields, 1) == 1) {
    // Ends the work state and announces it, whether or not a notice is wanted. On failure the flag
    // stays as it was.
    set_is_work_ing(false);
    if (need_notice_after_maintenance_end_) show_notice(STR_UNLOCK_SUCC);
    return;
  }
  if (need_notice_after_maintenance_end_) show_error(STR_UNLOCK_FAIL);
}

bool op_tool_mgr::send_user_save_data_state_set(bool in_is_live) {
  const std::string& uid = game_info_mgr::instance().uid();
  if (uid.empty()) return false;
  auto form = std::make_shared<lib_network::data_list>();
  form->add_item("uid", uid);
  form->add_item("db_idx", ns_network::session::instance().str_db_index());
  return send_packet(PACKET_USER_SAVE_DATA_STATE_SET, form, nullptr, false, true, in_is_live);
}

// --- loaded account ------------------------------------------------------------

void op_tool_mgr::set_is_work_ing(bool in_value) {
  // Stored before the announcement, so that listeners reading is_work_ing() get the new value.
  is_work_ing_ = in_value;
  dispatch_work_state_refresh();
}

void op_tool_mgr::set_account(std::string in_version, bool in_is_newbie, bool in_is_ranking_visible, bool in_is_ban,
                              int in_state_account, std::string in_join_date) {
  str_version_save_ = std::move(in_version);
  is_newbie_ = in_is_newbie;
  is_ranking_visible_ = in_is_ranking_visible;
  is_ban_ = in_is_ban;
  state_account_ = in_state_account;
  str_join_date_ = std::move(in_join_date);
}

void op_tool_mgr::clear_account() {
  str_version_save_.clear();
  is_newbie_ = false;
  is_ranking_visible_ = false;
  is_ban_ = false;
  // The default is -1 because 0 means a normal account; a cleared state must not pass
  // is_state_account_normal().
  state_account_ = -1;
  str_join_date_.clear();
  // Written directly, without set_is_work_ing, so nothing is announced here; a caller that needs
  // the screen updated raises work_state_refresh itself, as reset_user_info does.
  is_work_ing_ = false;
}

bool op_tool_mgr::take_load_answer(const std::shared_ptr<const fields>& in_fields, std::string& out_nickname) {
  using lib_network::answer_text;
  // A refused answer returns before anything is touched, so the account loaded earlier stays in
  // place.
  if (!in_fields || answer_int(*in_fields, 1) != 1) {
    show_message(STR_TITLE_LOAD_ERROR, STR_USER_INFO_GET_FAIL);
    return false;
  }
  auto* saves = ns_save_data::save_data_mgr::instance();
  if (saves) saves->init();
  const fields& f = *in_fields;
  // Filled before the save texts are tried, so it can hold a name even when the result is false;
  // callers must go by the result.
  out_nickname = answer_text(f, 2);
  // Fields 3 to 8 in the answer's order. The three flags are true only for exactly 1, so 0 or 2
  // reads as false.
  set_account(answer_text(f, 3), answer_int(f, 4) == 1, answer_int(f, 5) == 1, answer_int(f, 6) == 1, answer_int(f, 7),
              answer_text(f, 8));
  // The records go into the game's managers and their local files, here in
  // the tool's scene (the game's own server load would change scene).
  const auto texts = ns_save_data::save_data_connect_mgr::instance().load_str_data(in_fields, LOAD_ANS_SAVE_INDEX);
  // The account fields are already set at this point, so a failure has to clear them again;
  // otherwise the new account's fields would stand beside records that did not load.
  if (!saves || !texts || !saves->load_using_server_str(ns_save_data::save_data_mgr::MY_TEAM, texts.get())) {
    reset_user_info();
    show_message(STR_TITLE_LOAD_ERROR, STR_USER_INFO_RETRIEVE_FAIL);
    return false;
  }
  // The local files are written only after the whole load succeeded.
  saves->save_local_all();
  log_mgr::instance().log(TAG, "load_from_server succ!");
  return true;
}

bool op_tool_mgr::reset_user_info() {
  clear_account();
  dispatch_work_state_refresh();
  if (auto* m = ns_save_data::save_data_mgr::instance()) m->reset_all();
  return true;
}

bool op_tool_mgr::check_work_enable() const { return op_tool_conf::is_op_tool_work_enable; }

// --- messages ------------------------------------------------------------------

bool op_tool_mgr::show_message(const std::string& in_title, const std::string& in_text) {
  if (in_text.empty()) return false;
  // Traced before the popup is asked for, so the message is reported even if the popup is not
  // shown.
  ns_trace::emit("op_tool_message", [&] { return engine::json::ordered{{"title", in_title}, {"text", in_text}}; });
  return ns_popup::popup_mgr::instance().show_common_popup(in_title, in_text);
}

bool op_tool_mgr::show_confirm(const std::string& in_text, std::function<void(const obj_list&)> in_ok) {
  if (in_text.empty()) return false;
  ns_trace::emit("op_tool_message", [&] { return engine::json::ordered{{"title", ""}, {"text", in_text}}; });
  return ns_popup::popup_mgr::instance().show_common_confirm_popup(
      "", in_text, std::move(in_ok), nullptr, nullptr, nullptr, lang_mgr::instance().get_text("CONFIRM"), true);
}

bool op_tool_mgr::show_error(const std::string& in_text) { return show_message(STR_TITLE_ERROR, in_text); }

bool op_tool_mgr::show_notice(const std::string& in_text) { return show_message(STR_TITLE_NOTICE, in_text); }

std::string op_tool_mgr::str_value_new(const engine::ui::input_field* in_input) {
  return in_input ? in_input->get_text() : std::string();
}

long long op_tool_mgr::value_new(const engine::ui::input_field* in_input) {
  const std::string s = str_value_new(in_input);
  long long v = -1;
  // from_chars stops at the first character that does not fit, so the end is compared as well:
  // "42" gives 42, while "12a" stops at 'a' and gives -1. Empty text, a leading space or plus
  // sign, and a number too large for long long also give -1. A typed "-1" cannot be told from a
  // failure.
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return -1;
  return v;
}

// Unlike reset_user_info, this announces nothing and leaves the game's records alone. The notice
// flag and the last target are reset here because clear_account does not cover them; with no
// target, str_server_type() lists both configured servers again.
void op_tool_mgr::reset() {
  clear_account();
  need_notice_after_maintenance_end_ = false;
  last_target_.reset();
}

}  // namespace ns_tool_op
