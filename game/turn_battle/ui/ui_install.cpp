/*
 * Passes one runtime to the command menu's registration and then to the screen effects', keeping
 * no state.
 */
#include "game/turn_battle/ui/ui_install.h"

#include "game/turn_battle/ui/command/command_templates.h"
#include "game/turn_battle/ui/hud.h"

namespace ns_scene_control {

void install_ui(engine::runtime& rt) {
  command::register_templates(rt);
  ns_scene_ingame::register_effect_templates(rt);
}

}  // namespace ns_scene_control
