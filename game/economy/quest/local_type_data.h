// The quest-type table. Its rows, row loading and texts come with the quest-type
// feature; until then it is registered and holds no rows.
#pragma once

#include "game/core/json/local_data_abstract.h"

namespace ns_quest {

class local_type_data : public local_json_data::local_data_without_rows {
 public:
  static local_type_data& instance();

  // Every row rebuilds its language texts; false when the table has no rows.
  bool reset_str() override;

 private:
  local_type_data() : local_data_without_rows("ns_quest.local_type_data") {}
};

}  // namespace ns_quest
