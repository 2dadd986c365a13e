/*
 * Finds the base address of the live or the test server and hands both to the network's address
 * list. base_address takes the first non-empty text from the override, the environment variable
 * and the settings file, in that order, then checks it. Nothing is cached but the override, so a
 * changed file counts from the next apply.
 */
#include "game/tools/op/op_tool_setting.h"

#include <cstdlib>
#include <fstream>

#include "engine/media/storage.h"
#include "game/core/log_mgr.h"
#include "game/net_save/network/ip_info_mgr.h"
#include "game/net_save/network/server_setting.h"

namespace ns_tool_op {

namespace {

struct overrides {
  std::string live;
  std::string test;
};

overrides& override_addresses() {
  static overrides o;
  return o;
}

// For "  ab " the first kept index is 2 and the last 3, so two characters are returned; a blank
// text gives an empty one.
std::string trim(std::string s) {
  const auto b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return {};
  const auto e = s.find_last_not_of(" \t\r\n");
  return s.substr(b, e - b + 1);
}

// The "live ..." or "test ..." line of the settings file.
std::string from_file(bool in_is_live) {
  const auto dir = engine::storage::data_dir();
  if (dir.empty()) return {};
  // If the file cannot be opened, the stream tests false and the loop never starts.
  std::ifstream in(dir / op_tool_setting::FILE_NAME);
  const std::string key = in_is_live ? "live" : "test";
  std::string line;
  while (in && std::getline(in, line)) {
    line = trim(line);
    // The word must be followed by a space or tab, so "live=x" or a bare "live" does not match.
    // The first matching line wins.
    if (line.size() > key.size() && line.compare(0, key.size(), key) == 0 &&
        (line[key.size()] == ' ' || line[key.size()] == '\t'))
      return trim(line.substr(key.size()));
  }
  return {};
}

}  // namespace

void op_tool_setting::set_override(std::string in_live, std::string in_test) {
  override_addresses() = {std::move(in_live), std::move(in_test)};
}

bool op_tool_setting::is_acceptable(std::string_view a, std::string* out_why) {
  return ns_network::server_setting::is_acceptable_server_url(a, "the operator address", out_why);
}

std::optional<std::string> op_tool_setting::base_address(bool in_is_live, std::string* out_why) {
  std::string a = in_is_live ? override_addresses().live : override_addresses().test;
  if (a.empty()) {
    if (const char* env = std::getenv(in_is_live ? ENV_LIVE : ENV_TEST)) a = trim(env);
  }
  if (a.empty()) a = from_file(in_is_live);
  if (a.empty()) {
    if (out_why) *out_why = std::string("no ") + (in_is_live ? "live" : "test") + " operator address is configured";
    return std::nullopt;
  }
  // A rejected address ends the search; the later sources are not tried in its place.
  if (!is_acceptable(a, out_why)) return std::nullopt;
  while (!a.empty() && a.back() == '/') a.pop_back();
  return a;
}

bool op_tool_setting::apply() {
  auto& ips = lib_network::ip_info_mgr::instance();
  bool both = true;
  for (const bool live : {true, false}) {
    std::string why;
    const auto a = base_address(live, &why);
    if (!a) {
      log_mgr::instance().log_error(TAG, why);
      both = false;
    }
    // A missing address is written as an empty text, which replaces one set by an earlier apply.
    if (live)
      ips.set_op_tool_ip(a.value_or(""));
    else
      ips.set_op_tool_dev_ip(a.value_or(""));
  }
  return both;
}

}  // namespace ns_tool_op
