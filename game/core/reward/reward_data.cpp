/*
 * Copies rewards, draws an amount from a range and writes that range as log text.
 */
#include "game/core/reward/reward_data.h"

#include "game/core/random/util_mgr_random.h"

namespace ns_reward {

reward_data::reward_data(const reward_data* in_source) {
  if (!in_source) return;
  type_ = in_source->type_;
  index_ = in_source->index_;
  value_ = in_source->value_;
  sub_index_ = in_source->sub_index_;
}

int reward_minmax_data::random_value() const {
  const int lo = value_min_int();
  const int hi = value_max_int();
  // Equal bounds return without a draw, so a range of 5 to 5 gives 5 and leaves the random source
  // unasked.
  if (lo == hi) return lo;
  return util_mgr_random::instance().random_value(lo, hi, true);
}

std::string reward_minmax_data::str_log() const {
  return "type " + reward_enum::str_type(type_) + " / idx " + std::to_string(index_) + " / value_min " +
         std::to_string(value_min_) + " / value_max " + std::to_string(value_max_);
}

}  // namespace ns_reward
