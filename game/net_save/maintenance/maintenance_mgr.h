// The maintenance state reported by the server.
#pragma once

namespace ns_maintenance {

class maintenance_mgr {
 public:
  static constexpr const char* TAG = "ns_maintenance.maintenance_mgr";
  static maintenance_mgr& instance();

  // The account is a master (tester) account; false while the server has
  // said nothing.
  bool is_master() const { return is_master_; }

 private:
  maintenance_mgr() = default;
  bool is_master_ = false;
};

}  // namespace ns_maintenance
