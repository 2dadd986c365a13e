/*
 * Keeps the game clock and the daily, weekly and monthly resets in step with the server. A refresh
 * answer gives a state and the seconds left: the seconds start a countdown, and state 0 also runs
 * the reset, which is then reported back as complete. When a countdown ends, a random wait and an
 * exception check come before the next step, which for weekly and monthly is a forced refresh
 * request. The clock request is separate: time_get numbers each attempt, so late answers can be
 * told from the current one.
 */
#include "game/core/network/game_connect_mgr.h"

#include <limits>

#include "game/core/delay_timer/delay_timer.h"
#include "game/core/game_enum.h"
#include "game/core/game_info_mgr.h"
#include "game/core/game_mgr.h"
#include "game/core/network/session_questions.h"
#include "game/core/timer/timer_helper.h"
#include "game/core/random/util_mgr_random.h"
#include "game/core/network/util_network.h"
#include "game/core/player/player_questions.h"
#include "game/core/records/save_questions.h"
#include "game/core/seam/seam.h"

// --- countdowns ------------------------------------------------------------------

void reset_cooltime_abstract::set_remain(float v) {
  // Stored before the dispatch. Start, stop and each tick go through here, so listeners hear of
  // every change.
  remain_sec_ = v;
  onUpdateSec();
}

void reset_cooltime_abstract::onUpdateSec() { dispatch_cooltime_refresh(remain_sec_); }

bool reset_cooltime_abstract::start_timer(float in_cooltime) {
  // Refuses 0 and the -1 that stands for an unreadable field, leaving the stored seconds and any
  // running timer untouched.
  if (in_cooltime < 1.0f) return false;
  set_remain(in_cooltime);
  auto& timers = ns_timer::timer_helper::instance();
  // The callbacks capture this, so the countdown must outlive its timer; the three countdowns here
  // are static singletons.
  const int id = timers.start_using_sec(
      timer_type_, in_cooltime, true,
      [this](const obj_list&) {
        // Marked idle first, so is_playing() is already false when onComplete() runs.
        set_remain(-1.0f);
        onComplete();
      },
      [](float, const obj_list&) {},  // per-frame updates do nothing
      [this](const obj_list&) { set_remain(remain_sec_ - 1.0f); }, nullptr, true);
  return id > 0;
}

bool reset_cooltime_abstract::stop_timer() {
  // -1 marks an idle countdown; the test spares listeners a second notice when it is already
  // stopped.
  if (remain_sec_ != -1.0f) set_remain(-1.0f);
  ns_timer::timer_helper::instance().remove_items(timer_type_);
  return true;
}

bool reset_cooltime_abstract::is_playing() const {
  // Both tests are needed: the stored seconds can stay positive if the timer failed to start, and
  // a timer may exist after the seconds have run down.
  return ns_timer::timer_helper::instance().is_exist(timer_type_) && remain_sec_ > 0.0f;
}

void reset_cooltime_abstract::onComplete() {
  ns_delay_timer::delay_timer* delays = ns_delay_timer::delay_timer::instance();
  if (!delays) return;
  // The wait of 1 to 10 seconds spreads out the requests of clients whose countdowns end at the
  // same moment.
  const float wait = util_mgr_random::instance().random_value(1.0f, 10.0f);
  delays->start_using_sec(
      delay_id_, wait, true,
      [this](const obj_list&) {
        if (ns_seam::ask<ns_network::game_channel_questions>().check_exception(check_type_)) onCheckPassed();
      },
      nullptr, true);
}

reset_daily_cooltime_mgr& reset_daily_cooltime_mgr::instance() {
  static reset_daily_cooltime_mgr inst;
  return inst;
}
reset_weekly_cooltime_mgr& reset_weekly_cooltime_mgr::instance() {
  static reset_weekly_cooltime_mgr inst;
  return inst;
}
reset_monthly_cooltime_mgr& reset_monthly_cooltime_mgr::instance() {
  static reset_monthly_cooltime_mgr inst;
  return inst;
}

void reset_weekly_cooltime_mgr::onCheckPassed() {
  // Forced, so a countdown started during the wait does not block the request.
  if (game_info_mgr::instance().is_process_enable()) game_connect_mgr::instance().reset_weekly_refresh(true);
}
void reset_monthly_cooltime_mgr::onCheckPassed() {
  if (game_info_mgr::instance().is_process_enable()) game_connect_mgr::instance().reset_monthly_refresh(true);
}

