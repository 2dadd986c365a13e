// The addresses of the game server: main servers and spare ("sub") servers
// handed out in rotation and skipped once they fail, and single addresses
// for the cache endpoint, diagnostics, payments and the operator tool.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace lib_network {

struct ip_info {
  std::string ip;
  // "{base}/{0}.php": the channel puts the packet name in for {0}.
  std::string full_ip;
  bool is_enable = true;
};

class ip_info_mgr {
 public:
  static constexpr const char* TAG = "lib_network.ip_info_mgr";
  enum class type : int { MAIN = 0, SUB = 1, FAIL = 2 };
  static constexpr int MAX_WALK = 50;

  static ip_info_mgr& instance();

  bool reset();
  bool add_main_ip(std::string_view in_base);
  bool add_sub_ip(std::string_view in_base);
  // The URL template of the next usable server; empty when none is left.
  std::string pop_full_ip();
  bool set_disable_prev_item();
  bool refresh();
  static bool is_ip_enable(const std::vector<ip_info>* in_list);
  static const ip_info* get_item(const std::vector<ip_info>* in_list, int in_index);

  // Fills the list from the configured server base address (see
  // server_setting): main "{base}game", cache "{base}redis". False, leaving
  // every list empty, when no address is configured.
  bool setup_from_setting();

  std::string default_ip() const;
  void set_default_ip(std::string_view v);
  const std::string& redis_ip() const { return redis_ip_; }
  void set_redis_ip(std::string_view in_base);
  const std::string& pay_ip() const { return pay_ip_; }
  void set_pay_ip(std::string_view v);
  const std::string& op_tool_ip() const { return op_tool_ip_; }
  void set_op_tool_ip(std::string_view v);
  const std::string& op_tool_dev_ip() const { return op_tool_dev_ip_; }
  void set_op_tool_dev_ip(std::string_view v);
  std::string lang_ip() const;

  type current_type() const { return current_type_; }
  int ip_index() const { return ip_index_; }
  int prev_ip_index() const { return prev_ip_index_; }
  const std::vector<ip_info>* main_ip_items() const { return main_ip_items_.get(); }
  const std::vector<ip_info>* sub_ip_items() const { return sub_ip_items_.get(); }

 private:
  ip_info_mgr() = default;
  static bool add(std::vector<ip_info>* in_list, std::string_view in_base);
  std::string pop_from(std::vector<ip_info>* in_list);

  std::unique_ptr<std::vector<ip_info>> main_ip_items_;
  std::unique_ptr<std::vector<ip_info>> sub_ip_items_;
  std::string default_ip_;
  std::string pay_ip_;
  std::string op_tool_ip_;
  std::string op_tool_dev_ip_;
  std::string redis_ip_;
  type current_type_ = type::MAIN;
  int ip_index_ = -1;
  int prev_ip_index_ = -1;
};

}  // namespace lib_network
