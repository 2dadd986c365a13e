// One command the menu offers: its type and, for a skill, the skill's
// order in the creature's list. Fixed once made.
#pragma once

#include "game/core/enums/battle_enum.h"

namespace ns_scene_control::command {

class command_data {
 public:
  using command_type = ns_battle::battle_enum::command_type;
  command_data(command_type in_type, int in_index) : type_(in_type), index_(in_index) {}
  command_type type() const { return type_; }
  // The skill order for SKILL, -1 otherwise.
  int index() const { return index_; }

 private:
  command_type type_ = command_type::NONE;
  int index_ = -1;
};

}  // namespace ns_scene_control::command
