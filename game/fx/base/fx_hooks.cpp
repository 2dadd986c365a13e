#include "game/fx/base/fx_hooks.h"

#include "game/core/game_info_mgr.h"
#include "game/core/hooks.h"
#include "game/units/unit/unit_hooks.h"

namespace ns_fx {

fx_hooks& fx_hooks::instance() {
  static fx_hooks inst;
  return inst;
}

namespace {
bool sleep_ing() {
  const auto& h = core_hooks::instance();
  return h.is_battle_sleep_ing && h.is_battle_sleep_ing();
}
}  // namespace

bool fx_hooks::effect_enable() const {
  if (is_effect_enable) return is_effect_enable();
  return !sleep_ing() && game_info_mgr::instance().use_effect();
}

bool fx_hooks::damage_enable() const {
  if (is_damage_enable) return is_damage_enable();
  return !sleep_ing() && game_info_mgr::instance().use_damage();
}

engine::game_object* fx_hooks::contents() const { return transform_contents ? transform_contents() : nullptr; }

bool fx_hooks::popup_open() const { return is_show_anything ? is_show_anything() : false; }

std::optional<engine::vec2> fx_hooks::other_side(int in_team) const {
  if (pos_other_side) return pos_other_side(in_team);
  // Without the sides' own record: the opponent's base position.
  const auto& base = ns_unit::unit_hooks::get().get_pos_base;
  if (!base || (in_team != 0 && in_team != 1)) return std::nullopt;
  const auto p = base(in_team == 0 ? 1 : 0);
  if (!p) return std::nullopt;
  return engine::vec2{p->x, p->y};
}

void fx_hooks::reset() {
  pos_other_side = nullptr;
  is_effect_enable = nullptr;
  is_damage_enable = nullptr;
  transform_contents = nullptr;
  is_show_anything = nullptr;
}

}  // namespace ns_fx
