// The saved-data info record: whether the last bracketed write of the
// server-relevant records completed. While it did not, those records are not
// written one by one, and the server copy counts as the newer one.
#pragma once

#include <memory>

#include "game/core/records/save_data_enum.h"
#include "game/core/records/saved_store.h"

namespace ns_save_data {

class save_data_info_mgr;

struct save_data_info_saved_data : saved_record_of<save_data_info_saved_data> {
  static constexpr std::uint16_t RECORD_VERSION = 1;
  static constexpr const char* RECORD_TYPE = "save_data_info_mgr.saved_data";
  bool did_save_properly = true;
  bool did_save_properly_for_pick = true;

  void write_record(record_writer& out) const override;
  bool read_record(record_reader& in, std::uint16_t version) override;
  nlohmann::ordered_json to_json() const;
  static std::optional<save_data_info_saved_data> from_json(const nlohmann::ordered_json& j, std::string& out_why);
};

class save_data_info_mgr : public saved_store<save_data_info_mgr> {
 public:
  static constexpr const char* TAG = "ns_save_data.save_data_info_mgr";
  static constexpr const char* SAVE_ID = "save_data_info";
  static constexpr save_data_enum::type SAVE_TYPE = save_data_enum::type::SAVE_DATA_INFO;
  using saved_data = save_data_info_saved_data;

    static save_data_info_mgr& instance();

  void init() override;
  bool reset() override;

  bool did_save_properly() const { return did_save_properly_; }
  // Saves (through the 0.1 s delay) when the value changes.
  void set_did_save_properly(bool in_value);
  // Also true while the session has a database index other than 0.
  bool did_save_properly_for_pick() const;
  void set_did_save_properly_for_pick(bool in_value);

  saved_data make_save_data() const;
  bool load_from_save_data(const saved_data* in_data);

 private:
  save_data_info_mgr() {
    keep_as(SAVE_ID, SAVE_TYPE);
    init();
  }
  bool did_save_properly_ = true;
  bool did_save_properly_for_pick_ = true;
};

}  // namespace ns_save_data
