// Languages and the text keys. Each key's value is its own name; the
// language tables under assets/lang/ hold a text for every key in English
// and Korean. Features add the keys they show, one per line.
#pragma once

#include <string_view>
#include <utility>

#include "game/core/records/enum_key_names.h"

// Holds constants only. Code passes a key to lang_mgr::get_text, so a misspelt constant stops the
// build, while a key the loaded table lacks shows as an empty text and is logged. Keys are looked
// up by their characters, so the order of the lines has no meaning.
class lang_enum {
 public:
  // The numbers are written out, so a new language belongs between VIET and END with the next free
  // number, and END moves up by one. Renumbering an existing one would change the meaning of any
  // number kept elsewhere.
  enum class lang_type : int {
    // Means no language: lang_mgr refuses to load it or to keep a checksum for it, and returns it
    // for an empty language name.
    NONE = -1,
    // The fallback: lang_mgr picks the English asset table for every type other than KR.
    ENG = 0,
    KR = 1,
    // From here to VIET the types have a number and a name, but lang_mgr::is_offered is false for
    // them.
    ZH_CN = 2,
    ZH_TW = 3,
    JP = 4,
    GER = 5,
    FR = 6,
    POR = 7,
    SPN = 8,
    THAI = 9,
    VIET = 10,
    // One past the last language: with the languages numbered 0 to 10, END is also their count,
    // 11.
    END = 11,
  };

