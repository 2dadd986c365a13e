// The damage of one hit.
#pragma once

namespace ns_unit {

class damage_data {
 public:
  damage_data(int in_damage, bool in_is_critical) : damage_(in_damage), is_critical_(in_is_critical) {}
  int damage() const { return damage_; }
  bool is_critical() const { return is_critical_; }

 private:
  int damage_ = 0;
  bool is_critical_ = false;
};

}  // namespace ns_unit
