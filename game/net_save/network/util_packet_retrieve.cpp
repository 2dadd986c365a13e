/*
 * Cuts the lists of a combined answer into single rows and passes their values to the reset
 * processing or the offline time receiver. The readers share no cursor of their own: the caller
 * keeps one index and hands it to them in the order in which the lists stand in the answer.
 * first_row does the cutting and moves that index, and the readers convert the row's texts to
 * numbers. A reader's result is true only if a row was found and its receiver accepted the values.
 */
#include "game/net_save/network/util_packet_retrieve.h"

#include <optional>

#include "game/core/network/game_connect_mgr.h"
#include "game/core/util_convert.h"

namespace ns_game {

namespace {

util_packet_retrieve::offline_time_receiver& receiver() {
  static util_packet_retrieve::offline_time_receiver r;
  return r;
}

constexpr const char* STR_END = "end";

bool reset_row(const util_packet_retrieve::fields& in_fields, int& in_out_index, int& out_state, int& out_sec) {
  auto row = util_packet_retrieve::first_row(in_fields, 2, in_out_index);
  if (!row) return false;
  auto& conv = util_convert::instance();
  out_state = conv.convert_to_int(*row, 0, -1);
  out_sec = conv.convert_to_int(*row, 1, -1);
  return true;
}

}  // namespace

void util_packet_retrieve::set_offline_time_receiver(offline_time_receiver in_receiver) {
  receiver() = std::move(in_receiver);
}

// With the fields 0, 1, 3600, end, 5, end, index 0 and row size 2, start is 1 and stop is 3, so
// the row is (1, 3600) and the index becomes 3. A following call with row size 1 starts at 4,
// returns (5) and leaves the index at 5.
std::optional<util_packet_retrieve::fields> util_packet_retrieve::first_row(const fields& in_fields, int in_row_size,
                                                                            int& in_out_index) {
  if (in_row_size <= 0 || in_out_index < 0) return std::nullopt;
  const std::size_t n = in_fields.size();
  std::size_t start = static_cast<std::size_t>(in_out_index) + 1;
  // Returns with the index untouched. A start equal to n passes and ends as an empty list below.
  if (start > n) return std::nullopt;
  std::size_t stop = start;
  while (stop < n && in_fields[stop] != STR_END) ++stop;
  const std::size_t count = stop - start;
  // The index ends on "end", or on the last field when the answer has none.
  if (stop < n) {
    // Moved before the row check, so a list that is empty or has broken rows is still skipped and
    // the next reader starts at the right place.
    in_out_index = static_cast<int>(stop);
  } else if (n > 0) {
    in_out_index = static_cast<int>(n - 1);
  }
  if (count == 0 || count % static_cast<std::size_t>(in_row_size) != 0) return std::nullopt;
  return fields(in_fields.begin() + static_cast<long>(start),
                in_fields.begin() + static_cast<long>(start) + in_row_size);
}

bool util_packet_retrieve::reset_daily_retrieve(const fields& in_fields, int& in_out_index) const {
  int state = -1, sec = -1;
  return reset_row(in_fields, in_out_index, state, sec) &&
         game_connect_mgr::instance().do_process_reset_daily_refresh(state, sec);
}

bool util_packet_retrieve::reset_weekly_retrieve(const fields& in_fields, int& in_out_index) const {
  int state = -1, sec = -1;
  return reset_row(in_fields, in_out_index, state, sec) &&
         game_connect_mgr::instance().do_process_reset_weekly_refresh(state, sec);
}

bool util_packet_retrieve::reset_monthly_retrieve(const fields& in_fields, int& in_out_index) const {
  int state = -1, sec = -1;
  return reset_row(in_fields, in_out_index, state, sec) &&
         game_connect_mgr::instance().do_process_reset_monthly_refresh(state, sec);
}

bool util_packet_retrieve::offline_time_retrieve(const fields& in_fields, int& in_out_index) const {
  auto row = first_row(in_fields, 1, in_out_index);
  if (!row) return false;
  const std::int64_t sec = util_convert::instance().convert_to_long(*row, 0, -1);
  // The first test guards the call: invoking an empty std::function throws.
  return receiver() && receiver()(sec);
}

}  // namespace ns_game
