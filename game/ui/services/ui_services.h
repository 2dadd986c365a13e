// What the interface asks of the subsystems above it (scenes, camera,
// particles, skills, the deferred popups' owners). Each is filled by the
// module that answers, in its own install; until then each answers as a game
// without that subsystem would: no camera moves, no pictures, nothing queued
// behind a popup is opened. The bag includes no folder of the interface;
// the interface's own installs (game/ui/setup/) fill none of it.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "game/core/obj_list.h"

namespace ns_ui {

struct services {
  // The PC layout is in use (the scene manager's platform). Unset: the
  // screen is wider than tall.
  std::function<bool()> is_pc;
  // The camera manager's questions are in camera_questions.h.
  // Puts a popup's particles on the sorting layer of its popup layer.
  std::function<void(engine::game_object& in_popup, int in_layer)> particle_layer_refresh;
  // A skill's picture and name (reward toasts of skill level-ups).
  std::function<std::shared_ptr<const engine::sprite>(int in_skill_index)> skill_pic;
  // The description of an ability record (highlight colour, percent flag).
  std::function<std::string(const obj& in_ability, const std::string& in_color, bool in_is_ratio_percent)>
      ability_text;
  // Content unlocks (the new-content badges join this event).
  std::function<void(const void* in_key, std::function<void()> in_fn)> contents_unlock_join;
  std::function<void(const void* in_key)> contents_unlock_leave;

  // The deferred popup queue: what holds it back, and what each kind opens.
  std::function<bool()> is_ad_playing;
  std::function<bool()> is_trophy_pick_ani_ing;
  std::function<bool()> is_tutorial_playing;
  // What each kind opens is the seam ns_popup::reserve_openers.

  // Stores the landscape-mode setting (unset: nothing stored).
  std::function<void(bool in_is_horizontal)> set_mode_horizontal;
  // Hands a new battle background's trainer anchors to the battle manager.
  std::function<void(engine::node_transform* in_my, engine::node_transform* in_enemy)> set_trainer_anchors;

  // The current region of the stage record (the sleep screen's stage line).
  std::function<int()> current_region;
};

// The one set of services of this process.
services& get_services();

}  // namespace ns_ui
