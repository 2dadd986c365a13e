// Repeat missions: five counters that pay again and again; every time the
// progress reaches a multiple of the complete value one more reward can be
// taken, and the mission's level rises with each. Nothing resets them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/core/data_struct.h"
#include "game/core/event/event.h"
#include "game/core/json/local_data_abstract.h"
#include "game/core/reward/reward_data.h"
#include "game/economy/mission/mission_family.h"
#include "game/economy/store/empty_record_store.h"

namespace ns_mission::repeat {

struct mission_repeat_enum {
  // The values are used directly as row indices of the table, so they must agree with its "i"
  // column. END bounds the take-all loop: a new mission needs a value below it, and END must move
  // up.
  enum class index : int {
    NONE = -1,
    MONSTER_HUNT = 0,
    PICK_EQUIPMENT = 1,
    PICK_SKILL = 2,
    COMPOSE_EQUIPMENT = 3,
    COMPOSE_SKILL = 4,
    END = 5,
  };
};
using index_t = mission_repeat_enum::index;
using reward_ptr = std::shared_ptr<ns_reward::reward_data>;

using json_data = ::ns_mission::mission_row_json;

// One table row in usable form. Only the name changes after construction, when the texts are
// rebuilt; progress and level are kept apart in mission_repeat_info.
class mission_repeat_data {
 public:
  static constexpr const char* TAG = "ns_mission.repeat.mission_repeat_data";
  explicit mission_repeat_data(const json_data& in_row);
  int index() const { return index_; }
  const std::string& name() const { return name_; }
  int complete_value() const { return complete_value_; }
  // Hands out the row's own reward object, not a copy. Changing its value would alter every later
  // payout, so code that scales it builds a new reward first.
  const reward_ptr& reward_data() const { return reward_data_; }
  bool check_exception() const;
  bool reset_str();

 private:
  int index_ = -1;
  std::string name_;
  // Kept beside the finished name so that reset_str can look the text up again.
  std::string name_lang_;
  int complete_value_ = -1;
  reward_ptr reward_data_;
};

class local_data : public local_json_data::local_data_abstract<mission_repeat_data, json_data> {
 public:
  static constexpr const char* TABLE_NAME = "data_mission_repeat";
  static local_data& instance();
  const char* TAG() const override { return "ns_mission.repeat.local_data"; }
  bool reset_str() override;

 protected:
  data_ptr make_data(const json_data& in_data) override;

 private:
  local_data() : local_data_abstract(TABLE_NAME) {}
};

// The changing half of a mission. add_value raises the progress and a take turns part of it into
// levels; progress may exceed the complete value several times over while rewards wait.
class mission_repeat_info {
 public:
  explicit mission_repeat_info(index_t in_index) : index_(in_index) {}
  index_t index() const { return index_; }
  // One more than the completions taken.
  int level = 1;
  // Progress not yet paid out.
  int progress_value = 0;

 private:
  index_t index_;
};

struct mission_repeat_saved_data {
  static constexpr const char* RECORD_TYPE = "ns_mission.repeat.mission_repeat_info_mgr.saved_data";
};

// Holds the progress records, one per index. A record appears with the first accepted progress, so
// callers of get_item without in_is_add must expect null.
class mission_repeat_info_mgr : public ns_economy::empty_record_store<mission_repeat_saved_data> {
 public:
  static constexpr const char* TAG = "ns_mission.repeat.mission_repeat_info_mgr";
  static constexpr const char* SAVE_ID = "save_mission_repeat";
  static mission_repeat_info_mgr& instance();

  void init() override { items_.reset(); }
  bool add_value(index_t in_index, int in_value);
  std::shared_ptr<mission_repeat_info> get_item(index_t in_index, bool in_is_add);
  // Completions ready to pay; -1 when the row or the record is missing.
  int get_complete_count(const mission_repeat_data* in_data, const mission_repeat_info* in_info) const;
  int get_complete_count(const mission_repeat_info* in_info) const;
  int take_enable_count() const;
  int total_lv() const;
  const std::vector<index_t>& index_list() const { return items_.index_list(); }
  bool show_succ_noti(const mission_repeat_data*, const mission_repeat_info*) const { return true; }

 private:
  mission_repeat_info_mgr();
  // Key and record index agree because get_item builds both from the same argument;
  // take_reward_internal relies on the record's index to match it with its row.
  data_struct<index_t, std::shared_ptr<mission_repeat_info>> items_;
};

// Carries no state of its own: it works on the row and record passed in and reaches the store and
// the manager through their singletons.
class util_reward {
 public:
  static constexpr const char* TAG = "ns_mission.repeat.util_reward";
  enum class result : int { OK = 0, UNKNOWN = 1 };
  // The two flags are independent. in_is_show_result picks the popup over the reward sound after a
  // success, and in_need_show_notice allows the error notices after a failure.
  reward_ptr take_reward_internal(const mission_repeat_data* in_data, mission_repeat_info* in_info,
                                  bool in_is_show_result, bool in_need_show_notice) const;
  bool take_reward_all() const;
  bool set_fail(result in_result) const;
  bool show_fail_msg(result in_result) const;
};

// Entry point that joins the rows, the records and the payout code, and owns the refresh event.
class mission_repeat_mgr {
 public:
  static constexpr const char* TAG = "ns_mission.repeat.mission_repeat_mgr";
  static mission_repeat_mgr& instance();

  // Raised one frame after the request through a pointer to this member, so the event must outlive
  // the pending timer; living in the static instance ensures that.
  ns_event::event<index_t> event_refresh;

  std::shared_ptr<mission_repeat_data> get_data(index_t in_index) const;
  // True only if a reward was paid; shows both the result popup and the failure notices.
  bool take_reward(const mission_repeat_data* in_data, mission_repeat_info* in_info) const;
  bool take_reward_all() const { return util_reward_ && util_reward_->take_reward_all(); }
  // What a take would pay now: the row's reward times the completions.
  reward_ptr make_reward_data(const mission_repeat_data* in_data, const mission_repeat_info* in_info) const;
  bool show_manage() const { return false; }
  bool dispatch_refresh(index_t in_index);

 private:
  mission_repeat_mgr() : util_reward_(std::make_unique<util_reward>()) {}
  std::unique_ptr<util_reward> util_reward_;
};

}  // namespace ns_mission::repeat
