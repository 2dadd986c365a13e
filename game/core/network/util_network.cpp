/*
 * Joins lists into text, cuts a split server answer into rows, orders two version texts and writes
 * dates. Neither class holds data, so the shared instances carry nothing from one call to the
 * next. Bad input is answered with false, an empty text, INVALID or nullopt. retrieve_packet works
 * as a cursor: the index it moves lets a caller read one block of an answer after another.
 */
#include "game/core/network/util_network.h"

#include "game/core/random/util_mgr_random.h"

util_network& util_network::instance() {
  static util_network inst;
  return inst;
}

bool util_network::add_item(std::vector<engine::http_part>* in_form, std::string_view in_key,
                            std::string_view in_data) const {
  if (!in_form || in_key.empty() || in_data.empty()) return false;
  in_form->push_back(engine::http_part{std::string(in_key), std::string(in_data), {}, {}});
  return true;
}

std::string util_network::convert_list_to_str(const std::vector<int>* in_list, std::string_view in_separator) const {
  if (!in_list) return {};
  std::string out;
  // A flag marks the first value written, so skipped negatives leave no separator behind: -1, 3,
  // -1, 5 becomes "3,5".
  bool first = true;
  for (int v : *in_list) {
    if (v < 0) continue;
    if (!first) out += in_separator;
    out += std::to_string(v);
    first = false;
  }
  return out;
}

std::string util_network::convert_list_to_str(const std::vector<std::string>* in_list,
                                               std::string_view in_separator) const {
  if (!in_list) return {};
  std::string out;
  for (const auto& s : *in_list) {
    // The test looks at the output, not the position: "", "a", "", "b" becomes "a,,b".
    if (out.empty()) {
      out = s;
    } else {
      out += in_separator;
      out += s;
    }
  }
  return out;
}

logic::enums::VERSION_STATE util_network::check_version(std::string_view in_server, std::string_view in_client) const {
  using vs = logic::enums::VERSION_STATE;
  if (in_server.empty() || in_client.empty()) return vs::INVALID;
  auto split = [](std::string_view text) {
    str_arr parts;
    std::size_t start = 0;
    while (true) {
      const std::size_t dot = text.find('.', start);
      parts.emplace_back(text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
      if (dot == std::string_view::npos) break;
      start = dot + 1;
    }
    return parts;
  };
  const str_arr s = split(in_server), c = split(in_client);
  if (s.size() != 3 || c.size() != 3) return vs::INVALID;
  auto& conv = util_convert::instance();
  // The first part that differs decides. Server 1.3.0 against client 1.2.9 stops at the second
  // part with NEED_MAJOR_UPDATE; 1.2.4 against 1.2.3 reaches the third and gives
  // NEED_MINOR_UPDATE.
  for (int i = 0; i < 3; ++i) {
    // A part that is not a whole number reads as 0 (the element rule).
    const int a = conv.convert_to_int(s, i, 0);
    const int b = conv.convert_to_int(c, i, 0);
    if (a > b) return i < 2 ? vs::NEED_MAJOR_UPDATE : vs::NEED_MINOR_UPDATE;
    if (b > a) return vs::CLIENT_NEW;
  }
  return vs::SAME;
}

std::optional<std::vector<str_arr>> util_network::retrieve_packet(const str_arr* in_fields, int in_chunk_size,
                                                                  int& in_out_index) const {
  if (!in_fields || in_chunk_size <= 0 || in_out_index < 0) return std::nullopt;
  std::vector<str_arr> rows;
  const auto n = static_cast<long long>(in_fields->size());
  // in_out_index names the last field consumed, so reading starts one after it. With chunk size 2
  // and index 0, the fields ok,1,30,2,60,end give the rows 1,30 and 2,60 and leave the index at 5.
  while (in_out_index + 1LL < n) {
    const auto next = static_cast<std::size_t>(in_out_index + 1);
    // Must come before the length test, which would take a closing "end" for a cut row. Just the
    // first field of a row is compared, so "end" inside a row is data.
    if ((*in_fields)[next] == STR_END) {
      ++in_out_index;
      break;
    }
    if (in_out_index + static_cast<long long>(in_chunk_size) >= n) {
      // A row cut short by the end of the answer: malformed, dropped.
      in_out_index = static_cast<int>(n - 1);
      break;
    }
    str_arr row(in_fields->begin() + static_cast<long>(next),
                in_fields->begin() + static_cast<long>(next) + in_chunk_size);
    in_out_index += in_chunk_size;
    rows.push_back(std::move(row));
  }
  return rows;
}

float util_network::make_delay_for_packet() const { return util_mgr_random::instance().random_value(0.1f, 10.0f); }

util_date& util_date::instance() {
  static util_date inst;
  return inst;
}

std::string util_date::str_dayofweek(int in_day_of_week) const {
  static const char* names[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  if (in_day_of_week < 0 || in_day_of_week > 6) return {};
  return names[in_day_of_week];
}

std::string util_date::str_date(const std::chrono::year_month_day& in_date, std::string_view in_str_color,
                                bool in_use_day_of_week) const {
  // With a colour, the first format pass fills in {0} and replaces {1} to {4} by themselves, so
  // they survive for the second pass below.
  const std::string pattern =
      in_str_color.empty() ? std::string("{1}/{2}/{3} {4}") : core_text::format("<color={0}>{1}/{2}/{3} {4}</color>", {std::string(in_str_color), "{1}", "{2}", "{3}", "{4}"});
  std::string dow;
  if (in_use_day_of_week) {
    const std::chrono::weekday wd{std::chrono::sys_days{in_date}};
    dow = str_dayofweek(static_cast<int>(wd.c_encoding()));
  }
  return core_text::format(pattern, {std::string(in_str_color), std::to_string(static_cast<int>(in_date.year())),
                                     std::to_string(static_cast<unsigned>(in_date.month())),
                                     std::to_string(static_cast<unsigned>(in_date.day())), dow});
}
