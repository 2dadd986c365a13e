// The ability table "data_ability". Rows are keyed by their position in the
// file and looked up by ability index, so a row's "i" names its position; a
// row whose "i" names a position already filled is dropped.
#pragma once

#include "game/core/json/local_data_abstract.h"
#include "game/units/ability/ability_data.h"

namespace ns_ability {

class local_data : public local_json_data::local_data_abstract<ability_data, json_data> {
 public:
  static constexpr const char* TABLE_NAME = "data_ability";
  static local_data& instance();
  const char* TAG() const override { return "ns_ability.local_data"; }

  // Every row reads its description again; false when the table is empty.
  bool reset_str() override;

 protected:
  data_ptr make_data(const json_data& in_row) override;

 private:
  local_data() : local_data_abstract(TABLE_NAME) {}
};

}  // namespace ns_ability
