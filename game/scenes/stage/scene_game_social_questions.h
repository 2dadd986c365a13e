// What the GAME scene asks of the mail box and the offline time above it:
// on every refresh the event refresh (a fresh mail badge), after a
// server-time answer the time away, and after each change into the scene
// the presence report. Unanswered, nothing is sent.
#pragma once

namespace ns_scene_game {

class scene_game_social_questions {
 public:
  virtual ~scene_game_social_questions() = default;
  virtual bool event_refresh() { return false; }
  virtual bool offline_time_get() { return false; }
  virtual bool offline_time_set() { return false; }
};

}  // namespace ns_scene_game
