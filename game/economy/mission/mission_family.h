// What the daily missions, the repeat missions and the achievements share:
// the row of the two mission tables, the refresh event raised one frame
// later, the failure toast of a take, and taking every reward of a family at
// once.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "game/core/event/event.h"
#include "game/core/reward/reward_data.h"
#include "game/core/reward/reward_data_list.h"
#include "game/core/timer/timer_enum.h"

namespace ns_mission {

// One row of "data_mission_daily" or "data_mission_repeat"; a missing key
// keeps its default.
class mission_row_json {
 public:
  int i = -1;
  std::string n;
  int c_c = -1;
  int r_t = -1;
  int r_i = -1;
  int r_v = -1;
  void from_json(const nlohmann::json& in_row);
};

// Schedules the family's refresh event for the next frame on its own timer
// type; of several requests in one frame only the last index arrives. False
// when nobody listens.
bool start_refresh_timer(ns_timer::timer_enum::type in_timer_type, std::function<void()> in_raise);

template <class Index>
bool dispatch_refresh_next_frame(ns_event::event<Index>& in_event, ns_timer::timer_enum::type in_timer_type,
                                 Index in_index) {
  if (!in_event.has_listener()) return false;
  ns_event::event<Index>* e = &in_event;
  return start_refresh_timer(in_timer_type, [e, in_index] {
    if (e->has_listener()) e->raise(in_index);
  });
}

// The red error toast of a take that failed (the generic error text).
bool show_take_fail();

// Takes every reward of a family, index 0 up to (not including) in_end,
// each through in_take (the reward paid, or none), without a result popup
// each. Paid rewards are merged into one list shown in the take result; a
// pass that pays nothing says so in a toast and answers false.
bool show_take_all_result(const std::shared_ptr<ns_reward::reward_data_list>& in_list);

template <class Index, class Take>
bool take_reward_all_of(Index in_end, Take in_take) {
  std::shared_ptr<ns_reward::reward_data_list> list;
  for (int k = 0; k < static_cast<int>(in_end); ++k) {
    const std::shared_ptr<ns_reward::reward_data> paid = in_take(static_cast<Index>(k));
    if (!paid) continue;
    if (!list) list = std::make_shared<ns_reward::reward_data_list>();
    list->add_item(paid.get(), true, ns_reward::reward_enum::receive_type::NONE);
  }
  return show_take_all_result(list);
}

}  // namespace ns_mission
