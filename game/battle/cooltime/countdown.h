// Named countdowns on the typed timers: a countdown of whole seconds that
// reports every frame, every second and at its end. The daily, weekly and
// monthly resets, the chat spam window and the shop event countdowns derive
// from cooltime_abstract.
#pragma once

#include <memory>

#include "game/core/event/event.h"
#include "game/core/timer/timer_enum.h"

namespace ns_cooltime {

class cooltime_item {
 public:
  using timer_type = ns_timer::timer_enum::type;

  cooltime_item(timer_type in_type, bool in_use_origin_time) : timer_type_(in_type), use_origin_time_(in_use_origin_time) {}
  ~cooltime_item();

  ns_event::event<timer_type> event_update_sec;
  ns_event::event<timer_type, float> event_update;
  ns_event::event<timer_type> event_complete;

  // A length below one second is refused.
  bool start_timer(float in_sec);
  // Runs the typed timer from the remaining seconds (replacing any timer of
  // the type); stops and refuses when none remain.
  bool check_start_timer();
  bool stop_timer();
  bool is_playing() const;
  void dispose();

  timer_type get_timer_type() const { return timer_type_; }
  float cooltime_remain_sec() const { return cooltime_remain_sec_; }
  // Stores the value and raises update_sec.
  void set_cooltime_remain_sec(float v);
  float cooltime_sec() const { return cooltime_sec_; }
  void set_cooltime_sec(float v) { cooltime_sec_ = v; }

 private:
  timer_type timer_type_;
  float cooltime_remain_sec_ = -1.0f;
  float cooltime_sec_ = -1.0f;
  bool use_origin_time_ = true;
  // Ends with the item, so the timer's callbacks never reach a freed item.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class cooltime_abstract {
 public:
  using timer_type = ns_timer::timer_enum::type;

  // Timer type NONE makes no item: every operation then does nothing.
  cooltime_abstract(timer_type in_type, bool in_use_origin_time);
  virtual ~cooltime_abstract() = default;

  virtual void dispose();
  virtual void onComplete(timer_type in_type) = 0;
  virtual void onUpdate(timer_type in_type, float in_remain_sec) = 0;
  virtual void onUpdateSec(timer_type in_type) = 0;
  virtual bool is_playing() const { return item_ && item_->is_playing(); }

  bool start_timer(float in_sec) { return item_ && item_->start_timer(in_sec); }
  bool check_start_timer(float in_sec);
  bool check_start_timer() { return item_ && item_->check_start_timer(); }
  bool stop_timer() { return item_ && item_->stop_timer(); }
  float cooltime_remain_sec() const { return item_ ? item_->cooltime_remain_sec() : -1.0f; }
  void set_cooltime_remain_sec(float v) {
    if (item_) item_->set_cooltime_remain_sec(v);
  }
  float cooltime_sec() const { return item_ ? item_->cooltime_sec() : -1.0f; }

 protected:
  // Joins the derived class's reports to the item; the derived constructor
  // calls it once its own state exists.
  void bind();
  std::unique_ptr<cooltime_item> item_;
};

}  // namespace ns_cooltime
