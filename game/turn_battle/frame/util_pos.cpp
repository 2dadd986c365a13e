/*
 * Works out where both sides stand from the line between the two pets' base positions and stores
 * the results in each side's team utility, with the midpoint going to the battle info. A second
 * step places a side's living unit and records its markers from where it then stands.
 */
#include "game/turn_battle/frame/util_pos.h"

#include "game/battle/battle_info_mgr.h"
#include "game/battle/battle_mgr.h"
#include "game/battle/team/util_team.h"
#include "game/fx/camera/camera_mgr.h"
#include "game/units/skill/skill_enum.h"
#include "game/units/unit/unit.h"

namespace ns_scene_control {

using team_type = ns_team::team_enum::team_type;

// The ratio is not clamped, so values outside 0 to 1 lie beyond a base. From (-4, 1) to (6, 3),
// 0.4 gives (0, 1.8, 1.8) and -0.2 gives (-6, 0.6, 0.6).
engine::vec3 util_pos::calc_pos(engine::vec2 in_my, engine::vec2 in_enemy, float in_ratio) {
  const float x = in_my.x + (in_enemy.x - in_my.x) * in_ratio;
  const float y = in_my.y + (in_enemy.y - in_my.y) * in_ratio;
  return {x, y, y};
}

bool util_pos::set_pos_info_default() const {
  auto& mgr = ns_battle::battle_mgr::instance();
  auto* my = mgr.get_util_team(team_type::MY_TEAM);
  auto* enemy = mgr.get_util_team(team_type::ENEMY_TEAM);
  // Both sides are checked before the first setter, so a failure leaves no side half updated.
  if (!my || !enemy) return false;
  const engine::vec2 m = my->get_pos_base_pet();
  const engine::vec2 e = enemy->get_pos_base_pet();
  auto& cam = ns_camera::camera_mgr::instance();
  const float left = cam.camera_left();
  const float right = cam.camera_right();

  my->set_pos_base({m.x, m.y, 0.0f});
  my->set_pos_center(calc_pos(m, e, 0.4f));
  my->set_pos_other_side(calc_pos(m, e, 1.0f));
  my->set_pos_dodge(calc_pos(m, e, -0.2f));
  my->set_pos_hide({left - HIDE_OFFSET_X, m.y - HIDE_OFFSET_Y, 0.0f});
  my->set_pos_trainer_hide({left - HIDE_OFFSET_X, m.y - TRAINER_HIDE_OFFSET_Y, 0.0f});

  enemy->set_pos_base({e.x, e.y, 0.0f});
  // The enemy's ratios mirror the player's as 1 - r: 0.4 becomes 0.6, 1.0 becomes 0.0 and -0.2
  // becomes 1.2. Change them in pairs.
  enemy->set_pos_center(calc_pos(m, e, 0.6f));
  enemy->set_pos_other_side(calc_pos(m, e, 0.0f));
  enemy->set_pos_dodge(calc_pos(m, e, 1.2f));
  enemy->set_pos_hide({right + HIDE_OFFSET_X, e.y - HIDE_OFFSET_Y, 0.0f});
  enemy->set_pos_trainer_hide({right + HIDE_OFFSET_X, e.y - TRAINER_HIDE_OFFSET_Y, 0.0f});

  ns_battle::battle_info_mgr::instance().pos_center = calc_pos(m, e, 0.5f);
  return true;
}

bool util_pos::set_pos_unit_default(team_type in_team) const {
  auto* util = ns_battle::battle_mgr::instance().get_util_team(in_team);
  if (!util) return false;
  ns_unit::unit* u = util->get_alive_unit();
  if (!u) return false;
  util->refresh_unit_pos(u);
  // Read after refresh_unit_pos, so the markers follow the unit's new place.
  const engine::vec3 p = u->transform().position();
  util->set_pos_unit_base(p);
  util->set_pos_unit_base_skill(u->find_pos(static_cast<int>(ns_skill::skill_enum::style::WEAPON)));
  // The hurt marker takes its height from the unit's centre, but x and z from its position.
  util->set_pos_unit_base_hurt({p.x, u->pos_center().y, p.z});
  return true;
}

}  // namespace ns_scene_control
