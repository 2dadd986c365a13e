/*
 * Turns a subclass's alarm_type() into a shown or hidden icon. refresh() only arms a timer;
 * update() counts it out, asks for the kind and hands it through set_icon() to the icon's
 * set_info(). did_refresh_ is false while an evaluation is pending and starts out false, so a new
 * alarm evaluates once without being asked.
 */
#include "game/ui/alarm/alarm.h"

#include "engine/ui/text.h"
#include "game/core/game_mgr.h"
#include "game/core/log_mgr.h"
#include "game/core/util_mgr.h"

namespace ns_alarm {

// Works only once, because a second pass would switch off a badge already shown.
bool alarm_icon::init() {
  if (did_init_) return false;
  did_init_ = true;
  if (!game_obj_normal_) log_mgr::instance().log_error(TAG, "game_obj_normal is missing");
  if (!game_obj_reward_) log_mgr::instance().log_error(TAG, "game_obj_reward is missing");
  if (game_obj_normal_) game_obj_normal_->set_active(false);
  if (game_obj_reward_) game_obj_reward_->set_active(false);
  return true;
}

bool alarm_icon::set_info(alarm_enum::type in_type) {
  if (game_obj_normal_) game_obj_normal_->set_active(false);
  if (game_obj_reward_) game_obj_reward_->set_active(false);
  engine::game_object* shown = in_type == alarm_enum::type::REWARD   ? game_obj_reward_
                               : in_type == alarm_enum::type::NORMAL ? game_obj_normal_
                                                                     : nullptr;
  // NONE, or a kind whose object is not set, ends here with both objects off; set_icon() then
  // hides the whole icon.
  if (!shown) return false;
  shown->set_active(true);
  return true;
}

void alarm::awake() {
  set_dont_remove_when_disable();
  init();
  add_event();
  refresh();
}

void alarm::on_enable() {
  SceneObjectCustomCallback::on_enable();
  refresh();
}

bool alarm::init() {
  if (did_init_) return false;
  did_init_ = true;
  if (!icon_) {
    log_mgr::instance().log_error(tag(), "icon is missing");
    return true;
  }
  icon_->init();
  return true;
}

// A request made while one is pending leaves the timer alone, so a stream of requests cannot keep
// pushing the evaluation back.
bool alarm::refresh() {
  if (!did_refresh_) return false;
  refresh_time_ = 0.0f;
  did_refresh_ = false;
  return true;
}

void alarm::update() {
  if (did_refresh_) return;
  refresh_time_ += game_mgr::instance().time_elapsed_origin();
  if (refresh_time_ < REFRESH_TIME_MAX) return;
  // Set before alarm_type() is asked, so a refresh() made from inside it arms a new round.
  did_refresh_ = true;
  const alarm_enum::type kind = alarm_type();
  if (kind == alarm_enum::type::NONE) {
    if (icon_) util_mgr::instance().set_visible_obj(&icon_->owner(), false);
    return;
  }
  set_icon(kind);
}

bool alarm::set_icon(alarm_enum::type in_type) {
  if (!icon_) return false;
  const bool ok = icon_->set_info(in_type);
  util_mgr::instance().set_visible_obj(&icon_->owner(), ok);
  return ok;
}

// A negative count is written as "0".
bool alarm_count::set_count(int in_count) {
  if (!txt_count_) return false;
  return util_mgr::instance().set_text(txt_count_, std::to_string(in_count < 0 ? 0 : in_count), "");
}

bool alarm_count::set_text(const std::string& in_str) {
  if (!txt_count_) return false;
  return util_mgr::instance().set_text(txt_count_, in_str, "");
}

}  // namespace ns_alarm
