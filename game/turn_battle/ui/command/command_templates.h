// The command menu drawn with the interface skin, in the landscape ("_p",
// 560 x 300) and portrait ("_m", 680 x 360) layouts: the menu with its two
// pages, the command button and the skill button.
#pragma once

namespace engine {
class game_object;
class runtime;
}  // namespace engine

namespace ns_scene_control::command {

class command_controller;

constexpr const char* PATH_MENU_P = "prefab/ui/battle/command/command_menu_p";
constexpr const char* PATH_MENU_M = "prefab/ui/battle/command/command_menu_m";
constexpr const char* PATH_NORMAL_ITEM_P = "prefab/ui/battle/command/normal_item_p";
constexpr const char* PATH_NORMAL_ITEM_M = "prefab/ui/battle/command/normal_item_m";
constexpr const char* PATH_SKILL_ITEM_P = "prefab/ui/battle/command/skill_item_p";
constexpr const char* PATH_SKILL_ITEM_M = "prefab/ui/battle/command/skill_item_m";

void register_templates(engine::runtime& rt);

// The menu of the layout, filling the place the battle scene keeps for it
// (hidden until the battle's command_visible shows it); its controller.
command_controller* make_command_menu(engine::game_object& in_parent, bool in_is_portrait);

}  // namespace ns_scene_control::command
