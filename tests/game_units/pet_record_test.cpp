// Creature tables, the creature record, the stat roll and the level curve.
#include <gtest/gtest.h>

#include <set>

#include "game/units/skill/skill_mgr.h"
#include "game/units/pet/pet_info.h"
#include "game/units/pet/pet_mgr.h"
#include "tests/game_units/pet_tables_fixture.h"

namespace {

using namespace ns_unit;
using namespace ns_unit::pet;
using team = ns_team::team_enum::team_type;
using pet_records = pet_test::tables;

TEST_F(pet_records, rows_read_their_keys) {
  auto& m = pet_mgr::instance();
  auto fire = m.get_data(0);
  ASSERT_TRUE(fire);
  EXPECT_TRUE(fire->is_valid());
  EXPECT_EQ(fire->property(), 1);
  EXPECT_EQ(fire->filename(), "emberpup");
  EXPECT_EQ(fire->base_stat()->base_hp, 40);
  EXPECT_EQ(fire->base_stat()->lv_inc_agility, 1);
  EXPECT_EQ(fire->base_stat()->critical_ratio, 0.5f);
  EXPECT_EQ(fire->base_stat()->default_dir, unit_base_stat::dir::RIGHT);
  // Order matters here: a new record gets one skill per entry, in this order, and then the unique
  // skill. {1, 0} plus skill 100 is why the skill test below expects three skills.
  EXPECT_EQ(fire->skill_property_list(), (std::vector<int>{1, 0}));
  EXPECT_EQ(fire->skill_index_unique(), 100);
  EXPECT_FALSE(fire->is_boss());
  EXPECT_EQ(fire->appear_chapter_list(), std::vector<int>{1});  // 0 adds no chapter
  EXPECT_TRUE(fire->is_appear_chapter(1));
  EXPECT_FALSE(fire->is_appear_chapter(0));

  // A disabled row is still returned, so a non-null result does not mean that the kind can be
  // used; is_valid() has to be asked as well.
  auto disabled = m.get_data(1);
  ASSERT_TRUE(disabled);
  EXPECT_FALSE(disabled->is_enable());
  EXPECT_FALSE(disabled->is_valid());
  EXPECT_TRUE(m.get_data(3)->is_boss());
  EXPECT_EQ(m.get_data(3)->appear_chapter_list(), (std::vector<int>{2, 4}));
  EXPECT_EQ(m.get_data(6), nullptr);
  EXPECT_EQ(m.get_data(-1), nullptr);
}

TEST_F(pet_records, new_record_rolls_its_base_and_refreshes_its_stats) {
  pet_info r(0, team::MY_TEAM, false);
  ASSERT_TRUE(r.stat_base());
  EXPECT_TRUE(r.stat_base()->is_valid());
  EXPECT_EQ(r.stat_base()->base_mp, 20);  // MP is copied, not rolled
  EXPECT_EQ(r.stat_base()->lv_inc_mp, 2);
  EXPECT_GE(r.scale_offset(), 0.7f);
  EXPECT_LE(r.scale_offset(), 1.3f);
  ASSERT_TRUE(r.stat());
  EXPECT_EQ(r.stat()->attack_speed(), 1.0f);  // set from the row's base stat
  EXPECT_EQ(r.stat()->get_stat(stat_enum::index::HP)->unit_name(), "0");
  EXPECT_EQ(r.lv(), 1);
  EXPECT_FALSE(r.is_stat_backup_exist());

  ASSERT_TRUE(r.reset_exp(3));
  EXPECT_EQ(r.exp(), 30);
  ASSERT_TRUE(r.refresh_stat(3, false));
  EXPECT_FALSE(r.refresh_stat(3, false));  // same scene type, not forced
  // The base values hold for level 1, so level 3 adds the increase twice. For MP, which is not
  // rolled, the row gives the exact sum: 20 + 2 * 2 = 24.
  EXPECT_EQ(r.stat()->hp(), r.stat_base()->base_hp + r.stat_base()->lv_inc_hp * 2);
  EXPECT_EQ(r.stat()->mp(), 20 + 2 * 2);
  EXPECT_FALSE(r.refresh_stat(-1, true));
}

TEST_F(pet_records, skills_of_a_new_record) {
  pet_info r(0, team::MY_TEAM, false);
  ASSERT_TRUE(r.add_skill_from_data(2));
  ASSERT_EQ(r.skill_count(), 3);
  // A fire skill, then a normal one (the buff skill may be drawn: the type
  // differs from the kind's own), then the unique skill last.
  EXPECT_TRUE(r.get_skill(0)->index() == 1 || r.get_skill(0)->index() == 2);
  EXPECT_TRUE(r.get_skill(1)->index() == 3 || r.get_skill(1)->index() == 4);
  EXPECT_EQ(r.get_skill(2)->index(), 100);
  // The 2 passed above is a level: it becomes 5 experience, where level 2 starts. The previous
  // experience must be set along with it, or did_levelup() would report a level gained in making
  // the record.
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(r.get_skill(k)->exp(), 5);
    EXPECT_EQ(r.get_skill(k)->lv(), 2);
    EXPECT_FALSE(r.get_skill(k)->did_levelup());
    EXPECT_EQ(r.get_skill(k)->team(), team::MY_TEAM);
  }
  EXPECT_EQ(r.get_skill(3), nullptr);

