/*
 * Holds running timers in a table by id and counts them down once per frame, frame timers first
 * and seconds timers after. Each step walks a snapshot, collects the timers that ran out and
 * passes them to finish, which removes them and calls their callbacks. Callbacks may start or
 * cancel timers or destroy the component, so the table pointer is tested again after they run. A
 * null table means the component is not in service, and starts then answer 0.
 */
#include "game/core/timer/timer.h"

#include <algorithm>

#include "engine/core/lent_vector.h"
#include "engine/core/runtime.h"
#include "game/core/game_info_mgr.h"
#include "game/core/game_mgr.h"

namespace ns_timer {

void timer::awake() {
  if (instance_ && instance_.get() != this) {
    // Another live timer component exists: this copy removes its object.
    rt().destroy(&owner());
    // Leaves before the table is made, so the duplicate's update returns at once.
    return;
  }
  instance_ = this;
  rt().dont_destroy_on_load(&owner());
  items_ = std::make_unique<data_struct<int, item_ptr>>();
}

void timer::on_destroy() {
  items_.reset();
  if (instance_.get() == this) instance_.reset();
}

// Finds the smallest free id. The ids must be sorted because the table lists them in start order:
// with 0, 1 and 3 in use, the candidate reaches 2 and the loop stops at 3.
int timer::find_new_id() const {
  std::vector<int> ids = items_->index_list();
  std::sort(ids.begin(), ids.end());
  int candidate = 0;
  for (int id : ids) {
    if (id == candidate)
      ++candidate;
    else if (id > candidate)
      break;
  }
  return candidate;
}

int timer::store(item_ptr in_item) {
  // Read before the call, because the order in which arguments are evaluated is not fixed and the
  // move could empty the pointer first.
  const int id = in_item->id();
  return items_->add(id, std::move(in_item)) ? 1 : 0;
}

int timer::start_using_frame(timer_enum::type in_type, int in_delay_frame, logic::enums::callback_with_obj in_callback,
                             obj_list in_obj_list, bool in_is_unique) {
  if (!items_ || in_type == timer_enum::type::NONE || !in_callback) return 0;
  // Nothing to wait for: the callback runs inside this call, no timer is stored, and running
  // timers of the type stay even for a unique start.
  if (in_delay_frame <= 0) {
    in_callback(in_obj_list);
    return 1;
  }
  // The id is chosen before a unique start cancels timers of its type.
  const int id = find_new_id();
  if (in_is_unique) remove_items(in_type);
  return store(std::make_shared<timer_data>(id, in_type, std::move(in_callback), std::move(in_obj_list), in_delay_frame));
}

int timer::start_using_sec(timer_enum::type in_type, float in_sec, bool in_use_origin_time,
                           logic::enums::callback_with_obj in_complete_callback,
                           timer_enum::callback_with_obj in_update_callback,
                           logic::enums::callback_with_obj in_update_sec_callback, obj_list in_obj_list,
                           bool in_is_unique) {
  if (!items_ || in_type == timer_enum::type::NONE || !in_complete_callback) return 0;
  // As with frames, completes on the spot; the two update callbacks are not called.
  if (in_sec <= 0.0f) {
    in_complete_callback(in_obj_list);
    return 1;
  }
  const int id = find_new_id();
  if (in_is_unique) remove_items(in_type);
  return store(std::make_shared<timer_data>(id, in_type, std::move(in_complete_callback), std::move(in_obj_list),
                                            std::move(in_update_callback), std::move(in_update_sec_callback), in_sec,
                                            in_use_origin_time));
}

int timer::remove_items(timer_enum::type in_type) {
  if (!items_) return 0;
  // Ids are gathered first so that the table does not change during the walk.
  std::vector<int> ids;
  for (int id : items_->index_list())
    if (items_->get_item(id)->type() == in_type) ids.push_back(id);
  for (int id : ids) items_->remove(id);
  return ids.empty() ? 0 : 1;
}

bool timer::is_exist(timer_enum::type in_type) const {
  if (!items_) return false;
  for (int id : items_->index_list())
    if (items_->get_item(id)->type() == in_type) return true;
  return false;
}

int timer::complete_force(timer_enum::type in_type) {
  if (!items_) return 0;
  for (int id : items_->index_list()) {
    item_ptr item = items_->get_item(id);
    if (item->type() != in_type) continue;
    // Callback and list are copied and the timer removed before the call, so the callback finds
    // this timer gone and may start the type again. Returning straight after avoids walking a
    // table it may have changed.
    auto callback = item->callback();
    auto list = item->get_obj_list();
    items_->remove(id);
    if (callback) callback(list);
    return 1;
  }
  return 0;
}

int timer::reset() {
  if (items_)
    items_->reset();
  else
    items_ = std::make_unique<data_struct<int, item_ptr>>();
  return 1;
}

void timer::update() {
  if (!items_ || game_info_mgr::instance().current_state() == game_info_mgr::game_state::PAUSE) return;
  step_frame();
  // A frame callback may have destroyed the component. A seconds timer started by such a callback
  // is already in the snapshot of step_sec and loses this frame's time at once.
  if (!items_) return;
  step_sec();
}

// The shared pointers keep a timer alive through the walk even if it is cancelled meanwhile.
void timer::take_snapshot(std::vector<std::pair<int, item_ptr>>& out_items) const {
  out_items.clear();
  for (int id : items_->index_list()) out_items.emplace_back(id, items_->get_item(id));
}

void timer::step_frame() {
  std::vector<item_ptr> collected;
  {
    engine::lent_vector<std::pair<int, item_ptr>> walk;
    take_snapshot(*walk);
    for (auto& [id, item] : *walk) {
      if (item->update_type() != timer_enum::update_type::FRAME) continue;
      // A delay of 2 finishes on the second step. No callback runs in this walk; they wait until
      // the inner block has released its buffer.
      item->set_delay_frame(item->delay_frame() - 1);
      if (item->delay_frame() <= 0) collected.push_back(item);
    }
  }
  if (!collected.empty()) finish(collected);
}

void timer::step_sec() {
  const float scaled = game_mgr::instance().time_elapsed();
  const float origin = game_mgr::instance().time_elapsed_origin();
  // Update callbacks run during the walk and may start or cancel timers:
  // only the timers present at the start of the step are stepped, each once.
  engine::lent_vector<std::pair<int, item_ptr>> walk;
  take_snapshot(*walk);
  std::vector<item_ptr> collected;
  for (auto& [id, item] : *walk) {
    // Skips timers cancelled earlier in this walk. The pointer is compared because the id alone
    // may already belong to a new timer.
    if (!items_ || items_->get_item(id) != item) continue;
    float dt;
    if (item->update_type() == timer_enum::update_type::SEC_ORIGIN)
      dt = origin;
    else if (item->update_type() == timer_enum::update_type::SEC)
      dt = scaled;
    else
      continue;
    item->set_sec(item->sec() - dt);
    // Called before completion, so the last call can pass 0 or a negative rest.
    if (item->callback_update()) item->callback_update()(item->sec(), item->get_obj_list());
    if (item->callback_update_sec()) {
      item->set_update_sec(item->update_sec() + dt);
      // The excess over one second is dropped: with 0.3 s frames the calls come at 1.2 s and 2.4
      // s.
      if (item->update_sec() > 1.0f) {
        item->set_update_sec(0.0f);
        item->callback_update_sec()(item->get_obj_list());
      }
    }
    if (item->sec() <= 0.0f) collected.push_back(item);
  }
  if (!collected.empty()) finish(collected);
}

void timer::finish(std::vector<item_ptr>& in_collected) {
  for (auto& item : in_collected) {
    // Copied so that the call does not depend on the timer's own members.
    auto callback = item->callback();
    auto list = item->get_obj_list();
    // A timer cancelled by an earlier callback of this step has left the
    // table (its id may already serve a new timer); it is still called.
    if (items_ && items_->get_item(item->id()) == item) items_->remove(item->id());
    if (callback) callback(list);
  }
}

}  // namespace ns_timer
