// The scene object of every battle scene that connects the skill object
// manager's events to the two controllers: it starts the make of each
// request, tells the battle when the request has ended (made, or failed so
// the turn goes on), and clears battle objects on loss and reset. It reacts
// only while active and enabled.
#pragma once

#include "game/battle/skill_obj/skill_obj_controller.h"
#include "game/battle/skill_obj/skill_obj_data.h"
#include "game/core/custom_callback/custom_callback.h"

namespace ns_skill_obj {

class skill_obj_list : public ns_custom::callback::SceneObjectCustomCallback {
 public:
  static constexpr const char* TAG = "ns_skill_obj.skill_obj_list";

  bool add_event() override;
  bool remove_event() override;
  void init() {}

  // Refuses data without skill info or table row and a side other than
  // MY_TEAM or ENEMY_TEAM; else the controller's make, waited for once.
  bool make_item(const skill_obj_data_ptr& in_data);
  bool reset_skill_battle();
  bool do_battle_lose(int in_team);
  bool reset_skill_battle_internal(skill_obj_controller* in_controller);

  void onSkillObjMake(const skill_obj_data_ptr& in_data);
  void onSkillObjItemMakeComplete(skill_obj_controller* in_controller);
  void onSkillObjComplete(skill_obj_controller* in_controller);
  void onSkillObjResetSkillBattle();
  void onSkillObjBattleLose(int in_team);
};

}  // namespace ns_skill_obj