  // A kind without skill types and unique skill gets none, and says so.
  pet_info bare(2, team::MY_TEAM, false);
  // Having nothing to draw counts as success, so true does not promise that a skill was added.
  // Level 0 is refused even here.
  EXPECT_TRUE(bare.add_skill_from_data(1));
  EXPECT_EQ(bare.skill_count(), 0);
  EXPECT_FALSE(bare.add_skill_from_data(0));
}

TEST_F(pet_records, a_boss_draws_only_weapon_beam_and_status_skills) {
  // The draw is random, so one pass could miss a wrong candidate. If skills 6 and 7 were equally
  // likely, twenty passes would let the slash slip by about once in a million runs.
  for (int k = 0; k < 20; ++k) {
    pet_info boss(3, team::ENEMY_TEAM, false);
    ASSERT_TRUE(boss.add_skill_from_data(1));
    ASSERT_EQ(boss.skill_count(), 1);
    EXPECT_EQ(boss.get_skill(0)->index(), 7);  // 6 is a slash
  }
}

TEST_F(pet_records, skill_limits_fifth_and_duplicate) {
  pet_info r(2, team::MY_TEAM, false);
  EXPECT_TRUE(r.add_skill(1, 1));
  EXPECT_FALSE(r.add_skill(1, 1));  // a duplicate, with room left
  // 0 is valid experience for level 1, so the refusal here comes from the duplicate index,
  // whichever of the two calls is used.
  EXPECT_FALSE(r.add_skill_using_exp(1, 0));
  EXPECT_TRUE(r.add_skill(2, 1));
  EXPECT_TRUE(r.add_skill(3, 1));
  EXPECT_TRUE(r.add_skill(6, 3));
  EXPECT_TRUE(r.is_skill_have_max());
  EXPECT_FALSE(r.add_skill(7, 1));  // a fifth
  // The limit of four also holds in the call that takes a ready-made skill, so it cannot be passed
  // by building the skill first.
  EXPECT_FALSE(r.add_skill_internal(std::make_unique<ns_skill::skill_info>(7, team::MY_TEAM)));
  EXPECT_EQ(r.skill_count(), 4);
  EXPECT_FALSE(r.add_skill(-1, 1));
  EXPECT_FALSE(r.add_skill(7, 0));
  // Not a valid skill: no row, or experience below the first level.
  pet_info other(2, team::MY_TEAM, false);
  EXPECT_FALSE(other.add_skill(55, 1));
  EXPECT_FALSE(other.add_skill_using_exp(1, -1));
  EXPECT_EQ(other.skill_count(), 0);
}

