// A small rig for the skeletal tests and benchmarks: a body with an arm and
// a hand, three slots (a region, a mesh, a weighted additive mesh) and a few
// animations that exercise every timeline type.
#pragma once

#include <memory>
#include <string>

#include "engine/motion/skeleton_data.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace motion_test {

// Worked poses: unturned, the body bone sits at (0,1), the arm at (1,1) and the hand at (2,1). The
// glow mesh's middle vertex takes half from the hand's origin and half from the arm's x 1, and
// both land on (2,1), so turning the hand alone leaves that vertex in place. "wave" and "hold"
// state a duration because their keys all sit at time 0; in the others the last keys fall at 1 or
// 1.5. The "shout" key sets only the int and leaves string and float to the event's definition.
// The raw string ends at the first parenthesis followed by a quote, so no value may contain that
// pair.
inline const char* k_rig_json = R"({
  "format": "cm-rig", "version": 1,
  "skeleton": { "name": "figure" },
  "bones": [
    { "name": "root" },
    { "name": "body", "parent": "root", "y": 1 },
    { "name": "arm", "parent": "body", "x": 1, "length": 1 },
    { "name": "hand", "parent": "arm", "x": 1, "length": 0.5 }
  ],
  "slots": [
    { "name": "body", "bone": "body", "attachment": "body" },
    { "name": "arm", "bone": "arm", "attachment": "arm", "color": "ff0000" },
    { "name": "glow", "bone": "hand", "attachment": "glow", "blend": "additive" }
  ],
  "skins": {
    "default": {
      "body": { "body": { "sprite": "tile", "width": 2, "height": 1 },
                "body_alt": { "sprite": "tile", "width": 1, "height": 1 } },
      "arm": { "arm": { "type": "mesh", "sprite": "tile", "uvs": [0,1, 0,0, 1,0, 1,1],
                        "triangles": [0,1,2, 2,3,0],
                        "vertices": [0,-0.1, 0,0.1, 1,0.1, 1,-0.1] } },
      "glow": { "glow": { "type": "mesh", "sprite": "tile", "uvs": [0,0, 1,0, 0.5,1], "triangles": [0,1,2],
                          "weights": [ [ { "bone": "arm", "x": 0.5, "y": 0, "weight": 1 } ],
                                       [ { "bone": "hand", "x": 0, "y": 0, "weight": 0.5 },
                                         { "bone": "arm", "x": 1, "y": 0, "weight": 0.5 } ],
                                       [ { "bone": "hand", "x": 0.5, "y": 0, "weight": 1 } ] ] } }
    },
    "big": {
      "body": { "body": { "sprite": "tile", "width": 4, "height": 2 } }
    }
  },
  "events": {
    "step": { "int": 1 },
    "shout": { "string": "hey", "float": 0.5 }
  },
  "animations": {
    "spin": {
      "timelines": [
        { "type": "rotate", "bone": "arm", "keys": [ { "time": 0, "value": 0 }, { "time": 1, "value": 90 } ] },
        { "type": "event", "keys": [ { "time": 0, "name": "step" },
                                     { "time": 0.5, "name": "shout", "int": 7 } ] }
      ]
    },
    "wave": {
      "duration": 1,
      "timelines": [ { "type": "rotate", "bone": "arm", "keys": [ { "time": 0, "value": 30 } ] } ]
    },
    "hold": {
      "duration": 0.5,
      "timelines": [
        { "type": "rotate", "bone": "arm", "keys": [ { "time": 0, "value": 10 } ] },
        { "type": "translate", "bone": "body", "keys": [ { "time": 0, "value": [0, 2] } ] }
      ]
    },
    "curves": {
      "timelines": [
        { "type": "rotate", "bone": "arm", "keys": [
            { "time": 0, "value": 0, "curve": "stepped" },
            { "time": 0.5, "value": 40, "curve": [0.42, 0, 0.58, 1] },
            { "time": 1.5, "value": 80 } ] },
        { "type": "scale", "bone": "body", "keys": [
            { "time": 0, "value": [1, 1] }, { "time": 1, "value": [2, 0.5] } ] }
      ]
    },
    "blink": {
      "timelines": [
        { "type": "color", "slot": "body", "keys": [ { "time": 0, "value": "ffffffff" },
                                                     { "time": 1, "value": "00000000" } ] },
        { "type": "attachment", "slot": "arm", "keys": [ { "time": 0, "value": "arm" },
                                                         { "time": 0.5, "value": null } ] },
        { "type": "attachment", "slot": "body", "keys": [ { "time": 0, "value": "body" },
                                                          { "time": 0.75, "value": "body_alt" } ] },
        { "type": "draw_order", "keys": [ { "time": 0.25, "value": ["glow"] },
                                          { "time": 0.75, "value": null } ] }
      ]
    }
  }
})";

// The rig with every attachment showing an 8x8 texture's 4x4 top-left quarter.
// `json`: the same rig written otherwise.
inline std::shared_ptr<engine::skeleton_data> make_rig(const std::string& json = k_rig_json) {
  // Filled in by the parser but kept local: a caller passing its own json learns of a failure only
  // through the null result, so it must check the pointer before using the rig.
  std::string error;
  auto data = engine::skeleton_data::parse(json, error);
  if (!data) return nullptr;
  auto tex = std::make_shared<engine::texture>(8, 8, 0xffffffffu);
  // Covering only part of the texture makes sprite coordinates differ from texture coordinates:
  // the sprite's right edge is at 4 of 8 pixels, half way across, so code that mixes the two gives
  // a visibly different result.
  auto spr = std::make_shared<engine::sprite>(tex, engine::irect{0, 0, 4, 4});
  // The name is ignored, so a json with other sprite names resolves too, and the attachments share
  // one sprite object. The lambda holds its own reference to the sprite, so it doesn't depend on
  // the local variable outliving the call.
  data->resolve_sprites([spr](const std::string&) { return spr; });
  return data;
}

}  // namespace motion_test
