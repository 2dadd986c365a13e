// The language tables as several people edit them: every key once per
// table, and every English key also in Korean (Korean has extra rows for
// its particles).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path k_lang = fs::path(CM_TEST_SOURCE_ASSETS_DIR) / "lang";

std::map<std::string, std::string> read_table(const fs::path& file, std::set<std::string>& repeated) {
  std::ifstream in(file);
  const json doc = json::parse(in);
  std::map<std::string, std::string> rows;
  for (const json& row : doc.at("infos")) {
    const std::string key = row.at("i").get<std::string>();
    if (key.empty()) continue;  // the closing row
    if (!rows.emplace(key, row.at("s").get<std::string>()).second) repeated.insert(key);
  }
  return rows;
}

TEST(lang_tables, every_key_once_and_every_english_text_in_korean) {
  std::set<std::string> repeated_eng, repeated_kr;
  const auto eng = read_table(k_lang / "lang_eng.json", repeated_eng);
  const auto kr = read_table(k_lang / "lang_kr.json", repeated_kr);
  EXPECT_TRUE(repeated_eng.empty()) << "repeated in English: " << *repeated_eng.begin();
  EXPECT_TRUE(repeated_kr.empty()) << "repeated in Korean: " << *repeated_kr.begin();
  for (const auto& [key, text] : eng) {
    const auto it = kr.find(key);
    ASSERT_NE(it, kr.end()) << key << " has no Korean text";
    EXPECT_EQ(text.empty(), it->second.empty()) << key;
  }
}

}  // namespace
