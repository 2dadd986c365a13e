// Auto-save: a periodic full local write while a game scene runs, and
// single requests from features that just changed the player's data. An
// accepted request writes locally at once and, when the game talks to its
// server, starts a server save after the exception check. A cooldown keeps
// requests from piling up.
#pragma once

#include "game/core/obj_list.h"

namespace ns_save_data {

class save_data_auto_mgr {
 public:
  static constexpr const char* TAG = "ns_save_data.save_data_auto_mgr";
  static constexpr const char* TIMER_ID_SAVE_AUTO_TIMER = "save_auto_timer";
  static constexpr const char* DELAY_ID_SAVE_AUTO = "save_auto_delay";
  static constexpr float SAVE_AUTO_COOLDOWN = 10.0f;
  static constexpr int REQUEST_COUNT_MAX = 10;
  static constexpr float SAVE_AUTO_INTERVAL = 120.0f;
  static constexpr float SAVE_AUTO_DELAY = 0.1f;

  static save_data_auto_mgr& instance();

  bool save_auto(bool in_is_force);
  bool save_auto(bool in_is_reset_timer, bool in_is_save_client, bool in_is_resend_enable, bool in_is_direct,
                 bool in_is_force);
  bool save_auto_timer_start();
  bool save_auto_timer_stop();
  bool should_allow_save_auto() const;
  bool save_to_server(bool in_is_resend_enable);
  bool reset_value_after_save_succ();
  bool print_log(const char*) const { return false; }
  double time_current() const;

  void on_save_auto_delay(const obj_list& in_list);
  void on_save_auto(const obj_list& in_list);
  void on_save_auto_timer_end(const obj_list& in_list);

  double last_save_auto_time() const { return last_save_auto_time_; }
  bool is_save_auto_pending() const { return is_save_auto_pending_; }
  int save_auto_request_count() const { return save_auto_request_count_; }
  // Back to the start values (a new run).
  void reset_state();

 private:
  save_data_auto_mgr() = default;
  double last_save_auto_time_ = 0.0;
  bool is_save_auto_pending_ = false;
  int save_auto_request_count_ = 0;
};

}  // namespace ns_save_data
