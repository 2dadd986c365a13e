// Everything the executables can show: the game's scenes and templates and
// the engine's sample scenes. The game and the screenshot tool share this so
// that a capture shows exactly what the game registers.
#pragma once

#include <string>
#include <vector>

namespace engine {
class runtime;
}

namespace app {

void register_content(engine::runtime& rt);
// Scenes worth a look, for listings and previews.
std::vector<std::string> known_scenes();
// The screen size a scene is best captured at for a preview: the sheets lay
// out for their own references, everything else for 1280x720.
struct capture_size {
  int width = 1280, height = 720;
};
capture_size preview_size(const std::string& scene);
// Whether a scene lays out for the window's shape (landscape or portrait)
// rather than for a reference of its own.
bool follows_layout(const std::string& scene);

}  // namespace app
