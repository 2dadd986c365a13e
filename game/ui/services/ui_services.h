// What the interface still asks of the subsystems above it through fields:
// what holds the deferred popup queue back, the content unlocks the
// new-content badges join, and the landscape setting stored. Each is filled
// by the module that answers, in its own install; until then each answers as
// a game without that subsystem would. The interface's other questions
// upward are seams of their own folders (camera, particles, ability texts,
// trainer anchors, the sleep screen's region). The bag includes no folder of
// the interface; the interface's own installs (game/ui/setup/) fill none of
// it.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "game/core/obj_list.h"

namespace ns_ui {

struct services {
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
};

// The one set of services of this process.
services& get_services();

}  // namespace ns_ui
