// The creature tables: "data_pet" (one creature kind per row, keyed by its
// position) and "data_pet_lv" (the level curve).
#pragma once

#include <memory>
#include <string>

#include "game/core/json/local_data_abstract.h"
#include "game/core/records/level_table.h"
#include "game/units/pet/pet_data.h"

namespace ns_unit::pet {

class local_data : public local_json_data::local_data_abstract<pet_data, json_data> {
 public:
  static constexpr const char* TABLE_NAME = "data_pet";
  static local_data& instance();
  const char* TAG() const override { return "ns_unit.pet.local_data"; }

  // Every row rebuilds its name text; false when the table has no rows.
  bool reset_str() override;

 protected:
  data_ptr make_data(const json_data& in_data) override;

 private:
  local_data() : local_data_abstract(TABLE_NAME) {}
};

class local_data_lv : public level_table::local_data_levels<pet_data_lv> {
 public:
  static constexpr const char* TABLE_NAME = "data_pet_lv";
  static local_data_lv& instance();
  const char* TAG() const override { return "ns_unit.pet.local_data_lv"; }

 private:
  local_data_lv() : local_data_levels(TABLE_NAME) {}
};

// Loads both creature tables from the resources (a table already loaded is
// kept). A table that is missing, malformed or empty is reported by name in
// the error log; false then.
bool load_tables();

}  // namespace ns_unit::pet