TEST_F(pet_records, clone_copies_the_creature_but_not_its_place) {
  pet_info src(5, 0, team::MY_TEAM, false);
  src.reset_exp(2);
  src.set_awakening(2);
  src.add_skill(1, 2);
  src.set_hp_backup(9);
  src.set_hp_max_backup(40);
  pet_info copy(&src, team::ENEMY_TEAM);
  EXPECT_EQ(copy.list_index(), -1);
  EXPECT_EQ(copy.team(), team::ENEMY_TEAM);
  EXPECT_EQ(copy.exp(), 10);
  EXPECT_EQ(copy.awakening(), 2);
  EXPECT_EQ(copy.scale_offset(), src.scale_offset());
  // Compared by value: the copy keeps the source's rolled numbers, and the scale offset that goes
  // with them, instead of rolling again.
  EXPECT_EQ(*copy.stat_base(), *src.stat_base());
  ASSERT_EQ(copy.skill_count(), 1);
  EXPECT_EQ(copy.get_skill(0)->team(), team::ENEMY_TEAM);
  EXPECT_EQ(copy.get_skill(0)->exp(), 5);
  EXPECT_EQ(copy.hp_backup(), 0);

  // A source without skills leaves the target's own.
  pet_info bare(2, team::MY_TEAM, false);
  // clone() on a filled record is not a plain overwrite: the awakening becomes 0, but the skill
  // copied earlier stays because the source has none to put in its place.
  EXPECT_TRUE(copy.clone(&bare));
  EXPECT_EQ(copy.skill_count(), 1);
  copy.set_awakening(-1);
  EXPECT_EQ(copy.awakening(), 0);  // took the bare record's 0; -1 is ignored

  pet_info empty(nullptr, team::MY_TEAM);
  EXPECT_EQ(empty.pet_index(), -1);
  EXPECT_EQ(empty.stat(), nullptr);
}

TEST_F(pet_records, a_record_without_a_row) {
  pet_info r(42, team::MY_TEAM, false);
  EXPECT_FALSE(r.set_after_load());
  EXPECT_EQ(r.stat_base(), nullptr);
  EXPECT_EQ(r.stat(), nullptr);
  EXPECT_EQ(r.ability_data(), nullptr);
  EXPECT_EQ(r.name(), "");
  EXPECT_EQ(r.property(), -1);
  EXPECT_FALSE(r.is_boss());
  EXPECT_FALSE(r.set_after_load());
  EXPECT_EQ(r.stat_base(), nullptr);
  EXPECT_FALSE(r.refresh_stat(1, true));
  EXPECT_FALSE(r.add_skill_from_data(1));
}

TEST_F(pet_records, a_kind_with_zero_mp_is_rolled_again_on_every_load) {
  pet_info r(5, team::MY_TEAM, false);
  ASSERT_TRUE(r.stat_base());
  // The base has been rolled, yet it counts as invalid: MP is copied from the row, so it stays 0
  // here. set_after_load() therefore takes the base as missing and rolls it again.
  EXPECT_FALSE(r.stat_base()->is_valid());
  r.stat_base()->base_attack = 999;
  EXPECT_TRUE(r.set_after_load());
  EXPECT_LT(r.stat_base()->base_attack, 999);  // a fresh roll
}

