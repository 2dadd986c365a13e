/*
 * Holds the texts of the current language and answers key lookups from them. Loading has two
 * stages: init_base replaces the table with the small base set, then one of the init_asset calls
 * lays the full table over it, once per init_base. did_init_asset_ marks the second stage, and it
 * also decides whether get_text logs a missing key at once or holds it in pending_keys_ until the
 * full table is in. The rest maps languages to paths, names and server checksums.
 */
#include "game/core/lang/lang_mgr.h"

#include <algorithm>

#include "engine/codec/json.h"
#include "engine/core/runtime.h"
#include "engine/ui/utf8.h"
#include "game/core/event/game_event_mgr.h"
#include "game/core/json/json_helper.h"
#include "game/core/lang/util_lang.h"
#include "game/core/log_mgr.h"

// A field that is missing becomes an empty string, and add_item drops a row whose key or text is
// empty.
void lang_mgr::data_json::from_json(const nlohmann::json& in_row) {
  i = engine::json::get_or<std::string>(in_row, "i", "");
  s = engine::json::get_or<std::string>(in_row, "s", "");
}

nlohmann::json lang_mgr::data_json::to_json() const { return nlohmann::json{{"i", i}, {"s", s}}; }

lang_mgr& lang_mgr::instance() {
  static lang_mgr inst;
  return inst;
}

// The checksum map is made here, so the checksum methods use it without a null test.
lang_mgr::lang_mgr() : items_checksum_server_(std::make_unique<std::map<lang_enum::lang_type, std::int64_t>>()) {}

std::string lang_mgr::get_base_path(lang_enum::lang_type in_lang_type) {
  switch (in_lang_type) {
    case lang_enum::lang_type::ENG: return "lang/base/lang_base_eng";
    case lang_enum::lang_type::KR: return "lang/base/lang_base_kr";
    default: return "lang/lang_base_eng";
  }
}

std::string lang_mgr::get_asset_path(lang_enum::lang_type in_lang_type) {
  return in_lang_type == lang_enum::lang_type::KR ? "lang/lang_kr" : "lang/lang_eng";
}

// Starts a language over. Without in_is_force, asking for the current language does nothing and
// returns false.
bool lang_mgr::init_base(bool in_is_force, lang_enum::lang_type in_lang_type) {
  if (in_lang_type == lang_enum::lang_type::NONE) return false;
  if (!in_is_force && is_lang_type_same(in_lang_type)) return false;
  auto rows = json_helper::instance().from_file<data_json>(get_base_path(in_lang_type));
  // Leaves before anything is cleared, so a failed read keeps the current language and its texts.
  if (!rows || rows->empty()) return false;
  if (items_)
    items_->clear();
  else
    items_ = std::make_unique<text_table>();
  for (const auto& row : *rows)
    if (row) add_item(row->i, row->s, true);
  current_lang_type_ = in_lang_type;
  // Opens the way for the next init_asset call, which would be refused while this is true.
  did_init_asset_ = false;
  warned_keys_.clear();
  pending_keys_.clear();
  // Sent last, so that whoever handles the event already finds the new language and its base
  // texts.
  game_event_mgr::instance().dispatch_lang_loaded();
  return true;
}

// Shared end of the init_asset calls. A full row replaces the base text of the same key, and base
// keys without a full row stay. When there are no rows did_init_asset_ stays false, so another
// source can still be tried.
template <class Rows>
bool lang_mgr::lay_over(const Rows& in_rows) {
  if (!in_rows || in_rows->empty()) return false;
  for (const auto& row : *in_rows)
    if (row) add_item(row->i, row->s, true);
  return do_init_asset_succ();
}

// Does not change current_lang_type_: the caller passes the language that init_base was given, or
// the texts and the recorded language differ.
bool lang_mgr::init_asset_using_resource(lang_enum::lang_type in_lang_type) {
  if (did_init_asset_) return false;
  return lay_over(json_helper::instance().from_file<data_json>(get_asset_path(in_lang_type)));
}

