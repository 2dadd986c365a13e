// A small equipment table written by the tests, loaded and dropped around
// each test so that the dormant state (no rows) stays the default.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/resources.h"
#include "game/collection/equipment/equipment_info.h"

namespace equipment_test {

// 0 weapon D*1, 1 necklace SS*2, 2 ring A*1, 3 helmet B*3, 4 weapon A*2,
// 5 weapon without a grade, 6 ring SS*4.
inline const char* EQUIPMENT_ROWS = R"({"infos": [
 {"i": 0, "n": "EQUIPMENT_NAME_0", "t": 0, "g": 0, "l": 1},
 {"i": 1, "n": "EQUIPMENT_NAME_1", "t": 1, "g": 5, "l": 2},
 {"i": 2, "n": "EQUIPMENT_NAME_2", "t": 2, "g": 3, "l": 1},
 {"i": 3, "n": "EQUIPMENT_NAME_3", "t": 3, "g": 2, "l": 3},
 {"i": 4, "n": "EQUIPMENT_NAME_0", "t": 0, "g": 3, "l": 2},
 {"i": 5, "n": "", "t": 0, "g": -1, "l": 1},
 {"i": 6, "n": "EQUIPMENT_NAME_2", "t": 2, "g": 5, "l": 4}
]})";

class with_table : public ::testing::Test {
 protected:
  void SetUp() override {
    const engine::text_asset asset(EQUIPMENT_ROWS);
    ASSERT_TRUE(ns_equipment::local_data::instance().load_data(&asset));
  }
  void TearDown() override { ns_equipment::local_data::instance().dispose(); }
};

// A valid item of that row: level 1 and one attack stat of that value.
inline ns_equipment::equipment_info make_item(int in_equipment_index, float in_attack = 5.0f,
                                              ns_team::team_enum::team_type in_team =
                                                  ns_team::team_enum::team_type::MY_TEAM) {
  ns_equipment::equipment_info r(in_equipment_index, in_team);
  auto stats = std::make_unique<ns_equipment::stat_list>();
  stats->push_back(std::make_shared<ns_unit::stat_data>(ns_unit::stat_enum::index::ATTACK, in_attack));
  r.set_stat_list(std::move(stats));
  return r;
}

}  // namespace equipment_test
