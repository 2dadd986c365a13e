/*
 * Builds, merges, copies and searches a list of reward entries. The overloads of add_item for a
 * vector, a list, a single reward or a chance all end in the one that takes a sub index, which
 * checks the values and then merges or appends. Adding makes a new reward object, while get_item
 * hands out the stored one, so a later merge shows through pointers already handed out. clone
 * stays off that path: it copies entry by entry and never merges.
 */
#include "game/core/reward/reward_data_list.h"

#include "game/core/random/util_mgr_random.h"

namespace ns_reward {

reward_data_list::reward_data_list(const reward_data_list* in_source) {
  init();
  clone(in_source);
}

reward_data_list::reward_data_list(const std::vector<item_ptr>& in_items, bool in_is_overlap) {
  init();
  for (const auto& r : in_items)
    if (r) add_item(r.get(), in_is_overlap, rt::NONE);
}

reward_data_list::item_ptr reward_data_list::get_item(int in_position) const {
  if (in_position < 0 || in_position >= count()) return nullptr;
  return items_[static_cast<std::size_t>(in_position)];
}

reward_data_list::item_ptr reward_data_list::get_item(reward_enum::type in_type, int in_index,
                                                      int in_sub_index) const {
  if (in_type == reward_enum::type::NONE || in_index < 0) return nullptr;
  for (const auto& r : items_)
    if (r && r->type() == in_type && r->index() == in_index && r->sub_index() == in_sub_index) return r;
  return nullptr;
}

bool reward_data_list::is_valid() const {
  if (items_.empty()) return false;
  for (const auto& r : items_)
    if (!r || !r->is_valid()) return false;
  return true;
}

bool reward_data_list::add_item(reward_enum::type in_type, int in_index, std::int64_t in_value, int in_sub_index,
                                bool in_is_overlap, rt in_receive_type) {
  if (in_index < 0 || in_value <= 0 || in_type == reward_enum::type::NONE) return false;
  if (check_overlap(in_is_overlap, in_type)) {
    if (auto same = get_item(in_type, in_index, in_sub_index)) {
      // Adding 5 to an equal entry of 10 leaves one entry of 15; in_receive_type is ignored here.
      same->set_value(same->value() + in_value);
      return true;
    }
  }
  auto r = std::make_shared<reward_data>(in_type, in_index, in_value, in_sub_index);
  r->set_receive_type(in_receive_type);
  items_.push_back(std::move(r));
  return true;
}

bool reward_data_list::add_item(reward_enum::type in_type, int in_index, std::int64_t in_value, bool in_is_overlap,
                                rt in_receive_type) {
  // A sub index of -1 is the default of reward_data, so merging finds only entries that have none
  // set.
  return add_item(in_type, in_index, in_value, -1, in_is_overlap, in_receive_type);
}

bool reward_data_list::add_item(const reward_data* in_reward, bool in_is_overlap, rt in_receive_type) {
  if (!in_reward) return false;
  return add_item(in_reward->type(), in_reward->index(), in_reward->value(), -1, in_is_overlap, in_receive_type);
}

bool reward_data_list::add_item(const std::vector<item_ptr>* in_items, bool in_is_overlap, rt in_receive_type) {
  if (!in_items || in_items->empty()) return false;
  // A copy first: the source may be this list's own entries.
  const std::vector<item_ptr> source = *in_items;
  // The copy holds the same reward objects, not copies of them: merging a list with a single entry
  // of 10 and sub index -1 into itself gives 20.
  for (const auto& r : source)
    if (r) add_item(r.get(), in_is_overlap, in_receive_type);
  // True says that the source had elements, even if each of them was refused.
  return true;
}

bool reward_data_list::add_item(const reward_data_list* in_list, bool in_is_overlap, rt in_receive_type) {
  // A missing list turns into a null vector pointer, which the vector overload refuses.
  return add_item(in_list ? &in_list->items_ : nullptr, in_is_overlap, in_receive_type);
}

bool reward_data_list::add_item(const reward_prob_data* in_prob, bool in_is_force, bool in_is_overlap,
                                rt in_receive_type) {
  if (!in_prob) return false;
  // A forced add skips the roll, so it takes no draw from the random source.
  if (!in_is_force && !util_mgr_random::instance().is_random_prob_ok(in_prob->prob())) return false;
  return add_item(in_prob->reward_data().get(), in_is_overlap, in_receive_type);
}

// Copies are made as reward_data copies are: offered under no label.
bool reward_data_list::clone(const reward_data_list* in_source) {
  // Cleared before the source is checked, so old entries are gone even when false is returned.
  items_.clear();
  if (!in_source || in_source == this || in_source->items_.empty()) return false;
  for (const auto& r : in_source->items_) {
    if (!r || !r->is_valid()) continue;
    items_.push_back(std::make_shared<reward_data>(r.get()));
  }
  return true;
}

bool reward_data_list::shuffle() {
  util_mgr_random::instance().shuffle(&items_);
  return true;
}

std::string reward_data_list::str_reward_debug() const {
  std::string out;
  for (const auto& r : items_) {
    if (!r || !r->is_valid()) continue;
    // Tests the text rather than the position, so skipped entries leave no stray separator.
    if (!out.empty()) out += " / ";
    out += reward_enum::str_type(r->type()) + "|" + std::to_string(r->index()) + "|" + r->str_value();
  }
  return out;
}

}  // namespace ns_reward
