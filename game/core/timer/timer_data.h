// One running timer of the timer component.
#pragma once

#include "game/core/logic_enums.h"
#include "game/core/timer/timer_enum.h"

namespace ns_timer {

// Plain state of a timer: the timer component does the counting and calling, and this class
// changes nothing by itself. The constructor used decides the kind, which has no setter and so
// stays fixed.
class timer_data {
 public:
  // A frame timer.
  timer_data(int in_id, timer_enum::type in_type, logic::enums::callback_with_obj in_callback, obj_list in_obj_list,
             int in_delay_frame)
      : update_type_(timer_enum::update_type::FRAME),
        id_(in_id),
        type_(in_type),
        callback_(std::move(in_callback)),
        obj_list_(std::move(in_obj_list)),
        delay_frame_(in_delay_frame) {}

  // A seconds timer: on the unscaled frame time when in_use_origin_time.
  timer_data(int in_id, timer_enum::type in_type, logic::enums::callback_with_obj in_callback, obj_list in_obj_list,
             timer_enum::callback_with_obj in_callback_update, logic::enums::callback_with_obj in_callback_update_sec,
             float in_sec, bool in_use_origin_time)
      : update_type_(in_use_origin_time ? timer_enum::update_type::SEC_ORIGIN : timer_enum::update_type::SEC),
        id_(in_id),
        type_(in_type),
        callback_(std::move(in_callback)),
        callback_update_(std::move(in_callback_update)),
        callback_update_sec_(std::move(in_callback_update_sec)),
        obj_list_(std::move(in_obj_list)),
        sec_(in_sec) {}

  timer_enum::update_type update_type() const { return update_type_; }
  int id() const { return id_; }
  timer_enum::type type() const { return type_; }
  const logic::enums::callback_with_obj& callback() const { return callback_; }
  const timer_enum::callback_with_obj& callback_update() const { return callback_update_; }
  const logic::enums::callback_with_obj& callback_update_sec() const { return callback_update_sec_; }
  // A reference into the timer; finish and complete_force copy the list before they remove the
  // entry.
  const obj_list& get_obj_list() const { return obj_list_; }
  int delay_frame() const { return delay_frame_; }
  void set_delay_frame(int v) { delay_frame_ = v; }
  float sec() const { return sec_; }
  void set_sec(float v) { sec_ = v; }
  float update_sec() const { return update_sec_; }
  void set_update_sec(float v) { update_sec_ = v; }

 private:
  // Selects the step that handles the timer, and with it whether delay_frame_ or sec_ is the
  // countdown.
  timer_enum::update_type update_type_;
  // Unique among the timers in the table, and free for reuse once this one is removed.
  int id_ = -1;
  timer_enum::type type_ = timer_enum::type::NONE;
  logic::enums::callback_with_obj callback_;
  // May be empty, as may the once-a-second callback; step_sec tests both before calling. Frame
  // timers leave them empty.
  timer_enum::callback_with_obj callback_update_;
  logic::enums::callback_with_obj callback_update_sec_;
  obj_list obj_list_;
  // Frames left; stays 0 in a seconds timer.
  int delay_frame_ = 0;
  // Seconds left, not the full length: a 5 s timer holds 4.5 after half a second.
  float sec_ = 0.0f;
  // Time gathered since the last once-a-second call; it grows only when that callback is set.
  float update_sec_ = 0.0f;
};

}  // namespace ns_timer
