// Timers keyed by a timer type: a callback after N frames, after N seconds of
// game time, or after N real seconds with optional per-frame and once-a-second
// calls. One scene component owns all running timers and steps them once a
// frame; callers go through ns_timer::timer_helper. Nothing is stepped while
// the game is paused.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "game/core/data_struct.h"
#include "game/core/timer/timer_data.h"

namespace ns_timer {

class timer : public engine::component {
 public:
  static constexpr const char* TAG = "ns_timer.timer";

  // The live timer component, or null.
  static timer* instance() { return instance_.get(); }

  int start_using_frame(timer_enum::type in_type, int in_delay_frame, logic::enums::callback_with_obj in_callback,
                        obj_list in_obj_list, bool in_is_unique);
  int start_using_sec(timer_enum::type in_type, float in_sec, bool in_use_origin_time,
                      logic::enums::callback_with_obj in_complete_callback,
                      timer_enum::callback_with_obj in_update_callback,
                      logic::enums::callback_with_obj in_update_sec_callback, obj_list in_obj_list, bool in_is_unique);
  // Cancels every timer of the type without calling it; 1 when one was removed.
  int remove_items(timer_enum::type in_type);
  bool is_exist(timer_enum::type in_type) const;
  // Finishes the first timer of the type now; 1 when one was found.
  int complete_force(timer_enum::type in_type);
  // Drops every timer without calling any.
  int reset();

  // The number of running timers (0 without a table).
  int count() const { return items_ ? items_->count() : 0; }
  // The running timers by id, in start order; null once destroyed.
  const data_struct<int, std::shared_ptr<timer_data>>* items() const { return items_.get(); }

  void awake() override;
  void update() override;
  void on_destroy() override;

 private:
  using item_ptr = std::shared_ptr<timer_data>;

  int find_new_id() const;
  int store(item_ptr in_item);
  void step_frame();
  void step_sec();
  void finish(std::vector<item_ptr>& in_collected);
  // The running timers by id, in start order.
  void take_snapshot(std::vector<std::pair<int, item_ptr>>& out_items) const;

  static inline engine::ref<timer> instance_;
  std::unique_ptr<data_struct<int, item_ptr>> items_;
};

}  // namespace ns_timer
