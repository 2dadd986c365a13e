// The baked content the game loads: the font table covers every language
// with faces that exist and draw that language, and the atlases and sound
// folders hold the names the game asks for.
#include <gtest/gtest.h>

#include <SDL_ttf.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <set>

#include "scripts/bake/synth/synth.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Every path in these tests is built from this root, which the build fixes at compile time. The
// tests read the output of an earlier bake and don't run one.
const fs::path k_baked = CM_TEST_BAKED_DIR;

// Throws on a missing file, and json::parse throws on malformed text. GoogleTest reports the
// uncaught exception as a failure of the running test, so callers need no check of their own.
json read_json(const fs::path& p) {
  std::ifstream in(p);
  if (!in) throw std::runtime_error(p.string() + ": missing");
  return json::parse(in);
}

// SDL_ttf must be initialised before any font is opened, so tests that call face_draws belong to
// this fixture. Tests that only read JSON and look for files use plain TEST.
class ttf : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_EQ(TTF_Init(), 0) << TTF_GetError(); }
  static void TearDownTestSuite() { TTF_Quit(); }
};

// Gives false both when the face can't be opened and when it lacks the glyph. The face index picks
// one font inside a collection file, so the same file can pass with one index and fail with
// another. The size of 16 doesn't affect which glyphs are present.
bool face_draws(const fs::path& file, int face, char32_t ch) {
  TTF_Font* f = TTF_OpenFontIndex(file.string().c_str(), 16, face);
  if (!f) return false;
  const bool ok = TTF_GlyphIsProvided32(f, ch) != 0;
  TTF_CloseFont(f);
  return ok;
}

TEST_F(ttf, font_table_covers_every_language) {
  const json table = read_json(k_baked / "fonts/font_table.json");
  // The game's eleven languages, by lang_type, with a letter each must draw.
  struct lang {
    const char* code;
    int type;
    // Apart from 'W', each sample lies outside ASCII, so a face with only basic Latin can't pass
    // for the other languages. German, for example, is tested with U+00DF.
    char32_t sample;
    const char* script;
  } langs[] = {
      {"en", 0, U'W', "Latn"},   {"ko", 1, U'\uD55C', "Hang"}, {"zh-CN", 2, U'\u8FF7', "Hani"},
      {"zh-TW", 3, U'\u5BAE', "Hani"}, {"ja", 4, U'\u3042', "Hira"}, {"de", 5, U'\u00DF', "Latn"},
      {"fr", 6, U'\u00E7', "Latn"}, {"pt", 7, U'\u00E3', "Latn"}, {"es", 8, U'\u00F1', "Latn"},
      {"th", 9, U'\u0E01', "Thai"}, {"vi", 10, U'\u1EC7', "Latn"},
  };
  const json& all = table.at("languages");
  // The size check catches a language in the table that this list lacks; the loop below catches
  // the reverse.
  EXPECT_EQ(all.size(), std::size(langs));
  std::set<int> types;
  for (const auto& l : langs) {
    SCOPED_TRACE(l.code);
    ASSERT_TRUE(all.contains(l.code));
    const json& e = all.at(l.code);
    EXPECT_EQ(e.at("lang_type").get<int>(), l.type);
    // This checks the list above for a repeated lang_type. Together with the equality before it,
    // it means no two languages in the table share a number.
    EXPECT_TRUE(types.insert(l.type).second);
    EXPECT_EQ(e.at("script"), l.script);
    for (const char* weight : {"regular", "bold"}) {
      const fs::path file = k_baked / "fonts" / e.at(weight).at("file").get<std::string>();
      ASSERT_TRUE(fs::exists(file)) << file;
      EXPECT_TRUE(face_draws(file, e.at(weight).at("face").get<int>(), l.sample)) << file << " " << weight;
    }
    // Digits must draw too, from the main face or the first fallback.
    const fs::path main = k_baked / "fonts" / e.at("regular").at("file").get<std::string>();
    // The result builds up over the regular face and the whole fallback list, so one face with a
    // '7' is enough. The loop still visits each fallback after a hit, because each file named
    // there must exist.
    bool digit = face_draws(main, e.at("regular").at("face").get<int>(), U'7');
    for (const json& fb : e.at("fallback")) {
      const fs::path f = k_baked / "fonts" / fb.at("file").get<std::string>();
      ASSERT_TRUE(fs::exists(f)) << f;
      digit = digit || face_draws(f, fb.at("face").get<int>(), U'7');
    }
    EXPECT_TRUE(digit);
  }
}

