// The roster's data: the pet, skill, buff and level tables under
// assets/data/ and their names in the language tables must fit what the game
// reads (row positions, enabled flags, the rows the game names by index) and
// what the roster promises (every type in every chapter, a figure per pet).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "scripts/bake/creature/creature.h"
#include "tests/bake/asset_tables.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr int k_types = 12;
constexpr int k_style_weapon = 0, k_style_beam = 2, k_style_status = 4;

using asset_tables::k_assets;
using asset_tables::lang;
using asset_tables::rows;

// 1 when a Korean name ends without a final consonant (the game then picks
// the particles 가/를/는/와), else 0.
int korean_particle_type(const std::string& s) {
  // Decode the last UTF-8 character.
  size_t i = s.size();
  while (i > 0 && (static_cast<unsigned char>(s[i - 1]) & 0xC0) == 0x80) --i;
  if (i == 0) return -1;
  --i;
  const unsigned char b0 = static_cast<unsigned char>(s[i]);
  if ((b0 & 0xF0) != 0xE0 || i + 2 >= s.size()) return -1;
  const int cp = ((b0 & 0x0F) << 12) | ((static_cast<unsigned char>(s[i + 1]) & 0x3F) << 6) |
                 (static_cast<unsigned char>(s[i + 2]) & 0x3F);
  if (cp < 0xAC00 || cp > 0xD7A3) return -1;
  return (cp - 0xAC00) % 28 == 0 ? 1 : 0;
}

class roster : public ::testing::Test {
 protected:
  void SetUp() override {
    pets_ = rows("data_pet");
    skills_ = rows("data_skill");
    buffs_ = rows("data_buff");
    eng_ = lang("lang_eng");
    kr_ = lang("lang_kr");
    for (const json& s : skills_) skill_by_index_[s.value("i", -1)] = s;
  }

  void expect_named(const std::string& key, int particle_type) {
    EXPECT_FALSE(key.empty());
    EXPECT_FALSE(eng_[key].empty()) << key << " has no English text";
    EXPECT_FALSE(kr_[key].empty()) << key << " has no Korean text";
    if (particle_type >= 0 && !kr_[key].empty()) {
      EXPECT_EQ(particle_type, korean_particle_type(kr_[key])) << key << " " << kr_[key];
    }
  }

  json pets_, skills_, buffs_;
  std::map<std::string, std::string> eng_, kr_;
  std::map<int, json> skill_by_index_;
};

TEST_F(roster, every_pet_row_is_enabled_named_and_at_its_position) {
  ASSERT_GE(pets_.size(), 48u);
  std::map<int, int> per_type;
  std::set<std::string> files;
  for (size_t pos = 0; pos < pets_.size(); ++pos) {
    const json& p = pets_[pos];
    SCOPED_TRACE("pet " + std::to_string(pos));
    ASSERT_TRUE(p.is_object());
    EXPECT_EQ(p.value("i", -1), static_cast<int>(pos));
    EXPECT_EQ(p.value("en", -1), 1);
    const int type = p.value("pp", -1);
    ASSERT_GE(type, 0);
    ASSERT_LT(type, k_types);
    ++per_type[type];
    expect_named(p.value("n", ""), p.value("n_s_t", -1));
    for (const char* k : {"a_b", "d_b", "h_b", "m_b", "agi_b"}) EXPECT_GT(p.value(k, -1), 0) << k;
    for (const char* k : {"a_a", "d_a", "h_a", "m_a", "agi_a"}) EXPECT_GE(p.value(k, -1), 0) << k;
    for (const char* k : {"sk_1", "sk_2", "sk_3"}) {
      EXPECT_GE(p.value(k, -2), -1) << k;
      EXPECT_LT(p.value(k, -2), k_types) << k;
    }
    // A buff skill can only come from a type other than the pet's own.
    EXPECT_NE(p.value("sk_2", -1), type) << "no random skill may bring a buff";
    // The unique skill is one of the pet's own type.
    const int uq = p.value("sk_4", -1);
    ASSERT_TRUE(skill_by_index_.count(uq)) << "unique skill " << uq;
    EXPECT_EQ(skill_by_index_[uq].value("uq", -1), 1);
    EXPECT_EQ(skill_by_index_[uq].value("pp", -1), type);
    // Its figure: a creature definition of the same index and type.
    const std::string f = p.value("f", "");
    EXPECT_TRUE(files.insert(f).second) << "model " << f << " used twice";
    std::ifstream in(k_assets / "art/creatures" / (f + ".json"));
    ASSERT_TRUE(in) << "no creature definition for " << f;
    const bake::creature::definition d = bake::creature::parse_definition(json::parse(in));
    EXPECT_EQ(d.index, static_cast<int>(pos));
    EXPECT_EQ(d.type, type);
  }
  for (int t = 0; t < k_types; ++t) EXPECT_GE(per_type[t], 4) << bake::creature::type_names()[t];
}

