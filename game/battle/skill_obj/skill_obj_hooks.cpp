#include "game/battle/skill_obj/skill_obj_hooks.h"

#include "engine/render/draw.h"
#include "game/units/unit/unit.h"
#include "game/units/unit/unit_data.h"

namespace ns_skill_obj {

skill_obj_hooks& skill_obj_hooks::get() {
  static skill_obj_hooks h;
  return h;
}

std::optional<team_pos> skill_obj_hooks::get_team_position(int in_team) const {
  if (in_team != 0 && in_team != 1) return std::nullopt;
  return team_position ? team_position(in_team) : std::nullopt;
}

engine::vec3 unit_center(const ns_unit::unit* in_unit) {
  if (!in_unit) return {};
  engine::vec3 p = in_unit->transform().position();
  if (in_unit->data() && in_unit->data()->rect()) p.y += in_unit->data()->rect()->height_half();
  return p;
}

engine::vec3 find_skill_pos(const ns_unit::unit* in_unit, int in_style, bool in_is_pos_root) {
  if (!in_unit) return {};
  if (in_is_pos_root) return unit_center(in_unit);
  const auto& h = skill_obj_hooks::get();
  if (h.skill_pos) {
    if (auto p = h.skill_pos(in_unit, in_style)) return *p;
  }
  return unit_center(in_unit);
}

bool set_unit_sorting_layer(ns_unit::unit* in_unit, const std::string& in_layer) {
  if (!in_unit) return false;
  const auto& h = skill_obj_hooks::get();
  if (h.set_unit_sorting_layer) {
    h.set_unit_sorting_layer(in_unit, in_layer);
    return true;
  }
  for (auto* d : in_unit->owner().get_components_in_children<engine::drawable>(true)) d->set_sorting_layer(in_layer);
  return true;
}

}  // namespace ns_skill_obj
