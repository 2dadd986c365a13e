// Server actions waiting for the server-exception check, at most one per
// check type, and the reader of the exception answer.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/logic_enums.h"
#include "game/core/obj_list.h"

namespace ns_network {

struct exception_info_data {
  std::string type;
  logic::enums::callback_with_obj callback_ok;
  obj_list obj_list_;
  bool is_resend_enable = false;
  bool is_force = false;
};

class exception_info_list {
 public:
  exception_info_list() { init(); }
  void init() { items_ = std::make_unique<std::vector<std::shared_ptr<exception_info_data>>>(); }
  void reset() {
    if (!items_) init();
    items_->clear();
  }
  std::shared_ptr<exception_info_data> add_item(std::string_view in_type, logic::enums::callback_with_obj in_callback_ok,
                                                obj_list in_obj_list, bool in_is_resend_enable, bool in_is_force);
  std::shared_ptr<exception_info_data> get_item(std::string_view in_type) const;
  std::shared_ptr<exception_info_data> remove_item(std::string_view in_type);
  std::shared_ptr<exception_info_data> get_item_using_index(int in_index) const;
  int count() const { return items_ ? static_cast<int>(items_->size()) : 0; }

 private:
  std::unique_ptr<std::vector<std::shared_ptr<exception_info_data>>> items_;
};

// The server-exception handler of the session: the gate server actions pass
// before they go out, and the reader of the exception answer.
class util_server {
 public:
  static constexpr const char* TAG = "ns_network.util_server";
  static constexpr float EXCEPTION_PACKET_INTERVAL = 10.0f;
  using fields = std::vector<std::string>;

  util_server() { init(); }
  void init() { exception_info_list_.init(); }

  // The gate is closed in client-only mode: nothing is recorded or sent and
  // the continuation is never called.
  bool exception_info_get(std::string_view in_type, logic::enums::callback_with_obj in_callback_ok,
                          obj_list in_obj_list, bool in_is_resend_enable, bool in_is_force);
  bool is_process_enable() const { return false; }

  // The answer of "exception_info_get_req" (no such request is sent while
  // the gate is closed). Every field is checked against the answer's length.
  void on_exception_info_get_ans(const std::shared_ptr<const fields>& in_fields);
  bool maintenance_retrieve(const fields& in_fields, int& io_index);
  bool ban_retrieve(const fields& in_fields, int& io_index);
  bool login_count_retrieve(const fields& in_fields, int& io_index);
  bool user_maintenance_retrieve(const fields& in_fields, int& io_index);
  bool relogin_retrieve(const fields& in_fields, int& io_index);
  bool ban_device_retrieve(const fields& in_fields, int& io_index);

  std::shared_ptr<exception_info_data> add_exception_info_data(std::string_view in_type,
                                                               logic::enums::callback_with_obj in_callback_ok,
                                                               obj_list in_obj_list, bool in_is_resend_enable,
                                                               bool in_is_force) {
    return exception_info_list_.add_item(in_type, std::move(in_callback_ok), std::move(in_obj_list),
                                         in_is_resend_enable, in_is_force);
  }
  std::shared_ptr<exception_info_data> remove_exception_info_data(std::string_view in_type) {
    return exception_info_list_.remove_item(in_type);
  }
  bool do_callback_exception_info(const std::shared_ptr<exception_info_data>& in_data);
  bool exception_info_get_internal(const std::shared_ptr<exception_info_data>&) { return false; }
  bool check_exception_info_get_using_list() { return false; }
  float exception_packet_time_diff() const;
  static int get_current_scene_index();
  void reset_callback() {
    exception_packet_received_time_ = 0.0f;
    exception_info_list_.reset();
  }
  const exception_info_list& list() const { return exception_info_list_; }

 private:
  // The rows of one list, or none when it has no row before "end".
  static bool read_rows(const fields& in_fields, int& io_index, int in_chunk, std::vector<fields>& out_rows);
  bool ban_rows(const fields& in_fields, int& io_index);

  exception_info_list exception_info_list_;
  float exception_packet_received_time_ = 0.0f;
  std::string check_type_;
};

}  // namespace ns_network
