/*
 * Switches the scene manager to the given scene and later back through reset_scene, doing nothing
 * when there is no manager.
 */
#include "app/content/scene_stand_in.h"

#include "game/scenes/core/scene_mgr.h"

namespace app {

scene_stand_in::scene_stand_in(ns_scene::scene_enum::index in_index) {
  auto* scenes = ns_scene::scene_mgr::instance();
  if (!scenes) return;
  before_ = scenes->scene_index_current();
  scenes->reset_scene(in_index);
}

scene_stand_in::~scene_stand_in() {
  if (auto* scenes = ns_scene::scene_mgr::instance()) scenes->reset_scene(before_);
}

}  // namespace app
