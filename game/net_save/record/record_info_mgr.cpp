#include "game/net_save/record/record_info_mgr.h"

#include "game/core/event/game_event_mgr.h"
#include "game/net_save/save_data/save_data_mgr.h"

namespace ns_record {

record_info_mgr& record_info_mgr::instance() {
  static record_info_mgr inst;
  return inst;
}

void record_info_mgr::set_play_time(int in_value) {
  play_time_ = in_value;
  if (in_value % 30 == 0) save();
  game_event_mgr::instance().dispatch_play_time_refresh();
}

bool record_info_mgr::save(bool in_is_direct, bool in_is_force) {
  auto* mgr = ns_save_data::save_data_mgr::instance();
  if (!mgr) return false;
  return mgr->save_local(SAVE_ID, ns_save_data::save_data_enum::type::RECORD, in_is_direct, in_is_force);
}

}  // namespace ns_record
