// The command menu's sample scene: a staged battle between the player's
// pet and a wild pet, the command menu in the place the battle scene keeps
// for it, and buttons that set up the moment the menu is opened for (the
// player attacks or defends, low MP, a low level that keeps the unique skill
// locked). Every command the menu raises is written on the result line.
// "command_menu_sample_kr" is the same screen in Korean.
#pragma once

namespace engine {
class runtime;
}

namespace ns_scene_control::command {

constexpr const char* SAMPLE_SCENE = "command_menu_sample";
constexpr const char* SAMPLE_SCENE_KR = "command_menu_sample_kr";

void register_sample(engine::runtime& rt);

}  // namespace ns_scene_control::command
