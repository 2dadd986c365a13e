// The screen every start-up scene stands on: a plain camera and the
// interface canvas "ui" in the window's layout.
#pragma once

#include "engine/core/math.h"

namespace engine {
class game_object;
class runtime;
}  // namespace engine

namespace ns_scene_startup {

// The window's layout: 720x1280 when it is taller than wide, else 1280x720.
struct screen_shape {
  bool portrait = false;
  engine::vec2 ref{1280.0f, 720.0f};
};

screen_shape shape_of(engine::runtime& rt);

// Makes the camera, installs the event system, clears the popup manager and
// returns the canvas fitted to the window; the scene adds its popup layers
// once its own parts are in.
engine::game_object& make_screen(engine::runtime& rt, const screen_shape& in_shape);

}  // namespace ns_scene_startup