bool lang_mgr::init_asset(const engine::text_asset* in_text_asset) {
  if (!in_text_asset) return false;
  return init_asset(in_text_asset->text());
}

bool lang_mgr::init_asset(std::string_view in_str) {
  if (did_init_asset_ || in_str.empty()) return false;
  return lay_over(json_helper::instance().from_json<data_json>(in_str));
}

bool lang_mgr::do_init_asset_succ() {
  // Set before the event below, so a get_text call made while it is handled logs a missing key at
  // once.
  did_init_asset_ = true;
  // The keys asked for before the table came in that it does not hold either.
  for (const auto& key : pending_keys_)
    if (!items_ || !items_->contains(key)) warn_missing(key);
  pending_keys_.clear();
  game_event_mgr::instance().dispatch_lang_load_succ();
  return true;
}

// An empty text is refused, so a blank row in the full table leaves the base text for that key in
// place.
bool lang_mgr::add_item(std::string_view in_key, std::string_view in_str, bool in_need_convert) {
  if (in_key.empty() || in_str.empty()) return false;
  if (!items_) items_ = std::make_unique<text_table>();
  (*items_)[std::string(in_key)] = in_need_convert ? util_lang::instance().convert_lang(in_str) : std::string(in_str);
  return true;
}

bool lang_mgr::clone(const std::map<std::string, std::string>* in_items) {
  if (!in_items || in_items->empty()) return false;
  if (!items_) items_ = std::make_unique<text_table>();
  // Texts are taken as they are, without convert_lang and with empty ones allowed; keys already
  // present are overwritten.
  for (const auto& [k, v] : *in_items) (*items_)[k] = v;
  return true;
}

// Although const, it records missing keys in pending_keys_ or, through warn_missing, in
// warned_keys_.
std::string lang_mgr::get_text(std::string_view in_index, bool /*in_use_result_key*/) const {
  if (in_index.empty()) return {};
  if (items_) {
    auto it = items_->find(in_index);
    if (it != items_->end()) return it->second;
  }
  std::string key(in_index);
  // A screen shows the empty text rather than the key; the log says which.
  // Before the full table is in, only the base rows exist and most keys are
  // still to come (the data tables are read first): such a key is judged
  // when the full table lands.
  if (!did_init_asset_)
    pending_keys_.insert(std::move(key));
  else
    warn_missing(key);
  return {};
}

void lang_mgr::warn_missing(const std::string& in_key) const {
  // insert reports whether the key is new, so a key asked for on every frame is logged once, until
  // init_base empties the set.
  if (!warned_keys_.insert(in_key).second) return;
  log_mgr::instance().log_warning(TAG, items_ ? "no text for key \"" + in_key + "\""
                                              : "no text table loaded for key \"" + in_key + "\"");
}

std::string lang_mgr::get_text_smart(std::string_view in_index, int /*in_len_standard*/) const {
  return get_text(in_index);
}

// Breaks a long text up with spaces: "abcdefgh" with a length of 3 gives "abc def gh". A text of
// at most that many characters comes back unchanged, and a length of zero or less gives an empty
// text.
std::string lang_mgr::make_str_smart(std::string_view in_str, int in_len_standard) const {
  namespace utf8 = engine::ui::utf8;
  if (in_str.empty()) return {};
  if (in_len_standard > 0 && utf8::count(in_str) <= static_cast<std::size_t>(in_len_standard))
    return std::string(in_str);
  if (in_len_standard <= 0) return {};
  // Pieces of in_len_standard characters (the last one shorter), joined by spaces.
  std::string out;
  for (std::string_view rest = in_str; !rest.empty();) {
    const std::string_view piece = utf8::truncate(rest, static_cast<std::size_t>(in_len_standard));
    if (!out.empty()) out += ' ';
    out += piece;
    // size() is in bytes, as remove_prefix needs, while the piece was measured in characters.
    rest.remove_prefix(piece.size());
  }
  return out;
}

