// Scene generator: turns a scene description (assets/art/scenes/<name>.json)
// into background pictures drawn for each screen layout, so the portrait
// picture is composed for portrait rather than cut from the landscape one.
//
// Description:
//   {"name": "dungeon_maze_type_1",
//    "layouts": ["land", "port"],        default both; "land" is 1280x720
//                                        (<name>.svg), "port" 720x1280
//                                        (<name>_p.svg)
//    "size": [w, h],                     instead of layouts: one picture of
//                                        that size (<name>.svg), drawn as "land"
//    "horizon": {"land": 0.55, "port": 0.48},   fraction of the height
//    "layers": [{"kind": ..., ...}, ...]}       drawn in order
//
// Every layer value may be overridden per layout: {"kind": "torch", "x": 0.2,
// "port": {"x": 0.12}}; "only": "land" | "port" draws a layer in one layout.
// Positions: "x" is a fraction of the width; a y ("y", "base", "from",
// "to") is a fraction of the height, or "horizon", "horizon+40",
// "horizon-120" (pixels from the horizon), "top", "bottom". Sizes are pixels
// at the 720 px short side, the same in both layouts.
//
// Layer kinds (their keys in scene.cpp, above each drawing function):
//   fill, gradient, glow, vignette, bricks, band, floor, spots, torch,
//   crystals, stalactites, pillars, door, particles, vines, hills, clouds,
//   sun, trees, grass, flowers, path, lava, runes, ring, maze_wall, banner,
//   figure (a generated trainer or creature), capsule, logo_text.
//
// "spots" are the two soft shadows where the battle's sides stand; they sit
// where the battle places the creatures in each layout (see scene.cpp).
// Every output is a pure function of the description and the figures.
#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <vector>

namespace bake::scene {

struct picture {
  std::string file;  // file name without folder: <name>.svg or <name>_p.svg
  std::string svg;
};

// The figures a scene may place, by name: complete SVG documents with the
// feet at the bottom centre of their viewBox.
using figure_set = std::map<std::string, std::string>;

// Builds every picture of a description. Throws std::runtime_error naming the
// layer and key on bad input.
std::vector<picture> generate(const nlohmann::json& description, const figure_set& figures);

}  // namespace bake::scene
