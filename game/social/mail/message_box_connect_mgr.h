// The mail box's requests on the main channel and the readers of their
// answers.
//
// A mail list answer holds rows of eleven fields, closed by "end": number,
// type, reward type, reward index as the server numbers it, reward amount,
// state, whether the mail expires (1), seconds left before it expires, and
// the three texts its type's templates are filled with. A record answer
// holds rows of four: key index, amount (a key spent is negative), time
// text, seconds since. A text answer holds rows of three: type, title,
// description. Rows whose field count is wrong are skipped.
//
// An add request carries its rewards as "type|index|amount" entries joined
// by ",".
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/core/reward/reward_data_list.h"
#include "game/social/mail/message_box_mgr.h"

namespace ns_message_box {

class util_packet_retrieve {
 public:
  using fields = std::vector<std::string>;
  static constexpr int COUNT_ROW_SIZE = 1;
  static constexpr int MESSAGE_ROW_SIZE = 11;
  static constexpr int RECORD_PICK_KEY_ROW_SIZE = 4;
  static constexpr int TEXT_ROW_SIZE = 3;

  // The badge count from the first row; false without rows.
  bool count_retrieve(const fields* in_fields, int& in_out_index) const;
  // Fills the mail list; the types of the listed mails whose texts must come
  // from the server, each once. None without an answer.
  std::optional<std::vector<int>> message_retrieve(const fields* in_fields, int& in_out_index) const;
  // Other records than key records are not read: none.
  std::optional<std::vector<int>> message_record_retrieve(const fields* in_fields, int& in_out_index) const;
  bool message_record_pick_key_retrieve(const fields* in_fields, int& in_out_index) const;
  bool message_text_retrieve(const fields* in_fields, int& in_out_index) const;

  // The reward index and sub index of a server index: a soldier skin's
  // server index holds both. False for no type or a negative index.
  bool convert_reward_index(int in_reward_type, int in_server_index, int& out_index, int& out_sub_index) const;
  bool calc_reward_sub_index_soldier_skin(int in_server_index, int& out_index, int& out_sub_index) const;
};

class message_box_connect_mgr {
 public:
  static constexpr const char* TAG = "ns_message_box.message_box_connect_mgr";
  static constexpr const char* PACKET_COUNT_GET = "message_box_count_get_req";
  static constexpr const char* PACKET_GET = "message_box_get_req";
  static constexpr const char* PACKET_TEXT_GET = "message_box_text_get_req";
  static constexpr const char* PACKET_RECORD_GET = "message_box_record_get_req";
  static constexpr const char* PACKET_TAKE = "message_box_take_req";
  static constexpr const char* PACKET_READ = "message_box_read_req";
  static constexpr const char* PACKET_ADD = "message_box_add_req";
  static constexpr const char* PACKET_REMOVE = "message_box_remove_req";

  static message_box_connect_mgr& instance();
  void init();

  bool count_get();
  // Empties the mail list, then asks for it.
  bool message_get();
  bool message_text_get(const std::vector<int>* in_type_list);
  // Empties the record list, then asks for it.
  bool message_record_get();
  // Claims the mails of these numbers (negative ones are left out). The
  // answer works on the mails of this request, as they were listed now,
  // whatever was asked or listed meanwhile.
  bool take(const std::vector<int>& in_msg_list);
  bool set_read(int in_no);
  // A new mail holding the rewards.
  bool message_add(int in_type, const ns_reward::reward_data_list* in_list, int in_expire_hour);
  bool message_remove(int in_reward_type, int in_reward_index);
  // A mail list or record list request is queued.
  bool is_message_get_send() const;

  // "type|index|amount" of each valid entry joined by ","; empty for a list
  // that is missing, empty or not valid.
  static std::string make_str_reward(const ns_reward::reward_data_list* in_list);

  // The readers (public for tests).
  bool count_retrieve(const std::vector<std::string>* in_fields, int& in_out_index) const;
  std::optional<std::vector<int>> message_retrieve(const std::vector<std::string>* in_fields, int& in_out_index) const;
  std::optional<std::vector<int>> message_record_retrieve(const std::vector<std::string>* in_fields,
                                                          int& in_out_index) const;
  bool message_record_pick_key_retrieve(const std::vector<std::string>* in_fields, int& in_out_index) const;
  bool message_text_retrieve(const std::vector<std::string>* in_fields, int& in_out_index) const;

  // The answers; the requests' callbacks call them (public for tests).
  void on_count_get_ans(const std::vector<std::string>* in_fields);
  void on_message_get_ans(const std::vector<std::string>* in_fields);
  void on_message_text_get_ans(const std::vector<std::string>* in_fields);
  void on_message_record_get_ans(const std::vector<std::string>* in_fields);
  // The answer of one take request; a second answer to a request already
  // answered changes nothing.
  void on_take_ans(const std::shared_ptr<take_request>& in_request, const std::vector<std::string>* in_fields);
  void on_message_add_ans(const std::vector<std::string>* in_fields);
  void on_message_remove_ans(const std::vector<std::string>* in_fields);

  // The numbers of the take request in flight; none without one.
  const std::vector<int>* take_msg_list() const { return take_request_ ? &take_request_->numbers : nullptr; }
  const std::shared_ptr<take_request>& take_request_in_flight() const { return take_request_; }
  const std::string& str_take_msg_list_backup() const { return str_take_msg_list_backup_; }
  const std::string& str_add_reward_backup() const { return str_add_reward_backup_; }
  const util_packet_retrieve* util_retrieve() const { return util_retrieve_.get(); }

 private:
  message_box_connect_mgr() = default;
  std::unique_ptr<util_packet_retrieve> util_retrieve_;
  std::shared_ptr<take_request> take_request_;
  std::string str_take_msg_list_backup_;
  std::string str_add_reward_backup_;
};

}  // namespace ns_message_box
