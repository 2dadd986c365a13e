// Scene components of the first scene that drive the game every frame.
#pragma once

#include "engine/core/object.h"
#include "engine/core/routine.h"

// The frame driver: the game manager's clock step every frame, and every
// 0.2 s of unscaled time the bus's sweep that makes destroyed listeners leave.
// It keeps its first instance: the init scene can be entered again (an
// orientation change restarts it) and a second driver would step the clock
// twice a frame.
class time_updater : public engine::component {
 public:
  static constexpr const char* TAG = "time_updater";
  static constexpr float REMOVE_CHECK_INTERVAL = 0.2f;

  static time_updater* instance() { return instance_.get(); }
  float time_remove_checker() const { return time_remove_checker_; }

  void awake() override;
  void start() override;
  void update() override;
  void on_destroy() override;

 private:
  static inline engine::ref<time_updater> instance_;
  float time_remove_checker_ = 0.0f;
};

// Counts play time: one second of real time (not affected by the time scale
// or by pausing) adds one to the play record, until the game is in error.
class play_time_updater : public engine::component {
 public:
  static constexpr const char* TAG = "play_time_updater";

  void on_enable() override;

 private:
  static engine::routine count(engine::ref<play_time_updater> self);
};
