/*
 * Puts a battle clock on top of the in-game scene: do_update lets the base take its step first,
 * and only if that succeeds does update_time add the frame's time. The limit comes from the
 * scene's game data through a cast, and total_time feeds both the remaining time sent to listeners
 * and the check that ends the battle.
 */
#include "game/scenes/maze/scene_dungeon.h"

#include <algorithm>

#include "game/core/event/game_event_mgr.h"
#include "game/core/game_mgr.h"
#include "game/scenes/tutorial/tutorial_mgr.h"
#include "game/turn_battle/frame/controller_abstract.h"

namespace ns_scene_dungeon {

game_data_dungeon* scene_dungeon_abstract::game_data_dungeon_concrete() const {
  return dynamic_cast<game_data_dungeon*>(game_data());
}

bool scene_dungeon_abstract::is_battle_mode() const { return brain() && brain()->is_battle_mode(); }

float scene_dungeon_abstract::total_time() const {
  const game_data_dungeon* data = game_data_dungeon_concrete();
  return data ? data->total_time() : 0.0f;
}

bool scene_dungeon_abstract::do_update() {
  if (!scene_ingame_abstract::do_update()) return false;
  update_time();
  return true;
}

bool scene_dungeon_abstract::update_time() {
  if (!is_battle_mode() || !controller()) return false;
  current_time_ += game_mgr::instance().time_elapsed();
  game_event_mgr::instance().dispatch_battle_time_refresh(remain_time());
  // Without the dungeon's game data the limit is 0, so the first counted frame already ends the
  // battle.
  if (current_time_ >= total_time()) controller()->set_fail();
  return true;
}

bool scene_dungeon_abstract::sub_time(float in_sec) {
  if (!is_battle_mode() || in_sec <= 0.0f) return false;
  // With 5 s used, taking off 8 gives 0 and not -3, so the time left cannot exceed the limit.
  current_time_ = std::max(0.0f, current_time_ - in_sec);
  game_event_mgr::instance().dispatch_battle_time_refresh(remain_time());
  return true;
}

bool scene_dungeon_abstract::reset(bool in_use_reset_time) {
  current_time_ = 0.0f;
  return scene_ingame_abstract::reset(in_use_reset_time);
}

void scene_dungeon_abstract::dispose() {
  scene_ingame_abstract::dispose();
  ns_tutorial::tutorial_mgr::instance().end(false);
}

void hud_dungeon::onExitClick() {
  if (!game_mgr::instance().btn_click(true)) return;
  game_event_mgr::instance().dispatch_touch_back_btn();
}

}  // namespace ns_scene_dungeon
