// The sign-in platform facade.
#pragma once

#include <string>

namespace ns_platform {

class platform_mgr {
 public:
  static constexpr const char* TAG = "ns_platform.platform_mgr";
  static platform_mgr& instance();

  // The game runs on a mobile platform.
  bool is_mobile() const;
  // The display name of the current sign-in platform; empty when none.
  std::string str_current_platform_name() const;

 private:
  platform_mgr() = default;
};

}  // namespace ns_platform
