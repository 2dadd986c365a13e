// What saved data and the server connection need to know of the scenes,
// which sit above this subsystem: start-up fills these in. The current scene
// falls back to the core's scene hook; otherwise, unset, no scene is the
// login or a battle scene and a scene change is refused.
#pragma once

#include <functional>
#include <string>

namespace ns_net_save {

struct scene_hooks {
  std::function<int()> current_scene_index;  // -1 without a scene manager
  std::function<bool()> is_login_scene;
  std::function<bool()> is_battle_scene;
  // The player has not cleared a first stage yet.
  std::function<bool()> is_newbie;
  // Changes to the data-load scene (with loading scene and transition).
  std::function<bool()> change_scene_data_load;
  // Shows an error toast with the text.
  std::function<void(const std::string&)> show_error_notice;
};

scene_hooks& hooks();

// Without a hook of its own, the core's scene hook answers.
int current_scene_index();
bool has_scene_mgr();
inline bool is_login_scene() { return hooks().is_login_scene && hooks().is_login_scene(); }
inline bool is_battle_scene() { return hooks().is_battle_scene && hooks().is_battle_scene(); }

}  // namespace ns_net_save
