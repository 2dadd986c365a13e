// The player's capsules: the count lives in the game record (saved whenever
// it is set); using one lowers it, a new maze run resets it to seven.
#pragma once

#include "game/core/event/event.h"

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

  // The capsule count changed.
  ns_event::event<> event_refresh;
  bool dispatch_refresh() { return event_refresh.raise(); }

 private:
  capsule_info_mgr() = default;
};

}  // namespace ns_capsule
