// The skin facade: the table lookups, the refresh and selection events and
// the team bonus of the skin collection.
#pragma once

#include <memory>
#include <string>

#include "engine/render/sprite.h"
#include "game/core/obj_list.h"
#include "game/collection/skin/skin_data.h"
#include "game/core/enums/scene_enum.h"
#include "game/core/enums/team_enum.h"
#include "game/core/event/event.h"
#include "game/core/scene_helpers/scroll_obj.h"

namespace ns_skin {

// The collection's share of a side's global bonuses. The skin collection
// has no part of its own among the bonus parts yet, so a refresh only marks
// the scene.
class util_global_buff : public lib_util_buff::util_buff_abstract {
 public:
  static constexpr const char* TAG = "ns_skin.util_buff";
  static constexpr int PART_TYPE = -1;
  // False always; marks the scene refreshed when not yet refreshed (or forced).
  bool refresh(ns_scene::scene_enum::index in_scene_index, ns_team::team_enum::team_type in_team, bool in_is_force);
  bool make_collection_ability_list(ns_team::team_enum::team_type /*in_team*/) { return false; }
  // How many times a collection row of in_count_need applies for
  // in_count_have owned skins: a full ten counts once each, and the rest
  // counts once more when it reaches the row's count.
  static int find_count_accumulate(int in_count_have, int in_count_need);
};

class skin_mgr {
 public:
  static constexpr const char* TAG = "ns_skin.skin_mgr";
  static constexpr const char* DELAY_KEY_REFRESH = "skin_refresh";
  static constexpr const char* DELAY_KEY_REFRESH_GLOBAL_BUFF = "skin_refresh_global_buff";
  static skin_mgr& instance();

  ns_event::event<skin_enum::index> event_refresh;
  ns_event::event<skin_enum::index> event_select_succ;

  // False when nobody listens; direct raises at once, else one frame later
  // (a second request within the frame replaces the first).
  bool dispatch_refresh(skin_enum::index in_skin, bool in_is_direct);
  bool dispatch_select_succ(skin_enum::index in_skin);

  std::shared_ptr<skin_data> get_data(int in_index) const;
  std::shared_ptr<skin_data> get_data(skin_enum::index in_index) const { return get_data(static_cast<int>(in_index)); }
  std::shared_ptr<skin_collection_data> get_collection_data(int in_index) const;
  std::string get_filename(int in_index) const;
  std::string str_name(int in_index) const;
  std::shared_ptr<engine::sprite> get_pic_icon(skin_enum::index /*in_skin*/) const { return nullptr; }
  std::shared_ptr<engine::sprite> get_pic_icon_small(skin_enum::index in_skin) const;
  bool show_manage() const { return false; }
  bool show_collection_info() const { return false; }
  bool is_show_enable(skin_enum::index in_index) const { return in_index != skin_enum::index::NONE; }
  int count_max() const { return 2; }
  bool refresh_global_buff(bool /*in_is_force*/, bool /*in_is_direct*/) { return false; }
  bool refresh_global_buff(ns_scene::scene_enum::index in_scene_index, ns_team::team_enum::team_type in_team,
                           bool in_need_force, bool in_is_direct);
  util_global_buff* get_util_global_buff() { return util_global_buff_.get(); }

 private:
  skin_mgr() { init(); }
  void init();

  std::unique_ptr<util_global_buff> util_global_buff_;
};

}  // namespace ns_skin
