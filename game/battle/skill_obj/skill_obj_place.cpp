/*
 * Answers position and sorting layer questions by asking the battle, unit and model classes, so
 * skill objects need not reach into them.
 */
#include "game/battle/skill_obj/skill_obj_place.h"

#include "game/battle/battle_mgr.h"
#include "game/battle/team/util_team.h"
#include "game/units/unit/unit.h"
#include "game/units/unit/unit_mgr.h"
#include "game/units/unit/unit_model.h"

namespace ns_skill_obj {

std::optional<team_pos> team_position(int in_team) {
  // Tested before the cast, so team_type only ever receives 0 or 1.
  if (in_team != 0 && in_team != 1) return std::nullopt;
  const auto* u = ns_battle::battle_mgr::instance().get_util_team(static_cast<ns_battle::battle_mgr::team_type>(in_team));
  if (!u) return std::nullopt;
  return team_pos{u->pos_unit_base(), u->pos_unit_base_skill()};
}

engine::vec3 find_skill_pos(const ns_unit::unit* in_unit, int in_style, bool in_is_pos_root) {
  return ns_unit::unit_mgr::find_skill_pos(in_unit, in_style, in_is_pos_root);
}

bool set_unit_sorting_layer(ns_unit::unit* in_unit, const std::string& in_layer) {
  // A null unit and a unit without a model both end in false.
  auto* m = in_unit ? in_unit->model_controller() : nullptr;
  if (!m) return false;
  m->set_sorting_layer(in_layer);
  return true;
}

}  // namespace ns_skill_obj
