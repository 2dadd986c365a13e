// The server clock request and the daily, weekly and monthly resets: the
// countdowns to the next boundary, and what the game clears when one has
// just passed.
//
// The packets travel over the game channel of the server connection, and a
// reset clears counters of the shop, missions and ads. Those belong to the
// modules above the core, which answer the questions of
// game_connect_questions.h; a question nobody answers is passed over.
//
// A time request whose answer never comes no longer blocks later ones: the
// waiting callback is dropped when the channel reports a failure, after a
// time-out of its own, and on relogin (reset_time_get).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/net/http_client.h"
#include "game/core/event/event.h"
#include "game/core/logic_enums.h"
#include "game/core/network/game_connect_questions.h"
#include "game/core/timer/timer_enum.h"
#include "game/core/util_convert.h"

// A countdown on the typed timers, one timer type per countdown.
class reset_cooltime_abstract {
 public:
  virtual ~reset_cooltime_abstract() = default;

  // Refused below one second; restarts a running countdown.
  bool start_timer(float in_cooltime);
  bool stop_timer();
  float cooltime_remain_sec() const { return remain_sec_; }
  bool is_playing() const;
  ns_timer::timer_enum::type timer_type() const { return timer_type_; }

  // Raised with the remaining seconds whenever they change; -1 on stop.
  ns_event::event<float> cooltime_refresh;
  bool dispatch_cooltime_refresh(float in_remain_sec) { return cooltime_refresh.raise(in_remain_sec); }

 protected:
  reset_cooltime_abstract(ns_timer::timer_enum::type in_timer_type, std::string in_delay_id, std::string in_check_type)
      : timer_type_(in_timer_type), delay_id_(std::move(in_delay_id)), check_type_(std::move(in_check_type)) {}
  virtual void onComplete();
  void onUpdateSec();
  // After the exception check lets the game go on.
  virtual void onCheckPassed() {}

 private:
  void set_remain(float v);
  ns_timer::timer_enum::type timer_type_;
  std::string delay_id_;
  std::string check_type_;
  float remain_sec_ = -1.0f;
};

class reset_daily_cooltime_mgr : public reset_cooltime_abstract {
 public:
  static constexpr const char* TAG = "reset_daily_cooltime_mgr";
  static reset_daily_cooltime_mgr& instance();

 private:
  reset_daily_cooltime_mgr()
      : reset_cooltime_abstract(ns_timer::timer_enum::type::RESET_COOLTIME_DAILY, "reset_delay", "reset_daily") {}
};

class reset_weekly_cooltime_mgr : public reset_cooltime_abstract {
 public:
  static constexpr const char* TAG = "reset_weekly_cooltime_mgr";
  static reset_weekly_cooltime_mgr& instance();

 protected:
  void onCheckPassed() override;

 private:
  reset_weekly_cooltime_mgr()
      : reset_cooltime_abstract(ns_timer::timer_enum::type::RESET_COOLTIME_WEEKLY, "reset_weekly", "reset_weekly") {}
};

class reset_monthly_cooltime_mgr : public reset_cooltime_abstract {
 public:
  static constexpr const char* TAG = "reset_monthly_cooltime_mgr";
  static reset_monthly_cooltime_mgr& instance();

 protected:
  void onCheckPassed() override;

 private:
  reset_monthly_cooltime_mgr()
      : reset_cooltime_abstract(ns_timer::timer_enum::type::RESET_COOLTIME_MONTHLY, "reset_monthly", "reset_monthly") {}
};

class game_connect_mgr {
 public:
  static constexpr const char* TAG = "game_connect_mgr";
  // How long a time request may wait for its answer before it is dropped
  // (the channel itself gives up after 20 s).
  static constexpr float TIME_GET_TIMEOUT_SEC = 25.0f;
  static constexpr const char* DELAY_ID_TIME_GET_TIMEOUT = "time_get_timeout";

  static game_connect_mgr& instance();
  void init();

  // The server-time request; refused while an earlier one still waits.
  bool time_get(logic::enums::callback_with_obj in_callback_ok, obj_list in_obj_list);
  bool is_time_get_pending() const { return static_cast<bool>(time_get_callback_ok_); }
  // Drops a waiting time request (relogin, channel failure, time-out).
  void reset_time_get();

  bool reset_daily_refresh(bool in_is_force);
  bool reset_weekly_refresh(bool in_is_force);
  bool reset_monthly_refresh(bool in_is_force);
  bool do_process_reset_daily_refresh(int in_state, int in_reset_remain_sec);
  bool do_process_reset_weekly_refresh(int in_state, int in_reset_remain_sec);
  bool do_process_reset_monthly_refresh(int in_state, int in_reset_remain_sec);
  bool basic_info_get();
  bool basic_info_after_login_get();

  // Reset rows carried inside other answers: (state, seconds) per row.
  bool reset_daily_retrieve(const str_arr& in_fields, int& in_out_index);
  bool reset_weekly_retrieve(const str_arr& in_fields, int& in_out_index);
  bool reset_monthly_retrieve(const str_arr& in_fields, int& in_out_index);

 private:
  game_connect_mgr() { init(); }
  using answer_fn = ns_network::game_channel_questions::answer_fn;
  using failure_fn = ns_network::game_channel_questions::failure_fn;
  bool send(const std::string& in_packet, const engine::http_fields& in_fields, answer_fn in_on_answer,
            failure_fn in_on_failure = {});
  engine::http_fields user_fields() const;
  void on_time_get(std::uint64_t in_request, const str_arr& in_fields);
  void on_refresh_answer(int in_which, const str_arr& in_fields);
  bool send_complete(const char* in_packet);
  logic::enums::callback_with_obj time_get_callback_ok_;
  obj_list time_get_obj_list_;
  std::uint64_t time_get_request_ = 0;
};
