// What every module below the scenes asks of the scene manager: which scene
// is current and of what type, whether it is a battle or the login scene,
// the scene of a type, a scene's player-facing name, and the scene change.
// The scenes answer in their install_answers (game/scenes/seam_answers.cpp);
// asked before that, or in a game without scenes, no scene is current, none
// is a battle scene and every change is refused.
#pragma once

#include <string>

#include "game/core/enums/scene_enum.h"

namespace ns_scene {

class scene_questions {
 public:
  using index = scene_enum::index;
  using type = scene_enum::type;

  virtual ~scene_questions() = default;

  // A scene manager runs.
  virtual bool has_scene_mgr() const { return false; }
  virtual index scene_index_current() const { return index::NONE; }
  // The scene table's type of a scene; NONE for a scene without a row.
  virtual type get_scene_type(index /*in_index*/) const { return type::NONE; }
  // The scene of a type in the current platform's variant; NONE without.
  virtual index get_scene_index(type /*in_type*/) const { return index::NONE; }
  // Scenes of this type are battle scenes (the battle sides exist only there).
  virtual bool is_battle_scene(type /*in_type*/) const { return false; }
  // The player-facing name of a scene; empty for a scene without one.
  virtual std::string str_name(index /*in_index*/) const { return {}; }
  virtual bool is_changing() const { return false; }
  // The PC variant of the scenes and popups is in use (the scene manager's platform).
  virtual bool is_pc() const { return false; }
  // Starts the change to a scene; false when it is refused.
  virtual bool change_scene(index /*in_index*/, bool /*in_use_loading_scene*/, bool /*in_use_transition_tween*/,
                            bool /*in_is_init_load_time*/, bool /*in_use_loading*/) {
    return false;
  }
  // The scene that the pass-through battle scene loads next.
  virtual void set_scene_index_reserved(index /*in_index*/) {}
  // The pointer targets of the interface, forgotten after a scene is set up.
  virtual void reset_raycast() {}

  // Read from the answers above, the same for every asker.
  type current_scene_type() const { return get_scene_type(scene_index_current()); }
  bool is_battle_scene(index in_index) const { return is_battle_scene(get_scene_type(in_index)); }
  bool is_current_scene_battle() const { return is_battle_scene(current_scene_type()); }
  bool is_current_scene_login() const { return current_scene_type() == type::LOGIN; }
  // The current scene is of type GAME.
  bool is_current_scene_normal() const { return current_scene_type() == type::GAME; }
  bool is_current_scene_dungeon_maze() const { return current_scene_type() == type::DUNGEON_MAZE; }
  // The battle scene type the party records are filed by: the current scene's
  // when it is GAME_CONTROL or DUNGEON_MAZE, otherwise GAME.
  type current_battle_scene_type() const;
};

}  // namespace ns_scene
