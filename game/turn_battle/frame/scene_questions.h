// What the scene bases and the battle scene frame ask of the scene manager
// and the interface hit test, which sit above the turn battle. The scenes
// answer at start-up; unanswered, nothing blocks the pointer, no loading
// time is left to wait and no sleep screen is reserved.
#pragma once

namespace ns_scene {

class scene_frame_questions {
 public:
  virtual ~scene_frame_questions() = default;
  // The pointer is over an interface element that blocks the game.
  virtual bool is_collision_current_pos() const { return false; }
  // The real seconds the loading screen still has to stay since the scene
  // change began; reading it consumes the start time.
  virtual float wait_delay() { return 0.0f; }
  // A scene change began while the sleep screen was on.
  virtual bool sleep_mode_reserved() const { return false; }
  virtual void set_sleep_mode_reserved(bool) {}
};

}  // namespace ns_scene