TEST(content, common_atlas_has_the_names_the_game_asks_for) {
  const json idx = read_json(k_baked / "atlas/common_new.json");
  const json& s = idx.at("sprites");
  std::vector<std::string> names = {"gold", "gold_ingame", "ruby", "key_dungeon_day", "pvp_coin",
                                    "title_en", "title_chinese_simplify", "title_chinese", "title_japanese",
                                    "title_thai", "profile_trainer_0", "profile_trainer_1", "profile_trainer_3",
                                    "TrophyBgEquipRed", "TrophyBgEquipBlue", "TrophyBgEquipGreen"};
  // The two ranges start differently: element_icon-Sheet1 to element_icon-Sheet12, but bgEquip0 to
  // bgEquip6.
  for (int i = 1; i <= 12; ++i) names.push_back("element_icon-Sheet" + std::to_string(i));
  for (int i = 0; i <= 6; ++i) names.push_back("bgEquip" + std::to_string(i));
  for (const char* u : {"weapon", "skill", "necklace", "ring", "helmet", "relic"})
    names.push_back(std::string("unlock_pick_") + u);
  for (const char* u : {"rebirth", "trophy", "skill_slot", "dungeon_ad", "dungeon_weekly", "dungeon_cn",
                        "dungeon_pvp", "dungeon_constellation", "dungeon_trial", "constellation", "fishing",
                        "ally_skin"})
    names.push_back(std::string("unlock_") + u);
  // EXPECT rather than ASSERT, so one run lists all the missing names.
  for (const std::string& n : names) EXPECT_TRUE(s.contains(n)) << n;

  // Every nine-slice border leaves a centre to stretch.
  for (auto it = s.begin(); it != s.end(); ++it) {
    const json& b = it->at("border");
    // Entries 0 and 2 of the border are taken from the width, 1 and 3 from the height. The
    // comparison is strict: borders of 10 and 10 need a width of at least 21, since 20 would leave
    // no centre.
    EXPECT_LT(b[0].get<int>() + b[2].get<int>(), it->at("w").get<int>()) << it.key();
    EXPECT_LT(b[1].get<int>() + b[3].get<int>(), it->at("h").get<int>()) << it.key();
  }
  for (const json& p : idx.at("pages")) EXPECT_TRUE(fs::exists(k_baked / "atlas" / p.at("file").get<std::string>()));
}

TEST(content, skill_and_background_pictures) {
  const json skill = read_json(k_baked / "atlas/pic/skill.json");
  EXPECT_TRUE(skill.at("sprites").contains("skill_000"));
  const json bg = read_json(k_baked / "atlas/bg.json");
  for (const char* n : {"game_type_1", "dungeon_maze_type_1", "dungeon_maze_type_2", "dungeon_maze_type_3",
                        "dungeon_maze_type_4"}) {
    // A background needs both its entry in the index and its own PNG, so each half is checked
    // separately.
    EXPECT_TRUE(bg.at("sprites").contains(n)) << n;
    EXPECT_TRUE(fs::exists(k_baked / "atlas/bg" / (std::string(n) + ".png"))) << n;
  }
}

TEST(content, every_effect_id_has_a_wav) {
  const json index = read_json(k_baked / "sound/effect/index.json");
  // Nine single ids here plus the ranges 1 to 12 and 1001 to 1016 give 37 ids.
  std::vector<int> ids = {0, 101, 102, 103, 104, 105, 201, 301, 401};
  for (int i = 1; i <= 12; ++i) ids.push_back(i);
  for (int i = 1001; i <= 1016; ++i) ids.push_back(i);
  for (int id : ids) {
    const std::string key = std::to_string(id);
    ASSERT_TRUE(index.contains(key)) << key;
    // The index maps an id, written as a string key, to a file name without its extension. Two ids
    // may therefore name the same wav and still pass.
    const fs::path wav = k_baked / "sound/effect" / (index.at(key).get<std::string>() + ".wav");
    EXPECT_TRUE(fs::exists(wav)) << wav;
  }
}

}  // namespace
