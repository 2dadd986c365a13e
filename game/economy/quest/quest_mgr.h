// The quest chain: one line of quests the player works through one at a
// time. quest_info_mgr holds where the player stands (the position, the
// progress count and the guide step); quest_mgr the tables, the two refresh
// events, the reward and each guide's first step.
#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>

#include "game/core/event/event.h"
#include "game/core/records/save_data_enum.h"
#include "game/core/records/saved_store.h"
#include "game/economy/quest/quest_data.h"

namespace ns_quest {

using data_ptr = std::shared_ptr<quest_data>;
using type_ptr = std::shared_ptr<quest_type_data>;

class quest_info_mgr : public ns_save_data::saved_store<quest_info_mgr> {
 public:
  static constexpr const char* TAG = "ns_quest.quest_info_mgr";
  static constexpr const char* SAVE_ID = "save_quest";
  static constexpr ns_save_data::save_data_enum::type SAVE_TYPE = ns_save_data::save_data_enum::type::QUEST;
  static quest_info_mgr& instance();

  // The position and the count of the current quest.
  struct saved_data : saved_record_of<saved_data> {
    static constexpr const char* RECORD_TYPE = "ns_quest.quest_info_mgr.saved_data";
    static constexpr std::uint16_t RECORD_VERSION = 1;
    int current_index = -1;
    int current_count = 0;
    void write_record(record_writer& out) const override;
    bool read_record(record_reader& in, std::uint16_t version) override;
  };

  void init() override;
  bool reset() override;
  saved_data make_save_data() const;
  bool load_from_save_data(const saved_data* in_saved);

  int current_index() const { return current_index_; }
  void set_current_index(int v);
  // Not held to the goal: one event may carry it past.
  int current_count() const { return current_count_; }
  void set_current_count(int v);
  int current_step() const { return current_step_; }
  // Raises the guide refresh.
  void set_current_step(int v);
  data_ptr current_data() const;
  quest_enum::state current_state() const { return calc_state(current_data().get()); }
  quest_enum::guide_index current_guide_index() const;
  quest_enum::type current_type() const;
  int current_sub_index() const;

  // Progress of the current quest, when the event's type and sub index fit
  // it; refused in a story scene.
  bool add_count(quest_enum::type in_type, int in_sub_index, int in_count);
  // Moves the guide to a step of the current quest's guide; with a previous
  // step other than -1, only from that step.
  bool set_step(quest_enum::guide_index in_guide_index, int in_step, int in_step_prev);
  quest_enum::state calc_state(const quest_data* in_data) const;
  bool did_complete(int in_quest_index) const { return in_quest_index >= 0 && in_quest_index < current_index_; }
  bool next_quest();
  bool refresh_quest();
  bool reset_step();
  bool show_complete_noti(const quest_data* /*in_data*/) const { return true; }
  bool set_after_load();
  bool set_after_start() const { return false; }

 private:
  quest_info_mgr() {
    keep_as(SAVE_ID, SAVE_TYPE);
    init();
  }
  int current_index_ = 0;
  int current_count_ = 0;
  int current_step_ = -1;
};

// A quest the player has done already when it becomes current.
class util_complete_already {
 public:
  static constexpr const char* TAG = "ns_quest.util_complete_already";
  bool check_complete() const;
  bool is_skill_equipped() const { return false; }
};

class quest_mgr {
 public:
  static constexpr const char* TAG = "ns_quest.quest_mgr";
  static quest_mgr& instance();

  ns_event::event<> refresh;
  ns_event::event<> guide_refresh;

  data_ptr get_data(int in_index) const;
  type_ptr get_type_data(quest_enum::type in_type) const;
  type_ptr get_type_data(int in_type) const { return get_type_data(static_cast<quest_enum::type>(in_type)); }
  quest_enum::guide_index get_guide_index(int in_index) const;
  quest_enum::sub_index_complete_type get_sub_index_complete_type(quest_enum::type in_type) const;
  // The step a quest's guide starts at; -1 for no quest or no guide.
  int get_start_step(int in_index) const;

  // Grants the complete quest's reward and moves the chain on.
  bool take_reward();
  bool check_complete_already();
  bool check_refresh_after_stage_clear();
  // The refresh arrives next frame, once for the requests of a frame.
  bool dispatch_refresh();
  bool dispatch_guide_refresh();

 private:
  quest_mgr() { init(); }
  void init();
  // What the player gains: currencies into the wallet, a trophy or
  // equipment into the player's store.
  bool grant(const ns_reward::reward_data& in_reward) const;
  bool grant_equipment(const ns_reward::reward_data& in_reward) const;
  // More pieces than this in one reward is a faulty row.
  static constexpr std::int64_t MAX_EQUIPMENT_REWARD_COUNT = 100;
  std::unique_ptr<util_complete_already> util_complete_already_;
};

}  // namespace ns_quest
