// The time a player spent away: the server reports it in seconds, the
// formulas here turn such a time into stages cleared and rubies, and the
// result popup shows both. Offline rewards are switched off: the processing
// step does nothing and the popup has no index to open under.
#pragma once

#include <cstdint>
#include <memory>

#include "game/core/reward/reward_data_list.h"

namespace ns_offline_mode {

class offline_mode_mgr {
 public:
  static constexpr const char* TAG = "ns_offline_mode.offline_mode_mgr";
  static constexpr std::int64_t HOUR_MAX_DEFAULT = 8;
  static constexpr std::int64_t SEC_MIN = 300;
  static offline_mode_mgr& instance();

  bool is_enable() const { return false; }
  bool do_process(std::int64_t /*in_sec*/) { return false; }

  // Stages cleared in in_time seconds at a team level; -1 for no time, no
  // level or no usable clear speed.
  std::int32_t calc_stage_clear_count(float in_time, int in_team_lv) const;
  // Seconds per stage; -1 below level 1 or without the speed constant.
  float calc_clear_sec(int in_team_lv) const;
  int calc_stage_max() const { return -1; }
  // The rubies of in_time seconds (merged); none for no new stage, no time
  // or no level, an empty list when the constants give nothing.
  std::shared_ptr<ns_reward::reward_data_list> make_reward_list(int in_stage_new, float in_time, int in_team_lv,
                                                                int in_stage_current) const;
  bool make_reward_gold(int, float, float, ns_reward::reward_data_list*) const { return false; }
  bool make_reward_dice(float, float, ns_reward::reward_data_list*) const { return false; }
  bool make_reward_ruby(float in_time, ns_reward::reward_data_list* in_list) const;
  bool show_result_popup(int, int, std::int64_t, const std::shared_ptr<ns_reward::reward_data_list>&) const {
    return false;
  }
  bool send_noti() const { return false; }
  // The longest time away that counts: eight hours, plus whole hours of the
  // team's bonus.
  std::int64_t sec_max() const;
  // The same from a given bonus read-out.
  static std::int64_t sec_max_for_bonus(float in_bonus_hours);

 private:
  offline_mode_mgr() = default;
};

// The offline time requests: the time away, asked on a refresh of the GAME
// scene after a server-time answer, and the presence report after each
// change into it and after each time answer.
class offline_mode_connect_mgr {
 public:
  static constexpr const char* TAG = "ns_offline_mode.offline_connect_mgr";
  static constexpr const char* PACKET_TIME_GET = "offline_time_get_req";
  static constexpr const char* PACKET_TIME_SET = "offline_time_set_req";
  static offline_mode_connect_mgr& instance();

  bool time_get();
  bool time_set();
  // Hands the seconds to the processing step, then reports the presence.
  bool do_process_time_get(std::int64_t in_sec);
  void on_time_get_ans(const std::vector<std::string>* in_fields);

 private:
  offline_mode_connect_mgr() = default;
};

}  // namespace ns_offline_mode
