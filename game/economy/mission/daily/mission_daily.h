// Daily missions: nine goals of one day, each with a target count and one
// reward taken once; the daily reset clears them, and the ninth counts the
// rewards taken that day.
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

namespace ns_mission::daily {

// The values 0 to 8 double as table indexes: get_data casts them to int to find the row. END is
// the bound that take_reward_all passes on, so it must stay one past the last mission.
struct mission_daily_enum {
  enum class index : int {
    NONE = -1,
    LOGIN = 0,
    MONSTER_HUNT = 1,
    PICK = 2,
    DUNGEON_AD_CLEAR = 3,
    DUNGEON_DAY_PLAY = 4,
    DUNGEON_AWAKENING_PLAY = 5,
    PVP_PLAY = 6,
    AD_WATCH = 7,
    // Its target is fixed in the mission_daily_data constructor as the number of missions before
    // it. Adding a mission means changing that 8 as well.
    MISSION_DAILY_CLEAR_ALL = 8,
    END = 9,
  };
};
using index_t = mission_daily_enum::index;

using json_data = ::ns_mission::mission_row_json;

// One table row, fixed after loading except for the name, which reset_str rebuilds. It holds no
// player state; that is in mission_daily_info.
class mission_daily_data {
 public:
  static constexpr const char* TAG = "ns_mission.daily.mission_daily_data";
  explicit mission_daily_data(const json_data& in_row);
  int index() const { return index_; }
  const std::string& name() const { return name_; }
  const std::string& name_lang() const { return name_lang_; }
  // The progress at which the reward can be taken; reaching it exactly is enough.
  int complete_value() const { return complete_value_; }
  const std::shared_ptr<ns_reward::reward_data>& reward_data() const { return reward_data_; }
  bool check_exception() const;
  bool reset_str();
  int get_scene_index() const { return -1; }

 private:
  int index_ = -1;
  std::string name_;
  // The language key, kept so that name_ can be built again.
  std::string name_lang_;
  int complete_value_ = -1;
  std::shared_ptr<ns_reward::reward_data> reward_data_;
};

// The table of missions, reached through one shared instance; the private constructor prevents a
// second one from being made elsewhere.
class local_data : public local_json_data::local_data_abstract<mission_daily_data, json_data> {
 public:
  static constexpr const char* TABLE_NAME = "data_mission_daily";
  static local_data& instance();
  const char* TAG() const override { return "ns_mission.daily.local_data"; }
  bool reset_str() override;

 protected:
  data_ptr make_data(const json_data& in_data) override;

 private:
  local_data() : local_data_abstract(TABLE_NAME) {}
};

// The player's state for one mission. It stores the index rather than the row, and data() looks
// the row up on each call.
class mission_daily_info {
 public:
  explicit mission_daily_info(index_t in_index) : index_(in_index) {}
  index_t index() const { return index_; }
  // May end above the target, since add_value checks the limit before it adds. Code that shows or
  // compares it must not expect equality.
  int progress_value = 0;
  // Set once the reward was granted; from then on both add_value and is_take_enable refuse the
  // mission.
  bool is_receive_reward = false;
  // Null when the table has no row for the index.
  std::shared_ptr<mission_daily_data> data() const;

 private:
  index_t index_;
};

struct mission_daily_saved_data {
  static constexpr const char* RECORD_TYPE = "ns_mission.daily.mission_daily_info_mgr.saved_data";
};

// Owns the records, keyed by mission. They appear as missions are reported, so index_list covers
// only those with a record and not the whole table.
class mission_daily_info_mgr : public ns_economy::empty_record_store<mission_daily_saved_data> {
 public:
  static constexpr const char* TAG = "ns_mission.daily.mission_daily_info_mgr";
  static constexpr const char* SAVE_ID = "save_mission_daily";
  static mission_daily_info_mgr& instance();

  void init() override;
  bool reset_items();
  // Progress of a mission not yet taken nor complete; refused in a story
  // scene and for a mission without a row.
  bool add_value(index_t in_index, int in_value);
  // Null for NONE and for a mission not reported since the last reset; it never makes a record.
  std::shared_ptr<mission_daily_info> get_item(index_t in_index) const;
  const std::vector<index_t>& index_list() const { return items_.index_list(); }
  int take_enable_count() const;
  int record_take_count() const { return record_take_count_; }
  // Requests a save on each call, so changes meant to go with it should be made before.
  void set_record_take_count(int v) {
    record_take_count_ = v;
    request_save();
  }
  bool show_succ_noti(const mission_daily_data*, const mission_daily_info*) const { return true; }

 private:
  mission_daily_info_mgr();
  data_struct<index_t, std::shared_ptr<mission_daily_info>> items_;
  // Counts the takes of all nine missions, the clear-all one included, so it can run one ahead of
  // that mission's progress.
  int record_take_count_ = 0;
};

// Holds no state; it works on the records and rows of the shared instances.
class util_reward {
 public:
  static constexpr const char* TAG = "ns_mission.daily.util_reward";
  enum class result : int { OK = 0, UNKNOWN = 1 };
  // The checked way to take one reward: it finds the record and the row and refuses unless the
  // mission is takable.
  bool take_reward(index_t in_index) const;
  bool take_reward_all() const;
  // The common last step of both takes above. in_is_show_result chooses between the result popup
  // and the reward sound. Both pointers are borrowed for the call.
  bool take_reward_internal(mission_daily_info* in_info, const ns_reward::reward_data* in_reward,
                            bool in_is_show_result) const;
  bool set_fail(result in_result) const;
  bool show_fail_msg(result in_result) const;
};

// The entry point for screens and badges: it joins table rows with records and owns the refresh
// event they listen to.
class mission_daily_mgr {
 public:
  static constexpr const char* TAG = "ns_mission.daily.mission_daily_mgr";
  static mission_daily_mgr& instance();

  // Carries the index of a changed mission. As calls within a frame merge, a listener should
  // reread every mission it shows instead of only that one.
  ns_event::event<index_t> event_refresh;

  std::shared_ptr<mission_daily_data> get_data(index_t in_index) const;
  bool take_reward(index_t in_index) const { return util_reward_ && util_reward_->take_reward(in_index); }
  bool take_reward_all() const { return util_reward_ && util_reward_->take_reward_all(); }
  bool is_take_enable(const mission_daily_info* in_info) const;
  bool is_take_enable(const mission_daily_info* in_info, const mission_daily_data* in_data) const;
  // Next frame; of several in one frame only the last index arrives.
  bool dispatch_refresh(index_t in_index);

 private:
  mission_daily_mgr() : util_reward_(std::make_unique<util_reward>()) {}
  std::unique_ptr<util_reward> util_reward_;
};

}  // namespace ns_mission::daily
