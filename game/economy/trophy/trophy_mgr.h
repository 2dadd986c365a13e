// The trophy manager.
#pragma once

namespace ns_trophy {

class trophy_mgr {
 public:
  static constexpr const char* TAG = "ns_trophy.trophy_mgr";
  static trophy_mgr& instance();

  // A trophy pick, and its animation, are under way.
  bool is_pick_ing = false;
  bool is_pick_ani_ing = false;

 private:
  trophy_mgr() = default;
};

}  // namespace ns_trophy
