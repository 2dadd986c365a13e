// The creature types, their matchup grid, the trainers and their level curve
// under assets/data/: every cell filled with a grade the game knows, a grid
// that favours no type, trainer rows where the game looks for them, a level
// curve that unlocks every party size, and every text in both languages.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include "tests/bake/asset_tables.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr int k_types = 12;
// Matchup grades from the attacker's view.
constexpr int k_strong = 0, k_strong_some = 1, k_draw = 2, k_weak_some = 3, k_weak = 4;
constexpr int k_grades = 5;

using asset_tables::lang;
using asset_tables::rows;

std::set<std::string> keys_of(const json& row) {
  std::set<std::string> out;
  for (auto it = row.begin(); it != row.end(); ++it) out.insert(it.key());
  return out;
}

using grid_t = std::array<std::array<int, k_types>, k_types>;

class matchup : public ::testing::Test {
 protected:
  void SetUp() override {
    types_ = rows("data_property");
    results_ = rows("data_property_result");
    pets_ = rows("data_pet");
    eng_ = lang("lang_eng");
    kr_ = lang("lang_kr");
    for (auto& r : grid_) r.fill(-1);
    for (size_t pos = 0; pos < results_.size() && pos < k_types; ++pos)
      for (int d = 0; d < k_types; ++d)
        grid_[pos][static_cast<size_t>(d)] = results_[pos].value("p_d_" + std::to_string(d), -1);
  }

  void expect_text(const std::string& key) {
    EXPECT_FALSE(key.empty());
    EXPECT_FALSE(eng_[key].empty()) << key << " has no English text";
    EXPECT_FALSE(kr_[key].empty()) << key << " has no Korean text";
  }

  int cell(int attack, int defense) const {
    return grid_[static_cast<size_t>(attack)][static_cast<size_t>(defense)];
  }

  // The lowest defending type that gives the grade, as the maze's enemy
  // search asks it; -1 when none does.
  int find_type(int grade, int attack) const {
    for (int d = 0; d < k_types; ++d)
      if (cell(attack, d) == grade) return d;
    return -1;
  }

  json types_, results_, pets_;
  std::map<std::string, std::string> eng_, kr_;
  grid_t grid_{};
};

TEST_F(matchup, twelve_types_in_index_order_with_names) {
  ASSERT_EQ(types_.size(), static_cast<size_t>(k_types));
  for (size_t pos = 0; pos < types_.size(); ++pos) {
    SCOPED_TRACE("type " + std::to_string(pos));
    EXPECT_EQ(keys_of(types_[pos]), (std::set<std::string>{"i", "n"}));
    EXPECT_EQ(types_[pos].value("i", -1), static_cast<int>(pos)) << "a type is found by its position";
    expect_text(types_[pos].value("n", ""));
  }
  // The type texts the matchup views show.
  expect_text("PROPERTY_NONE");
  expect_text("PROPERTY_NAME");
  EXPECT_NE(eng_["PROPERTY_NAME"].find("{0}"), std::string::npos);
  EXPECT_NE(kr_["PROPERTY_NAME"].find("{0}"), std::string::npos);
  for (const char* grade : {"STRONG", "STRONG_SOME", "DRAW", "WEAK_SOME", "WEAK"}) {
    expect_text(std::string("ADVANTAGE_") + grade);
    expect_text(std::string("ADVANTAGE_PET_") + grade);
  }
}

TEST_F(matchup, every_cell_holds_a_grade) {
  ASSERT_EQ(results_.size(), static_cast<size_t>(k_types)) << "one row per attacking type";
  for (size_t pos = 0; pos < results_.size(); ++pos) {
    SCOPED_TRACE("attacking type " + std::to_string(pos));
    const json& r = results_[pos];
    // A row for another type would overwrite that type's cells.
    EXPECT_EQ(r.value("p_a", -1), static_cast<int>(pos));
    EXPECT_EQ(r.size(), static_cast<size_t>(k_types + 1)) << "p_a and the twelve cells, nothing else";
    for (int d = 0; d < k_types; ++d) {
      const std::string key = "p_d_" + std::to_string(d);
      ASSERT_TRUE(r.contains(key) && r[key].is_number_integer()) << key;
      const int g = r[key].get<int>();
      EXPECT_GE(g, k_strong) << key << ": a missing cell is no advantage, not a table value";
      EXPECT_LE(g, k_weak) << key;
    }
    EXPECT_EQ(cell(static_cast<int>(pos), static_cast<int>(pos)), k_draw) << "a type is even with itself";
  }
}

