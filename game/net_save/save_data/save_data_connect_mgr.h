// The server copy of the saved data: the queue of server saves (one in
// flight at a time), the load request at login, and the reader of the rows
// of the load answer.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/core/obj_list.h"
#include "game/net_save/network/network_enum.h"
#include "game/core/records/save_data_enum.h"
#include "game/net_save/save_data/save_data_mgr.h"

namespace ns_save_data {

class save_data_server {
 public:
  save_data_server(std::shared_ptr<save_table> in_items, bool in_is_resend_enable)
      : save_items_(std::move(in_items)), is_resend_enable_(in_is_resend_enable) {}
  const std::shared_ptr<save_table>& save_items() const { return save_items_; }
  bool is_resend_enable() const { return is_resend_enable_; }

 private:
  std::shared_ptr<save_table> save_items_;
  bool is_resend_enable_ = false;
};

class save_data_server_list {
 public:
  save_data_server_list() { init(); }
  void init() { items_ = std::make_unique<std::vector<std::shared_ptr<save_data_server>>>(); }
  bool reset();
  std::shared_ptr<save_data_server> add_item(std::shared_ptr<save_table> in_table, bool in_is_resend_enable);
  std::shared_ptr<save_data_server> get_item(int in_index) const;
  std::shared_ptr<save_data_server> pop_first();
  int count() const { return items_ ? static_cast<int>(items_->size()) : 0; }

 private:
  std::unique_ptr<std::vector<std::shared_ptr<save_data_server>>> items_;
};

class util_packet_retrieve {
 public:
  using fields = lib_network::network_enum::fields;
  // The record texts of the rows after io_index: (server name, packed save
  // string) pairs up to "end". Unknown names, empty fields and strings that
  // do not unpack are skipped. None when no row was kept.
  std::shared_ptr<save_table> data_retrieve(const fields& in_fields, int& io_index) const;
};

class save_data_connect_mgr {
 public:
  static constexpr const char* TAG = "ns_save_data.save_data_connect_mgr";
  using fields = lib_network::network_enum::fields;
  static save_data_connect_mgr& instance();

  void init();
  bool save(std::shared_ptr<save_table> in_table, bool in_is_resend_enable);
  bool save_internal(const std::shared_ptr<save_data_server>& in_entry);
  bool check_save_using_list();
  bool load(bool in_is_resend_enable);
  void onSaveAns(const std::shared_ptr<const fields>& in_fields);
  void onLoadAns(const std::shared_ptr<const fields>& in_fields);
  bool is_save_enable() const;
  std::shared_ptr<save_table> load_str_data(const std::shared_ptr<const fields>& in_fields, int in_index) const;
  std::shared_ptr<save_table> data_retrieve(const fields& in_fields, int& io_index) const {
    return util_retrieve_.data_retrieve(in_fields, io_index);
  }
  std::shared_ptr<save_data_server> add_save_data_server(std::shared_ptr<save_table> in_table, bool in_resend) {
    return save_data_server_list_.add_item(std::move(in_table), in_resend);
  }
  std::shared_ptr<save_data_server> popup_save_data_server() { return save_data_server_list_.pop_first(); }
  std::vector<save_data_enum::type> make_type_list(const std::shared_ptr<save_data_server>& in_entry) const;
  bool send_data_log(const std::shared_ptr<save_data_server>&) { return false; }
  // Sends the table of element 0 as a diagnostic log (data_log_set_req) on
  // the direct channel, when saving to the server is allowed.
  void onSendDataLog(const obj_list& in_list);
  bool is_load_send() const { return is_load_send_; }
  bool is_load_reserve_send() const { return is_load_reserve_send_; }
  const save_data_server_list& queue() const { return save_data_server_list_; }

 private:
  save_data_connect_mgr() { init(); }
  bool is_load_send_ = false;
  // Kept for a load request held back until a save answer; nothing holds
  // one back.
  bool is_load_reserve_send_ = false;
  save_data_server_list save_data_server_list_;
  util_packet_retrieve util_retrieve_;
};

// Which copy of the saved data is newer: the local one or the server's.
class util_recent_state {
 public:
  static constexpr const char* STR_LOG_PLAY_TIME = "play_time";
  save_data_enum::recent_state check_recent_state(const ns_record::record_brief_data* in_server_record,
                                                  int in_login_count_server, bool in_is_for_load) const;
  static bool is_state_server(std::int64_t in_current, std::int64_t in_server) { return in_current < in_server; }
  static save_data_enum::recent_state check_recent_state_internal(std::int64_t in_current, std::int64_t in_server);
};

}  // namespace ns_save_data
