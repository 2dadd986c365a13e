// The text table: every text the player sees is looked up here by key. The
// table is filled in two layers, a base table of the chosen language and a
// full table laid over it; a key that is in neither gives the empty text
// (never the key itself) and a warning in the log, once per key and load. A
// key asked for before the full table is in is judged when it lands.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/resources.h"
#include "game/core/lang/lang_enum.h"

class lang_mgr {
 public:
  static constexpr const char* TAG = "lang_mgr";
  static lang_mgr& instance();

  // One row of a language table: key and text.
  struct data_json {
    std::string i;
    std::string s;
    void from_json(const nlohmann::json& in_row);
    nlohmann::json to_json() const;
  };

  // Loads the base table of a language; refused for NONE and, unless forced,
  // for the language already loaded.
  bool init_base(bool in_is_force, lang_enum::lang_type in_lang_type);
  // Lays the full table from the resources over the base table (once per
  // base load).
  bool init_asset_using_resource(lang_enum::lang_type in_lang_type);
  bool init_asset(const engine::text_asset* in_text_asset);
  bool init_asset(std::string_view in_str);
  bool do_init_asset_succ();

  bool add_item(std::string_view in_key, std::string_view in_str, bool in_need_convert);
  bool clone(const std::map<std::string, std::string>* in_items);
  std::string get_text(std::string_view in_index, bool in_use_result_key = true) const;
  std::string get_text_smart(std::string_view in_index, int in_len_standard = 20) const;
  bool is_lang_type_same(lang_enum::lang_type in_lang_type) const;

  // Resource paths of the two layers of a language.
  static std::string get_base_path(lang_enum::lang_type in_lang_type);
  static std::string get_asset_path(lang_enum::lang_type in_lang_type);
  std::string get_filename(lang_enum::lang_type in_lang_type) const;
  std::string get_data_url(lang_enum::lang_type in_lang_type) const;
  // The languages the game has a text table for, in the order the language
  // picker lists them.
  static const std::vector<lang_enum::lang_type>& offered_lang_types();
  static bool is_offered(lang_enum::lang_type in_lang_type);
  // The language's own name; empty for a language without a text table.
  std::string str_lang(lang_enum::lang_type in_lang_type) const;
  std::string str_lang_brief(lang_enum::lang_type in_lang_type) const;
  lang_enum::lang_type convert_str_to_lang_type(std::string_view in_str) const;
  // KR for a device whose system language is Korean, else ENG.
  lang_enum::lang_type convert_system_to_lang_type() const;
  lang_enum::lang_type convert_system_to_lang_type(std::string_view in_system_lang) const;
  std::string convert_lang_type_to_system(lang_enum::lang_type in_lang_type) const;
  int get_save_type(lang_enum::lang_type in_lang_type) const;

  bool reset_checksum_server();
  bool add_checksum_server(lang_enum::lang_type in_lang_type, std::int64_t in_checksum);
  std::int64_t get_checksum_server(lang_enum::lang_type in_lang_type) const;

  bool did_init_asset() const { return did_init_asset_; }
  lang_enum::lang_type current_lang_type() const { return current_lang_type_; }

 private:
  lang_mgr();
  template <class Rows>
  bool lay_over(const Rows& in_rows);
  std::string make_str_smart(std::string_view in_str, int in_len_standard) const;
  // Warns of a key without a text, once per key and base load.
  void warn_missing(const std::string& in_key) const;

  // Looked up by a key's view (asking for a text builds no string).
  struct key_hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view in_key) const { return std::hash<std::string_view>{}(in_key); }
  };
  using text_table = std::unordered_map<std::string, std::string, key_hash, std::equal_to<>>;
  std::unique_ptr<text_table> items_;
  std::unique_ptr<std::map<lang_enum::lang_type, std::int64_t>> items_checksum_server_;
  // Keys already reported missing since the last base load.
  mutable std::unordered_set<std::string> warned_keys_;
  // Keys asked for while only the base table was in.
  mutable std::unordered_set<std::string> pending_keys_;
  bool did_init_asset_ = false;
  lang_enum::lang_type current_lang_type_ = lang_enum::lang_type::NONE;
};
