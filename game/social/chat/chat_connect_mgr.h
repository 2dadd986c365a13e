// The chat's requests and their answers. Messages, sending and rank lookups
// travel on the cache channel (a lost request there is dropped without an
// answer); the player's own ban state and reports on the main channel.
//
// A message answer holds, after the result, the room and the add type, one
// field per message until "end": uid, name, text, kind, level, picture,
// time and id joined by ",". Rows come oldest first. A rank answer holds
// rows of uid and rank until "end".
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/core/enums/chat_enum.h"
#include "game/net_save/network/packet_enum.h"
#include "game/social/chat/chat_info.h"

namespace ns_chat {

// The stateless reader of the message and rank lists.
class util_packet_retrieve {
 public:
  using fields = std::vector<std::string>;
  static constexpr int MSG_PART_COUNT = 8;
  // The usable messages after in_out_index, in answer order; messages of the
  // public room already stored are left out, and unless the add type is
  // BRIEF the rest are stored. None when nothing usable arrived.
  std::optional<chat_info_list> get_msg_retrieve(const fields* in_fields, int& in_out_index, chat_enum::type in_type,
                                                  chat_enum::add_type in_add_type) const;
  // Puts the usable rows (a uid, a rank above 0) in the rank cache; true
  // when at least one row was read.
  bool get_ranking_retrieve(const fields* in_fields, int& in_out_index) const;
};

class chat_connect_mgr {
 public:
  static constexpr const char* TAG = "ns_chat.chat_connect_mgr";
  static constexpr const char* REDIS_TYPE = "b";
  static constexpr const char* PACKET_ADD = ns_network::packet_enum::CHAT_ADD_REDIS_REQ;
  static constexpr const char* PACKET_GET = ns_network::packet_enum::CHAT_GET_REDIS_REQ;
  static constexpr const char* PACKET_RANKING_GET = ns_network::packet_enum::CHAT_RANKING_GET_REDIS_REQ;
  static constexpr const char* PACKET_BLOCK_GET = ns_network::packet_enum::CHAT_BLOCK_GET_REQ;
  static constexpr const char* PACKET_REPORT = ns_network::packet_enum::CHAT_REPORT_REQ;
  // The least real time between two automatic message requests.
  static constexpr double GET_INTERVAL_FAST = 2.5;
  static constexpr double GET_INTERVAL_SLOW = 9.5;

  static chat_connect_mgr& instance();
  void init();

  // The player sends a text: refused in sleep mode, while banned, or when the
  // send window refuses; the text is filtered, then posted.
  bool add_msg_normal(chat_enum::type in_type, const std::string& in_msg);
  bool add_msg_internal(chat_enum::type in_type, chat_enum::msg_type in_msg_type, const std::string& in_msg,
                        chat_enum::channel in_channel);
  // Announcements of the game are switched off: nothing is sent.
  bool add_msg_system(chat_enum::type, chat_enum::system_msg_type, int, int) { return false; }

  bool get_msg(chat_enum::type in_type, int in_time, int in_id, int in_count, chat_enum::add_type in_add_type,
               bool in_is_auto, bool in_is_auto_direct, bool in_is_auto_fast);
  // Whether a message request may go out now.
  bool is_send_get_enable(chat_enum::add_type in_add_type, bool in_is_auto, bool in_is_auto_direct,
                          bool in_is_auto_fast) const;
  bool reset_get_msg_first_sending() {
    is_get_msg_first_sending_ = false;
    return true;
  }
  // Asks the ranks of the senders the cache does not hold; false when none is missing.
  bool get_ranking(const chat_info_list* in_list);
  bool block_get();
  // in_reason: 0 none chosen, 1 abuse, 2 spam, 3 advertising.
  bool report(const chat_info* in_info, int in_reason);

  std::optional<chat_info_list> get_msg_retrieve(const std::vector<std::string>* in_fields, int& in_out_index,
                                                  chat_enum::type in_type, chat_enum::add_type in_add_type) const;
  bool get_ranking_retrieve(const std::vector<std::string>* in_fields, int& in_out_index) const;

  // The answers (the requests' callbacks call them; public for tests).
  void onAddMsgRedisAns(const std::vector<std::string>* in_fields);
  void onGetMsgRedisAns(const std::vector<std::string>* in_fields);
  void onGetRankingRedisAns(const std::vector<std::string>* in_fields);
  void onBlockGetAns(const std::vector<std::string>* in_fields);
  void onReportAns(const std::vector<std::string>* in_fields);
  bool notice_report_succ(const std::string& in_name);

  bool is_get_msg_first_sending() const { return is_get_msg_first_sending_; }
  double get_msg_send_time() const { return get_msg_send_time_; }
  const util_packet_retrieve* util_retrieve() const { return util_retrieve_.get(); }

  // The real-time clock: seconds since start-up, not scaled by game speed.
  static double realtime_now();

 private:
  chat_connect_mgr() = default;
  std::unique_ptr<util_packet_retrieve> util_retrieve_;
  // No request yet: any automatic request may go.
  double get_msg_send_time_ = -1.0e9;
  bool is_get_msg_first_sending_ = false;
  // The senders the rank request on its way asks about.
  std::vector<std::string> ranking_uids_asked_;
};

}  // namespace ns_chat
