// The battle manager.
#pragma once

namespace ns_battle {

class battle_mgr {
 public:
  static constexpr const char* TAG = "ns_battle.battle_mgr";
  static battle_mgr& instance();

  // The sleep-mode popup is live.
  bool is_sleep_ing() const;

 private:
  battle_mgr() = default;
};

}  // namespace ns_battle
