// Durations in the six time styles, the unit words and the stopwatch.
#include <gtest/gtest.h>

#include "game/core/lang/lang_mgr.h"
#include "game/core/core_env.h"
#include "game/core/time/time_mgr.h"
#include "lang_guard.h"

using ns_time::time_enum;

namespace {
// The three sets of unit words differ in their text (d, D, dd), so an expected string shows which
// set a style took its words from.
struct time_text : ::testing::Test {
  void SetUp() override {
    auto& l = lang_mgr::instance();
    const char* rows[][2] = {
        {"DAY", "d"},        {"HOUR", "h"},         {"MIN", "m"},          {"SEC", "s"},
        {"TIME_DAY_BRIEF", "D"}, {"TIME_HOUR_BRIEF", "H"}, {"TIME_MIN_BRIEF", "M"}, {"TIME_SEC_BRIEF", "S"},
        {"TIME_DAY_BRIEF2", "dd"}, {"TIME_HOUR_BRIEF2", "hh"}, {"TIME_MIN_BRIEF2", "mm"}, {"TIME_SEC_BRIEF2", "ss"},
        {"TEST_TIME_REMAIN", "Left: {0}"},
    };
    // SetUp runs before each test on the one shared language table, so the same keys are added
    // again when both tests run in one process.
    for (auto& r : rows) l.add_item(r[0], r[1], false);
  }
  const ns_time::time_mgr& t = ns_time::time_mgr::instance();
};
}  // namespace

TEST_F(time_text, styles) {
  struct kase {
    time_enum::type type;
    std::int64_t sec;
    bool ceil;
    int lang;
    const char* want;
  };
  constexpr int ENG = core_env::LANG_ENG, GER = core_env::LANG_GER;
  // Rounding up works on whole minutes and drops the seconds: 125 s is 2 min 5 s and gives "03",
  // and 86399 s becomes 1440 minutes, which carries into "1D 00:00". BRIEF_LV_1 leaves out a zero
  // second unit, so 86460 s is just "1d", while RECORD keeps its zeros, as in "1D 0H 0M". The last
  // row is a value outside the enum and expects the clock form.
  const kase cases[] = {
      {time_enum::type::NUM, 3725, false, ENG, "01:02:05"},
      {time_enum::type::NUM, 125, false, ENG, "02:05"},
      {time_enum::type::NUM, 125, true, ENG, "03"},
      {time_enum::type::NUM, 59, true, ENG, "01"},
      {time_enum::type::NUM, 90061, false, ENG, "1D 01:01:01"},
      {time_enum::type::NUM, 86399, true, ENG, "1D 00:00"},
      {time_enum::type::TEXT, 3725, false, ENG, "01h02m05s"},
      {time_enum::type::TEXT, 3725, false, GER, "01 h02 m 05 s"},
      {time_enum::type::TEXT, 3725, true, ENG, "01h03m"},
      {time_enum::type::BRIEF_LV_1, 90000, false, ENG, "1d 1h"},
      {time_enum::type::BRIEF_LV_1, 86460, false, ENG, "1d"},
      {time_enum::type::BRIEF_LV_1, 45, false, ENG, "45s"},
      {time_enum::type::BRIEF_LV_1, 90000, false, GER, "1 d 1 h"},
      {time_enum::type::BRIEF_LV_2, 65, false, ENG, "01:05"},
      {time_enum::type::BRIEF_LV_2, 5, false, ENG, "00:05"},
      {time_enum::type::BRIEF_LV_2, 120, false, ENG, "02:00"},
      {time_enum::type::BRIEF_LV_2, 7260, false, ENG, "2H 1M"},
      {time_enum::type::BRIEF_LV_3, 7200, false, ENG, "2hh"},
      {time_enum::type::RECORD, 3600, false, ENG, "1H 0M"},
      {time_enum::type::RECORD, 86400, false, ENG, "1D 0H 0M"},
      {time_enum::type::RECORD, 61, false, ENG, "1M 1S"},
      {time_enum::type::RECORD, 7, false, ENG, "7S"},
      {static_cast<time_enum::type>(42), 65, false, ENG, "01:05"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.want);
    // A new guard is made on each pass, so each case states its own language and the order of the
    // rows does not matter.
    lang_guard g(c.lang);
    // The last argument is false to compare the bare time; the sentence checks in the next test
    // leave it out and get the colour tag.
    EXPECT_EQ(t.str_time(c.type, c.sec, "", c.ceil, false), c.want);
  }
  // A finished or negative duration is an empty text, not "00:00".
  for (auto type : {time_enum::type::NUM, time_enum::type::TEXT, time_enum::type::RECORD}) {
    EXPECT_EQ(t.str_time(type, 0), "");
    EXPECT_EQ(t.str_time(type, -5), "");
  }
}

TEST_F(time_text, sentences_splits_and_stopwatch) {
  EXPECT_EQ(t.str_time(time_enum::type::NUM, 65, "TEST_TIME_REMAIN"), "Left: <color=#4dd60c>01:05</color>");
  // An unknown sentence key falls back to the coloured time alone, so the duration is still shown.
  EXPECT_EQ(t.str_time(time_enum::type::NUM, 65, "NO_SUCH_KEY"), "<color=#4dd60c>01:05</color>");
  // 23:59:59 rounded up is 24:00, and the carry has to run through minutes and hours into the day.
  const auto d = t.make_time_data(86399, true);
  ASSERT_TRUE(d);
  EXPECT_EQ(d->day(), 1);
  EXPECT_EQ(d->hour(), 0);
  EXPECT_EQ(d->min(), 0);
  // No data comes back for a zero length, so callers must test the result before they read it.
  EXPECT_FALSE(t.make_time_data(0));
  EXPECT_EQ(t.num_to_str(5), "05");
  EXPECT_EQ(t.num_to_str(12), "12");
  EXPECT_EQ(t.num_to_str(-1), "");
  // 5.678 s is 5 whole seconds and 67.8 hundredths, which is expected rounded as 68, not cut to
  // 67.
  EXPECT_EQ(t.str_stopwatch(5.678f), "05:68");
  EXPECT_EQ(t.str_stopwatch(0.0f), "");
  EXPECT_EQ(t.utc_offset(), 9);
}
