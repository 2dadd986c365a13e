/*
 * Makes the stage mode available to a runtime through three registration calls, popup templates
 * ahead of the two scenes.
 */
#include "game/scenes/stage/stage_install.h"

#include "game/scenes/stage/scene_game.h"
#include "game/scenes/stage/scene_game_control.h"
#include "game/scenes/stage/stage_popups.h"

namespace ns_stage {

void install(engine::runtime& rt) {
  register_stage_popup_templates(rt);
  ns_scene_game_control::register_scenes(rt);
  ns_scene_game::register_scenes(rt);
}

}  // namespace ns_stage
