// Forbidden words: player-written texts (nicknames, chat) are tested against
// the word table "data_lang_forbidden" and masked. Words are kept in upper
// case and matched against the upper-cased text.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "game/core/json/local_data_abstract.h"

namespace ns_lang_forbidden {

// One row of the table file: the word as written.
class json_data {
 public:
  std::string s;
  void from_json(const nlohmann::json& in_row);
  nlohmann::json to_json() const { return nlohmann::json{{"s", s}}; }
};

class lang_forbidden_data {
 public:
  // Keeps the word in upper case; false for a missing row.
  bool load(const json_data* in_data);
  const std::string& str() const { return str_; }

 private:
  std::string str_;
};

class local_data : public local_json_data::local_data_abstract<lang_forbidden_data, json_data> {
 public:
  static constexpr const char* TABLE_NAME = "data_lang_forbidden";
  static local_data& instance();
  const char* TAG() const override { return "ns_lang_forbidden.local_data"; }

 protected:
  data_ptr make_data(const json_data& in_data) override;

 private:
  local_data() : local_data_abstract(TABLE_NAME) {}
};

class lang_forbidden_mgr {
 public:
  static constexpr const char* TAG = "ns_lang_forbidden.lang_forbidden_mgr";
  static lang_forbidden_mgr& instance();
  void init() {}

  // The first word of the table, in table order, that occurs in the
  // upper-cased target; empty when none does or the table is not loaded.
  std::string find_str(std::string_view in_str_target) const;
  // The upper-cased target with every occurrence of that first word turned
  // into asterisks (one per character); the target unchanged when no word occurs.
  std::string check_str(std::string_view in_str_target) const;
  bool is_empty() const;

 private:
  lang_forbidden_mgr() { init(); }
};

}  // namespace ns_lang_forbidden
