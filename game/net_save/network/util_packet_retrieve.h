// Readers of the lists that an answer may carry next to its own data: the
// daily, weekly and monthly reset states and the offline time. Each reads
// one list (rows closed by "end") from a running index, hands its first row
// on and leaves the index on the list's "end", so the next reader of a
// combined answer starts behind it. The answer is outside input: a list
// whose fields do not make whole rows hands nothing on.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ns_game {

class util_packet_retrieve {
 public:
  using fields = std::vector<std::string>;
  // Where the offline time goes (the offline-mode manager sits above this
  // subsystem; start-up sets it). Unset, the reader reports false.
  using offline_time_receiver = std::function<bool(std::int64_t in_sec)>;
  static void set_offline_time_receiver(offline_time_receiver in_receiver);

  // Rows of (state, seconds until the next reset) to the core's reset
  // processing.
  bool reset_daily_retrieve(const fields& in_fields, int& in_out_index) const;
  bool reset_weekly_retrieve(const fields& in_fields, int& in_out_index) const;
  bool reset_monthly_retrieve(const fields& in_fields, int& in_out_index) const;
  // Rows of one field, the offline time in seconds.
  bool offline_time_retrieve(const fields& in_fields, int& in_out_index) const;

  // The fields of the first row of a list of rows of in_row_size, read from
  // the field after in_out_index up to "end" (or the end of the answer);
  // none when the list is empty or its fields do not make whole rows.
  static std::optional<fields> first_row(const fields& in_fields, int in_row_size, int& in_out_index);
};

}  // namespace ns_game
