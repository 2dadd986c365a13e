// The settings record saved as "save_setting".
#pragma once

namespace ns_setting {

class setting_info_mgr {
 public:
  static constexpr const char* TAG = "ns_setting.setting_info_mgr";
  static constexpr const char* SAVE_ID = "save_setting";

  static setting_info_mgr& instance();

  // True off mobile platforms, or when landscape mode was chosen. Setting it
  // stores the choice and saves when it changed.
  bool is_mode_horizontal() const;
  void set_is_mode_horizontal(bool in_value);

  bool save(bool in_is_direct = false, bool in_is_force = false);

 private:
  setting_info_mgr() = default;
  bool is_mode_horizontal_ = false;
};

}  // namespace ns_setting