TEST_F(roster, rows_the_game_names_by_index_fit_their_use) {
  ASSERT_GT(pets_.size(), 11u);
  // The starting pets are ordinary pets; pet 11 is the even-chapter boss.
  for (int starter : {3, 4, 10}) {
    EXPECT_EQ(pets_[starter].value("bs", -1), 0) << starter;
    EXPECT_EQ(pets_[starter].value("en", -1), 1) << starter;
  }
  EXPECT_EQ(pets_[11].value("bs", -1), 1);
  EXPECT_EQ(pets_[11].value("en", -1), 1);
  // Skill 1000 is the rage after a failed capture: a buff that raises attack,
  // never drawn at random (unique).
  ASSERT_TRUE(skill_by_index_.count(1000));
  const json& rage = skill_by_index_[1000];
  EXPECT_EQ(rage.value("uq", -1), 1);
  EXPECT_GT(rage.value("mp", 0), 0);
  EXPECT_GT(rage.value("pw", 0), 0);
  const int b = rage.value("b_i", -1);
  ASSERT_GE(b, 0);
  ASSERT_LT(b, static_cast<int>(buffs_.size()));
  EXPECT_EQ(buffs_[static_cast<size_t>(b)].value("i", -1), 2);  // ATK_ADD
}

TEST_F(roster, every_chapter_of_the_maze_meets_every_type) {
  // The enemy picker looks for a type that beats (or loses to) the player's
  // pet among the pets of the chapter; with every type present it always
  // finds one.
  std::map<int, std::set<int>> types_by_chapter;
  for (const json& p : pets_) {
    if (p.value("bs", -1) == 1) {
      EXPECT_LE(p.value("a_c_1", -1), 0) << "a boss is never drawn, so it lists no chapter";
      continue;
    }
    for (const char* k : {"a_c_1", "a_c_2"})
      if (p.value(k, -1) > 0) types_by_chapter[p.value(k, -1)].insert(p.value("pp", -1));
  }
  ASSERT_GE(types_by_chapter.size(), 8u);
  for (const auto& [chapter, types] : types_by_chapter)
    EXPECT_EQ(types.size(), static_cast<size_t>(k_types)) << "chapter " << chapter;
}

TEST_F(roster, skills_are_valid_named_and_drawable_for_every_type) {
  std::set<int> seen;
  std::map<int, int> grade_d, boss_drawable;
  for (const json& s : skills_) {
    const int i = s.value("i", -1);
    SCOPED_TRACE("skill " + std::to_string(i));
    EXPECT_TRUE(seen.insert(i).second) << "repeated index";
    EXPECT_EQ(s.value("en", -1), 1);
    EXPECT_GT(s.value("mp", 0), 0);
    EXPECT_GT(s.value("pw", 0), 0);
    expect_named(s.value("n", ""), s.value("n_s_t", -1));
    expect_named(s.value("d", ""), -1);
    const int b = s.value("b_i", -1);
    if (b != -1) {
      EXPECT_GE(b, 0);
      EXPECT_LT(b, static_cast<int>(buffs_.size())) << "buff row " << b;
    }
    const int type = s.value("pp", -1);
    EXPECT_GE(type, 0);
    EXPECT_LT(type, k_types);
    if (s.value("uq", -1) == 1 || s.value("g", -1) != 0) continue;
    const int style = s.value("sty", -1);
    if (b == -1) ++grade_d[type];
    if (style == k_style_weapon || style == k_style_beam || style == k_style_status) ++boss_drawable[type];
  }
  // Two random skills of the pet's own type plus spares, and a boss always
  // finds one of the styles it may use.
  for (int t = 0; t < k_types; ++t) {
    EXPECT_GE(grade_d[t], 3) << t;
    EXPECT_GE(boss_drawable[t], 2) << t;
  }
}

TEST_F(roster, every_skill_and_pet_has_its_picture) {
  // The interface names a skill's picture "skill_%03d" of its index and a
  // pet's picture by its index.
  const fs::path baked = CM_TEST_BAKED_DIR;
  std::ifstream skill_in(baked / "atlas/pic/skill.json"), pet_in(baked / "atlas/pic/soldier.json");
  ASSERT_TRUE(skill_in && pet_in) << "build bake_assets";
  const json skill_pics = json::parse(skill_in)["sprites"], pet_pics = json::parse(pet_in)["sprites"];
  for (const json& s : skills_) {
    char name[32];
    std::snprintf(name, sizeof name, "skill_%03d", s.value("i", -1));
    EXPECT_TRUE(skill_pics.contains(name)) << name;
  }
  for (const json& p : pets_) EXPECT_TRUE(pet_pics.contains(std::to_string(p.value("i", -1)))) << p.value("i", -1);
}

TEST_F(roster, level_tables_ascend_from_zero_experience) {
  for (const char* table : {"data_pet_lv", "data_skill_lv"}) {
    SCOPED_TRACE(table);
    const json lv = rows(table);
    ASSERT_GE(lv.size(), 2u);
    EXPECT_EQ(lv[0].value("l", -1), 1);
    EXPECT_EQ(lv[0].value("e", -1), 0);
    for (size_t k = 1; k < lv.size(); ++k) {
      EXPECT_EQ(lv[k].value("l", -1), lv[k - 1].value("l", -1) + 1) << k;
      EXPECT_GT(lv[k].value("e", -1), lv[k - 1].value("e", -1)) << k;
    }
  }
}

}  // namespace