TEST_F(matchup, the_grid_mirrors_so_the_defender_view_is_the_reverse_matchup) {
  // The defender's view of a cell (its mirror, 4 - grade) is what the
  // defender's own attack would do: fire crushing grass means grass hardly
  // scratches fire.
  for (int a = 0; a < k_types; ++a)
    for (int d = 0; d < k_types; ++d)
      EXPECT_EQ(cell(a, d) + cell(d, a), k_weak) << a << " vs " << d;
}

TEST_F(matchup, no_type_dominates) {
  // Every type crushes one type, is strong against two, weak against two and
  // crushed by one, as attacker and as defender; the other five are even.
  const std::array<int, k_grades> expected{1, 2, 6, 2, 1};
  std::array<int, k_grades> totals{};
  for (int t = 0; t < k_types; ++t) {
    SCOPED_TRACE("type " + std::to_string(t));
    std::array<int, k_grades> attack{}, defense{};
    for (int o = 0; o < k_types; ++o) {
      ++attack[static_cast<size_t>(cell(t, o))];
      // Seen from the defender: the grade of the attacker, mirrored.
      ++defense[static_cast<size_t>(k_weak - cell(o, t))];
    }
    EXPECT_EQ(attack, expected);
    EXPECT_EQ(defense, expected);
    for (int g = 0; g < k_grades; ++g) totals[static_cast<size_t>(g)] += attack[static_cast<size_t>(g)];
  }
  EXPECT_EQ(totals[k_strong], totals[k_weak]);
  EXPECT_EQ(totals[k_strong_some], totals[k_weak_some]);
}

TEST_F(matchup, the_maze_finds_an_enemy_of_every_wanted_grade_in_every_chapter) {
  // The maze looks for an enemy by the grade of the player's pet against it
  // (the lowest type with that grade), among the ordinary pets of the
  // chapter: a crushed one at stage 1, a weaker one at stage 2, a stronger
  // one at elites and a crushing one at odd-chapter bosses.
  ASSERT_FALSE(pets_.empty());
  std::map<int, std::set<int>> types_by_chapter;
  for (const json& p : pets_) {
    if (p.value("bs", -1) == 1 || p.value("en", -1) != 1) continue;
    for (const char* k : {"a_c_1", "a_c_2"})
      if (p.value(k, -1) > 0) types_by_chapter[p.value(k, -1)].insert(p.value("pp", -1));
  }
  ASSERT_FALSE(types_by_chapter.empty());
  for (int mine = 0; mine < k_types; ++mine)
    for (int grade : {k_strong, k_strong_some, k_weak_some, k_weak}) {
      const int wanted = find_type(grade, mine);
      ASSERT_GE(wanted, 0) << "type " << mine << " has no cell of grade " << grade;
      for (const auto& [chapter, types] : types_by_chapter)
        EXPECT_TRUE(types.count(wanted)) << "chapter " << chapter << " has no pet of type " << wanted;
    }
}

TEST_F(matchup, the_starting_pets_form_a_circle) {
  // Fire, water and grass starters: each crushes one of the other two.
  ASSERT_GT(pets_.size(), 10u);
  const int fire = pets_[3].value("pp", -1), water = pets_[4].value("pp", -1), grass = pets_[10].value("pp", -1);
  ASSERT_TRUE(fire >= 0 && water >= 0 && grass >= 0);
  EXPECT_EQ(cell(fire, grass), k_strong);
  EXPECT_EQ(cell(grass, water), k_strong);
  EXPECT_EQ(cell(water, fire), k_strong);
}

class trainers : public ::testing::Test {
 protected:
  void SetUp() override {
    trainers_ = rows("data_trainer");
    levels_ = rows("data_trainer_lv");
    eng_ = lang("lang_eng");
    kr_ = lang("lang_kr");
  }

  // A trainer row is found by its index, not its position.
  const json* find(int index) const {
    for (const json& t : trainers_)
      if (t.value("i", -1) == index) return &t;
    return nullptr;
  }

  // The level of an experience; at or past the last row, the last level.
  int level_of(int exp) const {
    int lv = 0;
    for (const json& r : levels_)
      if (exp >= r.value("e", 0)) lv = r.value("l", 0);
    return lv;
  }

  json trainers_, levels_;
  std::map<std::string, std::string> eng_, kr_;
};

