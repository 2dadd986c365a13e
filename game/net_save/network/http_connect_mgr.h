// The front of the packet channels: callers hand a packet name, its form
// fields and an answer callback; a lasting failure of the main channel
// raises disconnect.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/http_client.h"

#include "game/core/event/event.h"
#include "game/net_save/network/data_list.h"
#include "game/net_save/network/network_enum.h"

namespace lib_network {

class http_connect_mgr {
 public:
  static constexpr const char* TAG = "lib_network.http_connect_mgr";
  static http_connect_mgr& instance();

  // Adds the three channel components to the object tagged
  // "contents_forever" of the current runtime, when they are not there yet.
  bool add_root_obj();
  bool init() { return add_root_obj(); }
  bool did_add_root_obj() const;

  bool send(std::string_view in_packet_name, std::shared_ptr<data_list> in_data,
            network_enum::callback_with_obj in_callback, bool in_is_unique, bool in_is_resend_enable);
  bool send_redis(std::string_view in_packet_name, std::shared_ptr<data_list> in_data,
                  network_enum::callback_with_obj in_callback, bool in_is_unique, bool in_is_resend_enable);
  bool send_with_url(std::string_view in_packet_name, std::string_view in_url, std::shared_ptr<data_list> in_data,
                     network_enum::callback_with_obj in_callback, bool in_is_unique);
  bool send_with_url_direct(std::string_view in_packet_name, std::string_view in_url,
                            std::shared_ptr<data_list> in_data, network_enum::callback_with_obj in_callback,
                            bool in_is_unique);
  bool send_with_url_redis(std::string_view, std::string_view, std::shared_ptr<data_list>,
                           network_enum::callback_with_obj, bool) {
    return false;
  }
  bool is_exist(std::string_view in_packet_name) const;
  bool remove_item_using_packet_name(std::string_view in_packet_name);
  // Empties every queue and puts every channel in IDLE.
  bool reset(bool in_is_error);
  bool is_error() const;
  static bool is_error_state(network_enum::state in_state) { return in_state == network_enum::state::ERROR; }
  bool log_send() const { return false; }
  bool log_receive() const { return false; }
  // A packet's form fields as the sections of a multipart post, in order;
  // a field with an empty key or value is left out. None when no field is
  // left (or there is no list).
  static std::optional<std::vector<engine::http_part>> make_data_list_engine(const data_list* in_data_list);

  bool dispatch_disconnect(const std::string& in_reason) { return disconnect.raise(in_reason); }
  bool dispatch_state_change(bool in_is_error) { return state_change.raise(in_is_error); }

  ns_event::event<const std::string&> disconnect;
  ns_event::event<bool> state_change;

 private:
  http_connect_mgr() = default;
};

}  // namespace lib_network
