// Durations as screen texts in six styles, with unit words from the language
// table, and the fixed time zone of the server's day boundaries.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ns_time {

struct time_enum {
  enum class type : int {
    NUM = 0,         // clock digits, hh:mm:ss
    TEXT = 1,        // every unit with its word
    BRIEF_LV_1 = 2,  // the two largest units, long words
    BRIEF_LV_2 = 3,  // the two largest units, short words; a clock below one hour
    BRIEF_LV_3 = 4,  // the two largest units, second set of short words
    RECORD = 5,      // day hour minute, or hour minute, or minute second
  };
};

// A split duration; every field -1 until set.
class time_data {
 public:
  time_data() = default;
  time_data(int in_day, int in_hour, int in_min, int in_sec) : day_(in_day), hour_(in_hour), min_(in_min), sec_(in_sec) {}
  int day() const { return day_; }
  int hour() const { return hour_; }
  int min() const { return min_; }
  int sec() const { return sec_; }
  void set_day(int v) { day_ = v; }
  void set_hour(int v) { hour_ = v; }
  void set_min(int v) { min_ = v; }
  void set_sec(int v) { sec_ = v; }

 private:
  int day_ = -1;
  int hour_ = -1;
  int min_ = -1;
  int sec_ = -1;
};

class time_mgr {
 public:
  static constexpr const char* TAG = "ns_time.time_mgr";
  static constexpr int SEC = 1;
  static constexpr int MINUTE_SEC = 60;
  static constexpr int HOUR_SEC = 3600;
  static constexpr int DAY_SEC = 86400;
  // The colour of a time inside a sentence.
  static constexpr const char* STR_COLOR_TIME = "#4dd60c";

  static time_mgr& instance();

  // Hours east of UTC at which the server's days begin.
  int utc_offset() const { return 9; }

  // The style's text, optionally rounded up to whole minutes, coloured, and
  // put into the language text of in_str_lang at "{0}"; empty for 0 or less.
  std::string str_time(time_enum::type in_type, std::int64_t in_sec, std::string_view in_str_lang,
                       bool in_need_sec_ceiling, bool in_use_color) const;
  std::string str_time(time_enum::type in_type, std::int64_t in_sec) const;
  std::string str_time(time_enum::type in_type, std::int64_t in_sec, std::string_view in_str_lang) const;

  std::optional<time_data> make_time_data(std::int64_t in_sec, bool in_need_sec_ceiling = false) const;
  // "05" for 5, "12" for 12, empty for a negative number.
  std::string num_to_str(std::int64_t in_num) const;
  // Two decimals with ":" for the mark: 5.678 gives 05:68.
  std::string str_stopwatch(float in_sec) const;

 private:
  time_mgr() = default;
  std::string convert_time(std::string_view in_num, std::string_view in_key) const;
  std::string make_style(time_enum::type in_type, const time_data& d, bool in_need_sec_ceiling) const;
};

}  // namespace ns_time
