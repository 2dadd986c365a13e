// The main camera manager.
#pragma once

#include "engine/core/object.h"

namespace ns_camera {

class camera_mgr {
 public:
  static constexpr const char* TAG = "ns_camera.camera_mgr";
  static constexpr const char* TAG_CAMERA_PARENT = "camera_parent";
  static camera_mgr& instance();

  // Stops the camera tween, forgets the camera parent and looks it up again.
  void re_init();
  // Stops a running shake and puts the camera back at rest; false when no
  // shake runs.
  bool stop_shake();
  // Stops the camera's moves and shake; false without the camera parent.
  bool stop_tween();

 private:
  camera_mgr() = default;
  engine::ref<engine::game_object> camera_parent_;
  bool is_shake_ing_ = false;
};

}  // namespace ns_camera
