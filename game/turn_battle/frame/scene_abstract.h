// The base of every scene's controller object: the login and start-up
// scenes, the pass-through scenes and every battle scene. It lives with the
// battle scene frame, the lowest module that holds a scene, so that every
// scene can derive from it. Each frame it tracks whether a touch began and
// whether it began on the interface or in the game.
#pragma once

#include <string>

#include "game/core/custom_callback/custom_callback.h"
#include "game/core/game_enum.h"

namespace ns_scene {

class scene_abstract : public ns_custom::callback::SceneObjectCustomCallback {
 public:
  static constexpr float TOUCH_UI_DELAY = 0.1f;

  // The per-frame step: touch tracking. A scene with its own step calls this first.
  void update() override;
  // Outside the error state: closes every popup, re-attaches the battle's
  // root objects and enables clicks; false in the error state.
  virtual bool check_exception();
  virtual const char* TAG() const = 0;

  game_enum::touch_type touch_type() const { return touch_type_; }
  void set_touch_type(game_enum::touch_type v) { touch_type_ = v; }
  int touch_count_prev() const { return touch_count_prev_; }
  int touch_count_current() const { return touch_count_current_; }
  float touch_ui_time_last() const { return touch_ui_time_last_; }
  // The interface touch particle at the touch point, at most every 0.1 s of
  // real time, while the touch began on the interface.
  bool check_show_touch_ui_effect();

 private:
  int touch_count_prev_ = -1;
  int touch_count_current_ = -1;
  float touch_ui_time_last_ = 0.0f;
  game_enum::touch_type touch_type_ = game_enum::touch_type::NONE;
};

}  // namespace ns_scene
