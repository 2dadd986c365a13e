// The battle field and the interface layer every turn-battle scene stands on,
// in the window's layout (1280x720 landscape or 720x1280 portrait): the camera
// under its shaking parent, the tagged battle root with both sides' unit
// parents and trainer places, the background's parent, the skill-object list,
// the summon circle, the capture, escape and pet-change players, the effect
// lists, the split view's marker, and the interface canvas with its popup
// layers and the place of the command menu.
// A concrete scene adds its scene object to `scene` and hands it the
// background parent and the split view's marker.
#pragma once

#include "engine/core/handle.h"
#include "game/ui/screen/resolution.h"

namespace engine {
class camera;
class game_object;
class runtime;
}  // namespace engine

namespace ns_scene_game_control {
class hud_control_abstract;
}

namespace ns_scene_control {

struct battle_scene_objects {
  engine::game_object* scene = nullptr;
  engine::game_object* root = nullptr;
  engine::game_object* contents = nullptr;
  engine::game_object* bg_parent = nullptr;
  engine::game_object* split_view_target = nullptr;
  engine::game_object* hud = nullptr;
  // Where the command menu is placed on the interface canvas.
  engine::game_object* command_root = nullptr;
  // The battle HUD (side panels, capture button, advice, narration, talks).
  ns_scene_game_control::hud_control_abstract* hud_control = nullptr;
  engine::camera* camera = nullptr;
  bool portrait = false;
};

// The camera's half height, the background's height and the heights at
// which the camera and the background's middle stand (world units) for a
// layout.
float battle_camera_size(bool in_is_portrait, float in_aspect);
float battle_bg_height(bool in_is_portrait, float in_camera_size);
float battle_camera_y(bool in_is_portrait, float in_camera_size);
float battle_bg_y(bool in_is_portrait, float in_camera_size);

// Keeps the battle field fitted to the window: when a resize keeps the
// portrait shape but changes its proportions, the world camera's size and
// the background's scale follow so that the field keeps its width on the
// screen (as the screen was fitted when the scene was built); the heights
// of the camera and the background follow too. A landscape
// window shows the same height whatever its width, and a turn between the
// two shapes enters the scene again, so neither changes anything here.
class battle_camera_fit : public lib_resolution_checker::correction_base {
 public:
  engine::ref<engine::camera> camera;
  engine::ref<engine::game_object> bg_parent;
  // The height over width the field is fitted for.
  float aspect = 0.0f;

  bool check_exception_internal() override;
  const char* TAG() const override { return "ns_scene_control.battle_camera_fit"; }
};

// Builds every object of the battle scene; the battle manager finds its root
// objects by their tags once the scene runs.
// The maze battle takes the maze's HUD, the stage battle its own.
enum class battle_hud_kind { DUNGEON_MAZE, STAGE };
battle_scene_objects build_battle_scene(engine::runtime& rt, const char* in_scene_name,
                                        battle_hud_kind in_hud = battle_hud_kind::DUNGEON_MAZE);

}  // namespace ns_scene_control
