// The facade of the timer component: every call forwards to the live
// ns_timer::timer and refuses (0 / false) when there is none.
#pragma once

#include "game/core/timer/timer.h"

namespace ns_timer {

// Stateless access point shared through instance(); the private constructor keeps other code from
// making its own.
class timer_helper {
 public:
  static constexpr const char* TAG = "ns_timer.timer_helper";
  static timer_helper& instance();

  // A 0 can mean that there was no live timer, so a caller that depends on the callback should
  // check the result.
  int start_using_frame(timer_enum::type in_type, int in_delay_frame, logic::enums::callback_with_obj in_callback,
                        obj_list in_obj_list = nullptr, bool in_is_unique = false);
  int start_using_sec(timer_enum::type in_type, float in_sec, bool in_use_origin_time,
                      logic::enums::callback_with_obj in_complete_callback, obj_list in_obj_list = nullptr,
                      bool in_is_unique = false);
  // The last two parameters have no defaults here. This form therefore takes exactly eight
  // arguments and the one above four to six, which keeps the two overloads from competing for a
  // call.
  int start_using_sec(timer_enum::type in_type, float in_sec, bool in_use_origin_time,
                      logic::enums::callback_with_obj in_complete_callback,
                      timer_enum::callback_with_obj in_update_callback,
                      logic::enums::callback_with_obj in_update_sec_callback, obj_list in_obj_list, bool in_is_unique);
  int remove_items(timer_enum::type in_type);
  bool is_exist(timer_enum::type in_type);
  int complete_force(timer_enum::type in_type);

 private:
  timer_helper() = default;
};

}  // namespace ns_timer
