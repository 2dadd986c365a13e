// The balance constants: storing rules, conversions and the reading of
// row 0 only.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/resources.h"
#include "game/units/rules/formula/formula_mgr.h"

namespace {

using ns_formula::formula_mgr;

// The table is a singleton, so it is emptied first: fields absent from the new rows then cannot
// show values of an earlier load.
void load(const char* in_rows) {
  auto& t = ns_formula::local_data::instance();
  t.dispose();
  const engine::text_asset asset(in_rows);
  t.load_data(&asset);
}

struct formula : ::testing::Test {
  void TearDown() override { ns_formula::local_data::instance().dispose(); }
};

// The cooltime is stored in minutes, 5 giving 300 s, while the iap time is stored in seconds and
// stays 5. Percents are scaled by 0.01. Negative values, -1 and -2.0 here, read as zero, just as
// absent fields do.
TEST_F(formula, storing_rules_and_conversions) {
  load(R"({"infos": [{"st_wv": 12, "rb_ct": 5, "ip_c_t": 5, "st_ex_p": 25, "st_hp_m_1": 0.1, "st_hp_m_2": 1.5,
                      "tp_p_a_c": -1, "st_b_h": 0, "of_r_1": -2.0},
                     {"st_wv": 99}]})");
  const auto& m = formula_mgr::instance();
  EXPECT_EQ(m.stage_wave(), 12);  // only row 0 is read
  EXPECT_EQ(m.rebirth_cooltime_sec(), 300);
  EXPECT_EQ(m.iap_condition_time_sec(), 5);
  EXPECT_EQ(m.stage_exp_prob(), 25.0f * 0.01f);
  // The expected values are parsed from the same digits, so the comparison is exact and leaves no
  // room for binary rounding of 0.1.
  EXPECT_EQ(m.stage_monster_hp_value_1(), *decimal::parse("0.1"));
  EXPECT_EQ(m.stage_monster_hp_value_2(), *decimal::parse("1.5"));
  EXPECT_EQ(m.trophy_pick_again_ad_count(), 0);  // negative: refused
  EXPECT_EQ(m.stage_boss_hard(), 0);
  EXPECT_EQ(m.offline_ruby_value_1(), 0.0f);
  EXPECT_EQ(m.equipment_lv_max_base(), 0);  // absent
}

TEST_F(formula, zero_and_negative_percents_read_zero_and_nothing_loaded_reads_zero) {
  load(R"({"infos": [{"st_ex_p": 0}]})");
  EXPECT_EQ(formula_mgr::instance().stage_exp_prob(), 0.0f);
  load(R"({"infos": [{"st_ex_p": -3}]})");
  EXPECT_EQ(formula_mgr::instance().stage_exp_prob(), 0.0f);
  // After dispose there is no row 0, and the getters must answer zero rather than fail.
  ns_formula::local_data::instance().dispose();
  EXPECT_EQ(formula_mgr::instance().offline_stage_speed_value_1(), 0.0f);
  EXPECT_EQ(formula_mgr::instance().equipment_lv_max_add_transcedence(), 0);
}

TEST_F(formula, the_game_table_loads) {
  auto& t = ns_formula::local_data::instance();
  t.dispose();
  // Read straight from the source assets.
  std::ifstream in(std::string(CM_SOURCE_ASSETS_DIR) + "/data/data_formula.json");
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const engine::text_asset asset(text);
  // Fatal on failure, since the getters would otherwise just read zero and the checks below would
  // fail without telling why.
  ASSERT_TRUE(t.load_data(&asset));
  EXPECT_EQ(t.item_count(), 1);
  const auto& m = formula_mgr::instance();
  // The constants that have readers are set.
  EXPECT_GT(m.offline_stage_speed_value_1(), 0.0f);
  EXPECT_GT(m.offline_ruby_value_1(), 0.0f);
  EXPECT_GT(m.offline_ruby_value_2(), 0.0f);
  EXPECT_GT(m.trophy_pick_again_ad_count(), 0);
  EXPECT_GT(m.equipment_lv_max_base(), 0);
  EXPECT_GT(m.equipment_lv_max_add_transcedence(), 0);
}

}  // namespace
