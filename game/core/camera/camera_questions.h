// What the modules below the effects ask of the camera manager, which sits
// with the effects: a pause stops the camera's shake, a scene set up gives
// the camera its start state again, and a popup that opens stops the
// camera's moves. The effects answer in ns_fx::install_answers; unanswered,
// nothing moves.
#pragma once

namespace ns_camera {

class camera_questions {
 public:
  virtual ~camera_questions() = default;
  virtual void stop_tween() {}
  virtual void stop_shake() {}
  virtual void re_init() {}
};

}  // namespace ns_camera
