// What the server said about maintenance: a stop or an announcement, the
// texts and link to show, and whether the account is a master (tester)
// account, for which a maintenance does not stop play.
#pragma once

#include <string>

#include "game/core/event/event.h"

namespace ns_maintenance {

struct maintenance_enum {
  enum class type : int { NONE = 0, MAINTENANCE = 1, MAINTENANCE_NOTICE = 2 };
};

class maintenance_mgr {
 public:
  static constexpr const char* TAG = "ns_maintenance.maintenance_mgr";
  using type_t = maintenance_enum::type;
  static maintenance_mgr& instance();

  void init();

  // The effective type: a master account sees only an announcement; any
  // other account sees a stop while the gate information says so.
  type_t type() const;
  void set_type(int in_raw_type) { type_ = in_raw_type; }
  int raw_type() const { return type_; }

  bool is_master() const { return is_master_; }
  void set_is_master(bool v) { is_master_ = v; }
  // The gate flag, read only for a non-master account.
  bool is_maintenance_using_gate_info() const { return !is_master_ && is_maintenance_using_gate_info_; }
  void set_is_maintenance_using_gate_info(bool v) { is_maintenance_using_gate_info_ = v; }

  const std::string& str_stop_title() const { return str_stop_title_; }
  void set_str_stop_title(const std::string& v) { str_stop_title_ = v; }
  const std::string& str_stop_message() const { return str_stop_message_; }
  void set_str_stop_message(const std::string& v) { str_stop_message_ = v; }
  const std::string& str_notice_title() const { return str_notice_title_; }
  void set_str_notice_title(const std::string& v) { str_notice_title_ = v; }
  const std::string& str_notice_message() const { return str_notice_message_; }
  void set_str_notice_message(const std::string& v) { str_notice_message_ = v; }
  const std::string& url() const { return url_; }
  void set_url(const std::string& v) { url_ = v; }

  // Raises the refresh event; a maintenance stop raises the server exception.
  bool do_process();
  bool dispatch_refresh() { return refesh.raise(); }

  // Raised whenever the state is processed (the notice banner listens).
  ns_event::event<> refesh;

 private:
  maintenance_mgr() { init(); }
  int type_ = 0;
  bool is_master_ = false;
  bool is_maintenance_using_gate_info_ = false;
  std::string str_stop_title_;
  std::string str_stop_message_;
  std::string str_notice_title_;
  std::string str_notice_message_;
  std::string url_;
};

}  // namespace ns_maintenance
