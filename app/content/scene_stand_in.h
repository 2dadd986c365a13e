// A sample that shows a screen of a game scene without loading that scene:
// while a stand-in lives, the scene manager stands at that scene, so every
// module that asks for the current scene gets the scene manager's own
// answer; the scene it stood at before comes back when the stand-in goes.
#pragma once

#include "game/core/enums/scene_enum.h"

namespace app {

class scene_stand_in {
 public:
  explicit scene_stand_in(ns_scene::scene_enum::index in_index);
  ~scene_stand_in();
  scene_stand_in(const scene_stand_in&) = delete;
  scene_stand_in& operator=(const scene_stand_in&) = delete;

 private:
  ns_scene::scene_enum::index before_ = ns_scene::scene_enum::index::NONE;
};

}  // namespace app