// --- requests ------------------------------------------------------------------------

game_connect_mgr& game_connect_mgr::instance() {
  static game_connect_mgr inst;
  return inst;
}

// Drops the waiting callback without calling it. The request number stays, so an answer still
// under way can set the clock but finds nothing to call.
void game_connect_mgr::init() {
  time_get_callback_ok_ = nullptr;
  time_get_obj_list_ = nullptr;
}

bool game_connect_mgr::send(const std::string& in_packet, const engine::http_fields& in_fields, answer_fn in_on_answer,
                            failure_fn in_on_failure) {
  // A field with an empty value is left out of the form.
  engine::http_fields fields;
  for (const auto& f : in_fields) {
    if (!f.second.empty()) fields.push_back(f);
  }
  return ns_seam::ask<ns_network::game_channel_questions>().send(in_packet, fields, std::move(in_on_answer),
                                                                 std::move(in_on_failure), true, true);
}

// If either value is empty, send() drops that field, so the form then carries no uid or db_idx at
// all.
engine::http_fields game_connect_mgr::user_fields() const {
  return {{"uid", game_info_mgr::instance().uid()}, {"db_idx", ns_seam::ask<ns_network::session_questions>().str_db_index()}};
}

bool game_connect_mgr::time_get(logic::enums::callback_with_obj in_callback_ok, obj_list in_obj_list) {
  // One callback can wait at a time. A call made with an empty callback does not occupy the slot,
  // which is why a refused send below must restore the earlier number.
  if (time_get_callback_ok_) return false;
  time_get_callback_ok_ = std::move(in_callback_ok);
  time_get_obj_list_ = std::move(in_obj_list);
  const std::uint64_t previous = time_get_request_;
  const std::uint64_t request = ++time_get_request_;
  ns_seam::ask<ns_network::game_channel_questions>().send_basic_info();
  // Turned off while the clock is being fetched; on_time_get() turns it on again after a valid
  // answer.
  game_mgr::instance().set_use_server_time_offset(false);
  const bool sent = send(
      "time_get_req", {}, [this, request](const str_arr& fields) { on_time_get(request, fields); },
      [this, request](const std::string&) {
        if (request == time_get_request_) reset_time_get();
      });
  if (!sent) {
    // Only what this call stored is dropped: an earlier request still under
    // way (the channel refuses a second one of the same name while the first
    // is queued) keeps its answer, which then sets the clock.
    time_get_callback_ok_ = nullptr;
    time_get_obj_list_ = nullptr;
    // If request 4 is under way and this call took 5, going back to 4 keeps the answer to 4
    // current.
    time_get_request_ = previous;
    return false;
  }
  // The answer may never come: drop the wait after a time-out of our own.
  if (auto* delays = ns_delay_timer::delay_timer::instance()) {
    delays->start_using_sec(
        DELAY_ID_TIME_GET_TIMEOUT, TIME_GET_TIMEOUT_SEC, true,
        [this, request](const obj_list&) {
          if (request == time_get_request_) reset_time_get();
        },
        nullptr, true);
  }
  return true;
}

// Ends the wait on failure, time-out, an invalid answer or success. If 5 was current, the number
// becomes 6, and a late answer to 5 no longer reaches a callback.
void game_connect_mgr::reset_time_get() {
  time_get_callback_ok_ = nullptr;
  time_get_obj_list_ = nullptr;
  ++time_get_request_;  // an answer still under way no longer belongs to anyone
  if (auto* delays = ns_delay_timer::delay_timer::instance()) delays->remove_item_using_sec(DELAY_ID_TIME_GET_TIMEOUT);
}

