/*
 * Holds deferred popup requests and hands out the front one when the screen is free. Adding a
 * request arms a single delay; when it fires, one attempt is made on the head and the delay is
 * armed again for as long as requests remain. A blocked head stays in front, so later requests
 * wait behind it. A head that passes leaves the queue before reserve_openers turns it into a
 * popup.
 */
#include "game/ui/popup/popup_reserve_mgr.h"

#include "game/core/delay_timer/delay_timer.h"
#include "game/core/game_info_mgr.h"
#include "game/core/seam/seam.h"
#include "game/ui/popup/popup_mgr.h"
#include "game/ui/popup/reserve_holds.h"
#include "game/ui/popup/reserve_openers.h"
#include "game/ui/services/tutorial_questions.h"

CM_DECLARE_SEAM(ns_popup::reserve_holds)

namespace ns_popup {

popup_reserve_mgr& popup_reserve_mgr::instance() {
  static popup_reserve_mgr inst;
  return inst;
}

bool popup_reserve_mgr::add_data(std::shared_ptr<reserve_data_abstract> in_data) {
  if (!in_data) return false;
  // The request already waiting decides what counts as a duplicate, through its own is_same.
  for (const auto& d : items_)
    if (d->is_same(in_data.get())) return false;
  items_.push_back(std::move(in_data));
  check_start_timer(popup_enum::reserve_timer_type::FAST);
  return true;
}

// An empty queue arms nothing, which is how the polling ends; add_data starts it again with the
// 0.5 s delay.
bool popup_reserve_mgr::check_start_timer(popup_enum::reserve_timer_type in_type) {
  if (items_.empty()) return false;
  float sec = 5.0f;
  if (in_type == popup_enum::reserve_timer_type::DIRECT) sec = 0.1f;
  else if (in_type == popup_enum::reserve_timer_type::FAST) sec = 0.5f;
  return ns_delay_timer::delay_timer_helper::instance().start_using_sec(
      DELAY_KEY, sec, [this](const obj_list&) { on_timer(); });
}

// A delay already running is left alone: on firing it finds the queue empty and does not rearm.
bool popup_reserve_mgr::reset() {
  items_.clear();
  return true;
}

void popup_reserve_mgr::on_timer() {
  do_process();
  check_start_timer(popup_enum::reserve_timer_type::NORMAL);
}

bool popup_reserve_mgr::is_process_enable(const reserve_data_abstract& in_head) const {
  const auto& holds = ns_seam::ask<reserve_holds>();
  auto& pm = popup_mgr::instance();
  if (!game_info_mgr::instance().is_process_enable()) return false;
  if (holds.is_ad_playing()) return false;
  if (holds.is_trophy_pick_ani_ing()) return false;
  if (pm.is_show(popup_enum::layer::POPUP_REWARD)) return false;
  if (ns_seam::ask<ns_ui::tutorial_questions>().is_playing()) return false;
  if (in_head.need_check_popup_show() && pm.is_show_anything_except({})) return false;
  return true;
}

bool popup_reserve_mgr::do_process() {
  if (items_.empty()) return false;
  std::shared_ptr<reserve_data_abstract> head = items_.front();
  if (!is_process_enable(*head)) return false;
  // Removed before opening, so an opener may queue an equal request without it being refused as a
  // duplicate. The local shared_ptr keeps the record alive, and a false from the opener does not
  // put it back.
  items_.erase(items_.begin());
  return ns_seam::ask<reserve_openers>().open(*head);
}

}  // namespace ns_popup
