// The clash of two skills and the damage of a hit, on both sides of every
// threshold, in exact single precision.
#include <gtest/gtest.h>

#include "game/battle/battle_mgr.h"
#include "game/units/rules/property/property_mgr.h"
#include "game/units/skill/skill_mgr.h"
#include "game/units/stat/unit_stat.h"
#include "game/units/unit/unit_play_data.h"
#include "tests/game_units/pet_tables_fixture.h"

namespace {

using ns_battle::battle_mgr;
using ns_battle::util_skill_result;
using turn = ns_battle::battle_enum::turn_result;
using res = ns_property::property_enum::result;
using team = ns_team::team_enum::team_type;

// Pins down the numbers behind a battle turn: the damage of a hit, the score of two clashing
// skills, and the HP and MP texts. Damage is computed by battle_mgr from attack, defence, power
// and types; the clash goes through util_skill_result, which adds up a score and then sorts it
// into a win for either side or a draw. The type matchups come from a small table that the fixture
// writes into the shared property manager and removes afterwards. The constants are row and column
// positions in that table.
constexpr int NORMAL = 0, FIRE = 1, WATER = 2, GRASS = 4;

// Fire beats grass, is weak against water, a little strong against ice and a
// little weak against fire; water beats fire; everything else is even.
struct matchups : pet_test::tables {
  void SetUp() override {
    pet_test::tables::SetUp();
    auto& p = ns_property::property_mgr::instance();
    p.reset();
    // A row belongs to the attacking type and a column to the defending one, and each direction is
    // set separately. Fire is a little strong against 5, for example, but the row of 5 stays even
    // against fire.
    for (int t = 0; t < 12; ++t) {
      std::array<res, 12> row;
      row.fill(res::DRAW);
      if (t == FIRE) {
        row[GRASS] = res::STRONG;
        row[WATER] = res::WEAK;
        row[5] = res::STRONG_SOME;
        row[FIRE] = res::WEAK_SOME;
      }
      if (t == WATER) row[FIRE] = res::STRONG;
      if (t == GRASS) row[FIRE] = res::WEAK;
      p.set_row(t, row);
    }
  }
  void TearDown() override {
    // The manager is shared by all tests, so these simplified matchups must not stay in it.
    ns_property::property_mgr::instance().reset();
    pet_test::tables::TearDown();
  }
};

TEST_F(matchups, damage_cases) {
  struct row {
    int attack, defence, power, atk_type, def_type;
    bool critical;
    int expect;  // -1: no damage record
  };
  // Damage is attack / defence x power x type ratio, as a whole number. The second row gives 15 /
  // 10 x 7 x 2 = 21, and a critical hit lifts the same case to 25. Fire against water at 1 / 100 x
  // 1 comes out below 1 and is raised to 1, so a hit that counts never does nothing.
  const row rows[] = {
      {10, 10, 10, NORMAL, NORMAL, false, 10},
      {15, 10, 7, FIRE, GRASS, false, 21},
      {15, 10, 7, FIRE, GRASS, true, 25},
      {1, 100, 1, FIRE, WATER, false, 1},    // computes 0, at least 1
      {20, 10, 9, FIRE, 5, false, 27},       // 1.5 x 9 x 2
      {20, 10, 9, FIRE, FIRE, false, 9},     // 0.5
      {10, 3, 10, NORMAL, NORMAL, false, 33}, // 3.3333333 x 10
      {10, 10, 10, -1, FIRE, false, 10},     // no type: ratio 1
      {10, 10, 10, 44, FIRE, false, 10},
      {0, 10, 10, NORMAL, NORMAL, false, -1},
      {10, 0, 10, NORMAL, NORMAL, false, -1},
      {10, 10, 0, NORMAL, NORMAL, false, -1},
      {10, 10, -3, NORMAL, NORMAL, true, -1},
  };
  const auto& m = battle_mgr::instance();
  for (const row& r : rows) {
    const auto d = m.calc_damage(r.attack, r.defence, r.power, r.atk_type, r.def_type, r.critical);
    // Attack, defence or power of 0, or a negative power, gives no record at all instead of the
    // minimum of 1. The loop must move on here, since there is nothing to read from an empty
    // result.
    if (r.expect < 0) {
      EXPECT_FALSE(d) << r.attack << "/" << r.defence << "/" << r.power;
      continue;
    }
    ASSERT_TRUE(d) << r.attack << "/" << r.defence << "/" << r.power;
    EXPECT_EQ(d->damage(), r.expect) << r.attack << "/" << r.defence << "/" << r.power << " " << r.atk_type << ">"
                                     << r.def_type;
    EXPECT_EQ(d->is_critical(), r.critical);
  }
}

TEST_F(matchups, damage_from_stats_and_skill_never_critical) {
  ns_unit::unit_stat atk, def;
  atk.set_origin_value(ns_unit::stat_enum::index::ATTACK, 25.0f);
  atk.buff_attack(-0.1f, 1);  // 22.5 reads 22
  def.set_origin_value(ns_unit::stat_enum::index::DEFENSE, 11.0f);
  ns_skill::skill_info fire(1, team::MY_TEAM);  // power 10 at level 1
  const auto& m = battle_mgr::instance();
  // A single pass could miss a result that changes from call to call, so the same hit is computed
  // 50 times and must be 40 and not critical each time.
  for (int k = 0; k < 50; ++k) {
    auto d = m.calc_damage(&atk, &def, &fire, GRASS, true);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->damage(), 40);  // 22 / 11 x (2 x 10)
    EXPECT_FALSE(d->is_critical());
  }
  // Without a skill or without the attacker's stats there is no record, the same answer as for a
  // zero value.
  EXPECT_FALSE(m.calc_damage(&atk, &def, nullptr, GRASS, true));
  EXPECT_FALSE(m.calc_damage(nullptr, &def, &fire, GRASS, true));
}