  // --- game manager ---
  static constexpr const char* COMING_SOON = "COMING_SOON";
  static constexpr const char* NOT_ENABLE_NOW = "NOT_ENABLE_NOW";
  static constexpr const char* UTC_OFFSET = "UTC_OFFSET";
  static constexpr const char* REPORT = "REPORT";
  // --- game state ---
  static constexpr const char* NICKNAME = "NICKNAME";
  // --- languages ---
  static constexpr const char* LANG_KOR = "LANG_KOR";
  // str_lang shows this for ENG and LANG_KOR for KR; the key says KOR where the type says KR.
  static constexpr const char* LANG_ENG = "LANG_ENG";
  // str_lang_brief uses this for KR and the ENG key below for every other type.
  static constexpr const char* CHAT_CHANNEL_KR_BRIEF = "CHAT_CHANNEL_KR_BRIEF";
  static constexpr const char* CHAT_CHANNEL_ENG_BRIEF = "CHAT_CHANNEL_ENG_BRIEF";
  static constexpr const char* ERROR_LANG_LOAD = "ERROR_LANG_LOAD";
  // --- Korean particle pairs (after a final consonant / after a vowel) ---
  static constexpr const char* NAME_SUB_1 = "NAME_SUB_1";
  static constexpr const char* NAME_SUB_2 = "NAME_SUB_2";
  static constexpr const char* NAME_SUB_3 = "NAME_SUB_3";
  static constexpr const char* NAME_SUB_4 = "NAME_SUB_4";
  static constexpr const char* NAME_SUB_5 = "NAME_SUB_5";
  static constexpr const char* NAME_SUB_6 = "NAME_SUB_6";
  static constexpr const char* NAME_SUB_7 = "NAME_SUB_7";
  static constexpr const char* NAME_SUB_8 = "NAME_SUB_8";
  // --- small language rules ---
  static constexpr const char* TOUCH = "TOUCH";
  static constexpr const char* CLICK = "CLICK";
  static constexpr const char* NOT_ENOUGH_GOODS = "NOT_ENOUGH_GOODS";
  static constexpr const char* NOT_ENOUGH_GOODS2 = "NOT_ENOUGH_GOODS2";
  static constexpr const char* NOT_ENOUGH_GOODS3 = "NOT_ENOUGH_GOODS3";
  static constexpr const char* EQUIP_NOTICE = "EQUIP_NOTICE";
  static constexpr const char* EQUIP_NOTICE2 = "EQUIP_NOTICE2";
  static constexpr const char* UNEQUIP_NOTICE = "UNEQUIP_NOTICE";
  static constexpr const char* UNEQUIP_NOTICE2 = "UNEQUIP_NOTICE2";
  // The one key whose value is empty.
  static constexpr const char* IAP_SPECIAL_T4 = "";
  // --- time units, sort and filter labels, reports ---
  static constexpr const char* DUNGEON_MAZE = "DUNGEON_MAZE";
  static constexpr const char* STORY_DUNGEON = "STORY_DUNGEON";
  static constexpr const char* DAY = "DAY";
  static constexpr const char* HOUR = "HOUR";
  static constexpr const char* MIN = "MIN";
  static constexpr const char* SEC = "SEC";
  static constexpr const char* TIME_DAY_BRIEF = "TIME_DAY_BRIEF";
  static constexpr const char* TIME_HOUR_BRIEF = "TIME_HOUR_BRIEF";
  static constexpr const char* TIME_MIN_BRIEF = "TIME_MIN_BRIEF";
  static constexpr const char* TIME_SEC_BRIEF = "TIME_SEC_BRIEF";
  static constexpr const char* TIME_DAY_BRIEF2 = "TIME_DAY_BRIEF2";
  static constexpr const char* TIME_HOUR_BRIEF2 = "TIME_HOUR_BRIEF2";
  static constexpr const char* TIME_MIN_BRIEF2 = "TIME_MIN_BRIEF2";
  static constexpr const char* TIME_SEC_BRIEF2 = "TIME_SEC_BRIEF2";
  static constexpr const char* SORT_PARTY = "SORT_PARTY";
  static constexpr const char* SORT_DPS = "SORT_DPS";
  static constexpr const char* SORT_LV = "SORT_LV";
  static constexpr const char* SORT_TYPE = "SORT_TYPE";
  static constexpr const char* GRADE = "GRADE";
  static constexpr const char* STAR = "STAR";
  static constexpr const char* AWAKENING = "AWAKENING";
  static constexpr const char* PROPERTY = "PROPERTY";
  static constexpr const char* HAVE = "HAVE";
  static constexpr const char* CARD = "CARD";
  static constexpr const char* OVERVIEW = "OVERVIEW";
  static constexpr const char* PROPERTY_ATK2 = "PROPERTY_ATK2";
  static constexpr const char* PROPERTY_DEF2 = "PROPERTY_DEF2";
  static constexpr const char* REPORT_REASON_NONE = "REPORT_REASON_NONE";
  static constexpr const char* REPORT_REASON_ABUSE = "REPORT_REASON_ABUSE";
  static constexpr const char* REPORT_REASON_SPAM = "REPORT_REASON_SPAM";
  static constexpr const char* REPORT_REASON_AD = "REPORT_REASON_AD";
  static constexpr const char* LV = "LV";
};

// Languages are written by name where a record keeps them as keys.
template <>
struct enum_key_names<lang_enum::lang_type> {
  // One pair for each enumerator, NONE and END included, so a language added to lang_type needs
  // its pair here too. The text is what a record holds as its key, so a changed spelling no longer
  // matches records written with the old one.
  static constexpr std::pair<lang_enum::lang_type, std::string_view> items[] = {
      {lang_enum::lang_type::NONE, "NONE"},
      {lang_enum::lang_type::ENG, "ENG"},
      {lang_enum::lang_type::KR, "KR"},
      {lang_enum::lang_type::ZH_CN, "ZH_CN"},
      {lang_enum::lang_type::ZH_TW, "ZH_TW"},
      {lang_enum::lang_type::JP, "JP"},
      {lang_enum::lang_type::GER, "GER"},
      {lang_enum::lang_type::FR, "FR"},
      {lang_enum::lang_type::POR, "POR"},
      {lang_enum::lang_type::SPN, "SPN"},
      {lang_enum::lang_type::THAI, "THAI"},
      {lang_enum::lang_type::VIET, "VIET"},
      {lang_enum::lang_type::END, "END"},
  };
};
