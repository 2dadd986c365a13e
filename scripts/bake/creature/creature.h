// Creature generator: turns a creature's data row (creature type plus a few
// shape and palette choices) into vector body parts and a skeletal rig.
//
// Definition (assets/art/creatures/<name>.json):
//   {"name": "emberpup", "index": 2, "type": "fire",
//    "body": "round" | "biped" | "quad" | "blob" | "floater" | "serpent" |
//            "insect",
//    "ears": "pointy" | "round" | "long" | "horns" | "antenna" | "fins" |
//            "leaf" | "crystal" | "sprout" | "flame" | "crest" | "halo" |
//            "petal" | "none",                     (sprout .. petal: one piece
//                                                   on top of the head)
//    "tail": "flame" | "leaf" | "bolt" | "fin" | "curl" | "fluffy" |
//            "stinger" | "spike" | "ribbon" | "crystal" | "wisp" | "none",
//    "wings": "feather" | "bat" | "bug" | "fairy" | "none",
//    "horn": "single" | "gem" | "none",            (on the forehead)
//    "eyes": "round" | "sleepy" | "fierce" | "sparkle" | "mask",
//    "mouth": "w" | "beak" | "fang",
//    "pattern": "none" | "spots" | "stripes" | "belly" | "bands" | "star",
//    "size": 1.0,                                   optional, 0.6..1.6
//    "palette": {"main": "#rrggbb", "dark": ..., "belly": ..., "accent": ...}}
//                                                   optional, per colour; the
//                                                   creature type gives defaults
//
// Output for a creature called NAME:
//   parts: one SVG per sprite, named NAME_<part> (baked into the atlas
//          "creature/NAME");
//   rig:   rig/creature/NAME.json in the engine's rig format (version 1),
//          whose skeleton.atlas is "atlas/creature/NAME";
//   icon:  one SVG of the whole creature in its setup pose (the pet picture
//          atlas names it by the creature's index).
// Every output is a pure function of the definition.
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace bake::creature {

struct palette {
  std::string main, dark, belly, accent;
};

struct definition {
  std::string name;
  int index = 0;
  int type = 0;  // 0 normal .. 11 dark
  std::string body = "round", ears = "none", tail = "none", eyes = "round", pattern = "belly";
  std::string wings = "none", horn = "none", mouth = "w";
  double size = 1.0;
  palette colors;
};

struct part_svg {
  std::string sprite;  // NAME_<part>
  std::string svg;     // a complete SVG document
};

struct generated {
  std::vector<part_svg> parts;
  nlohmann::ordered_json rig;
  std::string icon_svg;
  // The whole figure in its setup pose, feet at the bottom centre (the
  // story's scenes draw it): a document whose viewBox is the figure's bounds
  // in pixels.
  std::string figure_svg;
};

// The twelve creature type names in type order.
const std::vector<std::string>& type_names();

// Reads and checks a definition; throws std::runtime_error naming the field.
definition parse_definition(const nlohmann::json& j);

// Builds parts, rig and icon. Units: 100 sprite pixels = 1 world unit.
generated generate(const definition& def);

// The capture capsule as a prop rig ("rig/prop/capsule", atlas
// "atlas/prop/capsule", sprites capsule_<part>): animations close_idle,
// close_ani_open, open_idle, open_ani_close, capture_success (event
// "capture" when it clicks shut for good), capture_fail and close_disappear.
generated generate_capsule();

// Further prop rigs ("rig/prop/NAME", atlas "atlas/prop/NAME", sprites
// NAME_<part>):
// ghost_figure: the spirit of the capture sequence, facing +x; idle, move
//   (loops) and disappear.
generated generate_ghost_figure();
// summon_circle: the ring where a called creature enters; "animation" (1.3 s)
//   with the event "unit_show" at 0.5 s.
generated generate_summon_circle();
// skill_orb: a white orb tinted at run time; idle (0.6 s loop, a skill in
//   flight) and status (1.2 s loop, a running buff's mark).
generated generate_skill_orb();

// Persons (the trainers): a chibi figure facing +x, made from a few
// choices (assets/art/trainers/<name>.json):
//   {"name": "trainer_boy", "index": 0,        (index: the "data_trainer" row)
//    "build": "kid" | "adult",
//    "hair": "spiky" | "ponytail" | "messy" | "none",
//    "hat": "cap" | "ribbon" | "headband" | "tower" | "none",
//    "top": "jacket" | "dress" | "vest" | "armor",
//    "bottom": "shorts" | "leggings" | "pants" | "greaves",
//    "back": "none" | "scarf" | "cape",
//    "eyes": "round" | "bright" | "sharp" | "visor",
//    "beard": false, "aura": false,             (a boss's glow behind him)
//    "prop": "none" | "key",                    (held in the far hand)
//    "size": 1.0,                               0.8..1.4
//    "palette": {"skin", "hair", "top", "trim", "bottom", "shoes", "accent"}}
//                                               every colour given
// Output for a person called NAME: parts NAME_<part> (atlas "trainer/NAME"),
// the rig rig/trainer/NAME.json (skeleton.atlas "atlas/trainer/NAME") and,
// as the icon, the portrait "profile_trainer_<index>": the head and
// shoulders in a round frame.
struct person_palette {
  std::string skin, hair, top, trim, bottom, shoes, accent;
};

struct person_definition {
  std::string name;
  int index = 0;
  std::string build = "kid", hair = "spiky", hat = "none", top = "jacket", bottom = "shorts", back = "none";
  std::string eyes = "round", prop = "none";
  bool beard = false, aura = false;
  double size = 1.0;
  person_palette colors;
};

// Reads and checks a person; throws std::runtime_error naming the field.
person_definition parse_person(const nlohmann::json& j);

// Parts, rig (animations idle, idle_tough, idle_angry, talk, walk and move,
// throw with the event "throw" when the capsule leaves the hand, command
// with the event "command", win, lose) and the portrait.
generated generate_person(const person_definition& d);

}  // namespace bake::creature
