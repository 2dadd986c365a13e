// Whether what the player reads and presses overlaps: the drawn box of every
// visible text (its glyphs, not its rectangle) and every button a press
// reaches, clipped to the lists they scroll in. A text inside a button, or
// one thing inside another's object, is not an overlap.
#pragma once

#include <string>
#include <vector>

namespace engine {
class runtime;
class game_object;
}  // namespace engine

namespace app::script {

struct overlap_finding {
  std::string a, b;  // the two object paths
  float area = 0.0f;  // screen pixels shared
};

// Every overlapping pair under `root` (the whole screen when null).
std::vector<overlap_finding> find_overlaps(engine::runtime& rt, const engine::game_object* root);

}  // namespace app::script
