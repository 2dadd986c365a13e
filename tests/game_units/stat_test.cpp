// The stat items and the stat container: limits, the three formulas in
// single precision, modifier bookkeeping and the viewing rules.
#include <gtest/gtest.h>

#include "game/units/stat/stat_mgr.h"
#include "game/units/stat/unit_stat.h"

namespace {

using ns_unit::stat_enum;
using ns_unit::unit_stat;
using idx = stat_enum::index;

// Checks how unit_stat turns an origin value and a list of ratio entries into the value a caller
// reads. Origins go in through set_origin_value and ratios through the buff calls, each with an id
// that a restore call can later remove. The stats follow three formulas: attack scales by one plus
// the ratio sum, critical chance adds the sum, and attack speed divides by one plus the sum. Each
// test builds its own unit_stat, so entries never leak between tests.
TEST(stat_item, clamp_rule_per_stat) {
  struct row {
    idx index;
    float set;
    float expect;
  };
  const row rows[] = {
      {idx::HP, 0.0f, 0.0f},       {idx::MP, 0.0f, 0.0f},           {idx::HP, 0.5f, 1.0f},
      {idx::MP, 0.25f, 1.0f},      {idx::HP, -3.0f, -3.0f},         {idx::CRITICAL_PROB, 0.9f, 0.7f},
      {idx::DODGE_PROB, 0.9f, 0.7f}, {idx::CRITICAL_RATIO, 3.0f, 2.0f}, {idx::ATTACK_SPEED, 0.1f, 0.2f},
      {idx::ATTACK, 12345.0f, 12345.0f},
  };
  // Zero stays zero for HP and MP, a positive value below 1 is lifted to 1, and a negative one
  // passes through unchanged.
  for (const row& r : rows) {
    unit_stat s;
    ASSERT_TRUE(s.set_origin_value(r.index, r.set));
    EXPECT_EQ(s.get_stat_value(r.index), r.expect) << static_cast<int>(r.index) << " set " << r.set;
    // The origin reads back limited as well, so the raw input cannot be recovered: critical chance
    // set to 0.9 has an origin of 0.7.
    EXPECT_EQ(s.get_stat_origin_value(r.index), r.expect);
  }
}

TEST(stat_item, type1_negative_ratio_sum_is_stored_unclamped) {
  unit_stat s;
  s.set_origin_value(idx::ATTACK, 100.0f);
  EXPECT_TRUE(s.buff_attack(-1.0f, 1));
  EXPECT_TRUE(s.buff_attack(-0.5f, 2));
  // The ratios add before scaling: 100 x (1 - 1.5) = -50. Attack has no floor on the sum, unlike
  // attack speed.
  EXPECT_EQ(s.get_stat_value(idx::ATTACK), -50.0f);
  EXPECT_EQ(s.attack(), -50);
  // Removing one entry recomputes at once.
  EXPECT_TRUE(s.restore_attack(1));
  EXPECT_EQ(s.get_stat_value(idx::ATTACK), 50.0f);
}

TEST(stat_item, type3_attack_speed_floor_of_the_ratio) {
  unit_stat s;
  s.set_origin_value(idx::ATTACK_SPEED, 1.0f);
  s.buff_attack_speed(-0.5f, 1);
  s.buff_attack_speed(-0.45f, 2);
  // max(-0.95, -0.9) + 1 = 0.1 in single precision.
  const float expect = 1.0f / (-0.9f + 1.0f);
  // The comparison is exact, so the code must work in float and in this order. -0.9f + 1.0f lands
  // slightly above 0.1, which keeps the quotient just under 10.
  EXPECT_EQ(s.attack_speed(), expect);
  EXPECT_FLOAT_EQ(s.attack_speed(), 9.999998f);
  EXPECT_NE(s.attack_speed(), 10.0f);
}

TEST(stat_item, type2_critical_sum_and_limit) {
  unit_stat s;
  s.set_origin_value(idx::CRITICAL_PROB, 0.25f);
  s.buff_critical_prob(0.25f, 7);
  EXPECT_EQ(s.critical_prob(), 0.5f);
  // 0.25 + 0.25 + 0.5 makes 1.0, which the 0.7 limit on critical chance cuts back.
  s.buff_critical_prob(0.5f, 8);
  EXPECT_EQ(s.critical_prob(), 0.7f);
  EXPECT_EQ(s.critical_ratio_for_ui(), 1.0f);
}

TEST(stat_item, duplicate_ids_and_team_wide_ids) {
  unit_stat s;
  s.set_origin_value(idx::ATTACK, 100.0f);
  EXPECT_TRUE(s.buff_attack(0.1f, 5));
  EXPECT_FALSE(s.buff_attack(0.5f, 5));  // id already present: refused, value kept
  EXPECT_FLOAT_EQ(s.get_stat_value(idx::ATTACK), 110.0f);
  // A zero ratio and the id -1 are both refused, so neither adds an entry to the count checked
  // below.
  EXPECT_FALSE(s.buff_attack(0.0f, 6));
  EXPECT_FALSE(s.buff_attack(0.1f, -1));

  EXPECT_TRUE(s.buff_attack(0.1f, stat_enum::ID_TYPE_INFINITY));
  EXPECT_TRUE(s.buff_attack(0.1f, stat_enum::ID_TYPE_INFINITY));  // both kept
  EXPECT_TRUE(s.buff_attack(0.2f, stat_enum::ID_TYPE_INFINITY_REVISE));
  const auto* item = s.get_stat(idx::ATTACK);
  // One entry with id 5, two ID_TYPE_INFINITY entries and one revise entry; the three refused
  // calls left nothing behind.
  EXPECT_EQ(item->buff_list()->size(), 4u);
  EXPECT_FLOAT_EQ(item->total_buff_ratio(), 0.3f);  // the revise entry is left out
  EXPECT_FLOAT_EQ(item->infinity_buff_ratio(), 0.2f);
  EXPECT_FLOAT_EQ(s.get_buff_ratio_revise(idx::ATTACK), 0.2f);
  // ... but it raises the value: 100 + 0.5 x 100.
  EXPECT_FLOAT_EQ(s.get_stat_value(idx::ATTACK), 150.0f);

  // Keeping team-wide entries removes only the others.
  s.reset_buff(true, true);
  // Only id 5 goes. The remaining ratios are 0.1 + 0.1 + 0.2, hence 140 on the next line.
  EXPECT_EQ(item->buff_list()->size(), 3u);
  EXPECT_FLOAT_EQ(s.get_stat_value(idx::ATTACK), 140.0f);
  s.reset_buff(false, true);
  EXPECT_TRUE(item->buff_list()->empty());
  EXPECT_FLOAT_EQ(s.get_stat_value(idx::ATTACK), 100.0f);
}

TEST(stat_item, restore_by_id_walks_every_item) {
  unit_stat s;
  s.set_origin_value(idx::ATTACK, 40.0f);
  s.set_origin_value(idx::DEFENSE, 20.0f);
  s.buff_attack(0.5f, 3);
  // The same id is accepted here because duplicates are refused per stat, not across the
  // container.
  s.buff_defense(-0.5f, 3);
  EXPECT_EQ(s.attack(), 60);
  EXPECT_EQ(s.defense(), 10);
  EXPECT_TRUE(s.restore_stat(3));
  EXPECT_EQ(s.attack(), 40);
  EXPECT_EQ(s.defense(), 20);
  // The first call removed id 3 from both stats, so a repeat finds nothing and reports false.
  EXPECT_FALSE(s.restore_stat(3));
  EXPECT_FALSE(s.restore_stat(-1));
}

TEST(stat_item, viewing_rounds_half_to_even) {
  struct row {
    float origin;
    float ratio;
    int expect;
  };
  // 25 - 10 % = 22.5 reads 22; 23.5 reads 24; 2.5 reads 2.
  const row rows[] = {{25.0f, -0.1f, 22}, {23.5f, 0.0f, 24}, {2.5f, 0.0f, 2}, {3.5f, 0.0f, 4}};
  for (const row& r : rows) {
    unit_stat s;
    s.set_origin_value(idx::ATTACK, r.origin);
    // buff_attack refuses a zero ratio, so rows without one skip the call.
    if (r.ratio != 0.0f) s.buff_attack(r.ratio, 1);
    EXPECT_EQ(s.attack(), r.expect) << r.origin;
    EXPECT_EQ(s.get_stat_value_for_viewing(idx::ATTACK), static_cast<float>(r.expect));
  }
}

TEST(stat_item, dps_reading) {
  unit_stat s;
  s.set_origin_value(idx::ATTACK, 100.0f);
  EXPECT_EQ(s.dps(), 0);  // attack speed 0
  s.set_origin_value(idx::ATTACK_SPEED, 0.8f);
  EXPECT_EQ(s.dps(), 125);
  auto& m = ns_unit::stat_mgr::instance();
  // 101 / 2 is 50.5, but the result is the whole number 50.
  EXPECT_EQ(m.calc_dps(101, 2.0f), 50.0f);
  EXPECT_EQ(m.calc_dps(100, 0.0f), 0.0f);
  EXPECT_EQ(m.convert_attack_speed(0.5f), 200.0f);
  // Zero gives the marker -1 here, while calc_dps answers 0 for a zero attack speed.
  EXPECT_EQ(m.convert_attack_speed(0.0f), -1.0f);
}

TEST(stat_item, origin_folds_consume_the_origin) {
  unit_stat s;
  s.set_origin_value(idx::ATTACK, 10.0f);
  auto* item = s.get_stat(idx::ATTACK);
  // This only stores the ratio. Folding it in at once would give 15 before the flat bonus arrives,
  // and the next step could not reach 18.
  EXPECT_TRUE(item->add_buff_origin_ratio(0.5f));
  EXPECT_TRUE(s.buff_origin_value(idx::ATTACK, 2.0f));  // (10 + 2) x 1.5
  EXPECT_FLOAT_EQ(item->origin_value(), 18.0f);
  // The bonus and the ratio stay stored after a fold, so each further call compounds them: (18 +
  // 2) x 1.5 = 30.
  EXPECT_TRUE(item->calc_origin_value());  // applied again on the folded origin
  EXPECT_FLOAT_EQ(item->origin_value(), 30.0f);
  // Attack speed keeps a direct origin bonus as a ratio: 1 / (1 + 1).
  s.set_origin_value(idx::ATTACK_SPEED, 1.0f);
  EXPECT_TRUE(s.buff_origin_value(idx::ATTACK_SPEED, 1.0f));
  EXPECT_FLOAT_EQ(s.attack_speed(), 0.5f);
}

TEST(stat_item, container_order_clone_and_dispose) {
  unit_stat s;
  const std::vector<idx> order = {idx::ATTACK, idx::DEFENSE, idx::SKILL_ATTACK, idx::SKILL_DEFENSE,
                                  idx::HP,     idx::MP,      idx::AGILITY,      idx::ATTACK_SPEED,
                                  idx::DODGE_PROB, idx::CRITICAL_PROB, idx::CRITICAL_RATIO};
  ASSERT_NE(s.index_list(), nullptr);
  // The sequence is compared as well as the contents, so reordering the items breaks this check.
  EXPECT_EQ(*s.index_list(), order);
  EXPECT_EQ(s.get_stat(idx::NONE), nullptr);
  // DPS is worked out from attack and attack speed, so it has no item of its own.
  EXPECT_EQ(s.get_stat(idx::DPS), nullptr);

  s.set_origin_value(idx::HP, 50.0f);
  s.buff_hp(0.5f, 2);
  unit_stat c;
  EXPECT_TRUE(c.clone(&s));
  EXPECT_EQ(c.hp(), 75);
  // The clone carried the entry over with its id, so it can be removed here: 75 falls back to 50.
  EXPECT_TRUE(c.restore_stat(2));
  EXPECT_EQ(c.hp(), 50);
  EXPECT_EQ(s.hp(), 75);  // the copy owns its own entries

  s.dispose();
  EXPECT_EQ(s.index_list(), nullptr);
  EXPECT_EQ(s.get_stat(idx::HP), nullptr);
  // Reads on a disposed container must still answer, with null or zero.
  EXPECT_EQ(s.hp(), 0);
  EXPECT_FALSE(s.reset_items());
}

}  // namespace
