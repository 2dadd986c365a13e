/*
 * Reduces the current scene type to GAME_CONTROL, DUNGEON_MAZE or, for everything else including
 * NONE, GAME.
 */
#include "game/core/scene/scene_questions.h"

#include "game/core/seam/seam.h"

CM_DECLARE_SEAM(ns_scene::scene_questions)

namespace ns_scene {

scene_enum::type scene_questions::current_battle_scene_type() const {
  const type t = current_scene_type();
  return t == type::GAME_CONTROL || t == type::DUNGEON_MAZE ? t : type::GAME;
}

}  // namespace ns_scene
