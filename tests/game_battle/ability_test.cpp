// The ability table and manager: rows and their questions, descriptions
// (a loop of base abilities ends), level growth, record checks; and the
// ability containers that units and records hold.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>

#include "game/battle/ability/ability_mgr.h"
#include "game/core/random/random_source.h"
#include "game/core/text/util_mgr_format.h"
#include "tests/game_battle/ability_fixture.h"

namespace {

using namespace ability_test;
using ns_ability::ability_container;
using ns_ability::ability_mgr;
using ns_ability::ability_stat_data;

// Loads the small table before each test and disposes of it afterwards, as the table and the
// manager are shared instances that outlive a test.
struct abilities : tables {};

TEST_F(abilities, rows_load_by_position_and_a_repeated_index_is_dropped) {
  auto& m = ability_mgr::instance();
  ASSERT_NE(m.get_data(ROOT), nullptr);
  EXPECT_EQ(m.get_data(SELF)->desc(), "Self") << "the repeat of index 5 must not replace it";
  // The thirteenth row carries index 5, not 12, so once it is dropped nothing sits at position 12.
  EXPECT_EQ(m.get_data(DROPPED), nullptr);
  EXPECT_TRUE(m.is_percent_ratio(ROOT));
  EXPECT_FALSE(m.is_percent_ratio(CHILD)) << "no \"i_p\" reads as -1";
  EXPECT_FALSE(m.is_percent_ratio(GUARD)) << "only 1 sets the flag";
  // Neither CHILD nor its root sets "i_g_w_b"; having a base is enough, and base index 0 counts as
  // one.
  EXPECT_TRUE(m.is_global_buff(CHILD)) << "a base ability makes it team-wide";
  EXPECT_TRUE(m.is_global_buff(FREEZE));
  EXPECT_FALSE(m.is_global_buff(GUARD));
  // A row without a base answers with its own index, so -1 is left to mean that there is no such
  // row.
  EXPECT_EQ(m.get_base_index(CHILD), ROOT);
  EXPECT_EQ(m.get_base_index(ROOT), ROOT);
  EXPECT_EQ(m.get_base_index(DROPPED), -1);
}

TEST_F(abilities, target_team_by_kind) {
  auto& m = ability_mgr::instance();
  // CHILD has no "t" of its own and gets the same team as ROOT, its base. SELF has no "t" either,
  // but its base leads only back to itself, so no team is found.
  struct { int index; int team; } cases[] = {
      {ROOT, 0}, {CHILD, 0}, {FREEZE, 1}, {STAT_SUB, 1}, {EQUIPMENT, -1}, {SELF, -1},
  };
  for (const auto& c : cases) EXPECT_EQ(m.get_target_team(m.get_data(c.index)), c.team) << "row " << c.index;
  EXPECT_EQ(m.get_target_team(nullptr), -1);
}

// LOOP_A to LOOP_C run 2, 3, 4 and back to 2, and SELF points to itself, so neither walk reaches a
// row without a base, whose text would be the answer. The placeholders stay unfilled in this text.
TEST_F(abilities, root_description_follows_base_abilities_and_a_loop_ends_without_text) {
  auto& m = ability_mgr::instance();
  EXPECT_EQ(m.str_desc(CHILD), "Root {0}");
  EXPECT_EQ(m.str_desc(ROOT), "Root {0}");
  // Every row of the loop, and a row based on itself, come back empty
  // instead of walking for ever.
  for (int index : {LOOP_A, LOOP_B, LOOP_C, SELF}) EXPECT_EQ(m.str_desc(index), "") << "row " << index;
  EXPECT_EQ(m.str_desc(DROPPED), "");
  EXPECT_TRUE(m.check_exception_after_load()) << "rows based on rows with a base are faults";
}

TEST_F(abilities, descriptions_fill_their_placeholders) {
  auto& m = ability_mgr::instance();
  // The base row's text, the ratio as given with its percent sign.
  EXPECT_EQ(m.str_ability(CHILD, 5.0f, 0.5f, 0.0f, 0.0f, -1, "", true), "Root 5%");
  // The numbers after the index are ratio, probability, cooldown and duration, and they fill {0}
  // to {3}. {5} takes the name of the target type, with a space after it.
  EXPECT_EQ(m.str_ability(FREEZE, 0.0f, 0.0f, 0.0f, 2.5f, 5, "", false), "Enemy pets freeze for 2.5s");
  // The probability is multiplied by 100 for display, while the ratio above is printed as given:
  // 0.25 reads 25%, but 5 reads 5%. The cooldown is cut to two decimals.
  EXPECT_EQ(m.str_ability(CHANCE, 0.0f, 0.25f, 1.255f, 0.0f, -1, "", true), "25%: +0% every 1.26s");
  EXPECT_EQ(m.str_ability(DROPPED, 1.0f, 1.0f, 1.0f, 1.0f, 0, "", true), "");
  const ns_ability::util_str diff;
  // With the percent switch on, 0.05 shows as +5 without a percent sign; with it off the number
  // stays as it is. An empty colour leaves out the tag, and a difference of 0 gives no text at
  // all.
  EXPECT_EQ(diff.str_diff(0.05f, true, "#00FF00"), "<color=#00FF00>(+5)</color>");
  EXPECT_EQ(diff.str_diff(-0.5f, false, ""), "(-0.5)");
  EXPECT_EQ(diff.str_diff(0.0f, false, ""), "");
}

TEST_F(abilities, growth_by_level) {
  auto& m = ability_mgr::instance();
  using lt = ns_ability::ability_enum::levelup_type;
  // Shared by all cases: ratio 0.3, probability 0.5, no cooldown, duration 2. The results come
  // back as separate records, so one case does not build on another.
  const ability_stat_data base(ROOT, 0.3f, 0.5f, 0.0f, 2.0f, 0);
  struct {
    int lv; lt type; float value; bool from_lv1; float duration; float prob; float cooltime;
  } cases[] = {
      {5, lt::DURATION, -1.0f, true, 0.1f, 0.5f, 0.0f},   // max(2 - 4, 0.1)
      {4, lt::PROB, 0.2f, false, 2.0f, 1.0f, 0.0f},       // clamped to 1
      {3, lt::COOLTIME, 5.0f, false, 2.0f, 0.5f, 0.0f},   // no cooldown: stays 0
      {9, lt::RATIO, 1.0f, false, 2.0f, 0.5f, 0.0f},      // the copy unchanged
  };
  // Counted from level 1, level 5 is 4 steps, so a duration of 2 with -1 a step would be -2 and is
  // held at 0.1. Growth of type RATIO changes nothing here, and the ratio stays 0.3 in every case.
  for (const auto& c : cases) {
    auto out = m.calc_stat(&base, c.lv, static_cast<int>(c.type), c.value, c.from_lv1);
    ASSERT_NE(out, nullptr);
    EXPECT_FLOAT_EQ(out->duration(), c.duration) << "level " << c.lv;
    EXPECT_FLOAT_EQ(out->probability(), c.prob) << "level " << c.lv;
    EXPECT_FLOAT_EQ(out->cooltime(), c.cooltime) << "level " << c.lv;
    EXPECT_FLOAT_EQ(out->ratio(), 0.3f);
  }
  EXPECT_EQ(m.calc_stat(&base, 0, static_cast<int>(lt::PROB), 0.1f, true), nullptr) << "no steps below level 1";
}

TEST_F(abilities, stat_record_checks) {
  auto& m = ability_mgr::instance();
  // True means a fault. A duration of 12 is too long for a cooldown of 10, while an equal 10
  // passes; a cooldown of -1 switches that comparison off. Probabilities of 0 and 1.5 are faults.
  // Range comparisons with NAN are false, so a check written only as "below or above the limits"
  // would let it through.
  struct { float prob; float cooltime; float duration; bool fault; } cases[] = {
      {0.5f, 10.0f, 12.0f, true}, {0.5f, -1.0f, 12.0f, false}, {0.0f, 10.0f, 1.0f, true},
      {1.5f, 10.0f, 1.0f, true},  {0.5f, 10.0f, 10.0f, false}, {NAN, 1.0f, 0.0f, true},
  };
  for (const auto& c : cases) {
    const ability_stat_data d(ROOT, 0.0f, c.prob, c.cooltime, c.duration, 0);
    EXPECT_EQ(m.check_exception(&d, -1), c.fault) << c.prob << " " << c.cooltime << " " << c.duration;
  }
  EXPECT_TRUE(m.check_exception(nullptr, -1));
}

// --- containers ---------------------------------------------------------------------------

TEST_F(abilities, a_container_holds_one_flag_per_ability_and_its_maker_removes_it) {
  // In the calls below, the last two numbers of refresh_ability are the maker's team and unit id;
  // remove_item takes the same pair after the ability index.
  ability_container c;
  const ability_stat_data guard(GUARD, 0.0f, 1.0f, 0.0f, 0.0f, 2);
  const ability_stat_data rally(RALLY, 0.0f, 1.0f, 0.0f, 0.0f, 3);
  const ability_stat_data chance(CHANCE, 0.2f, 1.0f, 0.0f, 0.0f, 3);
  EXPECT_TRUE(c.refresh_ability(&guard, false, 0, 0, 7));
  EXPECT_FALSE(c.refresh_ability(&guard, false, 0, 1, 9)) << "a second maker adds nothing";
  // The first maker stays recorded after the refused call, which is why only team 0 with unit 7
  // can remove the flag later without force.
  EXPECT_EQ(c.get_item(GUARD)->maker_team(), 0);
  EXPECT_FALSE(c.refresh_ability(&rally, false, 0, 0, 7)) << "team-wide only when allowed";
  EXPECT_TRUE(c.refresh_ability(&rally, true, 0, 0, 7));
  EXPECT_FALSE(c.refresh_ability(&chance, true, 0, 0, 7)) << "only abilities of effect type ETC are flags";
  EXPECT_TRUE(c.has_ability_bool(GUARD));
  // A refused ability leaves nothing behind, so its ratio reads 0.
  EXPECT_EQ(c.get_ratio(CHANCE, false), 0.0f);
  ASSERT_NE(c.index_list(), nullptr);
  EXPECT_EQ(*c.index_list(), (std::vector<int>{GUARD, RALLY}));

  EXPECT_FALSE(c.remove_item(GUARD, 1, 9, false)) << "another maker may not remove it";
  EXPECT_TRUE(c.has_ability_bool(GUARD));
  EXPECT_TRUE(c.remove_item(GUARD, 0, 7, false));
  EXPECT_FALSE(c.has_ability_bool(GUARD));
  EXPECT_TRUE(c.remove_item(RALLY, 1, 9, true)) << "forced, any maker";
  EXPECT_TRUE(c.is_empty());
  // By now the container is empty, and force does not turn an index or a unit id of -1 into a
  // successful removal.
  EXPECT_FALSE(c.remove_item(-1, 0, 7, true));
  EXPECT_FALSE(c.remove_item(RALLY, 0, -1, true));
}

TEST_F(abilities, copies_take_flags_and_stat_entries_but_not_numbers) {
  ability_container src;
  const ability_stat_data guard(GUARD, 0.0f, 1.0f, 0.0f, 0.0f, 2);
  ASSERT_TRUE(src.refresh_ability(&guard, false, 0, 1, 4));
  ability_container dest;
  // A null list means no filter by maker; the copied entry keeps the unit id of its first maker,
  // 4.
  EXPECT_TRUE(dest.copy(&src, nullptr));
  ASSERT_TRUE(dest.has_ability_bool(GUARD));
  EXPECT_EQ(dest.get_item(GUARD)->maker_unit_id(), 4);

  // Only entries made by a unit of the list are copied; the answer is still true.
  ability_container picky;
  // An empty list is not the same as a null one: it matches no unit, so every entry is left out.
  const ability_container::unit_list nobody;
  EXPECT_TRUE(picky.copy(&src, &nobody));
  EXPECT_TRUE(picky.is_empty());

  src.reset();
  EXPECT_FALSE(src.has_ability_bool(GUARD));
  // A failed copy leaves the target as it was, so the guard flag from the earlier copy is still
  // there.
  EXPECT_FALSE(dest.copy(&src, nullptr)) << "nothing to copy from an empty container";
  EXPECT_TRUE(dest.has_ability_bool(GUARD));
  // After dispose() the index list is null, not merely empty, and a reset() then reports false.
  dest.dispose();
  EXPECT_EQ(dest.index_list(), nullptr);
  EXPECT_FALSE(dest.reset());
}

TEST_F(abilities, stat_entries_keep_their_makers_and_no_value) {
  ns_ability::ability_container_data_stat zero(0, 0, 1, 0.0f, 0);
  EXPECT_EQ(zero.count(), 0) << "a value of 0 adds no item";
  ns_ability::ability_container_data_stat stat(0, 0, 1, 0.5f, 0);
  EXPECT_EQ(stat.count(), 1);
  // Unit 2 differs from the first maker, unit 1, but both are of team 0, and the team alone
  // decides.
  EXPECT_FALSE(stat.add_item(0, 0, 2, 0.3f, 0)) << "one item per maker team";
  EXPECT_TRUE(stat.add_item(0, 1, 2, 0.3f, 0));
  EXPECT_TRUE(stat.is_proper_maker(1, 99)) << "the unit id is not compared";
  // Items of 0.5 and 0.3 were added, yet value() reads 0: the entry records who made it, not how
  // much it gives.
  EXPECT_EQ(stat.value(), 0.0f);
}

}  // namespace

