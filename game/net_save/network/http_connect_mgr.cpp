/*
 * Routes each packet to one of three channel components, which hold the queues and do the sending;
 * no queue is kept here. The send calls first try to attach the channels to the tagged root object
 * and then look up instance(), so a first send can bring the channels up. Lookup and removal by
 * name attach nothing and see the main channel alone, while reset reaches all three.
 */
#include "game/net_save/network/http_connect_mgr.h"

#include "engine/core/runtime.h"
#include "game/core/game_enum.h"
#include "game/core/log_mgr.h"
#include "game/net_save/network/http_channel.h"

namespace lib_network {

http_connect_mgr& http_connect_mgr::instance() {
  static http_connect_mgr inst;
  return inst;
}

bool http_connect_mgr::did_add_root_obj() const {
  return http_connect_web::instance() && http_connect_web_redis::instance() && http_connect_web_direct::instance();
}

// False means either that all three channels were already there or that no runtime or tagged
// object was found, so the senders ignore it and test instance() instead. Each channel is checked
// by itself, so a partly filled root gets just the ones it lacks.
bool http_connect_mgr::add_root_obj() {
  if (did_add_root_obj()) return false;
  engine::runtime* rt = engine::runtime::current_or_null();
  engine::game_object* root = rt ? rt->find_with_tag(tag_enum::CONTENTS_FOREVER) : nullptr;
  if (!root) {
    log_mgr::instance().log_error(TAG, "contents_forever null");
    return false;
  }
  if (!http_connect_web::instance()) root->add_component<http_connect_web>();
  if (!http_connect_web_redis::instance()) root->add_component<http_connect_web_redis>();
  if (!http_connect_web_direct::instance()) root->add_component<http_connect_web_direct>();
  return true;
}

// False when there is no channel or the channel refuses the packet. With no channel the callback
// is destroyed without being called.
bool http_connect_mgr::send(std::string_view in_packet_name, std::shared_ptr<data_list> in_data,
                            network_enum::callback_with_obj in_callback, bool in_is_unique, bool in_is_resend_enable) {
  add_root_obj();
  auto* c = http_connect_web::instance();
  return c && c->send(in_packet_name, std::move(in_data), std::move(in_callback), in_is_unique, in_is_resend_enable);
}

bool http_connect_mgr::send_redis(std::string_view in_packet_name, std::shared_ptr<data_list> in_data,
                                  network_enum::callback_with_obj in_callback, bool in_is_unique,
                                  bool in_is_resend_enable) {
  add_root_obj();
  auto* c = http_connect_web_redis::instance();
  return c && c->send(in_packet_name, std::move(in_data), std::move(in_callback), in_is_unique, in_is_resend_enable);
}

bool http_connect_mgr::send_with_url(std::string_view in_packet_name, std::string_view in_url,
                                     std::shared_ptr<data_list> in_data, network_enum::callback_with_obj in_callback,
                                     bool in_is_unique) {
  add_root_obj();
  auto* c = http_connect_web::instance();
  return c && c->send_with_url(in_packet_name, in_url, std::move(in_data), std::move(in_callback), in_is_unique);
}

// The way onto the direct channel, whose send by name alone refuses every packet.
bool http_connect_mgr::send_with_url_direct(std::string_view in_packet_name, std::string_view in_url,
                                            std::shared_ptr<data_list> in_data,
                                            network_enum::callback_with_obj in_callback, bool in_is_unique) {
  add_root_obj();
  auto* c = http_connect_web_direct::instance();
  return c && c->send_with_url(in_packet_name, in_url, std::move(in_data), std::move(in_callback), in_is_unique);
}

bool http_connect_mgr::is_exist(std::string_view in_packet_name) const {
  auto* c = http_connect_web::instance();
  return c && c->is_exist(in_packet_name);
}

bool http_connect_mgr::remove_item_using_packet_name(std::string_view in_packet_name) {
  auto* c = http_connect_web::instance();
  return c && c->remove_item_using_packet_name(in_packet_name);
}

// The argument has no effect: each channel is reset with false, and the result is true even when
// no channel exists.
bool http_connect_mgr::reset(bool /*in_is_error*/) {
  if (auto* c = http_connect_web::instance()) c->reset(false);
  if (auto* c = http_connect_web_redis::instance()) c->reset(false);
  if (auto* c = http_connect_web_direct::instance()) c->reset(false);
  return true;
}

bool http_connect_mgr::is_error() const {
  auto* c = http_connect_web::instance();
  return c && c->is_error();
}

// Sections follow the order of index_list(). With a = "1" and b = "" the result is one part, for
// a; with b alone it is nullopt, so a caller never gets an empty vector.
std::optional<std::vector<engine::http_part>> http_connect_mgr::make_data_list_engine(const data_list* in_data_list) {
  if (!in_data_list) return std::nullopt;
  std::vector<engine::http_part> parts;
  for (const auto& key : in_data_list->index_list()) {
    std::string value = in_data_list->get_item(key);
    if (key.empty() || value.empty()) continue;
    parts.push_back({key, std::move(value), {}, {}});
  }
  if (parts.empty()) return std::nullopt;
  return parts;
}

}  // namespace lib_network
