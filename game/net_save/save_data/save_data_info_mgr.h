// The saved-data info record: whether the last bracketed write of the
// server-relevant records completed. While it did not, those records are not
// written one by one, and the server copy counts as the newer one.
#pragma once

#include <memory>

#include "game/core/records/save_data_enum.h"
#include "game/core/records/saved_data_converter_abstract.h"
#include "game/net_save/save_data/saving_manager.h"

namespace ns_save_data {

class save_data_info_mgr;

struct save_data_info_saved_data : saved_record_interface {
  static constexpr const char* RECORD_TYPE = "save_data_info_mgr.saved_data";
  bool did_save_properly = true;
  bool did_save_properly_for_pick = true;

  std::string_view record_type() const override { return RECORD_TYPE; }
  std::uint16_t record_version() const override { return 1; }
  void write_record(record_writer& out) const override;
  bool read_record(record_reader& in, std::uint16_t version) override;
  nlohmann::ordered_json to_json() const;
  static std::optional<save_data_info_saved_data> from_json(const nlohmann::ordered_json& j);
};

class save_data_info_mgr : public saving_manager<save_data_info_mgr, save_data_info_saved_data> {
 public:
  static constexpr const char* TAG = "ns_save_data.save_data_info_mgr";
  static constexpr const char* SAVE_ID = "save_data_info";
  static constexpr save_data_enum::type SAVE_TYPE = save_data_enum::type::SAVE_DATA_INFO;
  using saved_data = save_data_info_saved_data;

  class saved_data_converter : public saved_data_converter_abstract {
   public:
    std::string TAG() const override { return "save_data_info_mgr.saved_data_converter"; }
  };

  static save_data_info_mgr& instance();

  void init() override;
  bool reset() override;
  std::unique_ptr<saved_data_converter_abstract> make_converter() override {
    return std::make_unique<saved_data_converter>();
  }

  bool did_save_properly() const { return did_save_properly_; }
  // Saves (through the 0.1 s delay) when the value changes.
  void set_did_save_properly(bool in_value);
  // Also true while the session has a database index other than 0.
  bool did_save_properly_for_pick() const;
  void set_did_save_properly_for_pick(bool in_value);

  saved_data make_save_data() const;
  bool load_from_save_data(const saved_data* in_data);

 private:
  save_data_info_mgr() { init(); }
  bool did_save_properly_ = true;
  bool did_save_properly_for_pick_ = true;
};

}  // namespace ns_save_data
