// Where a reward becomes something the player owns, and where every screen
// gets a reward's name, description and picture and opens its detail or the
// take-result popup. Only currencies are granted: a reward of any other kind
// is accepted and yields nothing, and a take says so.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "game/core/enums/popup_enum.h"
#include "game/core/obj_list.h"
#include "game/core/reward/reward_data_list.h"

namespace ns_reward {

using reward_type = reward_enum::type;
using reward_ptr = std::shared_ptr<reward_data>;

// What a take of several rewards gave: the rewards granted and the ones
// refused, each in the order given. True when anything was granted.
struct take_report {
  reward_data_list granted;
  reward_data_list refused;
  explicit operator bool() const { return granted.count() > 0; }
  // Every reward handed over was granted.
  bool is_all() const { return granted.count() > 0 && refused.count() == 0; }
};

class util_take {
 public:
  static constexpr const char* TAG = "ns_reward.util_take";
  enum class result : int { OK = 0, FAIL_UNKNOWN = 1 };

  // Currencies only, while the game may process: the wallet's addition with
  // its save and refresh. None when nothing was granted.
  std::shared_ptr<reward_full_data> take(reward_type in_type, int in_index, std::int64_t in_value, int in_sub_index,
                                         bool in_is_force, bool in_is_save, const std::string& in_reason) const;
  std::shared_ptr<reward_full_data> take(const reward_data* in_reward, bool in_is_force, bool in_is_save,
                                         const std::string& in_reason) const;
  // A valid list (nothing for an empty list or one invalid entry), each entry
  // in order.
  take_report take(const reward_data_list* in_list, const std::string& in_reason) const;
  // Each present element in order, with no test of the whole.
  take_report take(const std::vector<reward_ptr>* in_items, const std::string& in_reason) const;
  // Hands the list to the server's exception check, which continues with the
  // grant; false.
  bool take_after_check_exception(const std::shared_ptr<reward_data_list>& in_list, bool in_is_show_result,
                                  const std::string& in_reason) const;
  // The check's continuation: [list, is_show_result, reason].
  void onTakeAfterCheckException(const obj_list& in_args) const;
  // A failure text to the error log (and the server's debug log); whether
  // there was a text.
  bool set_fail(const std::string& in_str, bool in_is_log_send) const;
  bool show_fail_msg(result in_result) const;
};

class util_str {
 public:
  static constexpr const char* TAG = "ns_reward.util_str";
  std::string str_reward(reward_type in_type) const;
  std::string str_reward(reward_type in_type, int in_index) const;
  std::string str_desc(reward_type in_type, int in_index) const;
  std::string str_log_reward(const reward_data_list* in_list) const;
};

class util_pic {
 public:
  static constexpr const char* TAG = "ns_reward.util_pic";
  std::shared_ptr<engine::sprite> get_pic(reward_type in_type, int in_index) const;
  std::shared_ptr<engine::sprite> get_pic_ingame(reward_type in_type, int in_index) const;
};

class util_overview {
 public:
  bool show_overview(const reward_ptr& in_reward) const;
  ns_popup::popup_enum::layer find_overview_layer() const;
};

class reward_mgr {
 public:
  static constexpr const char* TAG = "ns_reward.reward_mgr";
  static reward_mgr& instance();

  // --- granting ----------------------------------------------------------------
  std::shared_ptr<reward_full_data> take(reward_type in_type, int in_index, std::int64_t in_value, int in_sub_index,
                                         bool in_is_force, bool in_is_save, const std::string& in_reason) const;
  std::shared_ptr<reward_full_data> take(const reward_data* in_reward, bool in_is_force, bool in_is_save,
                                         const std::string& in_reason) const;
  take_report take(const reward_data_list* in_list, const std::string& in_reason) const;
  take_report take(const std::vector<reward_ptr>* in_items, const std::string& in_reason) const;
  bool take_after_check_exception(const std::shared_ptr<reward_data_list>& in_list, bool in_is_show_result,
                                  const std::string& in_reason) const;

  // --- texts and pictures ---------------------------------------------------------
  std::string str_reward(reward_type in_type) const;
  std::string str_reward(reward_type in_type, int in_index) const;
  // "name xN", the amount in the player's digit grouping.
  std::string str_reward(reward_type in_type, int in_index, std::int64_t in_value) const;
  std::string str_reward(const reward_data* /*in_reward*/, bool /*in_use_value*/) const { return {}; }
  std::string str_desc(reward_type in_type, int in_index) const;
  // "x N"; empty for an empty amount text.
  std::string str_value(const std::string& in_str_value) const;
  // "type_index_amount" of each valid entry joined with "_"; "-" for none.
  std::string str_log_reward(const reward_data_list* in_list) const;
  std::shared_ptr<engine::sprite> get_pic(const reward_data* in_reward) const;
  std::shared_ptr<engine::sprite> get_pic(reward_type in_type, int in_index) const;
  std::shared_ptr<engine::sprite> get_pic_ingame(const reward_data* in_reward) const;
  std::shared_ptr<engine::sprite> get_pic_ingame(reward_type in_type, int in_index) const;
  // The object template of a reward picture, the same for every kind.
  std::string get_pic_path(const reward_data* /*in_reward*/) const { return get_pic_path(reward_type::NONE); }
  std::string get_pic_path(reward_type /*in_type*/) const { return "prefab/reward/pic/pic_normal"; }
  reward_enum::take_type get_take_type(reward_type /*in_type*/) const { return reward_enum::take_type::NONE; }

  // --- popups and notices -----------------------------------------------------------
  bool show_overview(reward_type in_type, int in_index) const;
  bool show_overview(const reward_ptr& in_reward) const;
  bool show_overview(const reward_full_data* in_full) const;
  ns_popup::popup_enum::layer find_overview_layer() const;
  int find_result_layer() const { return -1; }
  bool show_take_result_popup(const std::shared_ptr<reward_data_list>& in_list, bool in_is_msg_box,
                              bool in_need_review_show) const;
  bool show_take_result_popup(const reward_data* in_reward, bool in_is_msg_box, bool in_need_review_show) const;
  bool show_take_notice(const reward_data* in_reward) const;
  std::shared_ptr<reward_prob_data> make_reward_prob_data(reward_type in_type, int in_index, std::int64_t in_value,
                                                          float in_prob) const;
  std::shared_ptr<reward_data> make_reward_data(reward_type, int, std::int64_t) const { return nullptr; }

  util_take* get_util_take() const { return util_take_.get(); }

 private:
  reward_mgr() { init(); }
  void init();
  std::unique_ptr<util_str> util_str_;
  std::unique_ptr<util_take> util_take_;
  std::unique_ptr<util_pic> util_pic_;
  std::unique_ptr<util_overview> util_overview_;
};

// Reward server requests: none go out.
class reward_connect_mgr {
 public:
  static constexpr const char* TAG = "ns_reward.reward_connect_mgr";
  static reward_connect_mgr& instance();
  void init() {}

 private:
  reward_connect_mgr() = default;
};

}  // namespace ns_reward
