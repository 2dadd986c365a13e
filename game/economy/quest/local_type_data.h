// The quest-type table. Its rows, row loading and texts come with the quest-type
// feature; until that table is loaded it holds no rows.
#pragma once

namespace ns_quest {

class local_type_data {
 public:
  static constexpr const char* TAG = "ns_quest.local_type_data";
  static local_type_data& instance();

  // Every row rebuilds its language texts; false when the table has no rows.
  bool reset_str();

 private:
  local_type_data() = default;
};

}  // namespace ns_quest
