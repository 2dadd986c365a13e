// A pet species' picture inside an interface canvas: the species'
// interface model (ns_unit::unit_ui, made by the pet manager) when its
// template is registered; otherwise the creature's rig drawn directly at
// the same size. Either stands with its feet on the holder's top edge (the
// holder is a thin strip where the ground of the picture is), so every pet
// screen shows its pets either way.
#pragma once

#include "game/core/game_enum.h"

namespace engine {
class game_object;
}

namespace ns_pet::picture {

// The picture of the species under the holder (the holder is shown); null
// for a negative pet index, a scale offset of 0 or less, no holder, or a
// species without a row or rig.
engine::game_object* make(int in_pet_index, float in_scale_offset, engine::game_object* in_holder);

// Turns the picture to face a direction: mirrored when the direction
// differs from the species' default facing (RIGHT for a species without
// one). False without a picture or for a direction other than LEFT or
// RIGHT.
bool set_dir(engine::game_object* in_picture, int in_pet_index, game_enum::dir in_dir);

// Whether the picture is mirrored now.
bool is_flipped(const engine::game_object* in_picture);

}  // namespace ns_pet::picture
