// The player's capsules: the count lives in the game record (saved whenever
// it is set, which raises the capsule manager's refresh); using one lowers
// it, a new maze run resets it to seven.
#pragma once

namespace ns_capsule {

struct capsule_enum {
  static constexpr int COUNT_DEFAULT = 7;
};

class capsule_info_mgr {
 public:
  static constexpr const char* TAG = "ns_capsule.capsule_info_mgr";
  static capsule_info_mgr& instance();

  bool init() { return true; }
  int count() const;
  // Stores the count in the game record and raises refresh.
  void set_count(int in_count);
  bool reset();
  // One capsule less; false (nothing changed) when none is left.
  bool use_capsule();

  // The capsule count changed: the capsule manager's refresh.
  bool dispatch_refresh();

 private:
  capsule_info_mgr() = default;
};

}  // namespace ns_capsule
