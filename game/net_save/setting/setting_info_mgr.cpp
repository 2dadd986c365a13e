#include "game/net_save/setting/setting_info_mgr.h"

#include "game/core/game_mgr.h"
#include "game/net_save/save_data/save_data_mgr.h"

namespace ns_setting {

setting_info_mgr& setting_info_mgr::instance() {
  static setting_info_mgr inst;
  return inst;
}

bool setting_info_mgr::is_mode_horizontal() const { return !game_mgr::instance().is_mobile() || is_mode_horizontal_; }

void setting_info_mgr::set_is_mode_horizontal(bool in_value) {
  if (is_mode_horizontal_ == in_value) return;
  is_mode_horizontal_ = in_value;
  save();
}

bool setting_info_mgr::save(bool in_is_direct, bool in_is_force) {
  auto* mgr = ns_save_data::save_data_mgr::instance();
  if (!mgr) return false;
  return mgr->save_local(SAVE_ID, ns_save_data::save_data_enum::type::SETTING, in_is_direct, in_is_force);
}

}  // namespace ns_setting
