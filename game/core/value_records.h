// Small value records shared by many features.
#pragma once

#include <cstdint>

// A level and its experience span.
class level_data {
 public:
  level_data() = default;
  level_data(int in_lv, std::int64_t in_next_exp, std::int64_t in_start_exp, std::int64_t in_current_exp)
      : lv_(in_lv), next_exp_(in_next_exp), start_exp_(in_start_exp), current_exp_(in_current_exp) {}

  int lv() const { return lv_; }
  std::int64_t next_exp() const { return next_exp_; }
  std::int64_t start_exp() const { return start_exp_; }
  std::int64_t current_exp() const { return current_exp_; }

  // The span of the level.
  std::int64_t next_exp_from_current_lv() const { return next_exp_ - start_exp_; }
  std::int64_t start_exp_from_current_lv() const { return 0; }
  // Experience gained within the level.
  std::int64_t current_exp_from_current_lv() const { return current_exp_ - start_exp_; }
  std::int64_t remain_exp() const { return next_exp_ - current_exp_; }
  // Share of the level's span gained; 0 for an empty span; not capped at 1.
  float progress_ratio() const {
    const std::int64_t gained = current_exp_ - start_exp_;
    const std::int64_t span = next_exp_ - start_exp_;
    if (gained <= 0 || span <= 0) return 0.0f;
    return static_cast<float>(gained) / static_cast<float>(span);
  }

 private:
  int lv_ = 0;
  std::int64_t next_exp_ = 0;
  std::int64_t start_exp_ = 0;
  std::int64_t current_exp_ = 0;
};

class type_index_data {
 public:
  type_index_data() = default;
  type_index_data(int in_type, int in_index) : type_(in_type), index_(in_index) {}

  int type() const { return type_; }
  void set_type(int v) { type_ = v; }
  int index() const { return index_; }
  void set_index(int v) { index_ = v; }

 private:
  int type_ = -1;
  int index_ = -1;
};

// Two values; nothing orders or checks them.
template <class T>
class minmax_data {
 public:
  minmax_data() = default;
  minmax_data(T in_min, T in_max) : min_(in_min), max_(in_max) {}

  T min() const { return min_; }
  void set_min(T v) { min_ = v; }
  T max() const { return max_; }
  void set_max(T v) { max_ = v; }

 private:
  T min_{};
  T max_{};
};

// A type and an amount (the entry of a goods record).
template <class T>
class type_count_data {
 public:
  type_count_data() = default;
  type_count_data(T in_type, int in_count) : type_(in_type), count_(in_count) {}

  T type() const { return type_; }
  void set_type(T v) { type_ = v; }
  std::int64_t count() const { return count_; }
  void set_count(std::int64_t v) { count_ = v; }

 private:
  T type_{};
  std::int64_t count_ = 1;
};
