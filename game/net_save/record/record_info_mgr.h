// The play record: play time and counters of a save.
#pragma once

namespace ns_record {

class record_info_mgr {
 public:
  static constexpr const char* TAG = "ns_record.record_info_mgr";
  static constexpr const char* SAVE_ID = "save_record";

  static record_info_mgr& instance();

  // Play time in whole seconds. Setting it stores the value, saves the
  // record on every multiple of 30 and raises play_time_refresh.
  int play_time() const { return play_time_; }
  void set_play_time(int in_value);

  bool save(bool in_is_direct = false, bool in_is_force = false);

 private:
  record_info_mgr() = default;
  int play_time_ = 0;
};

}  // namespace ns_record