void game_connect_mgr::on_time_get(std::uint64_t in_request, const str_arr& in_fields) {
  ns_seam::ask<ns_network::game_channel_questions>().receive_basic_info();
  // Every valid answer sets the clock; the waiting callback belongs only to
  // the request that stored it, so a late answer to a dropped request never
  // calls (or releases) a newer one.
  const bool is_current = in_request == time_get_request_;
  const std::int64_t server_sec = util_convert::instance().convert_to_long(in_fields, 1, -1);
  // Dividing the maximum first gives the largest number of seconds that can be turned into ticks
  // without overflowing 64 bits.
  const std::int64_t limit = std::numeric_limits<std::int64_t>::max() / game_enum::TICK_SEC_GAP;
  if (server_sec <= 0 || server_sec > limit) {
    if (is_current) reset_time_get();
    return;
  }
  auto& gm = game_mgr::instance();
  // Server time minus client time, in ticks: a server at 100 seconds and a client at 97 give an
  // offset worth 3 seconds.
  gm.set_server_time_offset(server_sec * game_enum::TICK_SEC_GAP - gm.client_time());
  gm.set_use_server_time_offset(true);
  gm.reset_time_prev();
  if (!is_current) return;
  // Moved out before the reset clears the members, and called last, so the callback may itself
  // start a new time_get() without being refused or wiped.
  auto cb = std::move(time_get_callback_ok_);
  auto list = std::move(time_get_obj_list_);
  reset_time_get();
  if (cb) cb(list);
}

namespace {
reset_cooltime_abstract& countdown(int which) {
  if (which == 0) return reset_daily_cooltime_mgr::instance();
  if (which == 1) return reset_weekly_cooltime_mgr::instance();
  return reset_monthly_cooltime_mgr::instance();
}
const char* refresh_packet(int which) {
  static const char* names[] = {"reset_daily_refresh_req", "reset_weekly_refresh_req", "reset_monthly_refresh_req"};
  // The index is not checked: which must be 0, 1 or 2, whereas countdown() takes any other number
  // as monthly.
  return names[which];
}
}  // namespace

void game_connect_mgr::on_refresh_answer(int which, const str_arr& in_fields) {
  auto& conv = util_convert::instance();
  // Field 1 must be 1, or the answer is ignored. Fields 1, 0, 3600 start an hour's countdown and
  // run the reset; 1, 1, 3600 start the countdown alone. A missing state reads as -1 and resets
  // nothing.
  if (conv.convert_to_int(in_fields, 1, -1) != 1) return;
  const int state = conv.convert_to_int(in_fields, 2, -1);
  const int remain = conv.convert_to_int(in_fields, 3, -1);
  if (which == 0) do_process_reset_daily_refresh(state, remain);
  if (which == 1) do_process_reset_weekly_refresh(state, remain);
  if (which == 2) do_process_reset_monthly_refresh(state, remain);
}

bool game_connect_mgr::reset_daily_refresh(bool in_is_force) {
  if (!in_is_force && countdown(0).is_playing()) return false;
  // The old countdown ends before the request goes out, and the answer starts the new one; if
  // sending fails, none is running.
  countdown(0).stop_timer();
  return send(refresh_packet(0), user_fields(), [this](const str_arr& f) { on_refresh_answer(0, f); });
}
bool game_connect_mgr::reset_weekly_refresh(bool in_is_force) {
  if (!in_is_force && countdown(1).is_playing()) return false;
  countdown(1).stop_timer();
  return send(refresh_packet(1), user_fields(), [this](const str_arr& f) { on_refresh_answer(1, f); });
}
bool game_connect_mgr::reset_monthly_refresh(bool in_is_force) {
  if (!in_is_force && countdown(2).is_playing()) return false;
  countdown(2).stop_timer();
  return send(refresh_packet(2), user_fields(), [this](const str_arr& f) { on_refresh_answer(2, f); });
}

bool game_connect_mgr::send_complete(const char* in_packet) {
  if (game_info_mgr::instance().uid().empty()) return false;
  return send(in_packet, user_fields(), nullptr);
}

bool game_connect_mgr::do_process_reset_daily_refresh(int in_state, int in_reset_remain_sec) {
  if (!game_info_mgr::instance().is_process_enable()) return false;
  // Started before the state is looked at, so the next reset is timed even when none is due now.
  countdown(0).start_timer(static_cast<float>(in_reset_remain_sec));
  if (in_state != 0) return false;
  auto& resets = ns_seam::ask<ns_network::reset_questions>();
  resets.reset_shop_items(std::string("PVP_SHOP"));
  resets.reset_mission_daily();
  resets.reset_ad_watch();
  game_info_mgr::instance().reset_daily();
  resets.purchase_info_get_after_delay();
  resets.reset_shop_items(std::string("FISHING_EVENT"));
  resets.add_mission_daily_login();
  // The save is asked for after the resets and before completion is reported; reversed, the server
  // could be told of a reset not yet handed to the save.
  ns_seam::ask<ns_save_data::save_questions>().save_auto();
  send_complete("reset_daily_complete_req");
  // Sent last, so listeners that read the data again find it already reset.
  resets.dispatch_refresh_shop(-1);
  resets.dispatch_refresh_ad(-1);
  resets.dispatch_refresh_mission_daily(-1);
  return true;
}