TEST(clash_score, thresholds_in_single_precision) {
  struct row {
    int power_diff, lv_diff;
    turn expect;
  };
  // Each point of power difference is worth 0.1 and each level 0.15. Scores from -2.0 to 0.8, both
  // included, are a draw, so the attacker needs a smaller lead than the defender: 6 levels give
  // 0.9 and win the attack, while -13 levels give -1.95 and are still a draw.
  const row rows[] = {
      {8, 0, turn::DRAW},      // exactly 0.8
      {9, 0, turn::WIN_ATK},   {-20, 0, turn::DRAW},   // exactly -2.0
      {-21, 0, turn::WIN_DEF}, {-100, 0, turn::WIN_DEF}, {100, 0, turn::WIN_ATK},
      {0, -14, turn::WIN_DEF},  // -2.1
      {0, -13, turn::DRAW},    {0, 6, turn::WIN_ATK},   {0, 5, turn::DRAW},  // 0.75
      {0, 0, turn::DRAW},
  };
  for (const row& r : rows) {
    const float s = util_skill_result::calc_score(r.power_diff, r.lv_diff, NORMAL, NORMAL, std::nullopt, std::nullopt);
    EXPECT_EQ(util_skill_result::result_of_score(s), r.expect) << r.power_diff << " " << r.lv_diff << " " << s;
  }
  // Compared without tolerance on purpose of the thresholds: 0.8 and -2.0 are the edges of the
  // draw, and an error in the last bit would turn a draw into a win.
  EXPECT_EQ(util_skill_result::calc_score(8, 0, NORMAL, NORMAL, std::nullopt, std::nullopt), 0.8f);
  EXPECT_EQ(util_skill_result::calc_score(-20, 0, NORMAL, NORMAL, std::nullopt, std::nullopt), -2.0f);
  // The terms are capped: -100 power would be -10 but stops at -6, and 100 levels would be 15 but
  // stop at 4.5.
  EXPECT_EQ(util_skill_result::calc_score(-100, 0, NORMAL, NORMAL, std::nullopt, std::nullopt), -6.0f);
  EXPECT_EQ(util_skill_result::calc_score(0, 100, NORMAL, NORMAL, std::nullopt, std::nullopt), 4.5f);
}

