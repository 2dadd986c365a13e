// The abilities a unit, a record or a team-wide entry holds. Records and
// units make an empty one; nothing in the turn battle fills it yet.
#pragma once

#include <vector>

namespace ns_ability {

class ability_container {
 public:
  static constexpr const char* TAG = "ns_ability.ability_container";
  bool reset() {
    ability_index_list_.clear();
    return true;
  }
  int count() const { return static_cast<int>(ability_index_list_.size()); }
  bool is_empty() const { return ability_index_list_.empty(); }

 private:
  std::vector<int> ability_index_list_;
};

}  // namespace ns_ability
