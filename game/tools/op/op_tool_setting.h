// Where the operator requests go: a live and a test base address, both
// settings and never part of the code. Each comes from its environment
// variable (CM_OP_TOOL_LIVE, CM_OP_TOOL_TEST), else from the file
// "op_tool_address.txt" in the data folder, one line each:
//
//   live https://op.example.net/tool
//   test https://op-test.example.net/tool
//
// An address must be https (plain http only for a server on this machine)
// and hold no user name, password, query or fragment: the tool stores no
// operator secret, and the server authorizes every request itself. A missing
// or unacceptable address stays empty, and nothing is sent to it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ns_tool_op {

struct op_tool_setting {
  static constexpr const char* TAG = "ns_op_tool.op_tool_setting";
  static constexpr const char* ENV_LIVE = "CM_OP_TOOL_LIVE";
  static constexpr const char* ENV_TEST = "CM_OP_TOOL_TEST";
  static constexpr const char* FILE_NAME = "op_tool_address.txt";

  // The configured address of the live or the test server, without a
  // trailing '/'; none (with the reason) when none is configured or it is
  // not acceptable.
  static std::optional<std::string> base_address(bool in_is_live, std::string* out_why = nullptr);
  static bool is_acceptable(std::string_view in_address, std::string* out_why = nullptr);
  // Puts both addresses into the network's address list (ip_info_mgr),
  // logging each one that is missing. True when both are set.
  static bool apply();
  // Overrides both settings for this process (tests); empty texts remove it.
  static void set_override(std::string in_live, std::string in_test);
};

}  // namespace ns_tool_op
