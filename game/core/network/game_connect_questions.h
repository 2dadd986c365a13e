// What the server clock request and the periodic resets ask of the modules
// above the core.
//
// game_channel_questions: the game channel of the server connection, the
// session's basic information and its server-exception check; the saved data
// answers in its install. Unanswered, every packet is refused (and no
// failure is reported) and no reset passes the check.
//
// reset_questions: what a daily, weekly or monthly reset clears of the shop,
// the missions and the ads, and the purchase info it asks for again; the
// economy answers in its install. Unanswered, a reset clears nothing. A
// relogin ends the trophy pick and its animation the same way.
//
// The player's selected skin, reported with the basic information after
// login, is a question of ns_player::player_questions.
#pragma once

#include <functional>
#include <string>

#include "engine/net/http_client.h"
#include "game/core/util_convert.h"

namespace ns_network {

class game_channel_questions {
 public:
  using answer_fn = std::function<void(const str_arr& in_fields)>;
  using failure_fn = std::function<void(const std::string& in_reason)>;
  virtual ~game_channel_questions() = default;
  // Sends a packet on the game channel; false when the channel refuses it.
  // The answer arrives as the split fields; on_failure when it never will.
  virtual bool send(const std::string& /*in_packet*/, const engine::http_fields& /*in_fields*/,
                    answer_fn /*in_on_answer*/, failure_fn /*in_on_failure*/, bool /*in_is_unique*/,
                    bool /*in_is_resend_enable*/) {
    return false;
  }
  virtual void send_basic_info() {}
  virtual void receive_basic_info() {}
  // The session's server-exception check before a reset; true when the game
  // may go on.
  virtual bool check_exception(const std::string& /*in_type*/) { return false; }
};

class reset_questions {
 public:
  virtual ~reset_questions() = default;
  // Shop rows of a category back to no purchases (saved).
  virtual bool reset_shop_items(const std::string& /*in_category*/) { return false; }
  virtual bool reset_mission_daily() { return false; }
  virtual bool reset_ad_watch() { return false; }
  virtual bool add_mission_daily_login() { return false; }
  virtual bool purchase_info_get_after_delay() { return false; }
  virtual bool purchase_info_get(bool /*in_is_force*/) { return false; }
  virtual bool dispatch_refresh_shop(int /*in_index*/) { return false; }
  virtual bool dispatch_refresh_ad(int /*in_index*/) { return false; }
  virtual bool dispatch_refresh_mission_daily(int /*in_index*/) { return false; }
  // The trophy pick and its animation are over (a relogin).
  virtual void end_trophy_pick() {}
};

}  // namespace ns_network
