// Enumerations of the units.
#pragma once

namespace ns_unit {

struct unit_enum {
  enum class unit_type : int { NONE = -1, PET = 0, TEAM = 1 };
  enum class make_type : int { NONE = -1, NORMAL = 0, END = 1 };
};

}  // namespace ns_unit