TEST_F(pet_records, roll_ranges_normal_and_strong) {
  const auto& roll = pet_mgr::instance().get_util_stat_base();
  std::set<int> normal, strong;
  // With base 3 the offsets reach from -2 to 8, but results stop at 1, which leaves the eight
  // values 1 to 8. A strong roll does not go below the base, so it starts at 3. The 400 draws make
  // it very unlikely that an end of the range is missed.
  for (int k = 0; k < 400; ++k) {
    normal.insert(roll.calc_value(3, -5, 5, false));
    strong.insert(roll.calc_value(3, -5, 5, true));
  }
  EXPECT_EQ(*normal.begin(), 1);
  EXPECT_EQ(*normal.rbegin(), 8);
  EXPECT_EQ(normal.size(), 8u);
  EXPECT_EQ(*strong.begin(), 3);
  EXPECT_EQ(*strong.rbegin(), 8);
  // A base of 0 or less gives 0 instead of being lifted to the floor of 1, so a stat that a kind
  // lacks stays absent.
  EXPECT_EQ(roll.calc_value(0, -3, 3, false), 0);
  EXPECT_EQ(roll.calc_value(-1, -3, 3, true), 0);
  // An upper offset of 0 switches the roll off: 7 comes back unchanged, although -3 alone would
  // allow 4.
  EXPECT_EQ(roll.calc_value(7, -3, 0, false), 7);

  for (int k = 0; k < 50; ++k) {
    pet_info r(4, team::MY_TEAM, false);
    EXPECT_EQ(r.stat_base()->lv_inc_attack, 0);  // an increase of 0 stays 0
    EXPECT_GE(r.stat_base()->base_attack, 1);
    EXPECT_LE(r.stat_base()->base_attack, 8);
  }
}

TEST_F(pet_records, scale_offset_follows_the_luck_of_the_roll) {
  const auto& roll = pet_mgr::instance().get_util_stat_base();
  const unit_base_stat* s = pet_mgr::instance().get_data(3)->base_stat();
  unit_base_stat_fix best, worst, middle;
  auto set = [s](unit_base_stat_fix& f, int b, int i) {
    f.base_attack = s->base_attack + b;
    f.base_defense = s->base_defense + b;
    f.base_hp = s->base_hp + b;
    f.base_mp = s->base_mp;
    f.base_agility = s->base_agility + b;
    f.lv_inc_attack = s->lv_inc_attack + i;
    f.lv_inc_defense = s->lv_inc_defense + i;
    f.lv_inc_hp = s->lv_inc_hp + i;
    f.lv_inc_mp = s->lv_inc_mp;
    f.lv_inc_agility = s->lv_inc_agility + i;
  };
  set(best, 5, 3);
  set(worst, -5, -3);
  set(middle, 0, 0);
  EXPECT_EQ(roll.make_scale_offset(s, &best), 1.3f);
  EXPECT_EQ(roll.make_scale_offset(s, &worst), 0.7f);
  EXPECT_FLOAT_EQ(roll.make_scale_offset(s, &middle), 1.0f);
  EXPECT_EQ(roll.make_scale_offset(nullptr, &middle), 1.0f);
  // Four rolled base stats span 10 points each and four increases 6 each: 40 + 24 = 64. The middle
  // roll lies 32 above the minimum, and 0.7 + 0.6 * 32 / 64 gives its 1.0.
  EXPECT_EQ(roll.calc_value_total_max(s) - roll.calc_value_total_min(s), 64);
}

TEST_F(pet_records, levels_from_experience) {
  auto& m = pet_mgr::instance();
  struct row {
    int exp;
    int lv;
    long long start, next;
  };
  // A level begins exactly at its start: 29 is still level 2, 30 is level 3. At the top next is 0,
  // below start, so next - start cannot serve as the length of a level there.
  const row rows[] = {{0, 1, 0, 10}, {9, 1, 0, 10}, {10, 2, 10, 30}, {29, 2, 10, 30}, {30, 3, 30, 0},
                      // At or past the last row: the top level, with no next level.
                      {31, 3, 30, 0}, {100000, 3, 30, 0}};
  for (const row& r : rows) {
    auto d = m.make_level_data(r.exp);
    ASSERT_TRUE(d) << r.exp;
    EXPECT_EQ(d->lv(), r.lv) << r.exp;
    EXPECT_EQ(d->start_exp(), r.start) << r.exp;
    EXPECT_EQ(d->next_exp(), r.next) << r.exp;
    EXPECT_EQ(d->current_exp(), r.exp);
    EXPECT_EQ(m.get_lv(r.exp), r.lv);
  }
  EXPECT_FALSE(m.make_level_data(-1));
  EXPECT_EQ(m.get_exp_need(2), 10);
  EXPECT_EQ(m.get_exp_need(4), 0);
  EXPECT_EQ(m.get_exp_need(0), 0);
  EXPECT_EQ(m.lv_max(), 3);
}

