/*
 * Hands the one runtime to each part's template registration in turn: reward objects and rewards,
 * then goods, missions, trophies and unlocks. It keeps no state of its own and reports no result.
 */
#include "game/economy/install.h"

#include "game/economy/goods/goods_templates.h"
#include "game/economy/mission/manage/mission_manage.h"
#include "game/economy/reward/reward_obj.h"
#include "game/economy/reward/reward_templates.h"
#include "game/economy/trophy/trophy_pick_popup.h"
#include "game/economy/unlock/unlock_popup.h"

namespace ns_economy {

void install(engine::runtime& rt) {
  ns_reward::register_reward_obj_templates(rt);
  ns_reward::register_reward_templates(rt);
  ns_goods::register_goods_templates(rt);
  ns_mission::manage::register_mission_templates(rt);
  ns_trophy::register_trophy_templates(rt);
  ns_contents_unlock::register_unlock_templates(rt);
}

}  // namespace ns_economy
