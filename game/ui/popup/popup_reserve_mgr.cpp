#include "game/ui/popup/popup_reserve_mgr.h"

#include "game/core/delay_timer/delay_timer.h"
#include "game/core/game_info_mgr.h"
#include "game/ui/popup/popup_mgr.h"
#include "game/ui/services/ui_services.h"

namespace ns_popup {

popup_reserve_mgr& popup_reserve_mgr::instance() {
  static popup_reserve_mgr inst;
  return inst;
}

bool popup_reserve_mgr::add_data(std::shared_ptr<reserve_data_abstract> in_data) {
  if (!in_data) return false;
  for (const auto& d : items_)
    if (d->is_same(in_data.get())) return false;
  items_.push_back(std::move(in_data));
  check_start_timer(popup_enum::reserve_timer_type::FAST);
  return true;
}

bool popup_reserve_mgr::check_start_timer(popup_enum::reserve_timer_type in_type) {
  if (items_.empty()) return false;
  float sec = 5.0f;
  if (in_type == popup_enum::reserve_timer_type::DIRECT) sec = 0.1f;
  else if (in_type == popup_enum::reserve_timer_type::FAST) sec = 0.5f;
  return ns_delay_timer::delay_timer_helper::instance().start_using_sec(
      DELAY_KEY, sec, [this](const obj_list&) { on_timer(); });
}

bool popup_reserve_mgr::reset() {
  items_.clear();
  return true;
}

void popup_reserve_mgr::on_timer() {
  do_process();
  check_start_timer(popup_enum::reserve_timer_type::NORMAL);
}

bool popup_reserve_mgr::is_process_enable(const reserve_data_abstract& in_head) const {
  auto& s = ns_ui::get_services();
  auto& pm = popup_mgr::instance();
  if (!game_info_mgr::instance().is_process_enable()) return false;
  if (s.is_ad_playing && s.is_ad_playing()) return false;
  if (s.is_trophy_pick_ani_ing && s.is_trophy_pick_ani_ing()) return false;
  if (pm.is_show(popup_enum::layer::POPUP_REWARD)) return false;
  if (s.is_tutorial_playing && s.is_tutorial_playing()) return false;
  if (in_head.need_check_popup_show() && pm.is_show_anything_except({})) return false;
  return true;
}

bool popup_reserve_mgr::do_process() {
  if (items_.empty()) return false;
  std::shared_ptr<reserve_data_abstract> head = items_.front();
  if (!is_process_enable(*head)) return false;
  items_.erase(items_.begin());
  using T = popup_enum::reserve_type;
  // The request must be of the class its kind belongs to.
  bool proper = false;
  switch (head->type()) {
    case T::PET_CAPTURE_SUCC: proper = dynamic_cast<reserve_data_pet_capture_succ*>(head.get()); break;
    case T::PET_CAPTURE_SUCC_COMPLETE:
      proper = dynamic_cast<reserve_data_pet_capture_succ_complete*>(head.get());
      break;
    case T::PET_DISMISS_CAPTURE: proper = dynamic_cast<reserve_data_pet_dismiss_capture*>(head.get()); break;
    case T::PET_REPLACE_STARTING: proper = dynamic_cast<reserve_data_pet_replace_staring*>(head.get()); break;
    case T::CONTENTS_UNLOCK: proper = dynamic_cast<reserve_data_contents_unlock*>(head.get()); break;
    case T::NOTICE_GAME: proper = dynamic_cast<reserve_data_notice_game*>(head.get()); break;
    case T::REVIEW: proper = dynamic_cast<reserve_data_review*>(head.get()); break;
    case T::PACKAGE_EFFECT: proper = dynamic_cast<reserve_data_package_effect*>(head.get()); break;
    default: proper = false; break;
  }
  if (!proper) return false;
  auto& s = ns_ui::get_services();
  if (!s.reserve_action) return false;
  return s.reserve_action(static_cast<int>(head->type()), obj(std::shared_ptr<reserve_data_abstract>(head)));
}

}  // namespace ns_popup
