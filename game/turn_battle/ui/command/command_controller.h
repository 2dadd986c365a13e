// The command menu: the player's panel for the command of TURN_MY, with a
// normal page and a skill page. The menu reads the battle and raises the
// player's choice on the battle event bus; it never changes the battle
// itself. Its page is mirrored in battle_info_mgr.current_command_ui_type
// (NONE while hidden), which the back key reads.
//
// For templates: command_controller needs `transform_part`, the parent of
// the two pages "normal" and "skill". command_visible_listener shows and
// hides its controller with the battle's command_visible event; it sits on
// an object that stays active (the controller's own object is hidden).
#pragma once

#include <memory>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "game/core/custom_callback/custom_callback.h"
#include "game/core/enums/battle_enum.h"
#include "game/ui/tab/tab.h"

namespace ns_scene_control::command {

class command_controller : public ns_custom::callback::SceneObjectCustomCallback {
 public:
  static constexpr const char* TAG = "ns_scene_control.command_controller";
  using ui_type = ns_battle::battle_enum::command_ui_type;
  engine::ref<engine::game_object> transform_part;

  void awake() override { init(); }
  void on_destroy() override;
  // Registers the pages "normal" and "skill" (each starts hidden) once.
  bool init();
  bool add_event() override;
  bool remove_event() override;
  void dispose() override;

  // Visible, on the normal page.
  void show();
  // NONE, then hidden.
  void hide();
  bool set_part(ui_type in_type);
  bool refresh_current_part();
  ui_type current_type() const;
  bool is_shown() const;

 private:
  void onCommandNormalShow();
  void onCommandSkillShow();
  std::unique_ptr<part_base<ui_type>> part_base_;
  bool did_init_ = false;
};

class command_visible_listener : public ns_custom::callback::SceneObjectCustomCallback {
 public:
  static constexpr const char* TAG = "ns_scene_control.command_visible_listener";
  engine::ref<command_controller> controller;

  bool add_event() override;
  bool remove_event() override;

 private:
  void onCommandVisible(bool in_is_visible);
};

}  // namespace ns_scene_control::command
