// The operator tool's engine scene, built in code: the controller, the top
// screen with its server line and tabs, the two panels and the popup layers.
#pragma once

namespace engine {
class runtime;
}

namespace ns_tool_op {

inline constexpr const char* SCENE_NAME = "op_tool";

void build_scene(engine::runtime& rt);

}  // namespace ns_tool_op
