// What the battle previews share: the booted game with its resource loader,
// the main camera under the camera parent, the battle contents the effects
// are made under, and the battle background behind them.
#pragma once

#include <functional>

namespace engine {
class camera;
class game_object;
class runtime;
}  // namespace engine

namespace app {

struct preview_stage {
  engine::camera* cam = nullptr;
  engine::game_object* contents = nullptr;
  engine::game_object* background = nullptr;
  bool portrait = false;
};

// The camera's orthographic size from the screen's shape (portrait or not,
// and height over width).
using ortho_size_fn = std::function<float(bool in_portrait, float in_aspect)>;
// The height in world units the background is scaled to.
using bg_height_fn = std::function<float(bool in_portrait, float in_ortho_size)>;

// `in_camera_parent`: the camera hangs under the shaker's parent (tagged as
// the camera manager looks for it). The contents are tagged "contents" and
// the battle manager holds them, as in a battle scene.
preview_stage make_preview_stage(engine::runtime& rt, const ortho_size_fn& in_ortho_size, const char* in_background,
                                 const bg_height_fn& in_bg_height, bool in_camera_parent = true);

}  // namespace app
