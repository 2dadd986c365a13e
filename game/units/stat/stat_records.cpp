#include "game/units/stat/stat_records.h"

#include "game/core/random/random_source.h"

namespace ns_unit {

float stat_minmax_data::value_random() const {
  if (value_min_ == value_max_) return value_min_;
  return game_random::global().range_float(value_min_, value_max_);
}

}  // namespace ns_unit
