// The quest table. Its rows, row loading and texts come with the quest
// feature; until that table is loaded it holds no rows.
#pragma once

namespace ns_quest {

class local_data {
 public:
  static constexpr const char* TAG = "ns_quest.local_data";
  static local_data& instance();

  // Every row rebuilds its language texts; false when the table has no rows.
  bool reset_str();

 private:
  local_data() = default;
};

}  // namespace ns_quest
