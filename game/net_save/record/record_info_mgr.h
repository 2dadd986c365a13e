// The play record "save_record": play time in seconds and lifetime counters.
// Its save type (RECORD) is not registered with the saved-data manager, so
// its saves write nothing and it lives for one run.
#pragma once

#include <cstdint>
#include <memory>

#include "game/core/records/save_data_enum.h"
#include "game/core/records/saved_store.h"

namespace ns_record {

struct record_saved_data : saved_record_of<record_saved_data> {
  static constexpr std::uint16_t RECORD_VERSION = 1;
  static constexpr const char* RECORD_TYPE = "record_info_mgr.saved_data";
  int play_time = 0;
  std::int64_t hunt_monster_count = 0;
  std::int64_t hunt_boss_count = 0;
  bool did_buy_iap = false;

  void write_record(record_writer& out) const override;
  bool read_record(record_reader& in, std::uint16_t version) override;
  nlohmann::ordered_json to_json() const;
  static std::optional<record_saved_data> from_json(const nlohmann::ordered_json& j, std::string& out_why);
};

class record_info_mgr : public ns_save_data::saved_store<record_info_mgr> {
 public:
  static constexpr const char* TAG = "ns_record.record_info_mgr";
  static constexpr const char* SAVE_ID = "save_record";
  static constexpr ns_save_data::save_data_enum::type SAVE_TYPE = ns_save_data::save_data_enum::type::RECORD;
  using saved_data = record_saved_data;

    static record_info_mgr& instance();

  // Play time in whole seconds. Setting it stores the value, saves the
  // record on every multiple of 30 and raises play_time_refresh.
  int play_time() const { return play_time_; }
  void set_play_time(int in_value);
  std::int64_t hunt_monster_count() const { return hunt_monster_count_; }
  void set_hunt_monster_count(std::int64_t v);
  std::int64_t hunt_boss_count() const { return hunt_boss_count_; }
  void set_hunt_boss_count(std::int64_t v);
  bool did_buy_iap() const { return did_buy_iap_; }
  void set_did_buy_iap(bool v);

  void init() override;
  bool reset() override;
  // The record is made empty and nothing is applied on load: the counters
  // last for one run.
  saved_data make_save_data() const { return {}; }
  bool load_from_save_data(const saved_data* in_data) { return in_data != nullptr; }


 private:
  record_info_mgr() {
    keep_as(SAVE_ID, SAVE_TYPE);
    init();
  }
  int play_time_ = -1;
  std::int64_t hunt_monster_count_ = 0;
  std::int64_t hunt_boss_count_ = 0;
  bool did_buy_iap_ = false;
};

}  // namespace ns_record
