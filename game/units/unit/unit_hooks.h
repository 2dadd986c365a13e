// What the units ask of the layers above them. The battle sides and the
// effects sit above game/units, so they install these answers at start-up
// (ns_unit::unit_hooks::install); until then every question has a neutral
// answer: no play data, no fighting unit, no scene. The battle rules (clash,
// damage, matchups) are below the units and called directly.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {
class game_object;
}

namespace ns_ability {
class ability_container;
}

namespace ns_unit {

class unit;
class unit_play_view;

struct unit_hooks {
  // The battle state of the party member (side, list index), or null.
  std::function<unit_play_view*(int in_team, int in_list_index)> find_play_data;
  // The fighting unit of a side, or null.
  std::function<unit*(int in_team)> get_alive_unit;
  // The unit of a side with an instance id, or null.
  std::function<unit*(int in_team, int in_id)> get_unit_using_id;
  // A damage number: the attacker's unit type, the hurt unit, the critical
  // flag and the text; then the hit effect on the hurt unit.
  std::function<void(int in_attack_unit_type, unit* in_hurt, bool in_is_critical, const std::string& in_text)>
      show_damage;
  // The kill sound.
  std::function<void()> play_kill_sound;
  // The parent object of a side's units on the field, or null.
  std::function<engine::game_object*(int in_team)> get_transform_parent;
  // The base position of a side on the field; none without the side.
  std::function<std::optional<engine::vec3>(int in_team)> get_pos_base;
  // A unit was made by a list (the battle event of a new unit).
  std::function<void(unit* in_unit)> dispatch_unit_add;
  // The skill objects' buffs of a side are reset when one of its units dies.
  std::function<void(int in_team)> reset_skill_obj_buff;
  // The team-wide buffs of a source side's store applied to a unit (its
  // team, type, index and abilities) in a scene.
  std::function<bool(int in_source_team, int in_scene_index, int in_team, int in_unit_type, int in_unit_index,
                     ns_ability::ability_container* in_container, const std::vector<unit*>* in_target_unit_list)>
      refresh_global_buff_unit;

  static unit_hooks& get();
  // Replaces every answer; default-constructed hooks restore the neutral ones.
  static void install(unit_hooks in_hooks);

  // Neutral wrappers the unit code calls.
  static unit_play_view* play_data(int in_team, int in_list_index);
};

}  // namespace ns_unit
