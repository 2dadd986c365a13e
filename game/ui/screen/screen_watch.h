// Follows the window. When its size changes, the layout is fitted again:
// the reference measurement and every canvas correction of the resolution
// fitting, and the safe-area offsets with their resizers. When it turns
// between a landscape and a portrait shape, the screen is entered again in
// the layout of the new shape, as a change of orientation restarts the game:
// the settings, the game record and the saved game carry over (they live
// for the whole process); what only that screen held (an open dialog)
// starts afresh.
#pragma once

#include "engine/core/object.h"

namespace lib_resolution_checker {

class screen_watch : public engine::component {
 public:
  static constexpr const char* TAG = "lib_resolution_checker.screen_watch";

  void start() override;
  void update() override;

  // Fits the layout to a screen of this size (update calls it on a change);
  // true when the shape turned between landscape and portrait.
  bool refit(int in_w, int in_h);
  int width() const { return w_; }
  int height() const { return h_; }
  // Times the screen was entered again after a turn.
  int turns() const { return turns_; }

 private:
  int w_ = 0, h_ = 0;
  int turns_ = 0;
};

}  // namespace lib_resolution_checker
