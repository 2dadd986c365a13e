/*
 * Passes the skill objects' questions on to the installed hooks and the unit manager, with an
 * empty or false answer where a hook is unset.
 */
#include "game/battle/skill_obj/skill_obj_hooks.h"

#include "game/units/unit/unit.h"
#include "game/units/unit/unit_mgr.h"

namespace ns_skill_obj {

skill_obj_hooks& skill_obj_hooks::get() {
  static skill_obj_hooks h;
  return h;
}

std::optional<team_pos> skill_obj_hooks::get_team_position(int in_team) const {
  // Sides are 0 and 1. The -1 that stands for no unit ends here and never reaches the hook.
  if (in_team != 0 && in_team != 1) return std::nullopt;
  return team_position ? team_position(in_team) : std::nullopt;
}

engine::vec3 find_skill_pos(const ns_unit::unit* in_unit, int in_style, bool in_is_pos_root) {
  return ns_unit::unit_mgr::find_skill_pos(in_unit, in_style, in_is_pos_root);
}

bool set_unit_sorting_layer(ns_unit::unit* in_unit, const std::string& in_layer) {
  const auto& h = skill_obj_hooks::get();
  if (!in_unit || !h.set_unit_sorting_layer) return false;
  h.set_unit_sorting_layer(in_unit, in_layer);
  return true;
}

}  // namespace ns_skill_obj
