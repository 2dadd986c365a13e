/*
 * Queues skill requests and gives access to the controllers by side. make_skill packs caster,
 * targets and skill into shared data, a frame timer holds it for the delay, and onDispatchMake
 * then raises event_make. The controllers for side 0 and side 1 are created with the singleton and
 * live as long as it does; lookups and forwarded calls answer null or false for other sides.
 */
#include "game/battle/skill_obj/skill_obj_mgr.h"

#include "game/units/unit/unit.h"

#include "game/core/delay_timer/delay_timer.h"
#include "game/core/util_mgr.h"

namespace ns_skill_obj {

skill_obj_mgr& skill_obj_mgr::instance() {
  // Built on first use; the constructor runs init, so both controllers exist before a caller can
  // reach the manager.
  static skill_obj_mgr inst;
  return inst;
}

void skill_obj_mgr::init() {
  skill_obj_controller_my_ = std::make_unique<skill_obj_controller>(0);
  skill_obj_controller_enemy_ = std::make_unique<skill_obj_controller>(1);
}

bool skill_obj_mgr::make_skill(ns_unit::unit* in_unit_from, const std::vector<ns_unit::unit*>& in_target_list,
                               std::shared_ptr<ns_skill::skill_info> in_skill_info, int in_delay_frame) {
  if (in_target_list.empty() || !in_unit_from || !in_skill_info) return false;
  skill_obj_data::unit_list targets;
  targets.reserve(in_target_list.size());
  for (ns_unit::unit* u : in_target_list) targets.emplace_back(u);
  return dispatch_make(std::make_shared<skill_obj_data>(std::move(in_skill_info), in_unit_from, std::move(targets)),
                       in_delay_frame);
}

bool skill_obj_mgr::make_skill(ns_unit::unit* in_unit_from, const std::vector<ns_unit::unit*>& in_target_list,
                               const ns_skill::skill_info* in_skill_info, int in_delay_frame) {
  if (!in_skill_info) return false;
  // Copying the skill lets the request outlive the pet record, which could be gone or changed by
  // the time a delayed make runs.
  return make_skill(in_unit_from, in_target_list, std::make_shared<ns_skill::skill_info>(*in_skill_info),
                    in_delay_frame);
}

bool skill_obj_mgr::dispatch_make(skill_obj_data_ptr in_data, int in_delay_frame) {
  // Without a listener nothing would build the object, so the caller hears false at once and no
  // timer starts.
  if (!event_make.has_listener() || !in_data) return false;
  obj_list list = util_mgr::instance().make_obj_list({obj(std::move(in_data))});
  return ns_delay_timer::delay_timer_helper::instance().start_using_frame(
      KEY_MAKE, in_delay_frame, [this](const obj_list& l) { onDispatchMake(l); }, list, true);
}

void skill_obj_mgr::onDispatchMake(const obj_list& in_obj_list) {
  // Checked again because the listener may have unsubscribed during the delay; the request is then
  // dropped without an event.
  if (!in_obj_list || in_obj_list->empty() || !event_make.has_listener()) return;
  auto data = util_mgr::instance().convert_to_type<skill_obj_data_ptr>(in_obj_list, 0, nullptr);
  if (data) event_make.raise(data);
}

bool skill_obj_mgr::dispatch_skill_obj_complete(skill_obj_controller* in_controller) {
  return in_controller && event_skill_obj_complete.raise(in_controller);
}

// Only -1 is refused here; a side such as 2 is still raised, and skill_obj_list drops it when it
// finds no controller.
bool skill_obj_mgr::dispatch_battle_lose(int in_team) { return in_team != -1 && event_battle_lose.raise(in_team); }

skill_obj_controller* skill_obj_mgr::get_skill_obj_controller(int in_team) const {
  if (in_team == 0) return skill_obj_controller_my_.get();
  if (in_team == 1) return skill_obj_controller_enemy_.get();
  return nullptr;
}

bool skill_obj_mgr::is_skill_obj_controller_valid_battle(int in_team) const {
  const skill_obj_controller* c = get_skill_obj_controller(in_team);
  return c && c->is_valid_battle();
}

bool skill_obj_mgr::reset_skill_obj_buff(int in_team) const {
  skill_obj_controller* c = get_skill_obj_controller(in_team);
  return c && c->reset_item_buff();
}

bool skill_obj_mgr::refresh_skill_obj_buff(int in_team) const {
  skill_obj_controller* c = get_skill_obj_controller(in_team);
  return c && c->refresh_item_buff();
}

bool skill_obj_mgr::is_skill_obj_controller_valid_battle_all() const {
  return skill_obj_controller_my_ && skill_obj_controller_enemy_ && skill_obj_controller_my_->is_valid_battle() &&
         skill_obj_controller_enemy_->is_valid_battle();
}

}  // namespace ns_skill_obj
