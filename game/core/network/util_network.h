// Helpers of the server-connection code: form fields, list joining, version
// comparison, reading fixed-size rows of an answer up to "end", reward lists
// as text, and date texts.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/http_client.h"
#include "game/core/logic_enums.h"
#include "game/core/text/text_form.h"
#include "game/core/util_convert.h"

class util_network {
 public:
  static constexpr const char* TAG = "util_network";
  static constexpr const char* STR_END = "end";
  static util_network& instance();

  // Appends one form-data section; false (nothing added) for a missing list
  // or an empty key or data.
  bool add_item(std::vector<engine::http_part>* in_form, std::string_view in_key, std::string_view in_data) const;
  // The non-negative values joined by the separator.
  std::string convert_list_to_str(const std::vector<int>* in_list, std::string_view in_separator = ",") const;
  // Leading empty texts vanish; a later empty text leaves two separators.
  std::string convert_list_to_str(const std::vector<std::string>* in_list, std::string_view in_separator = ",") const;
  logic::enums::VERSION_STATE check_version(std::string_view in_server, std::string_view in_client) const;
  // Rows of chunk_size fields after in_out_index up to the field "end";
  // in_out_index is left on "end" (or the last field read). A last row cut
  // short by the end of the answer is dropped. None for a missing array, a
  // chunk size of 0 or less or a negative index.
  std::optional<std::vector<str_arr>> retrieve_packet(const str_arr* in_fields, int in_chunk_size, int& in_out_index) const;
  // "type_index_value" of every valid reward, joined by ",".
  template <class RewardList>
  std::string convert_reward_to_str(const RewardList* in_list) const;
  // A random wait of 0.1 to 10 seconds, both ends possible.
  float make_delay_for_packet() const;

 private:
  util_network() = default;
};

class util_date {
 public:
  static constexpr const char* TAG = "util_date";
  static util_date& instance();

  // "Sun" .. "Sat" for 0 .. 6; empty otherwise.
  std::string str_dayofweek(int in_day_of_week) const;
  // "2025/3/5 Wed", or "2025/3/5 " without the weekday; inside a colour tag
  // when a colour is given.
  std::string str_date(const std::chrono::year_month_day& in_date, std::string_view in_str_color,
                       bool in_use_day_of_week) const;

 private:
  util_date() = default;
};

template <class RewardList>
std::string util_network::convert_reward_to_str(const RewardList* in_list) const {
  if (!in_list || in_list->count() <= 0) return {};
  std::string out;
  for (int i = 0; i < in_list->count(); ++i) {
    const auto item = in_list->get_item(i);
    if (!item || !item->is_valid()) continue;
    const std::string one = core_text::format(
        "{0}_{1}_{2}", {std::to_string(static_cast<std::int32_t>(item->type())),
                        std::to_string(static_cast<std::int32_t>(item->index())), std::to_string(static_cast<std::int64_t>(item->value()))});
    out = out.empty() ? one : out + "," + one;
  }
  return out;
}
