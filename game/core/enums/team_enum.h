// The two battle sides.
#pragma once

namespace ns_team {

struct team_enum {
  enum class team_type : int { NONE = -1, MY_TEAM = 0, ENEMY_TEAM = 1, END = 2 };
};

}  // namespace ns_team
