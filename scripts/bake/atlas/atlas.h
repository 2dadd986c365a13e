// Bakes a folder of SVG sprites into atlas pages plus an index JSON.
//
// Source folder: one <sprite>.svg per sprite; an optional <sprite>.json beside
// it holds {"pivot": [px, py], "border": [left, top, right, bottom]} with the
// pivot as a fraction of the sprite (0..1, from the top-left, y down; default
// 0.5, 0.5) and nine-slice borders in SVG pixels (default none).
//
// Output, for atlas name "a/b" and output folder OUT:
//   OUT/a/b.json           the index
//   OUT/a/b_0.png, ...     the pages (one per sprite in single mode, named
//                          OUT/a/b/<sprite>.png)
// Index:
//   {"format": 1, "name": "a/b", "scale": 1.0,
//    "pages": [{"file": "b_0.png", "w": 512, "h": 256}, ...],
//    "sprites": {"<sprite>": {"page": 0, "x": 2, "y": 2, "w": 64, "h": 64,
//                             "pivot": [0.5, 0.5], "border": [l, t, r, b]}}}
// Page files are relative to the index's folder; rectangles and borders are in
// page pixels; sprites are sorted by name.
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "scripts/bake/atlas/pack.h"
#include "scripts/bake/atlas/pixels.h"

namespace bake {

struct sprite_source {
  std::string name;
  std::string svg_path;
  std::string meta_path;  // empty when there is no sidecar
};

struct atlas_job {
  std::string name;            // "common_new", "pic/skill"
  std::vector<std::string> src_dirs;  // folders scanned for *.svg (not recursive)
  std::string out_dir;
  double scale = 1.0;
  bool single = false;         // one page per sprite, no packing
  pack_options pack;
  int bleed_passes = 4;
};

// Lists the sprites of the source folders, sorted by name. Throws when two
// folders hold the same sprite name.
std::vector<sprite_source> list_sources(const std::vector<std::string>& dirs);

// The index JSON as written: one page or sprite per line.
std::string index_text(const nlohmann::json& idx);

// Runs a whole job; throws std::runtime_error with a readable message.
void bake_atlas(const atlas_job& job);

}  // namespace bake
