// The diagnostic logging facade. Callers pass their class TAG as the title.
// Lines go to the engine's debug log, which release builds compile out.
#pragma once

#include <string_view>

class log_mgr {
 public:
  static constexpr const char* TAG = "log_mgr";
  static log_mgr& instance();

  void log(std::string_view in_message);
  void log(std::string_view in_title, std::string_view in_message);
  void log_warning(std::string_view in_title, std::string_view in_message);
  void log_error(std::string_view in_message);
  void log_error(std::string_view in_title, std::string_view in_message);

 private:
  log_mgr() = default;
};
