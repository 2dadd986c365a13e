// What the interface asks of the subsystems above it beyond the core's
// hooks (game/core/hooks.h): scene facts for the loading screen, the
// landscape setting, the trainer anchors of a background, toasts. The
// start-up module installs these answers; until it does, each one gives the
// quiet default written next to it (or the core hook of the same meaning).
#pragma once

#include <functional>
#include <string>

namespace engine {
class node_transform;
}

class ui_services {
 public:
  static ui_services& instance();

  // The scene of an index is a battle scene (default: none is).
  std::function<bool(int in_scene_index)> is_battle_scene;
  // The player-facing name of a scene index (default: empty).
  std::function<std::string(int in_scene_index)> str_scene_name;
  // The sleep-mode screen is shown (default: the core hook, else never).
  std::function<bool()> is_sleep_ing;
  // Stores the landscape-mode setting (default: nothing stored).
  std::function<void(bool in_is_horizontal)> set_mode_horizontal;
  // Restarts through the init scene with the loading scene (default: the
  // core's scene change).
  std::function<void()> restart_into_init;
  // Hands the trainer anchor points of a new battle background to the battle
  // manager (default: nobody keeps them).
  std::function<void(engine::node_transform* in_my, engine::node_transform* in_enemy)> set_trainer_anchors;
  // A white toast (default: nothing shown).
  std::function<void(const std::string& in_str)> show_notice;

  bool call_is_battle_scene(int in_index) const { return is_battle_scene && is_battle_scene(in_index); }
  std::string call_str_scene_name(int in_index) const { return str_scene_name ? str_scene_name(in_index) : std::string{}; }
  bool call_is_sleep_ing() const;
  void call_restart_into_init() const;
  void reset() { *this = ui_services(); }

 private:
  ui_services() = default;
};
