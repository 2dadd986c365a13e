// The skill objects' manager: one controller per side, the request that
// turns a paid skill use into a deferred "make" event, and the events by
// which the scene's skill object list builds the object and the battle
// learns that it is ready, lost or to be cleared. It holds no scene object:
// a scene without a list shows nothing and a request answers false.
#pragma once

#include <memory>
#include <vector>

#include "game/battle/skill_obj/skill_obj_controller.h"
#include "game/battle/skill_obj/skill_obj_data.h"
#include "game/core/event/event.h"
#include "game/core/obj_list.h"

namespace ns_skill_obj {

class skill_obj_mgr {
 public:
  static constexpr const char* TAG = "ns_skill_obj.skill_obj_mgr";
  static constexpr const char* KEY_MAKE = "skill_obj_make";
  using delegate_make = ns_event::event<const skill_obj_data_ptr&>;
  using delegate_skill_obj_complete = ns_event::event<skill_obj_controller*>;
  using delegate_reset_skill_battle = ns_event::event<>;
  using delegate_make_complete = ns_event::event<>;
  using delegate_battle_lose = ns_event::event<int>;

  static skill_obj_mgr& instance();

  delegate_make event_make;
  delegate_skill_obj_complete event_skill_obj_complete;
  delegate_reset_skill_battle event_reset_skill_battle;
  delegate_make_complete event_make_complete;
  delegate_battle_lose event_battle_lose;

  // Refuses a missing or empty target list, caster or skill; else raises
  // "make" after the delay (0 or less: before returning).
  bool make_skill(ns_unit::unit* in_unit_from, const std::vector<ns_unit::unit*>& in_target_list,
                  std::shared_ptr<ns_skill::skill_info> in_skill_info, int in_delay_frame);
  // The same for a skill held by a pet record: the request keeps a copy.
  bool make_skill(ns_unit::unit* in_unit_from, const std::vector<ns_unit::unit*>& in_target_list,
                  const ns_skill::skill_info* in_skill_info, int in_delay_frame);

  bool dispatch_skill_obj_complete(skill_obj_controller* in_controller);
  bool dispatch_reset_skill_battle() { return event_reset_skill_battle.raise(); }
  bool dispatch_make_complete() { return event_make_complete.raise(); }
  bool dispatch_battle_lose(int in_team);

  bool reset() { return true; }
  skill_obj_controller* get_skill_obj_controller(int in_team) const;
  bool is_skill_obj_controller_valid_battle(int in_team) const;
  bool reset_skill_obj_buff(int in_team) const;
  bool refresh_skill_obj_buff(int in_team) const;
  skill_obj_controller* skill_obj_controller_my() const { return skill_obj_controller_my_.get(); }
  skill_obj_controller* skill_obj_controller_enemy() const { return skill_obj_controller_enemy_.get(); }
  bool is_skill_obj_controller_valid_battle_all() const;

 private:
  skill_obj_mgr() { init(); }
  void init();
  bool dispatch_make(skill_obj_data_ptr in_data, int in_delay_frame);
  void onDispatchMake(const obj_list& in_obj_list);

  std::unique_ptr<skill_obj_controller> skill_obj_controller_my_;
  std::unique_ptr<skill_obj_controller> skill_obj_controller_enemy_;
};

}  // namespace ns_skill_obj
