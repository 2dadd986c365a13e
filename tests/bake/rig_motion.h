// What the rig tests count as motion in a baked rig's animation.
#pragma once

#include <nlohmann/json.hpp>

namespace bake_test {

// Timelines of an animation that change something over time: two of their
// keys hold different values (keys that all repeat one pose move nothing).
inline int moving_timelines(const nlohmann::json& anim) {
  int moving = 0;
  for (const nlohmann::json& tl : anim["timelines"]) {
    if (tl["type"] == "event") continue;
    const nlohmann::json& keys = tl["keys"];
    for (size_t i = 1; i < keys.size(); ++i)
      if (keys[i].value("value", nlohmann::json()) != keys[0].value("value", nlohmann::json())) {
        ++moving;
        break;
      }
  }
  return moving;
}

}  // namespace bake_test