TEST_F(pet_records, experience_past_the_top_keeps_the_creature_at_the_top_level) {
  pet_info r(0, team::MY_TEAM, false);
  r.set_exp(30 + 13);  // the maze adds experience without a cap
  EXPECT_EQ(r.lv(), 3);
  EXPECT_TRUE(r.is_lv_max());
  ASSERT_TRUE(r.refresh_stat(3, true));  // the refresh does not refuse
  EXPECT_GT(r.stat()->hp(), 0);
  EXPECT_EQ(r.stat()->hp(), r.stat_base()->base_hp + r.stat_base()->lv_inc_hp * 2);
}

TEST_F(pet_records, skill_records_read_their_rows) {
  ns_skill::skill_info s(100, team::MY_TEAM);
  s.set_exp(15);
  EXPECT_EQ(s.lv(), 3);
  EXPECT_EQ(s.power(), 22);
  // Past the last row: still the top level, with its power.
  s.set_exp(400);
  EXPECT_EQ(s.lv(), 3);
  EXPECT_EQ(s.power(), 22);
  // The clash rules read the same level and power.
  EXPECT_EQ(s.get_rule_values().lv, 3);
  EXPECT_EQ(s.get_rule_values().power, 22);
  s.set_exp(15);
  EXPECT_EQ(s.mp(), 9);
  EXPECT_TRUE(s.is_unique());
  EXPECT_EQ(s.property(), 1);
  ns_skill::skill_info buff(4, team::MY_TEAM);
  EXPECT_TRUE(buff.is_type_buff());
  EXPECT_EQ(buff.action_type(), ns_skill::skill_enum::action_type::BUFF);
  ns_skill::skill_info none(55, team::MY_TEAM);
  // power() falls back to 0, while the row's own values answer -1. A sum of powers gets no
  // negative number from a missing row, but mp() and property() need a check.
  EXPECT_EQ(none.power(), 0);
  EXPECT_EQ(none.power_base(), -1);
  EXPECT_EQ(none.mp(), -1);
  EXPECT_EQ(none.property(), -1);
  EXPECT_FALSE(none.is_valid());
  EXPECT_EQ(none.action_type(), ns_skill::skill_enum::action_type::NONE);
  // Six uses count per battle; the enemy's copy gains no experience.
  ns_skill::skill_info mine(1, team::MY_TEAM), theirs(1, team::ENEMY_TEAM);
  // Seven calls, one more than the limit: a use adds one experience, and the seventh adds none, so
  // both counters stop at 6.
  for (int k = 0; k < 7; ++k) {
    mine.use_skill();
    theirs.use_skill();
  }
  EXPECT_EQ(mine.exp(), 6);
  EXPECT_EQ(mine.exp_add_using_this_battle(), 6);
  EXPECT_EQ(theirs.exp(), 0);
  EXPECT_EQ(ns_skill::skill_mgr::instance().lv_max(), 3);
}

}  // namespace

