// What the skills ask of the buff rows, which the battle loads above them.
#pragma once

namespace ns_skill {

class buff_row_questions {
 public:
  virtual ~buff_row_questions() = default;
  // The flag of the buff row at that index that marks a damage-over-time
  // attack; false without the row.
  virtual bool is_dps_attack(int /*in_buff_index*/) const { return false; }
};

}  // namespace ns_skill
