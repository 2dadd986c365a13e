#include "game/fx/camera/camera_mgr.h"

#include "engine/core/runtime.h"

namespace ns_camera {

camera_mgr& camera_mgr::instance() {
  static camera_mgr inst;
  return inst;
}

void camera_mgr::re_init() {
  stop_tween();
  camera_parent_.reset();
  if (engine::runtime* rt = engine::runtime::current_or_null()) camera_parent_ = rt->find_with_tag(TAG_CAMERA_PARENT);
}

bool camera_mgr::stop_shake() {
  // TODO(camera): stop the shake tween and restore the rest position once
  // camera moves exist; until then no shake ever runs.
  if (!is_shake_ing_) return false;
  is_shake_ing_ = false;
  return true;
}

bool camera_mgr::stop_tween() {
  if (!camera_parent_) return false;
  stop_shake();
  return true;
}

}  // namespace ns_camera
