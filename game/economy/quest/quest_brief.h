// The HUD brief of the quest chain: the current quest's text with its
// progress and reward, and the button that takes the reward; and the
// process button widget of quest lists.
#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/motion/animator.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/core/custom_callback/custom_callback.h"
#include "game/economy/quest/quest_data.h"
#include "game/economy/quest/quest_guide.h"
#include "game/economy/reward/reward_widgets.h"

namespace ns_quest::brief {

class btn_process : public engine::component {
 public:
  static constexpr const char* TAG = "ns_quest.brief.btn_process";
  engine::ref<engine::ui::text> txt_title;
  engine::ref<engine::ui::button> btn;

  void awake() override { init(); }
  bool init() { return true; }
  // The title by the state; the button works only for a complete quest.
  bool set_info(const quest_data* in_data, quest_enum::state in_state);
  bool set_title(quest_enum::state in_state);
  bool set_btn(quest_enum::state in_state);
  static std::string str_title(quest_enum::state in_state);
};

class quest_brief : public ns_custom::callback::SceneObjectCustomCallback {
 public:
  static constexpr const char* TAG = "ns_quest.brief.quest_brief";
  static constexpr const char* ANI_NAME_IDLE = "Idle";
  static constexpr const char* ANI_NAME_COMPLETE = "Collectable";

  // Set in the template.
  engine::ref<engine::ui::text> txt_desc;
  engine::ref<ns_reward::list_reward> reward;
  engine::ref<engine::animator> animator;
  std::string prefab_arrow;
  engine::ref<engine::game_object> parent_transform_arrow;

  void awake() override { init(); }
  void on_enable() override;
  bool add_event() override;
  bool remove_event() override;

  bool init();
  // Shows the current quest, or hides the brief without one.
  bool refresh();
  // The brief's button: a complete quest's reward is taken.
  void onProcessClick();
  bool hide();
  bool show();
  bool set_desc(const quest_data* in_data, quest_enum::state in_state, int in_count);
  bool set_reward(const std::shared_ptr<ns_reward::reward_data>& in_reward);
  bool set_state(quest_enum::state in_state);
  static std::string str_count(const quest_data* in_data, int in_count);
  bool ani_idle();
  bool ani_complete();
  bool ani_play(const std::string& in_name);
  bool make_arrow();
  bool dispose_arrow();
  bool init_reward();
  bool set_complete_test() const { return false; }
  quest_arrow* arrow() const { return quest_arrow_.get(); }
  engine::game_object* arrow_obj() const { return arrow_obj_.get(); }

 private:
  engine::ref<quest_arrow> quest_arrow_;
  engine::ref<engine::game_object> arrow_obj_;
  bool did_init_ = false;
};

}  // namespace ns_quest::brief
