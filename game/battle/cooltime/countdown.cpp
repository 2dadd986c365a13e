/*
 * Runs a countdown on the shared typed timers and passes its ticks on as events. cooltime_item
 * starts the timer and raises the events; cooltime_abstract owns the item and, after bind,
 * forwards them to the virtual on... methods. Timers are found by type, so two items of one type
 * share and replace the same timer.
 */
#include "game/battle/cooltime/countdown.h"

#include <functional>

#include "game/battle/cooltime/cooltime.h"
#include "game/core/timer/timer_helper.h"

namespace ns_cooltime {

cooltime_item::~cooltime_item() { *alive_ = false; }

void cooltime_item::set_cooltime_remain_sec(float v) {
  cooltime_remain_sec_ = v;
  event_update_sec.raise(timer_type_);
}

bool cooltime_item::start_timer(float in_sec) {
  if (in_sec < cooltime_enum::ACTIVE_COOLTIME_MIN) return false;
  set_cooltime_remain_sec(in_sec);
  cooltime_sec_ = in_sec;
  return check_start_timer();
}

bool cooltime_item::check_start_timer() {
  if (timer_type_ == timer_type::NONE) return false;
  if (cooltime_remain_sec_ <= 0.0f) {
    stop_timer();
    return false;
  }
  // The timer may outlive the item, so the callbacks hold a weak reference and return once it has
  // expired, before touching this.
  std::weak_ptr<bool> alive = alive_;
  auto on_complete = [this, alive](const obj_list&) {
    if (alive.expired()) return;
    // Stopped before the event, so a listener may start the next countdown without this call
    // removing it again.
    stop_timer();
    event_complete.raise(timer_type_);
  };
  auto on_update = [this, alive](float in_remain, const obj_list&) {
    if (alive.expired()) return;
    event_update.raise(timer_type_, in_remain);
  };
  auto on_update_sec = [this, alive](const obj_list&) {
    if (alive.expired()) return;
    set_cooltime_remain_sec(cooltime_remain_sec_ - 1.0f);
  };
  return ns_timer::timer_helper::instance().start_using_sec(timer_type_, cooltime_remain_sec_, use_origin_time_,
                                                            on_complete, on_update, on_update_sec, nullptr, true) > 0;
}

bool cooltime_item::stop_timer() {
  // -1 means not running. The test keeps a second stop from raising update_sec again.
  if (cooltime_remain_sec_ != -1.0f) set_cooltime_remain_sec(-1.0f);
  return ns_timer::timer_helper::instance().remove_items(timer_type_) > 0;
}

bool cooltime_item::is_playing() const {
  return ns_timer::timer_helper::instance().is_exist(timer_type_) && cooltime_remain_sec_ > 0.0f;
}

// Drops the listeners but leaves a running timer alone.
void cooltime_item::dispose() {
  event_update_sec.clear();
  event_update.clear();
  event_complete.clear();
}

cooltime_abstract::cooltime_abstract(timer_type in_type, bool in_use_origin_time) {
  if (in_type != timer_type::NONE) item_ = std::make_unique<cooltime_item>(in_type, in_use_origin_time);
}

void cooltime_abstract::bind() {
  if (!item_) return;
  item_->event_complete.add(this, std::function<void(timer_type)>([this](timer_type t) { onComplete(t); }));
  item_->event_update.add(this, std::function<void(timer_type, float)>([this](timer_type t, float r) { onUpdate(t, r); }));
  item_->event_update_sec.add(this, std::function<void(timer_type)>([this](timer_type t) { onUpdateSec(t); }));
}

void cooltime_abstract::dispose() {
  if (item_) item_->dispose();
  item_.reset();
}

bool cooltime_abstract::check_start_timer(float in_sec) {
  if (!item_) return false;
  // Stopping first means that a refused length, such as 0.5, still ends the running countdown;
  // start_timer alone would leave it going.
  item_->stop_timer();
  return item_->start_timer(in_sec);
}

}  // namespace ns_cooltime
