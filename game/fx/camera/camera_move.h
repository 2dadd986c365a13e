// Carries out the main camera manager's move events: a move of its camera
// by a distance on y, and an out-and-back move of the main camera.
#pragma once

#include "engine/core/handle.h"
#include "engine/motion/ease.h"
#include "engine/render/camera.h"
#include "game/core/custom_callback/custom_callback.h"

namespace ns_camera {

class camera_move : public ns_custom::callback::SceneObjectCustomCallback {
 public:
  static constexpr const char* TAG = "ns_camera.camera_move";

  // Set in the scene.
  engine::ref<engine::camera> camera_;

  void awake() override;
  bool add_event() override;
  bool remove_event() override;

  bool do_move(float in_move_elapsed, float in_duration, float in_delay, engine::ease in_ease,
               bool in_is_scroll_auto_after_complete);
  bool do_move_yoyo(float in_move_elapsed, float in_time_go, float in_time_ready, float in_time_back);

 private:
  void init();
  void onMove(float in_move_elapsed, float in_duration, float in_delay, engine::ease in_ease, bool in_is_scroll_auto);
  void onMoveYoyo(float in_move_elapsed, float in_time_go, float in_time_ready, float in_time_back);
  void onMoveComplete(bool in_is_scroll_auto_after_complete);

  bool did_init_ = false;
};

}  // namespace ns_camera
