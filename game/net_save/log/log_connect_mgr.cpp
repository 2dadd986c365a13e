/*
 * Builds small form packets from the game's current state and hands them to the direct channel
 * without a callback, so the returned bool speaks of the hand-over and not of the server's answer.
 * The event methods check their arguments, then pass their fields to send_main, which picks the
 * address. debug_log takes its own path with another address and needs no account id.
 */
#include "game/net_save/log/log_connect_mgr.h"

#include "game/core/game_info_mgr.h"
#include "game/net_save/network/http_connect_mgr.h"
#include "game/net_save/network/ip_info_mgr.h"
#include "game/net_save/record/record_info_mgr.h"
#include "game/net_save/session/session.h"

namespace ns_log {

namespace {

std::string str_test() { return game_info_mgr::instance().is_tester() ? "1" : "0"; }
std::string str_play_time() { return std::to_string(ns_record::record_info_mgr::instance().play_time()); }
std::string str_db_idx() { return std::to_string(ns_network::session::instance().db_index()); }
bool has_uid() { return !game_info_mgr::instance().uid().empty(); }

}  // namespace

log_connect_mgr& log_connect_mgr::instance() {
  static log_connect_mgr inst;
  return inst;
}

log_event_mgr& log_event_mgr::instance() {
  static log_event_mgr inst;
  return inst;
}

// Works without a uid, so problems can be reported before an account is known.
bool log_connect_mgr::debug_log(const std::string& in_text) {
  if (in_text.empty()) return false;
  const std::string base = lib_network::ip_info_mgr::instance().default_ip();
  if (base.empty()) return false;
  const std::string& uid = game_info_mgr::instance().uid();
  const int db = ns_network::session::instance().db_index();
  auto data = std::make_shared<lib_network::data_list>();
  // data_list refuses empty values, so a missing uid is sent as the word "empty"; otherwise the
  // field would be absent from the packet.
  data->add_item("uid", uid.empty() ? "empty" : uid);
  data->add_item("str", in_text);
  // A negative database index is sent as 0 here, while the other logs send the index as it is.
  data->add_item("db_idx", std::to_string(db < 0 ? 0 : db));
  return lib_network::http_connect_mgr::instance().send_with_url_direct(
      PACKET_DEBUG, base + "/" + PACKET_DEBUG + ".php", std::move(data), nullptr, false);
}

bool log_connect_mgr::send_main(const char* in_packet,
                                std::initializer_list<std::pair<const char*, std::string>> in_fields) {
  // Each call takes an address from the list, which is why the callers check their arguments
  // before they come here.
  std::string url = lib_network::ip_info_mgr::instance().pop_full_ip();
  if (url.empty()) return false;
  // The packet name goes into the first "{0}" of the address: "host/{0}.php" with log_goods_req
  // becomes "host/log_goods_req.php". An address without the mark is used unchanged.
  if (auto at = url.find("{0}"); at != std::string::npos) url.replace(at, 3, in_packet);
  auto data = std::make_shared<lib_network::data_list>();
  // add_item's result is not looked at: a field with an empty value is left out and the rest of
  // the log still goes.
  for (const auto& [k, v] : in_fields) data->add_item(k, v);
  return lib_network::http_connect_mgr::instance().send_with_url_direct(in_packet, url, std::move(data), nullptr,
                                                                        false);
}

bool log_connect_mgr::ad_watch_log(int in_ad_index) {
  if (in_ad_index < 0 || !has_uid()) return false;
  return send_main(PACKET_AD_WATCH, {{"uid", game_info_mgr::instance().uid()},
                                     {"idx", std::to_string(in_ad_index)},
                                     {"lv", "1"},
                                     {"play_time", str_play_time()},
                                     {"test", str_test()},
                                     {"platform", "1"},
                                     {"db_idx", str_db_idx()}});
}

bool log_connect_mgr::quest_clear_log(int in_index) {
  if (in_index < 0 || !has_uid()) return false;
  return send_main(PACKET_QUEST_CLEAR, {{"uid", game_info_mgr::instance().uid()},
                                        {"idx", std::to_string(in_index)},
                                        {"atk_hero", "0"},
                                        {"lv", "1"},
                                        {"play_time", str_play_time()},
                                        {"test", str_test()},
                                        {"db_idx", str_db_idx()}});
}

bool log_connect_mgr::log_reward_chest(int in_ad_index, int in_reward_type, int in_reward_index,
                                       const std::string& in_str_value) {
  // The advertisement index is not checked, so a negative one is sent as it stands; only the
  // reward's type and index must be 0 or more.
  if (in_reward_type < 0 || in_reward_index < 0 || !has_uid()) return false;
  return send_main(PACKET_REWARD_CHEST, {{"uid", game_info_mgr::instance().uid()},
                                         {"ad_idx", std::to_string(in_ad_index)},
                                         {"type", std::to_string(in_reward_type)},
                                         {"idx", std::to_string(in_reward_index)},
                                         {"value", in_str_value},
                                         {"db_idx", str_db_idx()}});
}

bool log_connect_mgr::equipment_count_log(int in_equipment_index, std::int64_t in_value, int in_result, int in_lv) {
  // A count change of zero is not worth a log, but a negative one passes and is sent with its
  // sign.
  if (in_equipment_index < 0 || in_lv < 0 || in_value == 0 || !has_uid()) return false;
  return send_main(PACKET_EQUIPMENT_COUNT, {{"uid", game_info_mgr::instance().uid()},
                                            {"idx", std::to_string(in_equipment_index)},
                                            {"value", std::to_string(in_value)},
                                            {"result", std::to_string(in_result)},
                                            {"lv", std::to_string(in_lv)},
                                            {"play_time", str_play_time()},
                                            {"db_idx", str_db_idx()}});
}

bool log_connect_mgr::goods_log(const std::string& in_str_param) {
  if (in_str_param.empty() || !has_uid()) return false;
  return send_main(PACKET_GOODS, {{"uid", game_info_mgr::instance().uid()},
                                  {"test", str_test()},
                                  {"param", in_str_param},
                                  {"db_idx", str_db_idx()}});
}

// True means that the arguments are in order and a uid exists, not that a packet was queued.
bool log_connect_mgr::goods_log(int in_type, int in_index, std::int64_t, int, int) {
  return in_type >= 0 && in_index >= 0 && has_uid();
}

bool log_connect_mgr::is_log_enable_stage(int in_stage) {
  switch (in_stage) {
    case 1: case 10: case 30: case 50: case 70: case 90: return true;
    // From 100 on, full hundreds count: 100 and 1200 do, 150 does not. The first test keeps out 0
    // and negative hundreds, which also leave no remainder.
    default: return in_stage > 99 && in_stage % 100 == 0;
  }
}

}  // namespace ns_log
