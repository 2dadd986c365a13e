/*
 * Passes timer calls on to whatever ns_timer::timer is live at that moment. Each call fetches
 * timer::instance() again and tests it before use, so the helper keeps no pointer that could
 * outlive the timer. Results come back unchanged from the timer, and the helper has no state of
 * its own.
 */
#include "game/core/timer/timer_helper.h"

namespace ns_timer {

timer_helper& timer_helper::instance() {
  static timer_helper inst;
  return inst;
}

// The callback and the argument list are taken by value and moved on, so the caller's own copies
// are left alone. With no live timer both are dropped here and the callback is not called.
int timer_helper::start_using_frame(timer_enum::type in_type, int in_delay_frame,
                                    logic::enums::callback_with_obj in_callback, obj_list in_obj_list,
                                    bool in_is_unique) {
  timer* t = timer::instance();
  return t ? t->start_using_frame(in_type, in_delay_frame, std::move(in_callback), std::move(in_obj_list), in_is_unique)
           : 0;
}

// Short form for callers that only care about completion: it fills both update callbacks with
// nullptr and goes through the eight-argument overload, so the test for a live timer stays in one
// place.
int timer_helper::start_using_sec(timer_enum::type in_type, float in_sec, bool in_use_origin_time,
                                  logic::enums::callback_with_obj in_complete_callback, obj_list in_obj_list,
                                  bool in_is_unique) {
  return start_using_sec(in_type, in_sec, in_use_origin_time, std::move(in_complete_callback), nullptr, nullptr,
                         std::move(in_obj_list), in_is_unique);
}

int timer_helper::start_using_sec(timer_enum::type in_type, float in_sec, bool in_use_origin_time,
                                  logic::enums::callback_with_obj in_complete_callback,
                                  timer_enum::callback_with_obj in_update_callback,
                                  logic::enums::callback_with_obj in_update_sec_callback, obj_list in_obj_list,
                                  bool in_is_unique) {
  timer* t = timer::instance();
  return t ? t->start_using_sec(in_type, in_sec, in_use_origin_time, std::move(in_complete_callback),
                                std::move(in_update_callback), std::move(in_update_sec_callback),
                                std::move(in_obj_list), in_is_unique)
           : 0;
}

int timer_helper::remove_items(timer_enum::type in_type) {
  timer* t = timer::instance();
  return t ? t->remove_items(in_type) : 0;
}

// False also covers the case of no live timer, so it does not prove that a timer is there to start
// on.
bool timer_helper::is_exist(timer_enum::type in_type) {
  timer* t = timer::instance();
  return t ? t->is_exist(in_type) : false;
}

int timer_helper::complete_force(timer_enum::type in_type) {
  timer* t = timer::instance();
  return t ? t->complete_force(in_type) : 0;
}

}  // namespace ns_timer
