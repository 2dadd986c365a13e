// Orthographic sizes (half the visible height in world units) of the normal
// and battle views; _PC in horizontal layouts, _MOBILE in portrait.
#pragma once

namespace ns_camera {

struct camera_enum {
  static constexpr float ORTHO_SIZE_NORMAL_PC = 5.5f;
  static constexpr float ORTHO_SIZE_NORMAL_MOBILE = 10.0f;
  static constexpr float ORTHO_SIZE_NORMAL_UNIT_PC = 5.5f;
  static constexpr float ORTHO_SIZE_NORMAL_UNIT_MOBILE = 6.0f;
  static constexpr float ORTHO_SIZE_BATTLE_PC = 2.0f;
  static constexpr float ORTHO_SIZE_BATTLE_MOBILE = 4.0f;
  static constexpr float ORTHO_SIZE_BATTLE_UNIT_PC = 2.0f;
  static constexpr float ORTHO_SIZE_BATTLE_UNIT_MOBILE = 6.0f;
};

}  // namespace ns_camera
