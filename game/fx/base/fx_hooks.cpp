/*
 * Answers two battle questions through replaceable callbacks on one shared instance, falling back
 * to null or the opponent's base position while they are unset.
 */
#include "game/fx/base/fx_hooks.h"

#include "game/core/seam/seam.h"
#include "game/units/unit/battle_field_questions.h"

namespace ns_fx {

fx_hooks& fx_hooks::instance() {
  static fx_hooks inst;
  return inst;
}

engine::game_object* fx_hooks::contents() const { return transform_contents ? transform_contents() : nullptr; }

std::optional<engine::vec2> fx_hooks::other_side(int in_team) const {
  // An installed callback has the last word: when it returns none, the base position is not tried.
  if (pos_other_side) return pos_other_side(in_team);
  // Without the sides' own record: the opponent's base position.
  if (in_team != 0 && in_team != 1) return std::nullopt;
  const auto p = ns_seam::ask<ns_unit::battle_field_questions>().get_pos_base(in_team == 0 ? 1 : 0);
  if (!p) return std::nullopt;
  return engine::vec2{p->x, p->y};
}

void fx_hooks::reset() {
  pos_other_side = nullptr;
  transform_contents = nullptr;
}

}  // namespace ns_fx
