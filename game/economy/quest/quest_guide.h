// The guide pieces that screens' templates carry: a guide object on a control
// spawns its pointing marker while the current quest's guide stands at that
// control's step; the close-button piece shows its guide object only while a
// skill quest is under way; the arrow is shown over a collectable quest.
#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "game/core/custom_callback/custom_callback.h"
#include "game/economy/quest/quest_enum.h"
#include "game/fx/model/model_skeleton.h"

namespace ns_quest {

class quest_obj : public ns_custom::callback::SceneObjectCustomCallback {
 public:
  static constexpr const char* TAG = "ns_quest.quest_obj";

  // Set in the template.
  std::string prefab_guide;
  engine::ref<engine::game_object> parent_transform;
  // Entry k asks for the marker while the quest's guide is guide_list[k], the
  // chain's step is step_list[k] and, where sub_index_list[k] is 0 or more,
  // the quest's sub index is that.
  std::vector<quest_enum::guide_index> guide_list;
  std::vector<quest_enum::step> step_list;
  std::vector<int> sub_index_list;

  void awake() override;
  void on_enable() override;
  bool add_event() override;
  bool remove_event() override;

  bool init();
  bool refresh();
  bool available() const;
  void set_available(bool in_available);
  bool is_proper_step() const;
  bool set_step(quest_enum::guide_index in_guide_index, quest_enum::step in_step);
  bool set_sub_index(quest_enum::guide_index in_guide_index, int in_sub_index);
  quest_enum::guide_index get_guide_index(int k) const;
  quest_enum::step get_quest_step(int k) const;
  int get_sub_index(int k) const;
  int get_guide_list_index(quest_enum::guide_index in_guide_index) const;
  // The marker's shift from where its template puts it, by the guide step.
  static engine::vec2 calc_pos_offset(int in_step);
  engine::game_object* game_obj_guide() const { return game_obj_guide_.get(); }

 private:
  bool add_guide();
  void remove_guide();
  void on_tutorial_start();
  engine::ref<engine::game_object> game_obj_guide_;
  bool available_ = true;
  bool did_init_ = false;
};

class quest_obj_btn_close : public engine::component {
 public:
  static constexpr const char* TAG = "ns_quest.quest_obj_btn_close";
  engine::ref<engine::game_object> game_obj_quest_obj;

  void awake() override { init(); }
  void on_enable() override { refresh(); }
  bool init();
  bool refresh();

 private:
  bool did_init_ = false;
};

class quest_arrow : public ns_model::model_skeleton_ui_mono {
 public:
  static constexpr const char* TAG = "ns_quest.quest_arrow";
  bool init() override { return model_skeleton_ui_mono::init(); }
  bool set_visible_touch(bool /*in_is_visible*/) { return true; }
};

}  // namespace ns_quest
