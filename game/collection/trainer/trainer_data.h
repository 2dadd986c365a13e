// The trainer tables: "data_trainer" (one trainer figure per row, keyed by
// position) and "data_trainer_lv" (the trainer level curve), and the level
// look-up over the curve.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "game/core/records/level_table.h"

#include "game/battle/trainer/trainer_enum.h"
#include "game/core/json/local_data_abstract.h"
#include "game/core/value_records.h"

namespace ns_trainer {

class json_data {
 public:
  int i = -1;
  std::string n;
  int n_s_t = -1;
  std::string f;
  int dr = 0;
  void from_json(const nlohmann::json& in_row);
};

class trainer_data {
 public:
  static constexpr const char* TAG = "ns_trainer.trainer_data";
  bool load(const json_data* in_row);
  bool check_exception() const { return true; }
  bool reset_str() { return true; }

  int index() const { return index_; }
  const std::string& name_lang() const { return name_lang_; }
  const std::string& name() const { return name_; }
  const std::string& filename() const { return filename_; }
  // game_enum::dir: LEFT 0, RIGHT 1.
  int dir() const { return dir_; }

 private:
  int index_ = -1;
  std::string name_lang_;
  std::string name_;
  std::string filename_;
  int dir_ = -1;
};

// One row of the level table as read.
using json_data_lv = level_table::json_row;

class trainer_data_lv : public level_table::level_row {
 public:
  static constexpr const char* TAG = "ns_trainer.trainer_data_lv";
};

class local_data : public local_json_data::local_data_abstract<trainer_data, json_data> {
 public:
  static constexpr const char* TABLE_NAME = "data_trainer";
  static local_data& instance();
  const char* TAG() const override { return "ns_trainer.local_data"; }
  // The first row, in table order, of that trainer index; null for a
  // negative index or no match.
  data_ptr get_data_using_skin_index(int in_index) const;

 protected:
  data_ptr make_data(const json_data& in_data) override;

 private:
  local_data() : local_data_abstract(TABLE_NAME) {}
};

class local_data_lv : public level_table::local_data_levels<trainer_data_lv> {
 public:
  static constexpr const char* TABLE_NAME = "data_trainer_lv";
  static local_data_lv& instance();
  const char* TAG() const override { return "ns_trainer.local_data_lv"; }

 private:
  local_data_lv() : local_data_levels(TABLE_NAME) {}
};

// Trainer levels from total experience. Experience from the last row's
// total on is the last row's level (the maze hands out experience without
// a bound); experience below the first row has no level.
class util_lv {
 public:
  static constexpr const char* TAG = "ns_trainer.util_lv";
  std::optional<level_data> make_level_data(std::int64_t in_exp) const;
  // 0 when no level applies.
  int get_lv(std::int64_t in_exp) const;
  // The total at which that level begins; 0 for a level of 0 or less, an
  // empty table or a level the table lacks.
  int get_exp_need(int in_lv) const;
  // The level of the last row; 0 for an empty table.
  int lv_max() const;
};

// Loads both trainer tables from the resources (a table already loaded is
// kept); a table that does not load is logged by name; false then.
bool load_tables();

}  // namespace ns_trainer
