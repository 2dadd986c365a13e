// The tool scenes join the runtime's scene list: "op_tool" (the operator
// tool) and "battle_tool" (the battle test tool). Only the tools executable
// and the tools' tests call this; no game code opens a tool.
#pragma once

namespace engine {
class runtime;
}

namespace ns_tools {

void register_scenes(engine::runtime& rt);

}  // namespace ns_tools
