/*
 * Counts down one-shot callbacks that wait under a string id and calls them when their frames or
 * seconds run out. Requests usually arrive through the helper, which forwards them to the one
 * registered component and reports false when there is none. The component keeps frame waits and
 * seconds waits in two lists that exist from awake() to on_destroy(). Each update() steps the
 * records, collects the due ones and passes them to finish(), which unlists each record before its
 * callback runs.
 */
#include "game/core/delay_timer/delay_timer.h"

#include "engine/core/lent_vector.h"
#include "engine/core/recycled_blocks.h"
#include "engine/core/runtime.h"
#include "game/core/game_info_mgr.h"
#include "game/core/game_mgr.h"
#include "game/core/util_mgr.h"

namespace ns_delay_timer {

void delay_timer::awake() {
  // A second component destroys its owner and leaves before any list is made, so its start calls
  // return false and its update() has nothing to step.
  if (instance_ && instance_.get() != this) {
    rt().destroy(&owner());
    return;
  }
  instance_ = this;
  rt().dont_destroy_on_load(&owner());
  items_frame_ = std::make_unique<std::vector<frame_ptr>>();
  items_sec_ = std::make_unique<std::vector<sec_ptr>>();
}

void delay_timer::on_destroy() {
  items_frame_.reset();
  items_sec_.reset();
  // A duplicate that awake() turned away also gets here, and it must not unregister the component
  // that is really in use.
  if (instance_.get() == this) instance_.reset();
}

// Returns right after the erase, because the erase invalidates the iterator. One removal is
// enough: the start methods keep an id at most once in a list.
template <class P>
bool delay_timer::remove_first(std::vector<P>& in_list, std::string_view in_id) {
  for (auto it = in_list.begin(); it != in_list.end(); ++it) {
    if ((*it)->id() == in_id) {
      in_list.erase(it);
      return true;
    }
  }
  return false;
}

// True means that the callback was called or queued; false means that the request was dropped. A
// wait of zero or less runs the callback before this returns and leaves a pending delay of the
// same id in place.
bool delay_timer::start_using_frame(std::string_view in_id, int in_frame, logic::enums::callback_with_obj in_callback,
                                    obj_list in_obj_list, bool in_is_reset) {
  if (!items_frame_ || in_id.empty() || !in_callback) return false;
  if (in_frame <= 0) {
    in_callback(in_obj_list);
    return true;
  }
  // A restart replaces the whole record, callback and objects included, and puts it at the end of
  // the list, so it also moves back in the calling order.
  if (in_is_reset) {
    remove_first(*items_frame_, in_id);
  } else if (is_pending_frame(in_id)) {
    return false;
  }
  items_frame_->push_back(
      engine::make_recycled<delay_timer_data_frame>(std::string(in_id), in_frame, std::move(in_callback), std::move(in_obj_list)));
  return true;
}

bool delay_timer::start_using_sec(std::string_view in_id, float in_sec, bool in_use_origin_time,
                                  logic::enums::callback_with_obj in_callback, obj_list in_obj_list, bool in_is_reset) {
  if (!items_sec_ || in_id.empty() || !in_callback) return false;
  if (in_sec <= 0.0f) {
    in_callback(in_obj_list);
    return true;
  }
  if (in_is_reset) {
    remove_first(*items_sec_, in_id);
  } else if (is_pending_sec(in_id)) {
    return false;
  }
  items_sec_->push_back(engine::make_recycled<delay_timer_data_sec>(std::string(in_id), in_sec, in_use_origin_time,
                                                               std::move(in_callback), std::move(in_obj_list)));
  return true;
}

bool delay_timer::remove_item_using_frame(std::string_view in_id) {
  return items_frame_ ? remove_first(*items_frame_, in_id) : false;
}

bool delay_timer::remove_item_using_sec(std::string_view in_id) {
  return items_sec_ ? remove_first(*items_sec_, in_id) : false;
}

bool delay_timer::is_pending_frame(std::string_view in_id) const {
  if (!items_frame_) return false;
  for (const auto& e : *items_frame_)
    if (e->id() == in_id) return true;
  return false;
}

bool delay_timer::is_pending_sec(std::string_view in_id) const {
  if (!items_sec_) return false;
  for (const auto& e : *items_sec_)
    if (e->id() == in_id) return true;
  return false;
}

bool delay_timer::reset() {
  // Clearing keeps the vector object itself, so the list pointer that finish() holds stays valid
  // when a callback calls reset().
  if (items_frame_)
    items_frame_->clear();
  else
    items_frame_ = std::make_unique<std::vector<frame_ptr>>();
  if (items_sec_)
    items_sec_->clear();
  else
    items_sec_ = std::make_unique<std::vector<sec_ptr>>();
  return true;
}

template <class P>
void delay_timer::finish(std::vector<P>* in_list, std::vector<P>& in_collected) {
  for (auto& entry : in_collected) {
    // The collected list keeps the record (and so its callback) alive while
    // the callback runs, even when it cancels or restarts its own id.
    const auto& callback = entry->callback();
    auto list = entry->get_obj_list();
    // The record leaves the list before its callback runs, so a callback can start its own id
    // again even without in_is_reset: the id is no longer pending.
    if (in_list) {
      for (auto it = in_list->begin(); it != in_list->end(); ++it) {
        // Compares the record, not the id. If an earlier callback restarted this id, the list now
        // holds a new record under the same name, and that one must stay.
        if (*it == entry) {
          in_list->erase(it);
          break;
        }
      }
    }
    // Called even when an earlier callback of this step cancelled it.
    if (callback) callback(list);
  }
}

// Due records are collected first and called after the loop, since a callback may add to or erase
// from the list and would invalidate the loop's iterators. A seconds delay started by a frame
// callback is already stepped in this same update, as the seconds part comes second.
void delay_timer::update() {
  if (game_info_mgr::instance().current_state() == game_info_mgr::game_state::PAUSE) return;

  if (items_frame_ && !items_frame_->empty()) {
    engine::lent_vector<frame_ptr> collected;
    for (auto& e : *items_frame_) {
      // Counts down before testing: a wait of 3 goes 2, 1, 0 and is called in the third update
      // after its start.
      e->set_frame(e->frame() - 1);
      if (e->frame() <= 0) collected->push_back(e);
    }
    if (!collected->empty()) finish(items_frame_.get(), *collected);
  }

  if (items_sec_ && !items_sec_->empty()) {
    const float scaled = game_mgr::instance().time_elapsed();
    const float origin = game_mgr::instance().time_elapsed_origin();
    engine::lent_vector<sec_ptr> collected;
    for (auto& e : *items_sec_) {
      // Each record subtracts the clock it was started with. With steps of 0.1 s, a wait of 0.25 s
      // goes 0.15, 0.05, -0.05 and is called in the third update; the overshoot is not carried
      // over.
      e->set_sec(e->sec() - (e->use_origin() ? origin : scaled));
      if (e->sec() <= 0.0f) collected->push_back(e);
    }
    if (!collected->empty()) finish(items_sec_.get(), *collected);
  }
}

// --- facade ------------------------------------------------------------------

delay_timer_helper& delay_timer_helper::instance() {
  static delay_timer_helper inst;
  return inst;
}

bool delay_timer_helper::start_using_frame(std::string_view in_id, logic::enums::callback_with_obj in_callback,
                                           obj_list in_obj_list) {
  return start_using_frame(in_id, 1, std::move(in_callback), std::move(in_obj_list), true);
}

bool delay_timer_helper::start_using_frame(std::string_view in_id, int in_frame,
                                           logic::enums::callback_with_obj in_callback, obj_list in_obj_list,
                                           bool in_is_reset) {
  // Looked up on each call, not kept, because the component can be destroyed while the helper
  // lives on.
  delay_timer* d = delay_timer::instance();
  return d ? d->start_using_frame(in_id, in_frame, std::move(in_callback), std::move(in_obj_list), in_is_reset) : false;
}

bool delay_timer_helper::start_using_sec(std::string_view in_id, float in_sec,
                                         logic::enums::callback_with_obj in_callback, obj_list in_obj_list) {
  return start_using_sec(in_id, in_sec, true, std::move(in_callback), std::move(in_obj_list), true);
}

bool delay_timer_helper::start_using_sec(std::string_view in_id, float in_sec, bool in_use_origin_time,
                                         logic::enums::callback_with_obj in_callback, obj_list in_obj_list,
                                         bool in_is_reset) {
  delay_timer* d = delay_timer::instance();
  return d ? d->start_using_sec(in_id, in_sec, in_use_origin_time, std::move(in_callback), std::move(in_obj_list),
                                in_is_reset)
           : false;
}

bool delay_timer_helper::dispatch_refresh(std::string_view in_id, logic::enums::callback_with_obj in_callback,
                                          obj_list in_obj_list, bool in_is_direct) {
  // Checked here as well because the direct path calls the callback without going through the
  // timer, and so works even with no component registered.
  if (!in_callback || in_id.empty()) return false;
  if (in_is_direct) {
    in_callback(in_obj_list);
    return true;
  }
  return start_using_frame(in_id, 1, std::move(in_callback), std::move(in_obj_list), true);
}

// The type of the fourth argument picks the overload: 0.5f comes here and true goes to the frame
// version, while a plain 0.5 is ambiguous and does not compile.
bool delay_timer_helper::dispatch_refresh(std::string_view in_id, logic::enums::callback_with_obj in_callback,
                                          obj_list in_obj_list, float in_sec, bool in_is_direct) {
  if (!in_callback || in_id.empty()) return false;
  if (in_is_direct) {
    in_callback(in_obj_list);
    return true;
  }
  return start_using_sec(in_id, in_sec, true, std::move(in_callback), std::move(in_obj_list), true);
}

bool delay_timer_helper::remove_item_using_sec(std::string_view in_id) {
  delay_timer* d = delay_timer::instance();
  return d ? d->remove_item_using_sec(in_id) : false;
}

float delay_timer_helper::delay_random() const {
  // Drawn from the game's random source, so a seeded source replays it.
  return util_mgr::instance().random_value(1.0f, 10.0f);
}

}  // namespace ns_delay_timer
