// Cooldown lists (game/core/timer/cooltime_list.h) and the questions the
// battle asks about cooldown types.
#pragma once

#include "game/core/timer/cooltime_list.h"

namespace ns_cooltime {

// Questions about cooldown types.
class cooltime_mgr {
 public:
  static cooltime_mgr& instance();
  bool is_cooltime_unique_type(cooltime_enum::type /*in_type*/) const { return false; }
};

}  // namespace ns_cooltime
