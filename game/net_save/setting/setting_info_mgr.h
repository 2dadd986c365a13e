// The settings record "save_setting": whether the game runs in landscape
// mode. It is read first at start-up, before the orientation is set.
#pragma once

#include <memory>

#include "game/core/records/save_data_enum.h"
#include "game/core/records/saved_store.h"

namespace ns_setting {

struct setting_saved_data : saved_record_of<setting_saved_data> {
  static constexpr std::uint16_t RECORD_VERSION = 1;
  static constexpr const char* RECORD_TYPE = "setting_info_mgr.saved_data";
  bool is_mode_horizontal = false;

  void write_record(record_writer& out) const override { out.write_bool(is_mode_horizontal); }
  bool read_record(record_reader& in, std::uint16_t version) override {
    if (version != RECORD_VERSION) return false;
    is_mode_horizontal = in.read_bool();
    return in.ok();
  }
  nlohmann::ordered_json to_json() const { return {{"is_mode_horizontal", is_mode_horizontal}}; }
  static std::optional<setting_saved_data> from_json(const nlohmann::ordered_json& j, std::string& /*out_why*/) {
    setting_saved_data d;
    if (j.contains("is_mode_horizontal")) {
      if (!j["is_mode_horizontal"].is_boolean()) return std::nullopt;
      d.is_mode_horizontal = j["is_mode_horizontal"].get<bool>();
    }
    return d;
  }
};

class setting_info_mgr : public ns_save_data::saved_store<setting_info_mgr> {
 public:
  static constexpr const char* TAG = "setting_info_mgr";
  static constexpr const char* SAVE_ID = "save_setting";
  static constexpr ns_save_data::save_data_enum::type SAVE_TYPE = ns_save_data::save_data_enum::type::SETTING;
  using saved_data = setting_saved_data;

    static setting_info_mgr& instance();

  // True off mobile platforms, or when landscape mode was chosen. Setting it
  // stores the choice and saves when it differs from what reading gives.
  bool is_mode_horizontal() const;
  void set_is_mode_horizontal(bool in_value);
  // Landscape exactly when the platform is not mobile.
  bool reset_mode_horizontal();

  void init() override { reset_mode_horizontal(); }
  bool reset() override;
  saved_data make_save_data() const;
  bool load_from_save_data(const saved_data* in_data);


 private:
  setting_info_mgr();
  bool is_mode_horizontal_ = false;
};

}  // namespace ns_setting
