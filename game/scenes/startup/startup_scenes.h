// The start-up's engine scenes, built in code in the layout of the window's
// shape: the login scene with its title screen, the intro and the setting
// scene, each under the file names of the scene table (phone and PC).
#pragma once

namespace engine {
class runtime;
}

namespace ns_scene_startup {

void register_startup_scenes(engine::runtime& rt);

}  // namespace ns_scene_startup
