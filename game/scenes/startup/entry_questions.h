// What the start-up asks of the saved maze run and of the tutorial record
// when it chooses where the player goes: the title's buttons, the login's
// entry into the game, the intro and the setting scene. The maze and the
// tutorial answer once they are in the game; until then a player has no
// saved run and the way into the maze is the plain change to the
// dungeon-maze battle scene. Whether the intro was seen, and its tutorial,
// are the tutorial manager's, in this module.
#pragma once

#include <string>

namespace ns_scene_startup {

class entry_questions {
 public:
  virtual ~entry_questions() = default;

  // A maze run is saved: stage 2 or more, maze pets and a maze party.
  virtual bool is_run_saved() const { return false; }
  // The stage of the saved run (1 without one).
  virtual int run_stage() const { return 1; }
  // The stage as chapter-stage digits ("3-3" for stage 23).
  virtual std::string str_stage(int in_stage) const;
  // Clears the saved run (maze pets, party, capsules, stage 1) and saves.
  virtual bool reset_run() { return true; }

  // The intro tutorial is recorded as seen.
  virtual bool is_intro_complete() const;
  // Starts the intro tutorial, forced; false when none can play, and the
  // intro scene then leaves at once.
  virtual bool start_intro_tutorial();
  // Records the intro as seen and opens the saved maze run or, without one,
  // the setting scene.
  virtual bool next_scene_after_intro_end();
};

}  // namespace ns_scene_startup