// Follows the daily order, but returns true only when the reset itself ran, not when just the
// countdown was started.
bool game_connect_mgr::do_process_reset_weekly_refresh(int in_state, int in_reset_remain_sec) {
  if (!game_info_mgr::instance().is_process_enable()) return false;
  countdown(1).start_timer(static_cast<float>(in_reset_remain_sec));
  if (in_state != 0) return false;
  auto& resets = ns_seam::ask<ns_network::reset_questions>();
  resets.reset_shop_items(std::string("CN_SHOP"));
  resets.purchase_info_get(false);
  ns_seam::ask<ns_save_data::save_questions>().save_auto();
  send_complete("reset_weekly_complete_req");
  resets.dispatch_refresh_shop(-1);
  return true;
}

bool game_connect_mgr::do_process_reset_monthly_refresh(int in_state, int in_reset_remain_sec) {
  if (!game_info_mgr::instance().is_process_enable()) return false;
  // A float counts whole seconds exactly up to 16,777,216; a month of 31 days is 2,678,400, so
  // taking off one second at a time loses nothing.
  countdown(2).start_timer(static_cast<float>(in_reset_remain_sec));
  if (in_state != 0) return false;
  auto& resets = ns_seam::ask<ns_network::reset_questions>();
  resets.purchase_info_get(false);
  ns_seam::ask<ns_save_data::save_questions>().save_auto();
  send_complete("reset_monthly_complete_req");
  resets.dispatch_refresh_shop(-1);
  return true;
}

bool game_connect_mgr::basic_info_get() {
  countdown(0).stop_timer();
  countdown(1).stop_timer();
  return send("basic_info_get_req", user_fields(), [](const str_arr&) {});
}

bool game_connect_mgr::basic_info_after_login_get() {
  engine::http_fields fields = user_fields();
  // send() would drop an empty value, so -1 is what makes this field reach the server.
  fields.emplace_back("pvp_enemy_uid", "-1");
  const int skin = ns_seam::ask<ns_player::player_questions>().selected_skin_index();
  fields.emplace_back("pvp_skin", std::to_string(skin));
  // The enum's number goes over the wire, so renumbering lang_type changes what the server
  // receives.
  fields.emplace_back("lang_type", std::to_string(static_cast<int>(game_info_mgr::instance().lang_type())));
  return send("basic_info_after_login_get_req", fields, [](const str_arr&) {});
}

namespace {
// The first complete (state, seconds) row of a reset section.
bool first_reset_row(const str_arr& fields, int& index, int& state, int& remain) {
  // Reads rows of two columns from index onwards; rows after the first are ignored. Without a row,
  // state and remain keep the caller's -1.
  const auto rows = util_network::instance().retrieve_packet(&fields, 2, index);
  if (!rows || rows->empty()) return false;
  auto& conv = util_convert::instance();
  state = conv.convert_to_int(rows->front(), 0, -1);
  remain = conv.convert_to_int(rows->front(), 1, -1);
  return true;
}
}  // namespace

bool game_connect_mgr::reset_daily_retrieve(const str_arr& in_fields, int& in_out_index) {
  int state = -1, remain = -1;
  // False covers several cases: no row, processing not enabled, or no reset due. In the last, the
  // countdown may still have been started.
  return first_reset_row(in_fields, in_out_index, state, remain) && do_process_reset_daily_refresh(state, remain);
}
bool game_connect_mgr::reset_weekly_retrieve(const str_arr& in_fields, int& in_out_index) {
  int state = -1, remain = -1;
  return first_reset_row(in_fields, in_out_index, state, remain) && do_process_reset_weekly_refresh(state, remain);
}
bool game_connect_mgr::reset_monthly_retrieve(const str_arr& in_fields, int& in_out_index) {
  int state = -1, remain = -1;
  return first_reset_row(in_fields, in_out_index, state, remain) && do_process_reset_monthly_refresh(state, remain);
}
