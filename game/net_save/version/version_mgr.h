// Client version facts.
#pragma once

#include <string>

namespace ns_version {

class version_mgr {
 public:
  static constexpr const char* TAG = "ns_version.version_mgr";
  static version_mgr& instance();

  // The client version text.
  std::string version_client() const;

 private:
  version_mgr() = default;
};

}  // namespace ns_version
