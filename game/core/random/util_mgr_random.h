// Random ranges, probability rolls and shuffles of the general utility
// singleton, with fixed bound conventions over the game's random source.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "game/core/numbers/bb_number.h"

class util_mgr_random {
 public:
  static util_mgr_random& instance();

  // [min, max), or [min, max] with in_is_use_max; min when they are equal.
  int random_value(int in_value_min, int in_value_max, bool in_is_use_max = false) const;
  // A float draw over [min, max] (with the flag [min, max + 1]) rounded half
  // to even; the ends are half as likely as inner values.
  std::int64_t random_value(std::int64_t in_value_min, std::int64_t in_value_max, bool in_is_use_max = false) const;
  // [min, max], both ends included.
  float random_value(float in_value_min = 0.0f, float in_value_max = 1.0f) const;
  BBNumber random_value(const BBNumber& in_value_min, const BBNumber& in_value_max) const;

  // Always draws first; then 1 or more is true, 0 or less false, else r <= prob.
  bool is_random_prob_ok(float in_prob) const;
  bool is_prob_ok(float in_value, float in_prob) const;

  // Fisher-Yates from the end; a missing list gives none.
  template <class T>
  std::vector<T>* shuffle(std::vector<T>* in_list) const {
    if (!in_list) return nullptr;
    for (std::size_t i = in_list->size(); i-- > 1;) {
      const int j = random_value(0, static_cast<int>(i), true);
      std::swap((*in_list)[i], (*in_list)[static_cast<std::size_t>(j)]);
    }
    return in_list;
  }

 protected:
  util_mgr_random() = default;
};
