// The tutorials the player has already seen ("save_tutorial"): an ordered set
// of tutorial indexes, each recorded once. The server copy writes it as
// {"items":{"0":true,"6":true}} in the order of recording, and an empty set
// as {"items":null}.
#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/records/save_data_enum.h"
#include "game/core/records/saved_record.h"
#include "game/core/records/saved_store.h"

namespace ns_tutorial {

class tutorial_info_mgr final : public ns_save_data::saved_store<tutorial_info_mgr> {
 public:
  static constexpr const char* TAG = "ns_tutorial.tutorial_info_mgr";
  static constexpr const char* SAVE_ID = "save_tutorial";
  static constexpr ns_save_data::save_data_enum::type SAVE_TYPE = ns_save_data::save_data_enum::type::TUTORIAL;
  static constexpr const char* SERVER_NAME = "tutorial";
  // Tutorial indexes a record may hold: 0 up to this, exclusive.
  static constexpr int INDEX_LIMIT = 1000;

  struct saved_data : saved_record_interface {
    static constexpr const char* RECORD_TYPE = "ns_tutorial.tutorial_info_mgr.saved_data";
    static constexpr std::uint16_t RECORD_VERSION = 1;
    // The recorded indexes in the order of recording.
    std::vector<int> items;
    std::string_view record_type() const override { return RECORD_TYPE; }
    std::uint16_t record_version() const override { return RECORD_VERSION; }
    void write_record(record_writer& out) const override;
    // Refuses indexes out of range and repeated ones.
    bool read_record(record_reader& in, std::uint16_t version) override;
  };

  static tutorial_info_mgr& instance();

  void init() override { items_.clear(); }
  bool reset() override;
  std::string save_to_str() override;
  std::any load_save_data_from_str(const std::string& in_str) override;
  bool save(bool in_is_direct, bool in_is_force) override;
  std::string save_to_log() override { return {}; }
  bool is_lang() const override { return false; }
  saved_data make_save_data() const;
  bool load_from_save_data(const saved_data* in_saved);

  // False for a negative index or one already recorded; a debounced save when asked.
  bool push_data(int in_index, bool in_need_save);
  bool is_exist(int in_index) const;
  const std::vector<int>& index_list() const { return items_; }
  int count() const { return static_cast<int>(items_.size()); }

 private:
  tutorial_info_mgr() = default;
  std::vector<int> items_;
};

}  // namespace ns_tutorial
