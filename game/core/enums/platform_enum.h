// Sign-in and store platforms.
#pragma once

namespace ns_platform {

struct platform_enum {
  enum class type : int { NONE = 0, PLAY_STORE = 1, APP_STORE = 2, ONE_STORE = 3, STEAM = 4, FACEBOOK = 5, END = 6 };
};

}  // namespace ns_platform
