// Creature types read from small tables written here: the matchup look-ups,
// their mirror image, compatibility, the search for a grade, and how the
// result table fills the type records.
#include <gtest/gtest.h>

#include "engine/core/resources.h"
#include "game/units/rules/property/local_data.h"
#include "game/units/rules/property/property_mgr.h"
#include "game/units/rules/battle_rules.h"

namespace {

using ns_property::property_mgr;
using res = ns_property::property_enum::result;
using comp = ns_property::property_enum::compatibility;

constexpr int NONE = -1, NORMAL = 0, FIRE = 1, WATER = 2, ELECTRIC = 3, GRASS = 4, DARK = 11;

// Twelve types. Fire: strong against grass (4), a little strong against ice
// (5), weak against water (2), draw elsewhere. Water: strong against fire,
// weak against grass. Grass leaves its dark cell empty. A second fire row
// changes only its normal cell; a row for type 20 has no type and is dropped.
// Electric has no result row at all.
const char* TYPES = R"({"infos": [)"
                    R"({"i": 0, "n": "PROPERTY_NAME_0"}, {"i": 1, "n": "PROPERTY_NAME_1"}, {"i": 2, "n": "x"},)"
                    R"({"i": 3}, {"i": 4}, {"i": 5}, {"i": 6}, {"i": 7}, {"i": 8}, {"i": 9}, {"i": 10}, {"i": 11}]})";
const char* RESULTS = R"({"infos": [
 {"p_a": 0, "p_d_0": 2, "p_d_1": 2, "p_d_2": 2, "p_d_3": 2, "p_d_4": 2, "p_d_5": 2, "p_d_6": 2, "p_d_7": 2, "p_d_8": 2, "p_d_9": 2, "p_d_10": 2, "p_d_11": 2},
 {"p_a": 1, "p_d_0": 2, "p_d_1": 2, "p_d_2": 4, "p_d_3": 2, "p_d_4": 0, "p_d_5": 1, "p_d_6": 2, "p_d_7": 2, "p_d_8": 2, "p_d_9": 2, "p_d_10": 2, "p_d_11": 2},
 {"p_a": 2, "p_d_0": 2, "p_d_1": 0, "p_d_2": 2, "p_d_3": 2, "p_d_4": 4, "p_d_5": 2, "p_d_6": 2, "p_d_7": 2, "p_d_8": 2, "p_d_9": 2, "p_d_10": 2, "p_d_11": 2},
 {"p_a": 4, "p_d_0": 2, "p_d_1": 4, "p_d_2": 0, "p_d_3": 2, "p_d_4": 2, "p_d_5": 2, "p_d_6": 2, "p_d_7": 2, "p_d_8": 2, "p_d_9": 2, "p_d_10": 2, "p_d_11": -1},
 {"p_a": 1, "p_d_0": 3},
 {"p_a": 20, "p_d_0": 0}
]})";

struct property_tables : ::testing::Test {
  void SetUp() override {
    ns_property::local_data::instance().dispose();
    ns_property::local_data_result::instance().dispose();
    const engine::text_asset types(TYPES), results(RESULTS);
    ASSERT_TRUE(ns_property::local_data::instance().load_data(&types));
    ASSERT_TRUE(ns_property::local_data_result::instance().load_data(&results));
  }
  void TearDown() override {
    ns_property::local_data_result::instance().dispose();
    ns_property::local_data::instance().dispose();
    property_mgr::instance().reset();
  }
};

TEST_F(property_tables, result_inverse_and_compatibility) {
  struct row {
    int a, d;
    res result, inverse;
  };
  const row rows[] = {
      {FIRE, GRASS, res::STRONG, res::WEAK},
      {FIRE, 5, res::STRONG_SOME, res::WEAK_SOME},
      {FIRE, WATER, res::WEAK, res::STRONG},
      {FIRE, NORMAL, res::WEAK_SOME, res::STRONG_SOME},  // the second fire row
      {FIRE, FIRE, res::DRAW, res::DRAW},                // kept from the first
      {WATER, FIRE, res::STRONG, res::WEAK},
      {GRASS, DARK, res::NONE, res::NONE},               // an empty cell is no grade
      {ELECTRIC, FIRE, res::NONE, res::NONE},            // a type without a row
      {NONE, FIRE, res::NONE, res::NONE},
      {FIRE, NONE, res::NONE, res::NONE},
      {12, FIRE, res::NONE, res::NONE},
  };
  const auto& p = property_mgr::instance();
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.a << " vs " << r.d);
    EXPECT_EQ(p.calc_result(r.a, r.d), r.result);
    EXPECT_EQ(p.calc_result_inverse(r.a, r.d), r.inverse);
  }
  // The creature attacks, the skill defends.
  EXPECT_EQ(p.calc_compatibility(FIRE, FIRE), comp::GOOD);
  EXPECT_EQ(p.calc_compatibility(NONE, NONE), comp::GOOD);
  EXPECT_EQ(p.calc_compatibility(FIRE, WATER), comp::BAD);
  EXPECT_EQ(p.calc_compatibility(WATER, FIRE), comp::NORMAL);
  EXPECT_EQ(p.calc_compatibility(GRASS, DARK), comp::NORMAL);
  // An empty cell deals plain damage, not the strong multiplier.
  EXPECT_EQ(ns_battle::util_damage::damage_ratio(GRASS, DARK), 1.0f);
  EXPECT_EQ(ns_battle::util_damage::damage_ratio(FIRE, GRASS), 2.0f);
}

TEST_F(property_tables, find_property_takes_the_lowest_type) {
  const auto& p = property_mgr::instance();
  EXPECT_EQ(p.find_property(res::DRAW, FIRE), FIRE);  // normal is now WEAK_SOME
  EXPECT_EQ(p.find_property(res::STRONG, FIRE), GRASS);
  EXPECT_EQ(p.find_property(res::STRONG, NORMAL), -1);
  EXPECT_EQ(p.find_property(res::DRAW, NORMAL), NORMAL);
  EXPECT_EQ(p.find_property(res::NONE, FIRE), -1);
  EXPECT_EQ(p.find_property(res::DRAW, NONE), -1);
  EXPECT_EQ(p.find_property(res::DRAW, ELECTRIC), -1);
}

TEST_F(property_tables, records_icons_and_the_dropped_row) {
  const auto& p = property_mgr::instance();
  ASSERT_TRUE(p.get_data(FIRE));
  EXPECT_EQ(p.get_data(FIRE)->name_lang(), "PROPERTY_NAME_1");
  EXPECT_FALSE(p.get_data(12));
  EXPECT_FALSE(p.get_data(NONE));
  // Five rows kept: the one for type 20 was dropped.
  EXPECT_EQ(ns_property::local_data_result::instance().item_count(), 5);
  EXPECT_EQ(property_mgr::get_pic_name(NORMAL), "element_icon-Sheet1");
  EXPECT_EQ(property_mgr::get_pic_name(DARK), "element_icon-Sheet12");
  EXPECT_EQ(property_mgr::get_pic_name(12), "");
  EXPECT_EQ(property_mgr::get_pic_name(NONE), "");
}

}  // namespace
