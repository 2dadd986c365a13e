// An ordered list of rewards that can merge equal entries: with merging, a
// list holds at most one entry per (kind, index, sub index), except treasures,
// of which every add is an entry of its own. Entries are shared: a caller
// that keeps a reward after handing it to a list shares it with the list.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/core/reward/reward_data.h"

namespace ns_reward {

class reward_data_list {
 public:
  static constexpr const char* TAG = "ns_reward.reward_data_list";
  using item_ptr = std::shared_ptr<reward_data>;
  using rt = reward_enum::receive_type;

  reward_data_list() { init(); }
  // An empty list, then a copy of the source's valid entries (see clone).
  explicit reward_data_list(const reward_data_list* in_source);
  // Each present element added as add_item(reward_data, is_overlap, NONE).
  reward_data_list(const std::vector<item_ptr>& in_items, bool in_is_overlap);

  void init() { items_.clear(); }

  int count() const { return static_cast<int>(items_.size()); }
  // The entries themselves, not a copy.
  std::vector<item_ptr>& items() { return items_; }
  const std::vector<item_ptr>& items() const { return items_; }
  // The entry at a position; none outside 0..count-1.
  item_ptr get_item(int in_position) const;
  // The first entry of that kind, index and sub index; none for kind NONE or
  // a negative index.
  item_ptr get_item(reward_enum::type in_type, int in_index, int in_sub_index) const;
  // At least one entry, and every entry present and valid.
  bool is_valid() const;

  // The core add: false (nothing changes) for kind NONE, a negative index or
  // an amount of 0 or less; with merging (and not a treasure) the amount goes
  // onto the first equal entry, whose label stays; else a new entry.
  bool add_item(reward_enum::type in_type, int in_index, std::int64_t in_value, int in_sub_index, bool in_is_overlap,
                rt in_receive_type);
  bool add_item(reward_enum::type in_type, int in_index, std::int64_t in_value, bool in_is_overlap,
                rt in_receive_type = rt::NONE);
  // The reward's kind, index and amount; its sub index and label are not
  // carried. False for no reward.
  bool add_item(const reward_data* in_reward, bool in_is_overlap, rt in_receive_type = rt::NONE);
  bool add_item(const item_ptr& in_reward, bool in_is_overlap, rt in_receive_type = rt::NONE) {
    return add_item(in_reward.get(), in_is_overlap, in_receive_type);
  }
  // Each present element as above; false for no or an empty sequence.
  bool add_item(const std::vector<item_ptr>* in_items, bool in_is_overlap, rt in_receive_type = rt::NONE);
  bool add_item(const reward_data_list* in_list, bool in_is_overlap, rt in_receive_type = rt::NONE);
  // Rolls the chance (unless forced), then adds the row's reward; false for
  // no row or a failed roll.
  bool add_item(const reward_prob_data* in_prob, bool in_is_force, bool in_is_overlap,
                rt in_receive_type = rt::NONE);

  // Merging applies: asked for, and not a treasure.
  static bool check_overlap(bool in_is_overlap, reward_enum::type in_type) {
    return in_is_overlap && in_type != reward_enum::type::TREASURE;
  }

  bool reset() {
    items_.clear();
    return true;
  }
  // Empties the list, then appends a copy of every present and valid source
  // entry in order; false (list empty) for no or an empty source.
  bool clone(const reward_data_list* in_source);
  // A random order from the game's random source.
  bool shuffle();
  // "type|index|amount" of each valid entry, joined with " / ".
  std::string str_reward_debug() const;

 private:
  std::vector<item_ptr> items_;
};

}  // namespace ns_reward
