// Whether what the player reads and presses overlaps: the drawn box of every
// visible text (its glyphs, not its rectangle) and every button a press
// reaches, clipped to the lists they scroll in. A text inside a button, or
// one thing inside another's object, is not an overlap.
//
// A creature of the field (an object with a unit on it) is measured by what
// it draws: the pixels it changes on the screen drawn with the interface out
// of the way, so that nothing standing over it hides a part of it. It must
// stand clear of every piece of the interface on the screen (texts, buttons,
// panels, bubbles): a finding names the creature and the outermost piece
// whose own drawing shares its pixels, with the count of pixels shared.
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
  float area = 0.0f;  // screen pixels shared (for a creature, the pixels both draw)
};

// Every overlapping pair under `root` (the whole screen when null); for the
// creatures under `root`, every piece of the interface they stand behind.
std::vector<overlap_finding> find_overlaps(engine::runtime& rt, const engine::game_object* root);

}  // namespace app::script
