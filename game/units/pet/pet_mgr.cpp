#include "game/units/pet/pet_mgr.h"

#include "game/units/pet/pet_stores.h"

namespace ns_unit::pet {

pet_mgr& pet_mgr::instance() {
  static pet_mgr inst;
  return inst;
}

std::shared_ptr<pet_info> pet_mgr::get_pet_info(int in_scene_type, ns_team::team_enum::team_type in_team,
                                                int in_list_index) const {
  constexpr int DUNGEON_MAZE = 3;
  if (in_scene_type == DUNGEON_MAZE) return pet_info_mgr_dungeon_maze::get_item(in_team, in_list_index);
  return pet_info_mgr::get_item(in_team, in_list_index);
}

}  // namespace ns_unit::pet
