/*
 * Builds mails and records and keeps them in two in-memory lists that share one base for storage,
 * lookup by number and checked insertion. A row from a list answer passes the state check first,
 * then goes to the insertion path with or without a reward, and ends in one common append. Entries
 * are shared pointers, so a change made through a returned mail shows in the list as well. Resets
 * and badge count changes raise refreshes through message_box_mgr, while adding, removing and
 * sorting raise none, so the caller has to announce those.
 */
#include "game/social/mail/message_box_info.h"

#include <algorithm>

#include "game/social/mail/message_box_mgr.h"

namespace ns_message_box {

using ns_reward::reward_enum;

// The reward stays null here, so reward_type() and reward_index() answer -1 and reward_value()
// answers 0. Expiry keeps its defaults (off, -1 seconds) until the setters are called.
message_box_info::message_box_info(int in_no, int in_type, int in_state, std::string in_p1, std::string in_p2,
                                   std::string in_p3)
    : no_(in_no),
      type_(in_type),
      state_(in_state),
      str_param_1_(std::move(in_p1)),
      str_param_2_(std::move(in_p2)),
      str_param_3_(std::move(in_p3)) {}

message_box_info::message_box_info(int in_no, int in_type, reward_enum::type in_reward_type, int in_reward_index,
                                   std::int64_t in_reward_value, int in_reward_sub_index, int in_state,
                                   std::string in_p1, std::string in_p2, std::string in_p3)
    : message_box_info(in_no, in_type, in_state, std::move(in_p1), std::move(in_p2), std::move(in_p3)) {
  // Set in the body because a constructor that delegates to another cannot also initialize members
  // in its list.
  reward_ = std::make_shared<ns_reward::reward_data>(in_reward_type, in_reward_index, in_reward_value,
                                                     in_reward_sub_index);
}

// Number and type keep their default of -1, so a record built this way cannot be found by number.
message_box_info::message_box_info(reward_ptr in_reward, std::string in_str_time, std::int64_t in_time_passed)
    : reward_(std::move(in_reward)),
      state_(static_cast<int>(message_box_enum::state::RECEIVED)),
      str_time_record_(std::move(in_str_time)),
      time_passed_(in_time_passed) {}

// --- both lists ---------------------------------------------------------------------------------

bool message_box_info_mgr_abstract::reset() {
  items_.clear();
  return true;
}

message_box_info_ptr message_box_info_mgr_abstract::add_item(int in_no, int in_type, int in_state,
                                                             const std::string& in_p1, const std::string& in_p2,
                                                             const std::string& in_p3) {
  // Number 0 and type 0 are accepted. The lookup scans the whole list, so filling it costs one
  // scan per mail.
  if (in_no < 0 || in_type < 0 || get_item_using_no(in_no)) return nullptr;
  return add_item_internal(std::make_shared<message_box_info>(in_no, in_type, in_state, in_p1, in_p2, in_p3));
}

message_box_info_ptr message_box_info_mgr_abstract::add_item(int in_no, int in_type, int in_reward_type,
                                                             int in_reward_index, int in_reward_sub_index,
                                                             std::int64_t in_reward_value, int in_state,
                                                             const std::string& in_p1, const std::string& in_p2,
                                                             const std::string& in_p3) {
  if (in_reward_value <= 0 || in_reward_index < 0 || in_reward_type == -1) return nullptr;
  if (in_no < 0 || in_type < 0 || get_item_using_no(in_no)) return nullptr;
  // The constructor takes the amount before the sub index, the reverse of this method's
  // parameters. Both are integers, so a swap would still compile.
  return add_item_internal(std::make_shared<message_box_info>(in_no, in_type,
                                                              static_cast<reward_enum::type>(in_reward_type),
                                                              in_reward_index, in_reward_value, in_reward_sub_index,
                                                              in_state, in_p1, in_p2, in_p3));
}

message_box_info_ptr message_box_info_mgr_abstract::add_item(int in_no, int in_type, int in_reward_type,
                                                             int in_reward_index, int in_reward_sub_index,
                                                             std::int64_t in_reward_value, int in_state,
                                                             const std::string& in_p1, const std::string& in_p2,
                                                             const std::string& in_p3, bool in_is_record) {
  if (in_no < 0 || in_type < 0) return nullptr;
  // With in_is_record false, state 1 (NEW) passes and state 2 (RECEIVED) is refused; with it true,
  // the reverse holds.
  if (in_is_record != message_box_enum::is_record_state(in_state)) return nullptr;
  // Index 0 counts as valid. Index 0 with amount 5 keeps its reward, while the same index with
  // amount 0 is listed as a mail without one.
  const bool is_reward_valid = in_reward_index >= 0 && in_reward_type != -1 && in_reward_value > 0;
  // A mail with a reward keeps it: dropping it here would lose the mail and
  // its reward from the list.
  if (is_reward_valid)
    return add_item(in_no, in_type, in_reward_type, in_reward_index, in_reward_sub_index, in_reward_value, in_state,
                    in_p1, in_p2, in_p3);
  return add_item(in_no, in_type, in_state, in_p1, in_p2, in_p3);
}

// Appends without looking at the number, so the check for duplicates rests with the callers.
message_box_info_ptr message_box_info_mgr_abstract::add_item_internal(message_box_info_ptr in_info) {
  if (!in_info) return nullptr;
  items_.push_back(in_info);
  return in_info;
}

message_box_info_ptr message_box_info_mgr_abstract::get_item_using_no(int in_no) const {
  // Records may all carry -1, so a negative number identifies nothing.
  if (in_no < 0) return nullptr;
  const auto it = std::find_if(items_.begin(), items_.end(), [&](const auto& m) { return m && m->no() == in_no; });
  return it == items_.end() ? nullptr : *it;
}

// --- the mail list ------------------------------------------------------------------------------

message_box_info_mgr& message_box_info_mgr::instance() {
  static message_box_info_mgr inst;
  return inst;
}

bool message_box_info_mgr::reset() {
  message_box_info_mgr_abstract::reset();
  // Written directly rather than through set_alarm_count(), so the count refresh is raised once,
  // after both the list and the count are cleared.
  alarm_count_ = 0;
  auto& mgr = message_box_mgr::instance();
  mgr.dispatch_count_refresh();
  mgr.dispatch_refresh();
  return true;
}

bool message_box_info_mgr::remove_item(int in_no) {
  if (in_no < 0) return false;
  const auto it = std::find_if(items_.begin(), items_.end(), [&](const auto& m) { return m && m->no() == in_no; });
  // The check is needed because erasing end() is undefined. Holders of the pointer keep the mail
  // alive after it leaves the list.
  if (it != items_.end()) items_.erase(it);
  return false;
}

void message_box_info_mgr::set_alarm_count(int v) {
  // Stored before the refresh so that listeners read the new count; the refresh is raised even
  // when the value is unchanged.
  alarm_count_ = v;
  message_box_mgr::instance().dispatch_count_refresh();
}

bool message_box_info_mgr::has_pick_key() const {
  // Looks at the reward type alone, not at the mail's state or the amount; an empty list answers
  // false.
  return std::any_of(items_.begin(), items_.end(), [](const auto& m) { return m && m->is_pick_key(); });
}

// --- the record list ----------------------------------------------------------------------------

message_box_record_info_mgr& message_box_record_info_mgr::instance() {
  static message_box_record_info_mgr inst;
  return inst;
}

bool message_box_record_info_mgr::reset() {
  message_box_info_mgr_abstract::reset();
  message_box_mgr::instance().dispatch_record_refresh();
  return true;
}

// Skips the number checks of the other overloads, since these entries have no number; two equal
// records are both kept.
message_box_info_ptr message_box_record_info_mgr::add_item(message_box_info::reward_ptr in_reward,
                                                           const std::string& in_str_time,
                                                           std::int64_t in_time_passed) {
  if (!in_reward) return nullptr;
  return add_item_internal(std::make_shared<message_box_info>(std::move(in_reward), in_str_time, in_time_passed));
}

bool message_box_record_info_mgr::sort() {
  std::stable_sort(items_.begin(), items_.end(), [](const message_box_info_ptr& a, const message_box_info_ptr& b) {
    // Null entries go first. Two nulls compare as equal, which the sort needs for a consistent
    // order.
    if (!a || !b) return !a && b;
    if (a->time_passed() != b->time_passed()) return a->time_passed() < b->time_passed();
    // Records without a number tie at -1, and the stable sort then keeps their insertion order:
    // seconds 30, 5, 30 become 5, 30, 30 with the two 30s in their original order.
    return a->no() < b->no();
  });
  return true;
}

}  // namespace ns_message_box
