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

}  // namespace app
