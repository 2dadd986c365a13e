// The skill object templates of the game, the battle scene's skill object
// list, and the templates of the creature figure and the summon circle.
//
// A skill row names its template by "skill_<style>_<type>" (weapon, beam,
// slash, booster or status, and the creature type's name), one template per
// pair, all registered under "prefab/skill/". Which kind of item shows each
// pair is a table (skill_obj_kind_of): weapons fly as sprites or as skeletal
// orbs, beams stretch as lines or spray as particles, slashes and boosters
// move the caster itself, status marks float over the buffed creature.
#pragma once

#include <string>

#include "engine/core/runtime.h"
#include "game/units/skill/skill_enum.h"

namespace ns_skill_obj {

class skill_obj_list;

// "skill_<style>_<type>"; empty for a style or type out of range.
std::string skill_obj_filename(ns_skill::skill_enum::style in_style, int in_property);
// The kind of item the template of the pair carries.
ns_skill::skill_enum::object_type skill_obj_kind_of(ns_skill::skill_enum::style in_style, int in_property);

// Registers every skill object template and the figure and circle templates
// (calling it again replaces them).
void register_templates(engine::runtime& rt);

// The battle scene's list object under the parent (null: the scene root).
skill_obj_list* make_skill_obj_list(engine::runtime& rt, engine::game_object* in_parent);

}  // namespace ns_skill_obj

namespace ns_summon_circle {
class summon_circle;
// The battle scene's summon circle under the parent, hidden until used.
summon_circle* make_summon_circle(engine::runtime& rt, engine::game_object* in_parent);
}  // namespace ns_summon_circle
