/*
 * Decides when an auto-save request is accepted and carries it from the local write to the server
 * save. An accepted request normally saves locally, sets the pending flag and waits out a short
 * delay; on_save_auto_delay then runs the session's exception check, which is given on_save_auto
 * as its callback, and that calls save_to_server. A direct request skips the delay and the check,
 * and client-only mode stops after the local step. The pending flag, the refusal count and the
 * time of the last accepted request are shared by these steps, so a path that ends the chain has
 * to clear the flag.
 */
#include "game/core/scene/scene_questions.h"
#include "game/core/seam/seam.h"
#include "game/net_save/save_data/save_data_auto_mgr.h"

#include <vector>

#include "engine/core/runtime.h"
#include "game/core/delay_timer/delay_timer.h"
#include "game/core/game_mgr.h"
#include "game/core/util_mgr.h"
#include "game/net_save/record/record_info_mgr.h"
#include "game/net_save/save_data/save_data_mgr.h"
#include "game/net_save/session/session.h"
#include "game/ui/popup/popup_mgr.h"

namespace ns_save_data {

namespace {
constexpr int POPUP_SERVER_LOAD_CONFIRM = 11;
constexpr int POPUP_SAVE_ING = 12;
bool popup_shown(int i) {
  return ns_popup::popup_mgr::instance().is_show(static_cast<ns_popup::popup_enum::index>(i));
}
}  // namespace

save_data_auto_mgr& save_data_auto_mgr::instance() {
  static save_data_auto_mgr inst;
  return inst;
}

void save_data_auto_mgr::reset_state() {
  last_save_auto_time_ = 0.0;
  is_save_auto_pending_ = false;
  save_auto_request_count_ = 0;
}

// Without a runtime the time is 0.0, so after reset_state the cooldown never runs out by time and
// only the request count can open it.
double save_data_auto_mgr::time_current() const {
  engine::runtime* rt = engine::runtime::current_or_null();
  return rt ? rt->time().time : 0.0;
}

// The flags mean: restart the timer, no full local write, resend enabled, not direct.
bool save_data_auto_mgr::save_auto(bool in_is_force) { return save_auto(true, false, true, false, in_is_force); }

bool save_data_auto_mgr::save_auto(bool in_is_reset_timer, bool in_is_save_client, bool in_is_resend_enable,
                                   bool in_is_direct, bool in_is_force) {
  auto* mgr = save_data_mgr::instance();
  auto& s = ns_network::session::instance();
  if (!mgr || !mgr->is_process_local_enable() || s.is_reset_ing()) return false;
  // Being offline refuses only requests that ask for resending.
  if (in_is_resend_enable && !s.is_online(false)) return false;
  mgr->init();
  if (mgr->is_save_to_server_manual_ing() || ns_seam::ask<ns_scene::scene_questions>().is_current_scene_login() ||
      popup_shown(POPUP_SERVER_LOAD_CONFIRM) || popup_shown(POPUP_SAVE_ING))
    return false;
  // A request made while one is pending counts as accepted but starts nothing new. This test comes
  // before the cooldown, so such requests do not raise the refusal count.
  if (is_save_auto_pending_) return true;
  // Only refusals by the cooldown are counted; those by the checks above are not.
  if (!in_is_direct && !in_is_force && !should_allow_save_auto()) {
    ++save_auto_request_count_;
    return false;
  }
  if (in_is_reset_timer) save_auto_timer_start();
  if (in_is_save_client) {
    mgr->save_local_all();
  } else {
    ns_record::record_info_mgr::instance().save(true, false);
  }
  // Stamped before the server step, so the cooldown runs from acceptance, whatever the server save
  // returns.
  last_save_auto_time_ = time_current();
  if (in_is_direct) return save_to_server(in_is_resend_enable);
  if (game_mgr::instance().is_client_only()) {
    // No server step follows in client-only mode: the request ends with the
    // local write, so later requests and the periodic timer keep working.
    save_auto_request_count_ = 0;
    return true;
  }
  is_save_auto_pending_ = true;
  // Element 0 of the list carries the resend flag through both callbacks, which give up on an
  // empty list.
  return ns_delay_timer::delay_timer_helper::instance().start_using_sec(
      DELAY_ID_SAVE_AUTO, SAVE_AUTO_DELAY, true,
      [](const obj_list& l) { save_data_auto_mgr::instance().on_save_auto_delay(l); },
      util_mgr::instance().make_obj_list({in_is_resend_enable}), false);
}

void save_data_auto_mgr::on_save_auto_delay(const obj_list& in_list) {
  if (!in_list || in_list->empty()) {
    // Without this, later requests would stop at the pending test and never reach a save.
    is_save_auto_pending_ = false;
    return;
  }
  const bool resend = util_mgr::instance().convert_to_type<bool>(in_list, 0, true);
  ns_network::session::instance().check_exception(
      ns_network::session::STR_EXCEPTION_TYPE_SAVE_AUTO,
      [](const obj_list& l) { save_data_auto_mgr::instance().on_save_auto(l); }, in_list, resend, false);
}

void save_data_auto_mgr::on_save_auto(const obj_list& in_list) {
  if (!in_list || in_list->empty()) {
    is_save_auto_pending_ = false;
    save_auto_request_count_ = 0;
    return;
  }
  save_to_server(util_mgr::instance().convert_to_type<bool>(in_list, 0, true));
}

// After a save at 100 s, a request at 103 s is refused and one at 110 s passes. The count must
// exceed 10, so after eleven refusals the twelfth request passes even within the cooldown.
bool save_data_auto_mgr::should_allow_save_auto() const {
  if (save_auto_request_count_ > REQUEST_COUNT_MAX) return true;
  return time_current() - last_save_auto_time_ >= SAVE_AUTO_COOLDOWN;
}

// Flag and count are cleared before the manager is looked up, so a missing manager still leaves
// the next request free to start.
bool save_data_auto_mgr::save_to_server(bool in_is_resend_enable) {
  is_save_auto_pending_ = false;
  save_auto_request_count_ = 0;
  auto* mgr = save_data_mgr::instance();
  if (!mgr) return false;
  const std::vector<save_data_enum::type> all = {save_data_enum::type::NONE};
  // The list is a local handed over by pointer, valid only during this call.
  return mgr->save_to_server(in_is_resend_enable, &all);
}

// Leaves the time of the last save alone, so the cooldown keeps running.
bool save_data_auto_mgr::reset_value_after_save_succ() {
  is_save_auto_pending_ = false;
  save_auto_request_count_ = 0;
  return true;
}

bool save_data_auto_mgr::save_auto_timer_start() {
  if (auto* mgr = save_data_mgr::instance()) mgr->init();
  return ns_delay_timer::delay_timer_helper::instance().start_using_sec(
      TIMER_ID_SAVE_AUTO_TIMER, SAVE_AUTO_INTERVAL, true,
      [](const obj_list& l) { save_data_auto_mgr::instance().on_save_auto_timer_end(l); }, nullptr, true);
}

bool save_data_auto_mgr::save_auto_timer_stop() {
  return ns_delay_timer::delay_timer_helper::instance().remove_item_using_sec(TIMER_ID_SAVE_AUTO_TIMER);
}

// Forced, so the cooldown does not apply, but the other checks in save_auto can still refuse it.
// It writes the full local data and starts the timer again.
void save_data_auto_mgr::on_save_auto_timer_end(const obj_list&) { save_auto(true, true, true, false, true); }

// --- forwarders of the saved-data manager ---------------------------------------------------

bool save_data_mgr::save_auto() { return save_data_auto_mgr::instance().save_auto(false); }
// These members of save_data_mgr are defined here and hold no state; they pass the flags on in the
// same order.
bool save_data_mgr::save_auto(bool in_is_reset_timer, bool in_is_save_client, bool in_is_resend_enable,
                              bool in_is_direct, bool in_is_force) {
  return save_data_auto_mgr::instance().save_auto(in_is_reset_timer, in_is_save_client, in_is_resend_enable,
                                                  in_is_direct, in_is_force);
}
bool save_data_mgr::save_auto_timer_start() { return save_data_auto_mgr::instance().save_auto_timer_start(); }
bool save_data_mgr::save_auto_timer_stop() { return save_data_auto_mgr::instance().save_auto_timer_stop(); }

}  // namespace ns_save_data