// NONE never counts as the same, even while the current type is NONE.
bool lang_mgr::is_lang_type_same(lang_enum::lang_type in_lang_type) const {
  return in_lang_type != lang_enum::lang_type::NONE && in_lang_type == current_lang_type_;
}

std::string lang_mgr::get_filename(lang_enum::lang_type in_lang_type) const {
  return in_lang_type == lang_enum::lang_type::KR ? "lang_kr" : "lang_eng";
}

std::string lang_mgr::get_data_url(lang_enum::lang_type /*in_lang_type*/) const { return {}; }

const std::vector<lang_enum::lang_type>& lang_mgr::offered_lang_types() {
  static const std::vector<lang_enum::lang_type> offered{lang_enum::lang_type::ENG, lang_enum::lang_type::KR};
  return offered;
}

bool lang_mgr::is_offered(lang_enum::lang_type in_lang_type) {
  const auto& offered = offered_lang_types();
  return std::find(offered.begin(), offered.end(), in_lang_type) != offered.end();
}

// The name comes from the loaded table, so it is written in the current language; a type other
// than ENG and KR has none.
std::string lang_mgr::str_lang(lang_enum::lang_type in_lang_type) const {
  switch (in_lang_type) {
    case lang_enum::lang_type::ENG: return get_text(lang_enum::LANG_ENG);
    case lang_enum::lang_type::KR: return get_text(lang_enum::LANG_KOR);
    default: return {};
  }
}

std::string lang_mgr::str_lang_brief(lang_enum::lang_type in_lang_type) const {
  return get_text(in_lang_type == lang_enum::lang_type::KR ? lang_enum::CHAT_CHANNEL_KR_BRIEF
                                                           : lang_enum::CHAT_CHANNEL_ENG_BRIEF);
}

// Compares the exact lower-case "korean"; any other text that is not empty gives ENG. The device's
// spelling, "Korean", belongs to convert_system_to_lang_type.
lang_enum::lang_type lang_mgr::convert_str_to_lang_type(std::string_view in_str) const {
  if (in_str.empty()) return lang_enum::lang_type::NONE;
  if (in_str == "korean") return lang_enum::lang_type::KR;
  return lang_enum::lang_type::ENG;
}

lang_enum::lang_type lang_mgr::convert_system_to_lang_type() const {
  engine::runtime* rt = engine::runtime::current_or_null();
  // Without a running engine the device language counts as English.
  return convert_system_to_lang_type(rt ? std::string_view(rt->device().system_language) : std::string_view("English"));
}

lang_enum::lang_type lang_mgr::convert_system_to_lang_type(std::string_view in_system_lang) const {
  return in_system_lang == "Korean" ? lang_enum::lang_type::KR : lang_enum::lang_type::ENG;
}

// Undoes convert_system_to_lang_type for KR and ENG only: JP becomes "English", which converts
// back to ENG.
std::string lang_mgr::convert_lang_type_to_system(lang_enum::lang_type in_lang_type) const {
  return in_lang_type == lang_enum::lang_type::KR ? "Korean" : "English";
}

int lang_mgr::get_save_type(lang_enum::lang_type /*in_lang_type*/) const { return -1; }

bool lang_mgr::reset_checksum_server() {
  items_checksum_server_->clear();
  return true;
}

// A second checksum for the same language replaces the first.
bool lang_mgr::add_checksum_server(lang_enum::lang_type in_lang_type, std::int64_t in_checksum) {
  if (in_lang_type == lang_enum::lang_type::NONE) return false;
  (*items_checksum_server_)[in_lang_type] = in_checksum;
  return true;
}

// Gives -1 when there is no entry, so a stored checksum of -1 looks the same as none.
std::int64_t lang_mgr::get_checksum_server(lang_enum::lang_type in_lang_type) const {
  if (in_lang_type == lang_enum::lang_type::NONE) return -1;
  auto it = items_checksum_server_->find(in_lang_type);
  return it == items_checksum_server_->end() ? -1 : it->second;
}