TEST_F(trainers, rows_the_game_names_exist_with_a_figure_and_a_name) {
  // 0 and 1 are the two trainers a player picks from; 3 leads the enemy in
  // maze boss battles.
  for (int index : {0, 1, 3}) {
    SCOPED_TRACE("trainer " + std::to_string(index));
    const json* t = find(index);
    ASSERT_NE(t, nullptr);
    EXPECT_FALSE(t->value("f", "").empty()) << "the figure's template file";
    const int dir = t->value("dr", -1);
    EXPECT_TRUE(dir == 0 || dir == 1) << "a facing of LEFT or RIGHT";
  }
  std::set<int> seen;
  std::set<std::string> files;
  for (size_t pos = 0; pos < trainers_.size(); ++pos) {
    const json& t = trainers_[pos];
    SCOPED_TRACE("row " + std::to_string(pos));
    EXPECT_EQ(keys_of(t), (std::set<std::string>{"i", "n", "n_s_t", "f", "dr"}));
    EXPECT_EQ(t.value("i", -1), static_cast<int>(pos)) << "index and position agree";
    EXPECT_TRUE(seen.insert(t.value("i", -1)).second);
    EXPECT_TRUE(files.insert(t.value("f", "")).second) << "two trainers share a figure";
    const std::string key = t.value("n", "");
    EXPECT_FALSE(eng_[key].empty()) << key;
    EXPECT_FALSE(kr_[key].empty()) << key;
  }
}

TEST_F(trainers, level_curve_climbs_from_zero_and_unlocks_every_party_size) {
  ASSERT_GE(levels_.size(), 2u);
  EXPECT_EQ(levels_[0].value("l", -1), 1);
  EXPECT_EQ(levels_[0].value("e", -1), 0) << "a new trainer has level 1";
  for (size_t k = 1; k < levels_.size(); ++k) {
    EXPECT_EQ(levels_[k].value("l", -1), levels_[k - 1].value("l", -1) + 1) << k;
    EXPECT_GT(levels_[k].value("e", -1), levels_[k - 1].value("e", -1)) << k;
  }
  // The last milestone: starting pets begin at level 5 from trainer level 13
  // (party sizes open at 3, 6, 9, 12, starting counts at 2, 5, 8, 11).
  EXPECT_GE(levels_.back().value("l", 0), 13);
  // The maze gives 5 experience a cleared stage. A new trainer starts with a
  // party of 2 and one pet; after the first few stages it takes 2 pets into
  // the next run, and it fights the first boss (stage 10, 9 clears) with a
  // party of 3.
  constexpr int exp_per_stage = 5;
  EXPECT_GE(level_of(3 * exp_per_stage), 2);
  EXPECT_GE(level_of(9 * exp_per_stage), 3);
  // The full party takes many runs, not one lucky one: a run to the end of
  // chapter 8 (80 stages) is not yet enough.
  EXPECT_LT(level_of(80 * exp_per_stage), 12);
}

TEST(skills, rows_carry_the_table_fields_and_fit_their_objects) {
  const json skills = rows("data_skill");
  ASSERT_FALSE(skills.empty());
  const std::set<std::string> fields{"i",  "n",  "n_s_t", "d",  "fn",  "fn_obj", "sty", "pp", "g",
                                     "uq", "mp", "pw",    "p",  "t_t", "i_p_r",  "b_i", "en"};
  constexpr int style_status = 4, target_one = 1, target_myself = 2;
  const json buffs = rows("data_buff");
  for (const json& s : skills) {
    SCOPED_TRACE("skill " + std::to_string(s.value("i", -1)));
    EXPECT_EQ(keys_of(s), fields);
    const std::string obj = s.value("fn_obj", "");
    const bool status_obj = obj.rfind("skill_status_", 0) == 0;
    const int b = s.value("b_i", -1);
    if (b == -1) {
      // An attack flies to the other side; the status object stays put by
      // its creature, so an attack never uses it.
      EXPECT_FALSE(status_obj) << obj;
      EXPECT_NE(s.value("sty", -1), style_status);
      EXPECT_EQ(s.value("t_t", -1), target_one);
    } else {
      EXPECT_TRUE(status_obj) << obj;
      EXPECT_EQ(s.value("sty", -1), style_status);
      ASSERT_LT(b, static_cast<int>(buffs.size()));
      // A buff aims at the user, a debuff at the foe.
      const int type = buffs[static_cast<size_t>(b)].value("t", -1);
      EXPECT_EQ(s.value("t_t", -1), type == 1 ? target_one : target_myself);
    }
  }
}

}  // namespace
