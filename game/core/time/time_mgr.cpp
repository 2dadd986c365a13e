/*
 * Splits a length in seconds into day, hour, minute and second, then renders it in one of the
 * styles. str_time drives the path: make_time_data splits and optionally rounds up, make_style
 * picks a pattern and fills it through num_to_str and convert_time, and colour and sentence are
 * put around the result. A length of 0 or less stops at the split and yields an empty text. The
 * object holds no state of its own; the current language in core_env decides unit words and
 * spacing.
 */
#include "game/core/time/time_mgr.h"

#include <cstdio>

#include "game/core/core_env.h"
#include "game/core/text/text_form.h"
#include "game/core/text/util_mgr_format.h"

namespace ns_time {

using core_text::format;
using core_text::replace_all;

time_mgr& time_mgr::instance() {
  static time_mgr inst;
  return inst;
}

// Each smaller field is taken from what the larger unit leaves over: 93784 s gives 1 day, 2 h, 3
// min, 4 s.
std::optional<time_data> time_mgr::make_time_data(std::int64_t in_sec, bool in_need_sec_ceiling) const {
  if (in_sec <= 0) return std::nullopt;
  std::int64_t day = in_sec / DAY_SEC;
  int hour = static_cast<int>((in_sec % DAY_SEC) / HOUR_SEC);
  int min = static_cast<int>((in_sec % HOUR_SEC) / MINUTE_SEC);
  int sec = static_cast<int>(in_sec % MINUTE_SEC);
  if (in_need_sec_ceiling) {
    // Rounding up carries from minute to hour to day, so the order of the checks matters: 86399 s
    // is 23:59:59, becomes 23:60, then 24:00, and ends as 1 day 00:00.
    if (sec != 0) ++min;
    if (min == 60) {
      min = 0;
      ++hour;
    }
    sec = 0;
    if (hour > 23) {
      hour = 0;
      ++day;
    }
  }
  // Clamped before the narrowing cast, since a 64-bit count of seconds can hold more days than an
  // int.
  const int day_i = day > 2147483647 ? 2147483647 : static_cast<int>(day);
  return time_data(day_i, hour, min, sec);
}

std::string time_mgr::num_to_str(std::int64_t in_num) const {
  if (in_num < 0) return {};
  if (in_num < 10) return std::string("0").append(std::to_string(in_num));
  return std::to_string(in_num);
}

std::string time_mgr::str_stopwatch(float in_sec) const {
  // The negated comparison also turns NaN into an empty text.
  if (!(in_sec > 0.0f)) return {};
  const float v = util_mgr_format::instance().convert_decimal_point(in_sec, 2);
  char buf[64];
  // Width 5 includes the mark, so values below 10 get a leading zero. Minutes are not split off:
  // 75.5 gives 75:50.
  std::snprintf(buf, sizeof(buf), "%05.2f", static_cast<double>(v));
  return replace_all(buf, ".", ":");
}

std::string time_mgr::convert_time(std::string_view in_num, std::string_view in_key) const {
  const std::string word = core_env::get_text(in_key);
  // LANG_GER has a space between number and word; other languages join them.
  if (core_env::current_lang() == core_env::LANG_GER) return format("{0} {1}", {std::string(in_num), word});
  return format("{0}{1}", {std::string(in_num), word});
}

std::string time_mgr::make_style(time_enum::type in_type, const time_data& t, bool ceil) const {
  const int d = t.day(), h = t.hour(), m = t.min(), s = t.sec();
  const std::string pd = std::to_string(d), ph = std::to_string(h), pm = std::to_string(m), ps = std::to_string(s);
  switch (in_type) {
    case time_enum::type::TEXT: {
      // The arguments keep one order, {0} hour, {1} minute, {2} second, {3} day, and the pattern
      // chooses among them. Below a unit that is shown, smaller ones stay even at zero: 86400 s
      // gives 1 day, then 00 hours, 00 minutes and 00 seconds.
      std::string pattern = d > 0 ? "{3}{0}{1}{2}" : (h > 0 ? "{0}{1}{2}" : "{1}{2}");
      if (ceil) {
        // Rounding has set the seconds to 0, so their place is removed instead of showing 00.
        pattern = replace_all(pattern, "{2}", "");
      } else if (core_env::current_lang() == core_env::LANG_GER) {
        pattern = replace_all(pattern, "{2}", " {2}");
      }
      return format(pattern, {convert_time(num_to_str(h), "HOUR"), convert_time(num_to_str(m), "MIN"),
                              convert_time(num_to_str(s), "SEC"), convert_time(pd, "DAY")});
    }
    case time_enum::type::BRIEF_LV_1:
    case time_enum::type::BRIEF_LV_2:
    case time_enum::type::BRIEF_LV_3: {
      const bool v3 = in_type == time_enum::type::BRIEF_LV_3;
      const bool v2 = in_type == time_enum::type::BRIEF_LV_2;
      // Below one hour this style is a clock: 65 s gives 01:05 and 5 s gives 00:05.
      if (v2 && d == 0 && h == 0) {
        if (m == 0) return format("00:{0}", {num_to_str(s)});
        if (s == 0) return format("{0}:00", {num_to_str(m)});
        return format("{0}:{1}", {num_to_str(m), num_to_str(s)});
      }
      const char* kd = v3 ? "TIME_DAY_BRIEF2" : (v2 ? "TIME_DAY_BRIEF" : "DAY");
      const char* kh = v3 ? "TIME_HOUR_BRIEF2" : (v2 ? "TIME_HOUR_BRIEF" : "HOUR");
      const char* km = v3 ? "TIME_MIN_BRIEF2" : (v2 ? "TIME_MIN_BRIEF" : "MIN");
      const char* ks = v3 ? "TIME_SEC_BRIEF2" : (v2 ? "TIME_SEC_BRIEF" : "SEC");
      // Adds the next smaller unit unless it is 0, and looks no further down: 86700 s is 1 day, 0
      // h, 5 min and shows the day alone.
      auto pair = [&](const std::string& first, int next, const std::string& next_text, const char* next_key) {
        if (next == 0) return first;
        return format("{0} {1}", {first, convert_time(next_text, next_key)});
      };
      if (d > 0) return pair(convert_time(pd, kd), h, ph, kh);
      if (h > 0) return pair(convert_time(ph, kh), m, pm, km);
      if (m > 0) return pair(convert_time(pm, km), s, ps, ks);
      return convert_time(ps, ks);
    }
    case time_enum::type::RECORD: {
      // Unlike the brief styles, units at zero are kept: 3600 s shows 1 hour and 0 minutes.
      if (d > 0) {
        return format("{0} {1} {2}", {convert_time(pd, "TIME_DAY_BRIEF"), convert_time(ph, "TIME_HOUR_BRIEF"),
                                      convert_time(pm, "TIME_MIN_BRIEF")});
      }
      if (h > 0) return format("{0} {1}", {convert_time(ph, "TIME_HOUR_BRIEF"), convert_time(pm, "TIME_MIN_BRIEF")});
      if (m > 0) return format("{0} {1}", {convert_time(pm, "TIME_MIN_BRIEF"), convert_time(ps, "TIME_SEC_BRIEF")});
      return convert_time(ps, "TIME_SEC_BRIEF");
    }
    case time_enum::type::NUM:
    default: {
      std::string pattern = d > 0 ? "{3} {0}:{1}:{2}" : (h > 0 ? "{0}:{1}:{2}" : "{1}:{2}");
      // The colon goes with the seconds. Below one hour that leaves the minutes alone: 65 s rounds
      // up to 2 minutes and gives 02.
      if (ceil) pattern = replace_all(pattern, ":{2}", "");
      return format(pattern, {num_to_str(h), num_to_str(m), num_to_str(s), convert_time(pd, "TIME_DAY_BRIEF")});
    }
  }
}

std::string time_mgr::str_time(time_enum::type in_type, std::int64_t in_sec, std::string_view in_str_lang,
                               bool in_need_sec_ceiling, bool in_use_color) const {
  const auto data = make_time_data(in_sec, in_need_sec_ceiling);
  if (!data) return {};
  std::string text = make_style(in_type, *data, in_need_sec_ceiling);
  // Coloured before the sentence is filled, so the colour covers the time and not the words around
  // it.
  if (in_use_color) text = util_mgr_format::instance().str_color(text, STR_COLOR_TIME);
  const std::string sentence = in_str_lang.empty() ? std::string() : core_env::get_text(in_str_lang);
  // Without a key, or when the key's text is empty, the bare time is the answer.
  if (sentence.empty()) return text;
  return replace_all(sentence, "{0}", text);
}

std::string time_mgr::str_time(time_enum::type in_type, std::int64_t in_sec) const {
  return str_time(in_type, in_sec, "", false, false);
}

// The time is coloured even when in_str_lang is empty.
std::string time_mgr::str_time(time_enum::type in_type, std::int64_t in_sec, std::string_view in_str_lang) const {
  return str_time(in_type, in_sec, in_str_lang, false, true);
}

}  // namespace ns_time
