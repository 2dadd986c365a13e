// The base of a time-limited dungeon battle scene: a battle clock that runs
// on the scaled frame time while the clash or a capture is on screen, tells
// the HUD the time left every frame, and ends the battle as failed when the
// limit is reached. The limit is its game data's; a scene that derives from
// it sets it. The maze does not run against the clock: no scene of the game
// derives from it.
#pragma once

#include <string>

#include "game/turn_battle/frame/scene_ingame.h"
#include "game/turn_battle/ui/hud.h"

namespace ns_scene_dungeon {

class game_data_dungeon : public ns_scene_ingame::game_data_abstract {
 public:
  // The limit in seconds.
  float total_time() const { return total_time_; }

 protected:
  float total_time_ = 0.0f;
};

class scene_dungeon_abstract : public ns_scene_ingame::scene_ingame_abstract {
 public:
  // The base's step, then the clock.
  bool do_update() override;
  // Only in battle mode and with a controller: the frame's scaled time is
  // added, the time left is raised (battle_time_refresh), and the battle
  // fails once the limit is reached.
  bool update_time();
  // Takes seconds off the time used (never below 0), in battle mode and
  // for a positive amount only; the time left is raised.
  bool sub_time(float in_sec);
  float remain_time() const { return total_time() - current_time_; }
  // 0 without the dungeon's game data.
  float total_time() const;
  float current_time() const { return current_time_; }
  bool is_time_end() const override { return remain_time() <= 0.0f; }
  // The clock starts again, then the base's reset.
  bool reset(bool in_use_reset_time) override;
  // The result keeps the popups shown.
  virtual bool hide_popup_when_result() { return false; }
  // The base's, then any tutorial still running ends.
  void dispose() override;

 private:
  game_data_dungeon* game_data_dungeon_concrete() const;
  bool is_battle_mode() const;
  float current_time_ = 0.0f;
};

// The HUD of such a scene: the clock is its scene's to show.
class hud_dungeon : public ns_scene_ingame::hud_abstract {
 public:
  void onStageNameShow() override {}
  bool set_battle_start() override { return true; }
  bool set_battle_time(float) override { return true; }
  // The exit button: the back key's answer, through the click gate.
  void onExitClick();
};

}  // namespace ns_scene_dungeon
