/*
 * Finds and masks forbidden words in player text. Table rows and the tested text both go through
 * the same upper-casing, so a plain substring search ignores case. find_str picks one word, and
 * check_str then masks that word throughout the text.
 */
#include "game/core/lang/lang_forbidden.h"

#include "engine/codec/unicode.h"

namespace ns_lang_forbidden {

void json_data::from_json(const nlohmann::json& in_row) {
  auto it = in_row.find("s");
  if (it != in_row.end() && it->is_string()) s = it->get<std::string>();
}

bool lang_forbidden_data::load(const json_data* in_data) {
  if (!in_data) return false;
  str_ = engine::unicode::to_upper(in_data->s);
  return true;
}

local_data& local_data::instance() {
  static local_data inst;
  return inst;
}

// A row without a word is still stored, with an empty str(), and find_str passes over it.
local_data::data_ptr local_data::make_data(const json_data& in_data) {
  auto d = std::make_shared<lang_forbidden_data>();
  d->load(&in_data);
  return d;
}

lang_forbidden_mgr& lang_forbidden_mgr::instance() {
  static lang_forbidden_mgr inst;
  return inst;
}

bool lang_forbidden_mgr::is_empty() const { return local_data::instance().item_count() == 0; }

std::string lang_forbidden_mgr::find_str(std::string_view in_str_target) const {
  if (in_str_target.empty() || is_empty()) return {};
  const std::string target = engine::unicode::to_upper(in_str_target);
  const auto& table = local_data::instance();
  const std::vector<int>* keys = table.index_list();
  if (!keys) return {};
  for (int k : *keys) {
    const auto row = table.get_data_using_index(k);
    // The empty word has to be skipped: std::string::find reports an empty string at position 0,
    // so it would match every text.
    if (!row || row->str().empty() || target.empty()) continue;
    if (target.find(row->str()) != std::string::npos) return row->str();
  }
  return {};
}

// With the word "BAD" in the table, "so bad, Bad" becomes "SO ***, ***": the whole result is upper
// case once a word is found, not just the masked part.
std::string lang_forbidden_mgr::check_str(std::string_view in_str_target) const {
  if (in_str_target.empty()) return {};
  const std::string word = find_str(in_str_target);
  if (word.empty()) return std::string(in_str_target);
  const std::string target = engine::unicode::to_upper(in_str_target);
  // Counted in characters, not bytes: a Korean word of two syllables takes six bytes in UTF-8 and
  // gives two asterisks.
  const std::string mask(engine::unicode::code_point_count(word), '*');
  std::string out;
  std::size_t pos = 0;
  while (true) {
    const std::size_t hit = target.find(word, pos);
    if (hit == std::string::npos) break;
    out.append(target, pos, hit - pos);
    out += mask;
    // Steps over the whole word by its byte length. The word is not empty here, so the loop
    // advances, and hits do not overlap: "AA" in "AAA" gives "**A".
    pos = hit + word.size();
  }
  out.append(target, pos, std::string::npos);
  return out;
}

}  // namespace ns_lang_forbidden

CM_REGISTER_LOCAL_DATA(ns_lang_forbidden::local_data)
