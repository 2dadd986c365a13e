// A battle state that keeps only its HP and MP in memory, clamped to their
// maxima: what a staged battle (a preview screen, a rule check) needs of a
// party member. Kills, stats, buffs and skills are the holder's to answer.
#pragma once

#include <algorithm>

#include "game/units/unit/unit_play_view.h"

namespace ns_unit {

class unit_play_points : public unit_play_view {
 public:
  int hp() const override { return hp_; }
  int hp_prev() const override { return hp_prev_; }
  int hp_max() const override { return hp_max_; }
  void set_hp(int in_value) override {
    hp_prev_ = hp_;
    hp_ = in_value;
  }
  int mp() const override { return mp_; }
  int mp_max() const override { return mp_max_; }
  bool is_alive() const override { return hp_max_ > 0 && hp_ > 0; }
  bool add_hp(int in_value, bool) override {
    set_hp(std::min(hp_max_, hp_ + in_value));
    return true;
  }
  bool add_hp_ratio(float, bool) override { return false; }
  bool sub_hp(int in_value) override {
    set_hp(std::max(0, hp_ - in_value));
    return true;
  }
  bool add_mp(int in_value) override {
    mp_ = std::min(mp_max_, mp_ + in_value);
    return true;
  }
  bool sub_mp(int in_value) override {
    if (mp_ < in_value) return false;
    mp_ -= in_value;
    return true;
  }

  // Full HP and MP of the given maxima.
  void set_full(int in_hp_max, int in_mp_max) {
    hp_max_ = in_hp_max;
    mp_max_ = in_mp_max;
    hp_ = hp_prev_ = hp_max_;
    mp_ = mp_max_;
  }

  int hp_ = 20, hp_prev_ = 20, hp_max_ = 20, mp_ = 10, mp_max_ = 10;
};

}  // namespace ns_unit
