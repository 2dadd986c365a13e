// What the turn battle asks of the game modes above it (the tutorial, the
// stages): play a trainer's talk, and where a lost stage run goes next (a
// lost maze run ends on the maze ranking, ranking_questions.h). Unanswered,
// no tutorial plays the talk (the battle plays its own lines), and a lost
// run has nowhere to go but back to the title.
#pragma once

#include "game/core/event/event.h"

namespace ns_scene_control {

class battle_mode_questions {
 public:
  virtual ~battle_mode_questions() = default;
  // Starts the tutorial of that index even when it was seen before; true
  // when it plays (its end comes through talk_events).
  virtual bool start_talk(int /*in_tutorial_index*/) { return false; }
  // The stage mode's retry question.
  virtual bool show_stage_retry() { return false; }
};

// The end of a talk (a tutorial or the battle's own lines), which moves the
// battle on from its talk.
class talk_events {
 public:
  static talk_events& instance();
  ns_event::event<int, bool> event_talk_end;
  bool dispatch_talk_end(int in_tutorial_index, bool in_is_skip) {
    return event_talk_end.raise(in_tutorial_index, in_is_skip);
  }

 private:
  talk_events() = default;
};

// A run that is over with nothing else to show: to the title (login) scene.
bool leave_run_to_login();

}  // namespace ns_scene_control
