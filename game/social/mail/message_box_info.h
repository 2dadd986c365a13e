// One mail (a numbered message with at most one reward) or one record of a
// mail already taken, and the two lists that hold them: the mail list with
// the badge count, and the record list.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/core/reward/reward_data.h"
#include "game/social/mail/message_box_enum.h"

namespace ns_message_box {

class message_box_info {
 public:
  static constexpr const char* TAG = "ns_message_box.message_box_info";
  using reward_ptr = std::shared_ptr<ns_reward::reward_data>;

  // A mail without reward.
  message_box_info(int in_no, int in_type, int in_state, std::string in_p1, std::string in_p2, std::string in_p3);
  // A mail with its reward.
  message_box_info(int in_no, int in_type, ns_reward::reward_enum::type in_reward_type, int in_reward_index,
                   std::int64_t in_reward_value, int in_reward_sub_index, int in_state, std::string in_p1,
                   std::string in_p2, std::string in_p3);
  // A record: no number, no type, taken.
  message_box_info(reward_ptr in_reward, std::string in_str_time, std::int64_t in_time_passed);

  int no() const { return no_; }
  int type() const { return type_; }
  const reward_ptr& reward_data() const { return reward_; }
  int state() const { return state_; }
  void set_state(int v) { state_ = v; }
  bool use_expire() const { return use_expire_; }
  void set_use_expire(bool v) { use_expire_ = v; }
  int expire_remain_sec() const { return expire_remain_sec_; }
  void set_expire_remain_sec(int v) { expire_remain_sec_ = v; }
  const std::string& str_time_record() const { return str_time_record_; }
  void set_str_time_record(std::string v) { str_time_record_ = std::move(v); }
  std::int64_t time_passed() const { return time_passed_; }
  void set_time_passed(std::int64_t v) { time_passed_ = v; }
  const std::string& str_param_1() const { return str_param_1_; }
  const std::string& str_param_2() const { return str_param_2_; }
  const std::string& str_param_3() const { return str_param_3_; }

  int reward_type() const { return reward_ ? static_cast<int>(reward_->type()) : -1; }
  int reward_index() const { return reward_ ? reward_->index() : -1; }
  std::int64_t reward_value() const { return reward_ ? reward_->value() : 0; }
  bool is_reward_valid() const { return reward_ && reward_->is_valid(); }
  bool is_pick_key() const { return reward_ && reward_->type() == ns_reward::reward_enum::type::PICK_KEY; }

 private:
  int no_ = -1;
  int type_ = -1;
  reward_ptr reward_;
  int state_ = 0;
  bool use_expire_ = false;
  int expire_remain_sec_ = -1;
  std::string str_time_record_;
  std::int64_t time_passed_ = -1;
  std::string str_param_1_;
  std::string str_param_2_;
  std::string str_param_3_;
};

using message_box_info_ptr = std::shared_ptr<message_box_info>;

// What both lists share: mails in order, found by number.
class message_box_info_mgr_abstract {
 public:
  virtual ~message_box_info_mgr_abstract() = default;

  virtual bool reset();
  virtual const char* TAG() const = 0;
  virtual int count() const { return static_cast<int>(items_.size()); }

  const std::vector<message_box_info_ptr>& items() const { return items_; }

  // A mail without reward; none for a negative number or type or a number
  // already listed.
  message_box_info_ptr add_item(int in_no, int in_type, int in_state, const std::string& in_p1,
                                const std::string& in_p2, const std::string& in_p3);
  // A mail with its reward; none as above and for a reward that is not valid.
  message_box_info_ptr add_item(int in_no, int in_type, int in_reward_type, int in_reward_index,
                                int in_reward_sub_index, std::int64_t in_reward_value, int in_state,
                                const std::string& in_p1, const std::string& in_p2, const std::string& in_p3);
  // The list parsers' entry: a mail whose state fits the list (record states
  // only in the record list, none there in the mail list), listed with its
  // reward when the reward is valid and without one otherwise.
  message_box_info_ptr add_item(int in_no, int in_type, int in_reward_type, int in_reward_index,
                                int in_reward_sub_index, std::int64_t in_reward_value, int in_state,
                                const std::string& in_p1, const std::string& in_p2, const std::string& in_p3,
                                bool in_is_record);
  message_box_info_ptr add_item_internal(message_box_info_ptr in_info);
  message_box_info_ptr get_item_using_no(int in_no) const;

 protected:
  message_box_info_mgr_abstract() = default;
  void init() { items_.clear(); }
  std::vector<message_box_info_ptr> items_;
};

// The mail list and the badge count the server last reported.
class message_box_info_mgr : public message_box_info_mgr_abstract {
 public:
  static message_box_info_mgr& instance();
  const char* TAG() const override { return "ns_message_box.message_box_info_mgr"; }

  // Empties the list, sets the count to 0 and raises the count and the list
  // refresh.
  bool reset() override;
  // Both remove the first mail of that number and answer false.
  bool remove_item(int in_no);
  bool remove_item_using_no(int in_no) { return remove_item(in_no); }
  int alarm_count() const { return alarm_count_; }
  // Raises the count refresh.
  void set_alarm_count(int v);
  bool has_pick_key() const;

 private:
  message_box_info_mgr() { init(); }
  int alarm_count_ = -1;
};

// The records of mails taken, most recent first once sorted.
class message_box_record_info_mgr : public message_box_info_mgr_abstract {
 public:
  static message_box_record_info_mgr& instance();
  const char* TAG() const override { return "ns_message_box.message_box_record_info_mgr"; }

  // Empties the list and raises the record refresh.
  bool reset() override;
  using message_box_info_mgr_abstract::add_item;
  // A record of a reward; none without one.
  message_box_info_ptr add_item(message_box_info::reward_ptr in_reward, const std::string& in_str_time,
                                std::int64_t in_time_passed);
  // Ascending seconds passed, then ascending number.
  bool sort();

 private:
  message_box_record_info_mgr() { init(); }
};

}  // namespace ns_message_box