TEST_F(matchups, type_and_compatibility_terms) {
  // Types: fire against grass +4, against water -4; the attacker of its
  // skill's type +0.9; a creature weak against its skill's type -0.9.
  EXPECT_EQ(util_skill_result::calc_score(0, 0, FIRE, GRASS, std::nullopt, std::nullopt), 4.0f);
  EXPECT_EQ(util_skill_result::calc_score(0, 0, FIRE, WATER, std::nullopt, std::nullopt), -4.0f);
  // The two milder matchups are worth 2.4 either way, between an even matchup and the full 4.
  EXPECT_EQ(util_skill_result::calc_score(0, 0, FIRE, 5, std::nullopt, std::nullopt), 2.4f);
  EXPECT_EQ(util_skill_result::calc_score(0, 0, FIRE, FIRE, std::nullopt, std::nullopt), -2.4f);
  EXPECT_EQ(util_skill_result::calc_score(0, 0, -1, FIRE, std::nullopt, std::nullopt), 0.0f);
  // The last two arguments are the types of the creatures. The attacker shares its skill's type
  // and gets 0.9, while the water defender with a normal skill gets nothing. That alone is just
  // over 0.8 and wins the attack.
  const float only_attacker_matches = util_skill_result::calc_score(0, 0, NORMAL, NORMAL, NORMAL, WATER);
  EXPECT_EQ(only_attacker_matches, 0.9f);
  EXPECT_EQ(util_skill_result::result_of_score(only_attacker_matches), turn::WIN_ATK);
  // A grass creature using a fire skill is weak against it: -0.9.
  EXPECT_EQ(util_skill_result::calc_score(0, 0, FIRE, NORMAL, GRASS, std::nullopt), 4.0f * 0.0f - 0.9f);
  // A missing unit counts 0, not as a unit of type NONE.
  EXPECT_EQ(util_skill_result::calc_score(0, 0, -1, -1, std::nullopt, std::nullopt), 0.0f);
}

TEST_F(matchups, skills_clash_and_buffs_never_win_the_attack) {
  const auto& m = battle_mgr::instance();
  ns_skill::skill_info fire(1, team::MY_TEAM), fire_strong(2, team::MY_TEAM), normal(3, team::ENEMY_TEAM),
      buff(4, team::ENEMY_TEAM);
  // A missing skill decides the clash before any score is computed: no attack loses, no defence
  // wins.
  EXPECT_EQ(m.calc_skill_result(nullptr, &fire, FIRE, FIRE), turn::WIN_DEF);
  EXPECT_EQ(m.calc_skill_result(&fire, nullptr, FIRE, FIRE), turn::WIN_ATK);
  EXPECT_EQ(m.calc_skill_result(&buff, nullptr, NORMAL, FIRE), turn::WIN_ATK);  // no defence is tested first
  EXPECT_EQ(m.calc_skill_result(&buff, &fire, NORMAL, FIRE), turn::WIN_DEF);
  // A buff on the attacking side loses to any skill set against it, even another buff, so the
  // order of the two checks matters when both sides use one.
  EXPECT_EQ(m.calc_skill_result(&buff, &buff, NORMAL, NORMAL), turn::WIN_DEF);
  EXPECT_EQ(m.calc_skill_result(&fire, &buff, FIRE, NORMAL), turn::WIN_ATK);
  // Fire 10 against fire-weak-some... fire (pw 12) against normal (pw 8):
  // 0.4 power + 0 type + 0.9 (fire creature) - 0.9 (normal creature) = 0.4.
  EXPECT_EQ(m.calc_skill_result(&fire_strong, &normal, FIRE, NORMAL), turn::DRAW);
  // Without the defender's unit: 0.4 + 0.9 = 1.3.
  EXPECT_EQ(m.calc_skill_result(&fire_strong, &normal, FIRE, std::nullopt), turn::WIN_ATK);
  // NONE is not mirrored back as NONE; it gets the player's team as its opponent.
  EXPECT_EQ(battle_mgr::get_opponent_team_type(team::NONE), team::MY_TEAM);
  EXPECT_EQ(battle_mgr::get_opponent_team_type(team::MY_TEAM), team::ENEMY_TEAM);
}

TEST(battle_texts, hp_and_mp_with_digit_groups) {
  EXPECT_EQ(battle_mgr::str_hp(1234, 56000), "HP 1,234/56,000");
  EXPECT_EQ(battle_mgr::str_mp(0, 40), "MP 0/40");
  EXPECT_EQ(battle_mgr::str_mp(12), "MP 12");
  EXPECT_EQ(battle_mgr::str_mp_eng(), "MP");
  // Missing play data gives an empty text and not zeros, so it cannot be taken for a unit with no
  // HP left.
  EXPECT_EQ(battle_mgr::str_hp(nullptr), "");
  EXPECT_EQ(battle_mgr::str_mp(nullptr), "");
  ns_unit::unit_play_data d(team::MY_TEAM, 0);
  // The current value comes first and the maximum second, the order in which the text shows them.
  d.reset_hp(7, 1500);
  d.reset_mp(3, 20);
  EXPECT_EQ(battle_mgr::str_hp(&d), "HP 7/1,500");
  EXPECT_EQ(battle_mgr::str_mp(&d), "MP 3/20");
}

}  // namespace
