// The display texts of stats, from the language tables.
#include <gtest/gtest.h>

#include "game/core/lang/lang_mgr.h"
#include "game/core/text/util_mgr_format.h"
#include "game/units/stat/stat_mgr.h"

namespace {

using ns_unit::stat_mgr;
using index = ns_unit::stat_enum::index;

// Loads a small set of labels into the shared lang_mgr, then checks the strings stat_mgr builds
// from them. SetUp runs before each test, so both tests start with these keys present. One test
// covers values with their units and ranges, the other names, differences and titled values.
struct stat_texts : ::testing::Test {
  void SetUp() override {
    auto& l = lang_mgr::instance();
    l.add_item("ATK", "Attack", false);
    l.add_item("DPS", "Damage per second", false);
    l.add_item("ATK_SPEED", "Attack speed", false);
    l.add_item("CRITICAL_PROB", "Critical chance", false);
    l.add_item("DEF_B", "DEF", false);
    l.add_item("TIME_SEC_BRIEF", "S", false);
  }
};

TEST_F(stat_texts, values_with_their_units) {
  const auto& m = stat_mgr::instance();
  // The expected text comes from the formatter itself, so the test does not depend on the grouping
  // style. 1234.6 must round to 1235 first.
  const std::string grouped = util_mgr_format::instance().str_num(std::int64_t{1235});
  struct {
    index stat; float value; bool title; bool sec; std::string text;
  } cases[] = {
      {index::CRITICAL_PROB, 0.15f, true, false, "Critical chance 15%"},
      // 1.255 scaled is 125.5 in single precision, which rounds to even 126.
      {index::ATTACK_SPEED, 1.255f, false, true, "1.26s"},
      {index::ATTACK_SPEED, 0.5f, false, false, "50%"},
      {index::ATTACK, 1234.6f, false, false, grouped},
      {index::ATTACK, 12.5f, true, false, "Attack 12"},
      {index::ATTACK_SPEED, -2.0f, false, true, "0s"},
  };
  // The title flag puts the stat name in front. The sec flag switches attack speed from a
  // percentage to seconds, where a negative value shows as 0s.
  for (const auto& c : cases) EXPECT_EQ(m.str_stat(c.stat, c.value, c.title, c.sec), c.text) << c.value;
  EXPECT_EQ(m.str_stat(index::CRITICAL_PROB, 0.1f, 0.2f, false, false), "10~20%");
  // Equal ends collapse to a single value instead of 10~10%.
  EXPECT_EQ(m.str_stat(index::CRITICAL_PROB, 0.1f, 0.1f, false, false), "10%");
  EXPECT_EQ(m.str_stat(index::NORMAL_ATTACK_TYPE, 1.0f, 2.0f, true, false), "");
}

TEST_F(stat_texts, names_differences_and_titled_values) {
  const auto& m = stat_mgr::instance();
  EXPECT_EQ(m.str_name(index::SKILL_ATTACK), "");
  EXPECT_EQ(m.str_name(index::DODGE_PROB), "");
  EXPECT_EQ(m.str_name(index::DPS), "Damage per second");
  EXPECT_EQ(m.str_name_brief(index::DEFENSE), "DEF");
  // The fixture adds no ATK_B label, so this checks which key is looked up rather than a fixed
  // text.
  EXPECT_EQ(m.str_name_brief(index::ATTACK), lang_mgr::instance().get_text("ATK_B"));
  EXPECT_EQ(m.str_name_brief(index::DPS), "Damage per second") << "no brief key: the full name";
  EXPECT_EQ(m.str_diff_stat_using_value(index::ATTACK, -12.0f), "(-12)");
  // str_stat multiplies by 100 before adding the percent sign, but this method does not.
  EXPECT_EQ(m.str_diff_stat_using_value(index::CRITICAL_PROB, 0.05f), "(+0.05%)") << "the raw difference";
  EXPECT_EQ(m.str_diff_stat_using_value(index::ATTACK, 0.0f), "");
  EXPECT_EQ(m.str_critical(0.125f), "Critical chance 12%") << "12.5 rounds to even 12";
  // The second decimal is cut, not rounded: 1.29 reads 1.2, not 1.3.
  EXPECT_EQ(m.str_attack_speed(1.29f), "Attack speed 1.2");
  EXPECT_EQ(m.str_attack(-1.0f), "");
  EXPECT_EQ(m.str_reinforcement(3), "+3");
  EXPECT_EQ(m.str_level_using_type(9, 3), "");
  // NONE counts as a percentage even though it names no stat.
  EXPECT_TRUE(m.is_percent_unit(index::NONE));
  EXPECT_FALSE(m.is_percent_unit(index::DPS));
  EXPECT_EQ(m.str_diff_color(index::ATTACK_SPEED, 1.0f, true), "#FF7070") << "a longer cooldown is worse";
  EXPECT_EQ(m.str_diff_color(index::ATTACK, 1.0f, false), "#3D3C38");
}

}  // namespace
