#include "game/collection/skin/skin_mgr.h"

#include "game/core/delay_timer/delay_timer.h"
#include "game/core/scene_helpers/atlas_material.h"

namespace ns_skin {

bool util_global_buff::refresh(ns_scene::scene_enum::index in_scene_index, ns_team::team_enum::team_type in_team,
                               bool in_is_force) {
  if (in_scene_index == ns_scene::scene_enum::index::NONE || in_team == ns_team::team_enum::team_type::NONE)
    return false;
  // The skin collection adds no bonus part of its own: the check only marks
  // the scene as refreshed.
  check_refresh(in_scene_index, in_is_force);
  return false;
}

int util_global_buff::find_count_accumulate(int in_count_have, int in_count_need) {
  if (in_count_have <= 0 || in_count_need <= 0) return 0;
  return in_count_have / 10 + (in_count_have % 10 >= in_count_need ? 1 : 0);
}

skin_mgr& skin_mgr::instance() {
  static skin_mgr inst;
  return inst;
}

void skin_mgr::init() { util_global_buff_ = std::make_unique<util_global_buff>(); }

bool skin_mgr::dispatch_refresh(skin_enum::index in_skin, bool in_is_direct) {
  if (!event_refresh.has_listener()) return false;
  if (in_is_direct) {
    event_refresh.raise(in_skin);
    return true;
  }
  return ns_delay_timer::delay_timer_helper::instance().start_using_frame(
      DELAY_KEY_REFRESH, [this, in_skin](const obj_list&) { event_refresh.raise(in_skin); });
}

bool skin_mgr::dispatch_select_succ(skin_enum::index in_skin) {
  if (in_skin == skin_enum::index::NONE || !event_select_succ.has_listener()) return false;
  event_select_succ.raise(in_skin);
  return true;
}

std::shared_ptr<skin_data> skin_mgr::get_data(int in_index) const {
  return local_data::instance().get_data_using_index(in_index);
}

std::shared_ptr<skin_collection_data> skin_mgr::get_collection_data(int in_index) const {
  return local_data_collection::instance().get_data_using_index(in_index);
}

std::string skin_mgr::get_filename(int in_index) const {
  auto d = get_data(in_index);
  return d ? d->filename() : std::string();
}

std::string skin_mgr::str_name(int in_index) const {
  auto d = get_data(in_index);
  return d ? d->name() : std::string();
}

std::shared_ptr<engine::sprite> skin_mgr::get_pic_icon_small(skin_enum::index in_skin) const {
  if (in_skin != skin_enum::index::DEFAULT) return nullptr;
  return ns_atlas::atlas_mgr::instance().get_sprite(ns_atlas::atlas_enum::type::COMMON, ns_atlas::sprite_name_common::ICON_SKIN_DEFAULT_SMALL);
}

bool skin_mgr::refresh_global_buff(ns_scene::scene_enum::index in_scene_index, ns_team::team_enum::team_type in_team,
                                   bool in_need_force, bool in_is_direct) {
  auto run = [this, in_scene_index, in_team, in_need_force](const obj_list&) {
    if (util_global_buff_) util_global_buff_->refresh(in_scene_index, in_team, in_need_force);
  };
  if (in_is_direct) {
    run(nullptr);
    return true;
  }
  return ns_delay_timer::delay_timer_helper::instance().start_using_frame(DELAY_KEY_REFRESH_GLOBAL_BUFF, run);
}

}  // namespace ns_skin
