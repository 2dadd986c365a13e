// The reward model: one reward, a reward with a chance, a reward with an
// amount range and the result of granting one. Plain values, kept by the
// features that hand rewards out (in their own records, or rebuilt from their
// tables and server answers); granting, names and pictures belong to the
// economy.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "game/core/enums/reward_enum.h"

namespace ns_reward {

// One reward: a kind, which one of the kind (for goods the goods type), an
// amount, a second key (a soldier skin's) and the label it is offered under.
class reward_data {
 public:
  static constexpr const char* TAG = "ns_reward.reward_data";

  reward_data() = default;
  reward_data(reward_enum::type in_type, int in_index, std::int64_t in_value, int in_sub_index = -1)
      : type_(in_type), index_(in_index), value_(in_value), sub_index_(in_sub_index) {}
  // The kind, index, amount and sub index of another reward, offered under no
  // label; a copy of nothing is an empty reward.
  explicit reward_data(const reward_data* in_source);

  reward_enum::type type() const { return type_; }
  void set_type(reward_enum::type v) { type_ = v; }
  int index() const { return index_; }
  void set_index(int v) { index_ = v; }
  std::int64_t value() const { return value_; }
  void set_value(std::int64_t v) { value_ = v; }
  int sub_index() const { return sub_index_; }
  void set_sub_index(int v) { sub_index_ = v; }
  reward_enum::receive_type receive_type() const { return receive_type_; }
  void set_receive_type(reward_enum::receive_type v) { receive_type_ = v; }

  // A kind, an index of 0 or more and an amount above 0.
  bool is_valid() const { return type_ != reward_enum::type::NONE && index_ >= 0 && value_ > 0; }
  // The amount cut to 32 bits.
  int value_int() const { return static_cast<int>(value_); }
  // The amount in plain decimal (a minus sign for negatives, no grouping).
  std::string str_value() const { return std::to_string(value_); }

 private:
  reward_enum::type type_ = reward_enum::type::NONE;
  int index_ = -1;
  std::int64_t value_ = 0;
  int sub_index_ = -1;
  reward_enum::receive_type receive_type_ = reward_enum::receive_type::NONE;
};

// A reward with a chance to be given (a fraction; 1 gives it always).
class reward_prob_data {
 public:
  static constexpr const char* TAG = "ns_reward.reward_prob_data";

  reward_prob_data() = default;
  reward_prob_data(reward_enum::type in_type, int in_index, std::int64_t in_value, float in_prob)
      : data_(std::make_shared<ns_reward::reward_data>(in_type, in_index, in_value)), prob_(in_prob) {}

  const std::shared_ptr<ns_reward::reward_data>& reward_data() const { return data_; }
  void set_reward_data(std::shared_ptr<ns_reward::reward_data> v) { data_ = std::move(v); }
  float prob() const { return prob_; }
  void set_prob(float v) { prob_ = v; }

  reward_enum::type type() const { return data_ ? data_->type() : reward_enum::type::NONE; }
  int index() const { return data_ ? data_->index() : -1; }
  std::int64_t value() const { return data_ ? data_->value() : 0; }
  bool is_valid() const { return data_ && prob_ > 0.0f && data_->is_valid(); }

 private:
  std::shared_ptr<ns_reward::reward_data> data_;
  float prob_ = 0.0f;
};

// A reward whose amount is drawn from a range, both bounds included.
class reward_minmax_data {
 public:
  static constexpr const char* TAG = "reward.reward_minmax_data";

  reward_minmax_data() = default;
  reward_minmax_data(reward_enum::type in_type, int in_index, std::int64_t in_value_min, std::int64_t in_value_max)
      : type_(in_type), index_(in_index), value_min_(in_value_min), value_max_(in_value_max) {}

  reward_enum::type type() const { return type_; }
  void set_type(reward_enum::type v) { type_ = v; }
  int index() const { return index_; }
  void set_index(int v) { index_ = v; }
  std::int64_t value_min() const { return value_min_; }
  void set_value_min(std::int64_t v) { value_min_ = v; }
  std::int64_t value_max() const { return value_max_; }
  void set_value_max(std::int64_t v) { value_max_ = v; }
  int value_min_int() const { return static_cast<int>(value_min_); }
  int value_max_int() const { return static_cast<int>(value_max_); }

  // A new amount on every read, drawn from the game's random source over the
  // bounds as 32-bit numbers; the bound itself when they are equal.
  int random_value() const;
  // A kind, a bound above 0 and an upper bound not below the lower; the index
  // plays no part.
  bool is_valid() const {
    return type_ != reward_enum::type::NONE && (value_min_ > 0 || value_max_ > 0) && value_max_ >= value_min_;
  }
  std::string str_log() const;

 private:
  reward_enum::type type_ = reward_enum::type::NONE;
  int index_ = -1;
  std::int64_t value_min_ = -1;
  std::int64_t value_max_ = -1;
};

// What granting one reward gave: the reward and whatever the granting part
// adds to it.
class reward_full_data {
 public:
  static constexpr const char* TAG = "ns_reward.reward_full_data";

  reward_full_data(reward_enum::type in_type, int in_index, std::int64_t in_value, std::any in_additional_data = {})
      : data_(std::make_shared<ns_reward::reward_data>(in_type, in_index, in_value)),
        additional_data_(std::move(in_additional_data)) {}
  // A copy of the reward (see reward_data); no reward for a missing source.
  explicit reward_full_data(const ns_reward::reward_data* in_source)
      : data_(in_source ? std::make_shared<ns_reward::reward_data>(in_source) : nullptr) {}

  const std::shared_ptr<ns_reward::reward_data>& reward_data() const { return data_; }
  reward_enum::type type() const { return data_ ? data_->type() : reward_enum::type::NONE; }
  int index() const { return data_ ? data_->index() : -1; }
  std::int64_t value() const { return data_ ? data_->value() : 0; }
  void set_value(std::int64_t v) {
    if (data_) data_->set_value(v);
  }
  const std::any& additional_data() const { return additional_data_; }
  void set_additional_data(std::any v) { additional_data_ = std::move(v); }
  bool is_valid() const { return data_ && data_->is_valid(); }

 private:
  std::shared_ptr<ns_reward::reward_data> data_;
  std::any additional_data_;
};

}  // namespace ns_reward
