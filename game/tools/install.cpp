/*
 * Pairs each tool's scene name with the function that builds it, so that a scene can be opened by
 * name.
 */
#include "game/tools/install.h"

#include "engine/core/runtime.h"
#include "game/tools/battle/battle_tool.h"
#include "game/tools/op/op_tool_scene.h"

namespace ns_tools {

void register_scenes(engine::runtime& rt) {
  rt.register_scene(ns_tool_op::SCENE_NAME, ns_tool_op::build_scene);
  rt.register_scene(ns_tool_battle::SCENE_NAME, ns_tool_battle::build_scene);
}

}  // namespace ns_tools
