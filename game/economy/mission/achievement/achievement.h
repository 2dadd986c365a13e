// Achievements: nine lasting goals with a ladder of levels. Each has a
// running total; every level has its own threshold on it and its own reward,
// and taking the current level's reward raises the level by one. Nothing
// resets them.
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
#include "game/economy/store/empty_record_store.h"

namespace ns_achievement {

struct achievement_enum {
  enum class index : int {
    NONE = -1,
    TEAM_LV = 0,
    HERO_LV = 1,
    NICKNAME_CHANGE = 2,
    REBIRTH = 3,
    PICK = 4,
    HERO_AWAKENING = 5,
    DUNGEON_CN_STAGE = 6,
    DUNGEON_AD_EPISODE_NORMAL = 7,
    DUNGEON_AD_EPISODE_HARD = 8,
    END = 9,
  };
};
using index_t = achievement_enum::index;
using reward_ptr = std::shared_ptr<ns_reward::reward_data>;

class json_detail_data {
 public:
  int i = -1;
  int b_i = -1;
  int l = -1;
  int c_c = -1;
  int r_t = -1;
  int r_i = -1;
  int r_v = -1;
  void from_json(const nlohmann::json& in_row);
};

// One level of an achievement.
class achievement_detail_data {
 public:
  explicit achievement_detail_data(const json_detail_data& in_row);
  int index() const { return index_; }
  int base_index() const { return base_index_; }
  int level() const { return level_; }
  int complete_value() const { return complete_value_; }
  const reward_ptr& reward_data() const { return reward_data_; }
  bool check_exception() const;

 private:
  int index_ = -1;
  int base_index_ = -1;
  int level_ = -1;
  int complete_value_ = -1;
  reward_ptr reward_data_;
};
using detail_ptr = std::shared_ptr<achievement_detail_data>;

class json_data {
 public:
  int i = -1;
  std::string n;
  void from_json(const nlohmann::json& in_row);
};

class achievement_data {
 public:
  static constexpr const char* TAG = "ns_achievement.achievement_data";
  explicit achievement_data(const json_data& in_row) : index_(in_row.i), name_lang_(in_row.n) { reset_str(); }
  int index() const { return index_; }
  const std::string& name() const { return name_; }
  const std::vector<detail_ptr>& detail_list() const { return detail_list_; }
  // The first level row of that level; none for 0 or less or no such level.
  detail_ptr get_detail_data(int in_lv) const;
  // The top level.
  detail_ptr last_detail_data() const { return detail_list_.empty() ? nullptr : detail_list_.back(); }
  bool add_detail_data(detail_ptr in_detail);
  bool check_exception() const { return index_ == -1; }
  bool reset_str();

 private:
  int index_ = -1;
  std::string name_;
  std::string name_lang_;
  std::vector<detail_ptr> detail_list_;
};

class local_data : public local_json_data::local_data_abstract<achievement_data, json_data> {
 public:
  static constexpr const char* TABLE_NAME = "data_achievement";
  static local_data& instance();
  const char* TAG() const override { return "ns_achievement.local_data"; }
  bool reset_str() override;

 protected:
  data_ptr make_data(const json_data& in_data) override;

 private:
  local_data() : local_data_abstract(TABLE_NAME) {}
};

// The levels: each row joins the ladder of its achievement, which must be
// loaded first; a row of no loaded achievement is dropped.
class local_detail_data : public local_json_data::local_data_abstract<achievement_detail_data, json_detail_data> {
 public:
  static constexpr const char* TABLE_NAME = "data_achievement_detail";
  static local_detail_data& instance();
  const char* TAG() const override { return "ns_achievement.local_detail_data"; }

 protected:
  data_ptr make_data(const json_detail_data& in_data) override;

 private:
  local_detail_data() : local_data_abstract(TABLE_NAME) {}
};

class achievement_info {
 public:
  explicit achievement_info(index_t in_index) : index_(in_index) {}
  index_t index() const { return index_; }
  // The level whose reward is taken next.
  int level = 1;
  // The running total.
  int progress_value = 0;
  // Every level was taken.
  bool did_complete() const;

 private:
  index_t index_;
};

struct achievement_saved_data {
  static constexpr const char* RECORD_TYPE = "ns_achievement.achievement_info_mgr.saved_data";
};

class achievement_info_mgr : public ns_economy::empty_record_store<achievement_saved_data> {
 public:
  static constexpr const char* TAG = "ns_achievement.achievement_info_mgr";
  static constexpr const char* SAVE_ID = "save_achievement";
  static achievement_info_mgr& instance();

  void init() override { items_.reset(); }
  bool add_value(index_t in_index, int in_value);
  // Raises the running total; it never falls.
  bool set_value(index_t in_index, int in_value);
  std::shared_ptr<achievement_info> get_item(index_t in_index, bool in_is_add);
  int take_enable_count() const;
  int total_level() const;
  const std::vector<index_t>& index_list() const { return items_.index_list(); }
  bool show_succ_noti(const achievement_data*, const achievement_info*) const { return true; }

 private:
  achievement_info_mgr();
  data_struct<index_t, std::shared_ptr<achievement_info>> items_;
};

class util_reward {
 public:
  static constexpr const char* TAG = "ns_achievement.util_reward";
  enum class result : int { OK = 0, UNKNOWN = 1 };
  reward_ptr take_reward_internal(const achievement_data* in_data, achievement_info* in_info, bool in_is_show_result,
                                  bool in_need_show_notice) const;
  bool take_reward_all() const;
  bool set_fail(result in_result) const;
  bool show_fail_msg(result in_result) const;
};

class achievement_mgr {
 public:
  static constexpr const char* TAG = "ns_achievement.achievement_mgr";
  static achievement_mgr& instance();

  ns_event::event<index_t> event_refresh;

  std::shared_ptr<achievement_data> get_data(index_t in_index) const;
  detail_ptr get_detail_data(index_t in_index, int in_lv) const;
  // The title with the level's threshold; empty for no row or no such level.
  std::string str_desc(const achievement_data* in_data, int in_lv) const;
  bool is_take_enable(const achievement_data* in_data, const achievement_info* in_info) const;
  bool is_take_enable(const achievement_detail_data* in_detail, const achievement_info* in_info) const;
  bool take_reward(const achievement_data* in_data, achievement_info* in_info) const;
  bool take_reward_all() const { return util_reward_ && util_reward_->take_reward_all(); }
  bool dispatch_refresh(index_t in_index);

 private:
  achievement_mgr() : util_reward_(std::make_unique<util_reward>()) {}
  std::unique_ptr<util_reward> util_reward_;
};

}  // namespace ns_achievement
