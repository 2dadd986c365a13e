/*
 * Backs the shared mission helpers: it fills a table row from JSON, hands a refresh callback to
 * the frame timer, and turns the outcome of a take into a notice or a popup.
 */
#include "game/economy/mission/mission_family.h"

#include "game/core/json/json_helper.h"
#include "game/core/timer/timer_helper.h"
#include "game/economy/mission/mission_keys.h"
#include "game/economy/reward/reward_mgr.h"
#include "game/ui/notice/notice.h"

namespace ns_mission {

void mission_row_json::from_json(const nlohmann::json& in_row) {
  read_row_field(in_row, "i", i);
  read_row_field(in_row, "n", n);
  read_row_field(in_row, "c_c", c_c);
  read_row_field(in_row, "r_t", r_t);
  read_row_field(in_row, "r_i", r_i);
  read_row_field(in_row, "r_v", r_v);
}

bool start_refresh_timer(ns_timer::timer_enum::type in_timer_type, std::function<void()> in_raise) {
  // The timer passes an object list to its callback, which the wrapper drops before calling raise;
  // a result of zero or below is reported as not scheduled.
  return ns_timer::timer_helper::instance().start_using_frame(
             in_timer_type, 1, [raise = std::move(in_raise)](const obj_list&) { raise(); }, nullptr, true) > 0;
}

bool show_take_fail() { return ns_notice::notice_mgr::instance().show_error_notice(""); }

bool show_take_all_result(const std::shared_ptr<ns_reward::reward_data_list>& in_list) {
  // The list is null when nothing was paid, because take_reward_all_of creates it only at the
  // first paid reward.
  if (in_list && in_list->is_valid()) {
    ns_reward::reward_mgr::instance().show_take_result_popup(in_list, false, false);
    return true;
  }
  ns_notice::notice_mgr::instance().show_error_notice(keys::REWARD_TAKE_NONE);
  return false;
}

}  // namespace ns_mission