namespace {

// The clash rules' values are kept with the skill: they follow its
// experience, a reload of the skill or level table, and the buff types.
TEST_F(pet_records, kept_rule_values_follow_experience_and_tables) {
  ns_skill::skill_info s(4, team::MY_TEAM);
  s.set_exp(15);
  EXPECT_EQ(s.get_rule_values().lv, 3);
  EXPECT_EQ(s.get_rule_values().power, 3);
  EXPECT_TRUE(s.get_rule_values().is_type_buff);
  s.set_exp(5);
  EXPECT_EQ(s.get_rule_values().lv, 2);
  EXPECT_EQ(s.get_rule_values().power, 2);
  // The reload swaps the row under a living skill. Power is the row's value plus one per level
  // above the first: 30 + 1 = 31 at level 2. The new row also changes the property and ends the
  // buff type.
  pet_test::load(ns_skill::local_data::instance(), R"({"infos": [{"i": 4, "sty": 0, "pp": 3, "g": 0, "mp": 6, "pw": 30, "en": 1}]})");
  EXPECT_EQ(s.get_rule_values().power, 31);
  EXPECT_EQ(s.get_rule_values().property, 3);
  EXPECT_FALSE(s.get_rule_values().is_type_buff);
  // Experience stays at 5, but level 3 now starts at 4, so the skill rises to level 3 and its
  // power to 30 + 2 = 32 without set_exp() being called.
  pet_test::load(ns_skill::local_data_lv::instance(), R"({"infos": [{"l": 1, "e": 0}, {"l": 2, "e": 2}, {"l": 3, "e": 4}]})");
  EXPECT_EQ(s.get_rule_values().lv, 3);
  EXPECT_EQ(s.get_rule_values().power, 32);
  pet_test::load(ns_skill::local_data::instance(), pet_test::SKILL_ROWS);
  EXPECT_TRUE(s.get_rule_values().is_type_buff);
  // The set of buff types comes from a source that can be replaced. Without one this skill no
  // longer counts as a buff, while its power is read as before.
  ns_skill::skill_data::set_buff_type_source(nullptr);
  EXPECT_FALSE(s.get_rule_values().is_type_buff);
  EXPECT_EQ(s.get_rule_values().power, 3);  // row power 1, level 3
}

TEST_F(pet_records, missing_tables_are_reported_by_the_loader) {
  auto& rows = ns_unit::pet::local_data::instance();
  auto& lv = ns_unit::pet::local_data_lv::instance();
  EXPECT_TRUE(ns_unit::pet::load_tables());  // loaded tables are kept
  // Both tables have to be emptied first, because load_tables() keeps what is already loaded and
  // would report success.
  rows.dispose();
  lv.dispose();
  // No runtime, so no resources: both tables are missing.
  EXPECT_FALSE(ns_unit::pet::load_tables());
  EXPECT_EQ(rows.item_count(), 0);
  EXPECT_EQ(ns_unit::pet::pet_mgr::instance().lv_max(), 0);
  ns_unit::pet::pet_info r(0, ns_team::team_enum::team_type::MY_TEAM, false);
  EXPECT_EQ(r.stat(), nullptr);  // nothing can be made without the table
}

}  // namespace

#include "game/units/pet/pet_make_data.h"

namespace {

TEST(pet_make_data, is_a_pet_unit_request) {
  using team = ns_team::team_enum::team_type;
  const ns_unit::pet::pet_make_data ok(7, 3, 0, 2, team::ENEMY_TEAM, ns_unit::unit_enum::make_type::NORMAL, -1, 2, 1.1f);
  EXPECT_EQ(ok.unit_type(), ns_unit::unit_enum::unit_type::PET);
  EXPECT_EQ(ok.pet_index(), 3);
  EXPECT_EQ(ok.capture_index(), -1);
  EXPECT_TRUE(ok.is_valid());
  // Differs from the request above in the level alone, so the 0 there is what makes it invalid.
  const ns_unit::pet::pet_make_data no_lv(7, 3, 0, 0, team::ENEMY_TEAM, ns_unit::unit_enum::make_type::NORMAL, -1, 2,
                                          1.1f);
  EXPECT_FALSE(no_lv.is_valid());
}

}  // namespace
