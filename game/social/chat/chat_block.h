// Blocking: the senders the player blocked (a record of its own, kept in its
// local file so that the list outlives the run; the server copy does not
// carry it), the player's own chat ban as the server last reported it, the
// block and unblock confirmations, and the send window that refuses floods.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/battle/cooltime/countdown.h"
#include "game/core/data_struct.h"
#include "game/core/obj_list.h"
#include "game/core/records/save_data_enum.h"
#include "game/core/records/saved_store.h"
#include "game/social/chat/chat_info.h"

namespace ns_chat {

class chat_block_info {
 public:
  explicit chat_block_info(std::string in_uid) : uid_(std::move(in_uid)) {}
  chat_block_info(std::string in_uid, std::string in_name, int in_profile_image_index)
      : uid_(std::move(in_uid)), name_(std::move(in_name)), profile_image_index_(in_profile_image_index) {}
  const std::string& uid() const { return uid_; }
  const std::string& name() const { return name_; }
  int profile_image_index() const { return profile_image_index_; }

 private:
  std::string uid_;
  std::string name_;
  int profile_image_index_ = -1;
};

using chat_block_ptr = std::shared_ptr<chat_block_info>;

// The block list, saved as one record: the entries in the order of
// blocking. Its text form is
// {"items":{"<uid>":{"n":"<name>","p":<picture index>}, ...}}.
class chat_block_info_mgr final : public ns_save_data::saved_store<chat_block_info_mgr> {
 public:
  static constexpr const char* TAG = "ns_chat.chat_block_info_mgr";
  static constexpr const char* SAVE_ID = "save_chat_block";
  static constexpr ns_save_data::save_data_enum::type SAVE_TYPE = ns_save_data::save_data_enum::type::CHAT_BLOCK;
  using table = data_struct<std::string, chat_block_ptr>;

  struct saved_data : saved_record_of<saved_data> {
    static constexpr const char* RECORD_TYPE = "ns_chat.chat_block_info_mgr.saved_data";
    static constexpr std::uint16_t RECORD_VERSION = 1;
    // In the order of blocking; every uid is set and listed once.
    std::vector<chat_block_info> items;
    void write_record(record_writer& out) const override;
    bool read_record(record_reader& in, std::uint16_t version) override;
    nlohmann::ordered_json to_json() const;
    static std::optional<saved_data> from_json(const nlohmann::ordered_json& in, std::string& out_why);
  };

  static chat_block_info_mgr& instance();

  // --- the save interface -------------------------------------------------------------
  void init() override;
  // An empty list, written at once.
  bool reset() override;
  saved_data make_save_data() const;
  // False for none or a record whose uids are empty or repeated; the list
  // is then left as it was.
  bool load_from_save_data(const saved_data* in_saved);
  // Kept on this device only.
  bool is_server_copy() const override { return false; }

  // --- the list ---------------------------------------------------------------------
  // Refused for the player's own message.
  bool add_item(const chat_info* in_info);
  // Refused for a sender already listed; otherwise listed, saved and announced.
  bool add_item(const chat_block_ptr& in_info);
  bool remove_item(const std::string& in_uid);
  chat_block_ptr get_item(const std::string& in_uid) const;
  bool is_exist(const std::string& in_uid) const { return static_cast<bool>(get_item(in_uid)); }
  const std::vector<std::string>& index_list() const;

  // --- the player's own ban -----------------------------------------------------------
  int block_remain_time() const { return block_remain_time_; }
  void set_block_remain_time(int v) { block_remain_time_ = v; }
  // True while a ban is known; then the ban popup is asked for.
  bool check_block_me();

 private:
  chat_block_info_mgr() {
    keep_as(SAVE_ID, SAVE_TYPE);
    init();
  }
  bool after_change();
  std::unique_ptr<table> items_;
  int block_remain_time_ = -1;
};

// The block and unblock confirmations.
class util_ban {
 public:
  // Refused for none, the player's own message, an announcement, or a sender
  // already blocked; otherwise the confirmation opens.
  bool show_ban_confirm(const chat_info_ptr& in_info) const;
  static void onBan(const obj_list& in_args);
  static bool notice_ban_succ(const std::string& in_name);
  bool show_ban_cancel_confirm(const chat_block_ptr& in_info) const;
  static void onBanCancel(const obj_list& in_args);
  static bool notice_ban_cancel_succ(const std::string& in_name);
};

// The send window: three sends in ten seconds, and no text more than three
// times in a row.
class chat_spam_prevention_time_mgr final : public ns_cooltime::cooltime_abstract {
 public:
  static constexpr const char* TAG = "ns_chat.chat_spam_prevention_time_mgr";
  static chat_spam_prevention_time_mgr& instance();

  void onComplete(timer_type in_type) override;
  void onUpdate(timer_type, float) override {}
  void onUpdateSec(timer_type) override {}

  // The raw typed text; an accepted send is counted.
  bool check_send(const std::string& in_text);
  bool check_send_enable(bool in_is_same);
  void add_send_count();
  bool show_spam_notice_time() const;
  bool show_spam_notice_same() const;
  // Ends the window; the run of identical texts is kept.
  void reset();

  int send_count() const { return send_count_; }
  int send_same_count() const { return send_same_count_; }

 private:
  chat_spam_prevention_time_mgr();
  int send_count_ = 0;
  int send_same_count_ = 0;
  std::string msg_prev_;
};

}  // namespace ns_chat
