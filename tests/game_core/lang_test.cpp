// Language tables from assets/lang: base then full layer, missing keys, the
// file choice per language, and the small language rules.
#include "core_fixture.h"

#include "game/core/event/game_event_mgr.h"
#include "game/core/lang/lang_mgr.h"
#include "game/core/lang/util_lang.h"
#include "log_capture.h"

namespace {

using lang = lang_enum::lang_type;

class lang_fixture : public core_fixture {
 protected:
  lang_mgr& lm() { return lang_mgr::instance(); }
  // The base table has to go in first, because each base load opens the way for one full table. A
  // failed ASSERT leaves only this helper, so the calling test carries on.
  void load(lang l) {
    ASSERT_TRUE(lm().init_base(true, l));
    ASSERT_TRUE(lm().init_asset_using_resource(l));
  }
};

TEST_F(lang_fixture, every_text_these_screens_show_exists_in_english_and_korean) {
  const char* keys[] = {lang_enum::COMING_SOON, lang_enum::NOT_ENABLE_NOW, lang_enum::UTC_OFFSET,
                        lang_enum::REPORT, lang_enum::NICKNAME, lang_enum::LANG_KOR, lang_enum::LANG_ENG,
                        lang_enum::CHAT_CHANNEL_KR_BRIEF, lang_enum::CHAT_CHANNEL_ENG_BRIEF,
                        lang_enum::ERROR_LANG_LOAD, lang_enum::TOUCH, lang_enum::CLICK, lang_enum::NOT_ENOUGH_GOODS,
                        lang_enum::NOT_ENOUGH_GOODS2, lang_enum::NOT_ENOUGH_GOODS3, lang_enum::EQUIP_NOTICE,
                        lang_enum::EQUIP_NOTICE2, lang_enum::UNEQUIP_NOTICE, lang_enum::UNEQUIP_NOTICE2};
  for (lang l : {lang::ENG, lang::KR}) {
    load(l);
    for (const char* k : keys) EXPECT_FALSE(lm().get_text(k).empty()) << k << " in language " << static_cast<int>(l);
  }
  // The particles follow the language setting, not the table loaded last, so it has to be set as
  // well.
  game_info_mgr::instance().set_lang_type(lang::KR);
  // Type 1 is the form used after a vowel and type 0 the form after a final consonant.
  EXPECT_EQ(util_lang::instance().str_name_sub_type1(1), "가");
  EXPECT_EQ(util_lang::instance().str_name_sub_type2(0), "을");
  EXPECT_EQ(game_mgr::instance().str_utc(), "UTC+9");
}

TEST_F(lang_fixture, layers_missing_keys_and_reload_rules) {
  int loaded = 0, succ = 0;
  auto& bus = game_event_mgr::instance();
  // The handlers hold references to the local counters, so they are removed at the end of the
  // test, before those go out of scope.
  bus.event_lang_loaded.add(this, std::function<void()>([&] { ++loaded; }));
  bus.event_lang_load_succ.add(this, std::function<void()>([&] { ++succ; }));

  // With true the base is loaded even if one is already in. It raises event_lang_loaded but does
  // not count as the full table.
  ASSERT_TRUE(lm().init_base(true, lang::ENG));
  EXPECT_EQ(loaded, 1);
  EXPECT_FALSE(lm().did_init_asset());
  EXPECT_EQ(lm().get_text("NO_SUCH_KEY"), "");
  EXPECT_EQ(lm().get_text(""), "");
  EXPECT_FALSE(lm().init_base(false, lang::ENG));  // already loaded
  EXPECT_EQ(loaded, 1);
  // The entry with an empty key does not make the load fail, and success is announced on the other
  // event.
  EXPECT_TRUE(lm().init_asset(R"js({"infos": [{"i": "LANG_ENG", "s": "English (full)"}, {"i": "", "s": "skipped"}]})js"));
  EXPECT_EQ(succ, 1);
  EXPECT_EQ(lm().get_text("LANG_ENG"), "English (full)");  // the full layer wins
  EXPECT_FALSE(lm().init_asset_using_resource(lang::ENG));  // one full layer per base load
  // Forcing the base in again lifts that refusal, so the full table can be loaded once more.
  ASSERT_TRUE(lm().init_base(true, lang::ENG));
  EXPECT_EQ(loaded, 2);
  EXPECT_TRUE(lm().init_asset_using_resource(lang::ENG));

  // French has no files of its own here and falls back to the English paths, so its load succeeds;
  // NONE is refused even when forced.
  EXPECT_EQ(lang_mgr::get_base_path(lang::FR), "lang/lang_base_eng");
  EXPECT_EQ(lang_mgr::get_asset_path(lang::FR), "lang/lang_eng");
  EXPECT_TRUE(lm().init_base(true, lang::FR));
  EXPECT_FALSE(lm().init_base(true, lang::NONE));
  // An unlisted name becomes English, while an empty one becomes NONE, so callers can tell
  // "unknown" from "not set".
  EXPECT_EQ(lm().convert_str_to_lang_type("french"), lang::ENG);
  EXPECT_EQ(lm().convert_str_to_lang_type("korean"), lang::KR);
  EXPECT_EQ(lm().convert_str_to_lang_type(""), lang::NONE);
  EXPECT_EQ(lm().convert_system_to_lang_type("Korean"), lang::KR);
  bus.event_lang_loaded.remove(this);
  bus.event_lang_load_succ.remove(this);
}

// The data tables are read before the full table: a key asked for then is
// judged once the full table is in, and only a key still missing is reported,
// once.
TEST_F(lang_fixture, a_missing_key_is_reported_once_the_full_table_is_in) {
  log_capture log;
  // Counts warnings by their wording, so a change to the message text in the language manager has
  // to be repeated here.
  const auto warned = [&](std::string_view key) {
    return log.count(engine::log::level::warning, "no text for key \"" + std::string(key) + "\"");
  };
  ASSERT_TRUE(lm().init_base(true, lang::ENG));
  EXPECT_EQ(lm().get_text("LATE_KEY"), "");
  // Asked twice on purpose: the single warning expected later shows that waiting keys are kept
  // without duplicates.
  EXPECT_EQ(lm().get_text("NEVER_KEY"), "");
  EXPECT_EQ(lm().get_text("NEVER_KEY"), "");
  EXPECT_EQ(warned("LATE_KEY") + warned("NEVER_KEY"), 0);  // nothing yet: the full table is still to come

  // Loading the full table settles the waiting keys: LATE_KEY now has a text and stays silent,
  // NEVER_KEY is reported.
  ASSERT_TRUE(lm().init_asset(R"js({"infos": [{"i": "LATE_KEY", "s": "late"}]})js"));
  EXPECT_EQ(warned("LATE_KEY"), 0);
  EXPECT_EQ(warned("NEVER_KEY"), 1);
  EXPECT_EQ(lm().get_text("NEVER_KEY"), "");
  // With the full table in, a missing key is reported on the first request and not again on the
  // second.
  EXPECT_EQ(lm().get_text("OTHER_KEY"), "");
  EXPECT_EQ(lm().get_text("OTHER_KEY"), "");
  EXPECT_EQ(warned("NEVER_KEY"), 1);
  EXPECT_EQ(warned("OTHER_KEY"), 1);

  // A new base load starts over: a key asked for before it is forgotten.
  ASSERT_TRUE(lm().init_base(true, lang::ENG));
  EXPECT_EQ(lm().get_text("NEVER_KEY"), "");
  ASSERT_TRUE(lm().init_asset_using_resource(lang::ENG));
  // The capture keeps counting across reloads, so this is one report per full load. OTHER_KEY
  // stays at 1 because nobody asked for it after the new base load.
  EXPECT_EQ(warned("NEVER_KEY"), 2);
  EXPECT_EQ(warned("OTHER_KEY"), 1);
}

TEST_F(lang_fixture, small_language_rules) {
  auto& ul = util_lang::instance();
  // Quotes are replaced as a pair, opening then closing; the third one has no partner and stays as
  // it is.
  EXPECT_EQ(ul.convert_lang("a'b'c'd", lang::GER), "a\u201Eb\u201Cc'd");
  EXPECT_EQ(ul.convert_lang("'x'", lang::JP), "\u300Cx\u300D");
  EXPECT_EQ(ul.convert_lang("a'b'c'd", lang::ENG), "a'b'c'd");
  // M + CM + XC + IV = 1000 + 900 + 90 + 4. Zero and 4000 have no numeral here and give an empty
  // string.
  EXPECT_EQ(ul.str_roman(1994), "MCMXCIV");
  EXPECT_EQ(ul.str_roman(0), "");
  EXPECT_EQ(ul.str_roman(4000), "");
  // The type follows how the number is read in Korean: 12 ends in a vowel sound, 10 in a
  // consonant.
  EXPECT_EQ(ul.get_name_sub_type_using_num(12), 1);
  EXPECT_EQ(ul.get_name_sub_type_using_num(10), 0);
  // Names longer than six characters are cut to six plus two dots. The Korean case shows that
  // characters are counted, not bytes, as each syllable takes three bytes in UTF-8; exactly six
  // stay whole.
  EXPECT_EQ(ul.str_name_brief("abcdefg"), "abcdef..");
  EXPECT_EQ(ul.str_name_brief("가나다라마바사"), "가나다라마바..");
  EXPECT_EQ(ul.str_name_brief("abcdef"), "abcdef");
  EXPECT_EQ(ul.str_name_sub_type1(1), "");  // not Korean: no particle
  // The second argument is the particle type: 1 picks the name ending in 2, 0 the plain one.
  EXPECT_EQ(ul.get_str_equip(true, 1), "EQUIP_NOTICE2");
  EXPECT_EQ(ul.get_str_equip(false, 0), "UNEQUIP_NOTICE");
  game_info_mgr::instance().set_lang_type(lang::GER);
  // The decimal sign comes from the language setting, whereas the digit mark takes its language as
  // an argument.
  EXPECT_EQ(ul.str_decimal_point(1.5f), "1,5");
  EXPECT_EQ(ul.str_mark_digit_division(lang::GER), ".");
}

}  // namespace
