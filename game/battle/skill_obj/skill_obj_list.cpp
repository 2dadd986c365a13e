/*
 * Turns the manager's skill events into calls on the two side controllers. A make event subscribes
 * to the controller, starts its request and, once that ends or is refused, raises the manager's
 * make-complete event. Completion, reset and loss events end in dispose_item_battle on one or both
 * controllers. add_event and remove_event must mirror each other, since the manager is a singleton
 * that outlives the scene object.
 */
#include "game/battle/skill_obj/skill_obj_list.h"

#include "game/battle/skill_obj/skill_obj_mgr.h"

namespace ns_skill_obj {

bool skill_obj_list::add_event() {
  if (!SceneObjectCustomCallback::add_event()) return false;
  auto& mgr = skill_obj_mgr::instance();
  mgr.event_make.add(this, &skill_obj_list::onSkillObjMake);
  mgr.event_skill_obj_complete.add(this, &skill_obj_list::onSkillObjComplete);
  mgr.event_reset_skill_battle.add(this, &skill_obj_list::onSkillObjResetSkillBattle);
  mgr.event_battle_lose.add(this, &skill_obj_list::onSkillObjBattleLose);
  return true;
}

// Besides the four manager events it drops the completion handler on both sides, because a make
// may still be running when this object stops listening.
bool skill_obj_list::remove_event() {
  if (!SceneObjectCustomCallback::remove_event()) return false;
  auto& mgr = skill_obj_mgr::instance();
  mgr.event_make.remove(this, &skill_obj_list::onSkillObjMake);
  mgr.event_skill_obj_complete.remove(this, &skill_obj_list::onSkillObjComplete);
  mgr.event_reset_skill_battle.remove(this, &skill_obj_list::onSkillObjResetSkillBattle);
  mgr.event_battle_lose.remove(this, &skill_obj_list::onSkillObjBattleLose);
  for (int t = 0; t < 2; ++t)
    if (auto* c = mgr.get_skill_obj_controller(t))
      c->event_item_request_complete.remove(this, &skill_obj_list::onSkillObjItemMakeComplete);
  return true;
}

void skill_obj_list::onSkillObjMake(const skill_obj_data_ptr& in_data) {
  if (!is_active_and_enabled()) return;
  // A request that cannot be made still ends, so the battle moves on.
  if (!make_item(in_data)) skill_obj_mgr::instance().dispatch_make_complete();
}

bool skill_obj_list::make_item(const skill_obj_data_ptr& in_data) {
  if (!in_data || !in_data->skill_info() || !in_data->skill_data()) return false;
  skill_obj_controller* c = skill_obj_mgr::instance().get_skill_obj_controller(in_data->team_from());
  if (!c) return false;
  // Taking the handler off first keeps it subscribed once when requests for a side follow each
  // other. It goes back on before the request starts, so a make that ends inside the call is still
  // heard.
  c->event_item_request_complete.remove(this, &skill_obj_list::onSkillObjItemMakeComplete);
  c->event_item_request_complete.add(this, &skill_obj_list::onSkillObjItemMakeComplete);
  if (c->make_item_request(in_data)) return true;
  // After a refused request no completion is awaited; the false result makes onSkillObjMake raise
  // make-complete instead.
  c->event_item_request_complete.remove(this, &skill_obj_list::onSkillObjItemMakeComplete);
  return false;
}

void skill_obj_list::onSkillObjItemMakeComplete(skill_obj_controller* in_controller) {
  // One-shot: the next request subscribes again. A null controller still raises make-complete.
  if (in_controller) in_controller->event_item_request_complete.remove(this, &skill_obj_list::onSkillObjItemMakeComplete);
  skill_obj_mgr::instance().dispatch_make_complete();
}

void skill_obj_list::onSkillObjComplete(skill_obj_controller* in_controller) {
  if (is_active_and_enabled()) reset_skill_battle_internal(in_controller);
}

void skill_obj_list::onSkillObjResetSkillBattle() {
  if (is_active_and_enabled()) reset_skill_battle();
}

void skill_obj_list::onSkillObjBattleLose(int in_team) {
  if (is_active_and_enabled()) do_battle_lose(in_team);
}

bool skill_obj_list::reset_skill_battle() {
  auto& mgr = skill_obj_mgr::instance();
  reset_skill_battle_internal(mgr.skill_obj_controller_my());
  reset_skill_battle_internal(mgr.skill_obj_controller_enemy());
  return true;
}

bool skill_obj_list::reset_skill_battle_internal(skill_obj_controller* in_controller) {
  return in_controller && in_controller->dispose_item_battle();
}

bool skill_obj_list::do_battle_lose(int in_team) {
  skill_obj_controller* c = skill_obj_mgr::instance().get_skill_obj_controller(in_team);
  if (!c) return false;
  // do_lose comes first, while the battle items have not been disposed yet.
  c->do_lose();
  c->dispose_item_battle();
  return true;
}

}  // namespace ns_skill_obj
