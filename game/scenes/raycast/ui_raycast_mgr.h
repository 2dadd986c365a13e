// Raycasts of the interface canvases.
#pragma once

namespace ns_raycast {

class ui_raycast_mgr {
 public:
  static constexpr const char* TAG = "ns_raycast.ui_raycast_mgr";
  static ui_raycast_mgr& instance();

  // Collects the canvases of the scene again; false when there are none.
  bool reset();

 private:
  ui_raycast_mgr() = default;
};

}  // namespace ns_raycast
