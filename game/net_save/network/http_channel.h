// The packet channels: each a first-in first-out queue of packets with at
// most one HTTP request in flight.
//   main   (http_connect_web): the game server; URLs from the address list;
//          a 20 s time-out with retries; lasting failures raise disconnect.
//   cache  (http_connect_web_redis): the server's cache endpoint; a failed
//          packet is dropped.
//   direct (http_connect_web_direct): packets with their own full URL; a
//          failed packet is dropped.
// An answer belongs to the request that was sent for the head packet: it is
// matched by request, never by URL, and a request that timed out is
// cancelled, so a late answer can never be taken for a newer packet. A body
// that is not the protocol's answer (is_protocol_answer) is read as no
// answer at all: the packet's callback gets null.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/net/http_client.h"
#include "game/net_save/network/data_list.h"
#include "game/net_save/network/network_enum.h"

namespace lib_network {

struct packet_data_web {
  std::string packet_name;
  std::string url;
  std::shared_ptr<data_list> data;
  network_enum::callback_with_obj callback;
  bool is_resend_enable = false;
  // Sent to an address of its own (send_with_url): a failure retries that
  // address and never turns to the game servers.
  bool is_fixed_url = false;
  int try_count = 0;
  // The request in flight for this packet; 0 when none.
  engine::request_id request = 0;

  void set_url(std::string v) {
    if (!v.empty()) url = std::move(v);
  }
};

class http_connect_web_abstract : public engine::component {
 public:
  using state = network_enum::state;

  virtual void init();
  // Queues a packet by name (the URL is the channel's template with the name
  // put in). False when refused.
  virtual bool send(std::string_view in_packet_name, std::shared_ptr<data_list> in_data,
                    network_enum::callback_with_obj in_callback, bool in_is_unique, bool in_is_resend_enable);
  bool send_with_url(std::string_view in_packet_name, std::string_view in_url, std::shared_ptr<data_list> in_data,
                     network_enum::callback_with_obj in_callback, bool in_is_unique);
  bool send(std::shared_ptr<packet_data_web> in_packet);
  virtual std::string get_ip() = 0;
  virtual const char* TAG() const = 0;

  bool is_exist(std::string_view in_packet_name) const;
  bool remove_item_using_packet_name(std::string_view in_packet_name);
  std::shared_ptr<packet_data_web> get_item(int in_index) const;
  std::shared_ptr<packet_data_web> get_item(std::string_view in_url) const;
  bool remove_item(const std::shared_ptr<packet_data_web>& in_packet);
  bool reset(bool in_is_error);
  bool resend();
  bool is_error() const { return current_state_ == state::ERROR; }
  state current_state() const { return current_state_; }
  void set_current_state(state in_state);
  int count() const { return static_cast<int>(items_.size()); }
  float packet_wait_time() const { return packet_wait_time_; }

  // Splits an answer into its fields (see the .cpp); null for an empty or
  // blank answer, or for one too large to accept.
  static std::shared_ptr<const network_enum::fields> retrieve_packet(std::string_view in_text);
  // Whether a body is the protocol's answer: sent as text/plain, and the
  // answer from its first byte (past the line breaks an answer may start
  // with, its first field is a name of letters, digits and '_', up to the
  // first '|'). A page that merely holds the fields somewhere (a network's
  // login page, a proxy's error page) is not. False with the reason.
  static bool is_protocol_answer(std::string_view in_content_type, std::string_view in_body,
                                 std::string* out_why = nullptr);

  void update() override;
  void on_destroy() override;

 protected:
  virtual void receive_error(const std::shared_ptr<packet_data_web>& in_packet) = 0;
  virtual void receive_error_response(const std::shared_ptr<packet_data_web>& in_packet,
                                      const std::string& in_url) = 0;
  virtual void check_time_out(float /*in_dt*/) {}
  virtual long request_timeout_ms() const { return 20000; }

  void schedule_send(float in_delay);
  void send_internal();
  void on_packet_receive(engine::request_id in_id, const engine::http_response& in_response);
  // Stops the request of the head packet, if any; its answer will not come.
  void cancel_in_flight();

  std::vector<std::shared_ptr<packet_data_web>> items_;
  state current_state_ = state::IDLE;
  float packet_wait_time_ = 0.0f;
  std::vector<float> pending_sends_;
  std::unique_ptr<engine::http_client> http_;
  bool did_init_ = false;
  // A refused answer was logged; said again only after an answer was read.
  bool did_log_refusal_ = false;
};

// A channel the scene holds once: a second copy destroys itself when it
// wakes, and the one copy is reached through instance().
template <class D>
class single_channel : public http_connect_web_abstract {
 public:
  static D* instance() { return instance_.get(); }
  void awake() override {
    if (instance_ && instance_.get() != this) {
      rt().destroy(this);
      return;
    }
    instance_ = static_cast<D*>(this);
    init();
  }
  void on_destroy() override {
    http_connect_web_abstract::on_destroy();
    if (instance_.get() == this) instance_.reset();
  }

 private:
  static inline engine::ref<D> instance_;
};

// A channel on which a failed packet is dropped and the queue goes on.
template <class D>
class dropping_channel : public single_channel<D> {
 protected:
  void receive_error(const std::shared_ptr<packet_data_web>& in_packet) override { drop(in_packet); }
  void receive_error_response(const std::shared_ptr<packet_data_web>& in_packet, const std::string&) override {
    drop(in_packet);
  }

 private:
  void drop(const std::shared_ptr<packet_data_web>& in_packet) {
    this->remove_item(in_packet);
    this->schedule_send(network_enum::DELAY_AFTER_ERROR);
  }
};

class http_connect_web : public single_channel<http_connect_web> {
 public:
  std::string get_ip() override;
  const char* TAG() const override { return "lib_network.http_connect_web"; }

 protected:
  void receive_error(const std::shared_ptr<packet_data_web>& in_packet) override;
  void receive_error_response(const std::shared_ptr<packet_data_web>& in_packet, const std::string& in_url) override;
  void check_time_out(float in_dt) override;
  // The transfer's own limit lies beyond the channel's 20 s time-out, which
  // cancels it first.
  long request_timeout_ms() const override { return 30000; }
};

class http_connect_web_redis : public dropping_channel<http_connect_web_redis> {
 public:
  std::string get_ip() override;
  const char* TAG() const override { return "lib_network.http_connect_web_redis"; }
};

class http_connect_web_direct : public dropping_channel<http_connect_web_direct> {
 public:
  std::string get_ip() override { return {}; }
  const char* TAG() const override { return "lib_network.http_connect_web_direct"; }
  // Refused: only packets with their own URL go on this channel.
  bool send(std::string_view, std::shared_ptr<data_list>, network_enum::callback_with_obj, bool, bool) override {
    return false;
  }
};

}  // namespace lib_network
