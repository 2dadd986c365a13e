// The two tables of the quest chain: "data_quest" (the quests in chain order,
// each at the position of its index) and "data_quest_type" (one row per quest
// type at the position of the type: its text pattern and how an event's sub
// index must relate to a quest's).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "game/core/json/local_data_abstract.h"
#include "game/core/reward/reward_data.h"
#include "game/economy/quest/quest_enum.h"

namespace ns_quest {

class json_type_data {
 public:
  int t = -1;
  std::string n;
  int ac = -1;
  int s_i_t = -1;
  void from_json(const nlohmann::json& in_row);
};

class quest_type_data {
 public:
  static constexpr const char* TAG = "ns_quest.quest_type_data";
  explicit quest_type_data(const json_type_data& in_row);

  quest_enum::type type() const { return type_; }
  const std::string& name() const { return name_; }
  const std::string& name_lang() const { return name_lang_; }
  bool is_accumulate() const { return is_accumulate_; }
  quest_enum::sub_index_complete_type sub_index_complete_type() const { return sub_index_complete_type_; }
  // A fault: no type or no text.
  bool check_exception() const { return type_ == quest_enum::type::NONE || name_lang_.empty(); }
  bool reset_str();

 private:
  quest_enum::type type_ = quest_enum::type::NONE;
  std::string name_;
  std::string name_lang_;
  bool is_accumulate_ = false;
  quest_enum::sub_index_complete_type sub_index_complete_type_ = quest_enum::sub_index_complete_type::NONE;
};

class json_data {
 public:
  int i = -1;
  int t = -1;
  int s_i = -1;
  int c = -1;
  int gd = -1;
  int r_t = -1;
  int r_i = -1;
  std::int64_t r_v = -1;
  void from_json(const nlohmann::json& in_row);
};

class quest_data {
 public:
  static constexpr const char* TAG = "ns_quest.quest_data";
  explicit quest_data(const json_data& in_row);

  int index() const { return index_; }
  // The quest's text: its type's pattern with the goal and the detail filled in.
  const std::string& name() const { return name_; }
  quest_enum::type type() const { return type_; }
  int sub_index() const { return sub_index_; }
  int count() const { return count_; }
  quest_enum::guide_index guide_index() const { return guide_index_; }
  const std::shared_ptr<ns_reward::reward_data>& reward_data() const { return reward_data_; }
  std::shared_ptr<quest_type_data> type_data() const;
  bool is_accumulate() const;
  // A fault: no index or type, no goal, no valid reward, or an accumulating
  // type without a sub index.
  bool check_exception() const;
  bool reset_str();

 private:
  int index_ = -1;
  std::string name_;
  quest_enum::type type_ = quest_enum::type::NONE;
  int sub_index_ = -1;
  int count_ = -1;
  quest_enum::guide_index guide_index_ = quest_enum::guide_index::NONE;
  std::shared_ptr<ns_reward::reward_data> reward_data_;
};

class local_data : public local_json_data::local_data_abstract<quest_data, json_data> {
 public:
  static constexpr const char* TABLE_NAME = "data_quest";
  static local_data& instance();
  const char* TAG() const override { return "ns_quest.local_data"; }
  bool reset_str() override;

 protected:
  data_ptr make_data(const json_data& in_data) override;

 private:
  local_data() : local_data_abstract(TABLE_NAME) {}
};

class local_type_data : public local_json_data::local_data_abstract<quest_type_data, json_type_data> {
 public:
  static constexpr const char* TABLE_NAME = "data_quest_type";
  static local_type_data& instance();
  const char* TAG() const override { return "ns_quest.local_type_data"; }
  bool reset_str() override;

 protected:
  data_ptr make_data(const json_type_data& in_data) override;

 private:
  local_type_data() : local_data_abstract(TABLE_NAME) {}
};

}  // namespace ns_quest
