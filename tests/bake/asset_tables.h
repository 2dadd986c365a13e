// Reading the source data and language tables under assets/ in the checks of
// the baked content: a missing or malformed table fails the test that reads it.
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace asset_tables {

inline const std::filesystem::path k_assets = CM_TEST_SOURCE_ASSETS_DIR;

// The rows ("infos") of the data table assets/data/<table>.json.
inline nlohmann::json rows(const std::string& table) {
  std::ifstream in(k_assets / "data" / (table + ".json"));
  EXPECT_TRUE(in) << table;
  if (!in) return nlohmann::json::array();
  const nlohmann::json j = nlohmann::json::parse(in);
  EXPECT_TRUE(j.contains("infos") && j["infos"].is_array()) << table;
  return j.value("infos", nlohmann::json::array());
}

// The language table assets/lang/<file>.json as key -> text.
inline std::map<std::string, std::string> lang(const std::string& file) {
  std::ifstream in(k_assets / "lang" / (file + ".json"));
  EXPECT_TRUE(in) << file;
  std::map<std::string, std::string> out;
  if (!in) return out;
  const nlohmann::json table = nlohmann::json::parse(in);
  for (const nlohmann::json& r : table["infos"]) out[r.value("i", "")] = r.value("s", "");
  return out;
}

}  // namespace asset_tables
