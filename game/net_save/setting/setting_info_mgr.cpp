/*
 * Keeps one flag for landscape mode and saves it when a new choice differs from what reading
 * gives. Off mobile platforms the getter answers true whatever the flag holds, and the saved
 * record is filled through that getter too.
 */
#include "game/net_save/setting/setting_info_mgr.h"

#include "game/core/game_mgr.h"

namespace ns_setting {

setting_info_mgr& setting_info_mgr::instance() {
  static setting_info_mgr inst;
  return inst;
}

// Landscape exactly off mobile platforms (what reset_mode_horizontal stores,
// without a save: the value read does not change).
setting_info_mgr::setting_info_mgr() {
  keep_as(SAVE_ID, SAVE_TYPE);
  is_mode_horizontal_ = !game_mgr::instance().is_mobile();
}

bool setting_info_mgr::is_mode_horizontal() const { return !game_mgr::instance().is_mobile() || is_mode_horizontal_; }

void setting_info_mgr::set_is_mode_horizontal(bool in_value) {
  // Compares with what reading gives, not with the raw flag: off mobile, setting true ends here
  // even if the flag is false.
  if (is_mode_horizontal() == in_value) return;
  is_mode_horizontal_ = in_value;
  save(false, false);
}

bool setting_info_mgr::reset_mode_horizontal() {
  set_is_mode_horizontal(!game_mgr::instance().is_mobile());
  return true;
}

bool setting_info_mgr::reset() {
  reset_mode_horizontal();
  // Saves even when the flag did not change, because the setter skips its own save in that case.
  save(true, true);
  return true;
}

setting_info_mgr::saved_data setting_info_mgr::make_save_data() const {
  saved_data d;
  d.is_mode_horizontal = is_mode_horizontal();
  return d;
}

bool setting_info_mgr::load_from_save_data(const saved_data* in_data) {
  if (!in_data) return false;
  is_mode_horizontal_ = in_data->is_mode_horizontal;
  return true;
}

}  // namespace ns_setting
