// The unit words, sort and filter labels and time sentences of the core
// helpers have real text in both shipped languages.
#include "core_fixture.h"

#include "game/core/lang/lang_mgr.h"

namespace {

using lang = lang_enum::lang_type;

struct lang_keys_fixture : core_fixture {};

TEST_F(lang_keys_fixture, helper_texts_exist_in_english_and_korean) {
  const char* keys[] = {
      // time units and the remaining-time sentence
      "DAY", "HOUR", "MIN", "SEC", "TIME_DAY_BRIEF", "TIME_HOUR_BRIEF", "TIME_MIN_BRIEF", "TIME_SEC_BRIEF",
      "TIME_DAY_BRIEF2", "TIME_HOUR_BRIEF2", "TIME_MIN_BRIEF2", "TIME_SEC_BRIEF2", "TIME_REMAIN",
      // sort and filter labels
      "SORT_PARTY", "SORT_DPS", "SORT_LV", "SORT_TYPE", "GRADE", "STAR", "AWAKENING", "PROPERTY", "HAVE", "CARD",
      "OVERVIEW", "PROPERTY_ATK2", "PROPERTY_DEF2", "REPORT_REASON_NONE", "REPORT_REASON_ABUSE",
      "REPORT_REASON_SPAM", "REPORT_REASON_AD"};
  auto& lm = lang_mgr::instance();
  for (lang l : {lang::ENG, lang::KR}) {
    ASSERT_TRUE(lm.init_base(true, l));
    ASSERT_TRUE(lm.init_asset_using_resource(l));
    for (const char* k : keys) EXPECT_FALSE(lm.get_text(k).empty()) << k << " in language " << static_cast<int>(l);
  }
  EXPECT_NE(lm.get_text("TIME_REMAIN").find("{0}"), std::string::npos);
  ASSERT_TRUE(lm.init_base(true, lang::ENG));
  ASSERT_TRUE(lm.init_asset_using_resource(lang::ENG));
}

}  // namespace
