// Build constants of the operator tool. The tool is compiled only into a
// build that asks for the tools (CMake option CM_TOOLS, which defines
// CM_TOOLS_BUILD for this module); its switch follows that option.
#pragma once

namespace ns_tool_op {

struct op_tool_conf {
#ifdef CM_TOOLS_BUILD
  static constexpr bool is_op_tool = CM_TOOLS_BUILD != 0;
#else
  static constexpr bool is_op_tool = false;
#endif
  // The operator's work actions (accept, save back, temporary reset) stay
  // off in every build.
  static constexpr bool is_op_tool_work_enable = false;
};

// The tool's enumerations: it has none of its own yet.
struct op_tool_enum {};

}  // namespace ns_tool_op
