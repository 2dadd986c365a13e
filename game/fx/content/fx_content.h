// The effect templates of the game and the effect lists a battle scene
// places. install() registers every particle, typed effect, hit and charge
// effect and number template under the path the game loads it by; it is
// called once at start-up (and by tests and previews).
#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/core/runtime.h"

namespace ns_fx {

// Registers the templates (calling it again replaces them).
void install(engine::runtime& rt);

// Paths of the number templates.
inline constexpr const char* PATH_DAMAGE_STRING_NORMAL = "prefab/effect/damage_string/normal";
inline constexpr const char* PATH_DAMAGE_STRING_CRITICAL = "prefab/effect/damage_string/critical";
inline constexpr const char* PATH_DAMAGE_STRING_SOLDIER = "prefab/effect/damage_string/soldier";
inline constexpr const char* PATH_GOLD_STRING = "prefab/effect/gold_string";

// The main and dark colours of a creature type (normal for other values).
engine::color type_color(int in_property);
engine::color type_color_dark(int in_property);

// Makes the object holding the effect lists of a battle scene under the
// parent (null: the scene root): particles, typed effects, damage numbers
// with their three templates, gold numbers with their template and hit
// effects. Answers the object.
engine::game_object* make_effect_lists(engine::runtime& rt, engine::game_object* in_parent);

}  // namespace ns_fx