namespace {

// The game's own table: every row sits at its index, no base ability is
// faulty, and every description has its English and Korean text.
TEST(ability_assets, the_game_table_loads_without_faults) {
  auto& t = ns_ability::local_data::instance();
  // This test does not use the fixture, so it empties the shared table itself, before loading and
  // again at the end.
  t.dispose();
  std::ifstream in(std::string(CM_SOURCE_ASSETS_DIR) + "/data/data_ability.json");
  // The extra parentheses round the first iterator are needed: without them the line would declare
  // a function instead of a string.
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const engine::text_asset asset(text);
  ASSERT_TRUE(t.load_data(&asset));
  ns_ability::ability_rows::set_source([](int i) { return ns_ability::ability_mgr::instance().get_data(i); });
  auto& m = ns_ability::ability_mgr::instance();
  EXPECT_FALSE(m.check_exception_after_load());
  // Reads the whole file as plain text without parsing it. A file that cannot be opened gives an
  // empty string, so the searches below fail instead of passing unnoticed.
  const auto lang_keys = [](const char* in_file) {
    std::ifstream f(std::string(CM_SOURCE_ASSETS_DIR) + "/lang/" + in_file);
    std::string all((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    return all;
  };
  const std::string eng = lang_keys("lang_eng.json");
  const std::string kr = lang_keys("lang_kr.json");
  for (int key : *t.index_list()) {
    const auto* row = m.get_data(key);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->index(), key);
    // A row without a text key has nothing to look up.
    if (row->desc_lang().empty()) continue;
    // The search is literal, so the language files must keep one space after the colon. The
    // closing quote stops a key from matching a longer one that starts with it.
    const std::string needle = "\"i\": \"" + row->desc_lang() + "\"";
    EXPECT_NE(eng.find(needle), std::string::npos) << row->desc_lang();
    EXPECT_NE(kr.find(needle), std::string::npos) << row->desc_lang();
  }
  // The team-wide buffs the granting features hand over are team-wide here.
  EXPECT_TRUE(m.is_global_buff(0));
  EXPECT_TRUE(m.is_global_buff(24));
  // Takes the source away again, so that later tests do not read rows through it.
  ns_ability::ability_rows::set_source(nullptr);
  t.dispose();
}

}  // namespace
