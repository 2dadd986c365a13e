// Preview sheets: scenes that lay out baked content so a person can judge it
// at a glance (and the previews target can capture it headless).
//
//   "creature_sheet"  every rig under rig/creature/ in its idle pose, in a
//                     grid on a battle background, in pet-index order, each
//                     with its index, its English and Korean names (from the
//                     pet table and the language tables) and a band in its
//                     type colour
//   "skin_sheet"      every sprite of atlas/common_new, nine-slice sprites
//                     stretched so their borders show
//   "trainer_sheet"   every "data_trainer" row: portrait, names, a creature
//                     for scale and the figure in six poses (idle, walk,
//                     throw, command, win, lose), all at one scale
//   "background_sheet"    every background picture drawn for landscape, and
//   "background_sheet_p"  every one drawn for portrait, each at its shape
//   "story_sheet"     the chapter-1 story's pages with their English and
//                     Korean texts
//
// The creature sheet lays out for a 1920x1440 reference screen (the whole
// roster needs the height), the skin sheet for 1920x1920 (every sprite at native size needs the height); both
// scale with the screen like every other canvas and are captured at these
// sizes by the previews.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {
class runtime;
}

namespace app {

inline constexpr engine::vec2 k_sheet_reference{1920.0f, 1440.0f};
inline constexpr engine::vec2 k_skin_sheet_reference{1920.0f, 1920.0f};
inline constexpr engine::vec2 k_trainer_sheet_reference{1920.0f, 1440.0f};
inline constexpr engine::vec2 k_background_sheet_reference{1920.0f, 1440.0f};
inline constexpr engine::vec2 k_background_sheet_reference_p{1440.0f, 1920.0f};
// Frames of idle (at 60 per second) the creatures are advanced by before the
// pose is frozen, so a capture does not depend on how many frames it steps.
inline constexpr int k_sheet_idle_frames = 24;

// The names (file stems) of the rigs under rig/creature/ in every resource
// root, sorted and without repeats.
std::vector<std::string> creature_rig_names(engine::runtime& rt);

// The same rigs in the order the creature sheet shows them: by the pet index
// the rig carries (x_creature.index), rigs without one last, ties by name.
std::vector<std::string> creature_sheet_order(engine::runtime& rt);

void register_creature_sheet(engine::runtime& rt);
void register_skin_sheet(engine::runtime& rt);
void register_trainer_sheet(engine::runtime& rt);
void register_background_sheets(engine::runtime& rt);

// Object names the sheets give their pieces (tests look them up):
// "creature_<name>" holds the creature's skeleton_graphic and "cell_<name>"
// its panel; "sprite_<name>" holds a skin sprite's image and "tile_<name>"
// the tile behind it; "trainer_<file>_<animation>" holds a trainer pose.

}  // namespace app
