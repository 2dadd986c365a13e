/*
 * Converts time away into a stage count, a ruby reward and a time limit, and sends the two
 * requests about that time. An accepted answer goes from on_time_get_ans to do_process_time_get,
 * which calls do_process and then reports the presence with time_set. do_process does nothing, so
 * no reward comes out of this path. The calculations keep no state: their constants come from
 * formula_mgr and the bonus hours from the team's buffs.
 */
#include "game/social/offline/offline_mode_mgr.h"

#include <cmath>

#include "game/core/game_info_mgr.h"
#include "game/core/log_mgr.h"
#include "game/core/trace/event_trace.h"
#include "game/core/util_convert.h"
#include "game/battle/global_buff/global_buff_mgr.h"
#include "game/net_save/network/http_connect_mgr.h"
#include "game/net_save/session/session.h"
#include "game/units/ability/ability_enum.h"
#include "game/units/rules/formula/formula_mgr.h"

namespace ns_offline_mode {

namespace {

constexpr std::int64_t SEC_HOUR = 3600;

}  // namespace

offline_mode_mgr& offline_mode_mgr::instance() {
  static offline_mode_mgr inst;
  return inst;
}

// The level is only a gate: from level 1 up, every level gets the same seconds per stage.
float offline_mode_mgr::calc_clear_sec(int in_team_lv) const {
  if (in_team_lv < 1) return -1.0f;
  const float speed = ns_formula::formula_mgr::instance().offline_stage_speed_value_1();
  // Written as a negated comparison so that NaN is refused too; a test for speed <= 0 would let it
  // through.
  if (!(speed > 0.0f)) {
    log_mgr::instance().log_error(TAG, "a_formula_speed_1 error");
    return -1.0f;
  }
  return speed;
}

// A stage that was begun counts as cleared: 100 seconds at 30 seconds per stage is 3.33, which
// gives 4.
std::int32_t offline_mode_mgr::calc_stage_clear_count(float in_time, int in_team_lv) const {
  if (in_time < 1.0f || in_team_lv < 1) return -1;
  const float sec = calc_clear_sec(in_team_lv);
  // Catches the -1 of a failed calc_clear_sec as well as any speed under one second, so the
  // division below never sees zero or a negative number.
  if (sec < 1.0f) return -1;
  const float stages = in_time / sec;
  return static_cast<std::int32_t>(std::ceil(stages));
}

// The new stage and the level only decide whether there is a list at all; the amount depends on
// the time alone. A null result means unusable input, while unusable constants still give a list,
// without rubies.
std::shared_ptr<ns_reward::reward_data_list> offline_mode_mgr::make_reward_list(int in_stage_new, float in_time,
                                                                                 int in_team_lv,
                                                                                 int /*in_stage_current*/) const {
  if (in_stage_new < 1 || in_time < 1.0f || in_team_lv < 1) return nullptr;
  auto list = std::make_shared<ns_reward::reward_data_list>();
  make_reward_ruby(in_time, list.get());
  return list;
}

bool offline_mode_mgr::make_reward_ruby(float in_time, ns_reward::reward_data_list* in_list) const {
  if (in_time < 1.0f || !in_list) return false;
  const auto& formula = ns_formula::formula_mgr::instance();
  const float value_1 = formula.offline_ruby_value_1();
  const float value_2 = formula.offline_ruby_value_2();
  if (!(value_1 > 0.0f)) {
    log_mgr::instance().log_error(TAG, "make_reward_ruby error. forluma_value_1");
    return false;
  }
  if (!(value_2 > 0.0f)) {
    log_mgr::instance().log_error(TAG, "make_reward_ruby error. forluma_value_2");
    return false;
  }
  // The rate is value_1 rubies for every value_2 seconds, and the total is rounded down: with 1
  // and 4, ten seconds give 2.5 and so 2 rubies.
  const float per_sec = value_1 / value_2;
  const float amount = std::floor(per_sec * in_time);
  return in_list->add_item(ns_reward::reward_enum::type::GOODS, 1, static_cast<std::int64_t>(amount), true);
}

// Part hours of the bonus are cut off: 2.9 gives 8 + 2 hours, or 36000 seconds, while 0.9 or a
// negative bonus leaves the base of 28800.
std::int64_t offline_mode_mgr::sec_max_for_bonus(float in_bonus_hours) {
  const auto hours = static_cast<std::int64_t>(std::trunc(in_bonus_hours));
  const std::int64_t base = HOUR_MAX_DEFAULT * SEC_HOUR;
  if (in_bonus_hours > 0.0f && hours >= 1) return base + SEC_HOUR * hours;
  return base;
}

std::int64_t offline_mode_mgr::sec_max() const {
  const float bonus = ns_global_buff::global_buff_mgr::instance().get_team_buff_ratio_infinity(
      static_cast<int>(ns_ability::ability_enum::index::OFFLINE_HOUR_MAX_ADD), 0, false, false);
  return sec_max_for_bonus(bonus);
}

// --- requests ------------------------------------------------------------------------------------

offline_mode_connect_mgr& offline_mode_connect_mgr::instance() {
  static offline_mode_connect_mgr inst;
  return inst;
}

namespace {

// Built anew for each request, so both carry the user and database index current at sending.
std::shared_ptr<lib_network::data_list> form() {
  auto data = std::make_shared<lib_network::data_list>();
  data->add_item("uid", game_info_mgr::instance().uid());
  data->add_item("db_idx", ns_network::session::instance().str_db_index());
  return data;
}

}  // namespace

// Without a user id nothing is sent and the result is false. A null answer is passed on as a null
// pointer, which on_time_get_ans turns away.
bool offline_mode_connect_mgr::time_get() {
  if (game_info_mgr::instance().uid().empty()) return false;
  return lib_network::http_connect_mgr::instance().send(
      PACKET_TIME_GET, form(),
      [](const std::shared_ptr<const std::vector<std::string>>& in_fields) {
        offline_mode_connect_mgr::instance().on_time_get_ans(in_fields.get());
      },
      true, true);
}

// No callback is given, so the answer to the report is not looked at here.
bool offline_mode_connect_mgr::time_set() {
  if (game_info_mgr::instance().uid().empty()) return false;
  return lib_network::http_connect_mgr::instance().send(PACKET_TIME_SET, form(), nullptr, true, true);
}

// The presence is reported whatever do_process returns, and a failed report does not change the
// result.
bool offline_mode_connect_mgr::do_process_time_get(std::int64_t in_sec) {
  ns_trace::emit("offline_time", [&] { return engine::json::ordered{{"sec", in_sec}}; });
  offline_mode_mgr::instance().do_process(in_sec);
  time_set();
  return true;
}

// Field 1 must read as 1 or the answer is dropped, and field 2 holds the seconds. If the seconds
// are missing or unreadable, -1 is passed on, so the presence report still goes out.
void offline_mode_connect_mgr::on_time_get_ans(const std::vector<std::string>* in_fields) {
  if (!in_fields || in_fields->size() < 2) return;
  auto& convert = util_convert::instance();
  if (convert.convert_to_int(std::string_view((*in_fields)[1]), -1) != 1) return;
  const std::int64_t sec = in_fields->size() > 2 ? convert.convert_to_long(std::string_view((*in_fields)[2]), -1) : -1;
  do_process_time_get(sec);
}

}  // namespace ns_offline_mode
