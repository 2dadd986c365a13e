// The looks of the units: the creature templates drawn with their skeletal
// rigs (controller, render object, sorting part, world HP bar and markers),
// the creatures' interface models, and the answers through which the units
// reach them.
#pragma once

#include <string>

#include "engine/core/runtime.h"

namespace ns_unit {
class unit_ui_skeleton;
}

namespace ns_fx {

// Answers the units' looks: the display maker and the interface-model maker
// (part of install_answers).
void install_unit_look_answers();

// Registers "prefab/unit/pet/normal/{file}" (the rigged creature) and
// "prefab/unit/pet/ui/{file}" (its interface model) for every row of the
// pet table; they replace templates of the same paths. Answers how many
// creatures were registered.
int register_pet_templates(engine::runtime& rt);
void register_pet_template(engine::runtime& rt, const std::string& in_filename);

// Makes `in_root` an interface figure of a rig: a square of in_size points
// holding the skeleton (idle from the start) and a button over the whole,
// with the interface model that plays it. Placed in a holder, the model fits
// itself to the holder's rectangle, feet on its bottom edge.
ns_unit::unit_ui_skeleton* make_ui_figure(engine::game_object& in_root, const std::string& in_rig, float in_size);

// Rig path of a creature file name.
std::string creature_rig_path(const std::string& in_filename);
// Height of a creature rig in world units (1 when the rig says nothing).
float creature_height(engine::runtime& rt, const std::string& in_filename);

}  // namespace ns_fx
