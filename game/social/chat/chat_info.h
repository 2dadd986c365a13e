// One chat message, the store of the public room's messages on this
// device, and the cache of the senders' places in the maze ranking.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/core/data_struct.h"
#include "game/core/enums/chat_enum.h"

namespace ns_chat {

class chat_info {
 public:
  static constexpr const char* TAG = "ns_chat.chat_info";

  chat_info() = default;
  chat_info(chat_enum::msg_type in_msg_type, std::string in_uid, std::string in_name, std::string in_msg, int in_lv,
            int in_profile_image_index, int in_time, int in_id)
      : msg_type_(in_msg_type),
        uid_(std::move(in_uid)),
        name_(std::move(in_name)),
        msg_(std::move(in_msg)),
        lv_(in_lv),
        profile_image_index_(in_profile_image_index),
        time_(in_time),
        id_(in_id) {}

  chat_enum::msg_type msg_type() const { return msg_type_; }
  const std::string& uid() const { return uid_; }
  const std::string& name() const { return name_; }
  const std::string& msg() const { return msg_; }
  int lv() const { return lv_; }
  int profile_image_index() const { return profile_image_index_; }
  int time() const { return time_; }
  int id() const { return id_; }
  bool did_check_lang_forbidden() const { return did_check_lang_forbidden_; }

  // The sender is this player.
  bool is_me() const;
  // The same message: kind, time, id, sender and text all equal.
  bool is_same(const chat_info* in_other) const;
  bool is_valid() const;
  // The text to show: a player's text passes the forbidden-word filter the
  // first time (the result replaces the text); announcements stay as
  // received. Markup is not escaped here: that is the screen's business.
  const std::string& check_lang_forbidden();

 private:
  chat_enum::msg_type msg_type_ = chat_enum::msg_type::NORMAL;
  std::string uid_;
  std::string name_;
  std::string msg_;
  int lv_ = -1;
  int profile_image_index_ = -1;
  int time_ = -1;
  int id_ = -1;
  bool did_check_lang_forbidden_ = false;
};

using chat_info_ptr = std::shared_ptr<chat_info>;
using chat_info_list = std::vector<chat_info_ptr>;

// The public room's messages, oldest first by (time, id). Nothing trims the
// store; the chat popup empties it when it opens, relogin and account
// deletion empty it too.
class chat_info_mgr {
 public:
  static constexpr const char* TAG = "ns_chat.chat_info_mgr";
  static chat_info_mgr& instance();

  // Appends the list and sorts the store again; false for another room or
  // an empty list. The add type plays no part.
  bool add_item(chat_enum::type in_type, const chat_info_list& in_list, chat_enum::add_type in_add_type);
  static bool add_item_internal(chat_info_list* in_target, const chat_info_list& in_list, chat_enum::add_type in_add_type);
  bool is_exist_item(chat_enum::type in_type, const chat_info* in_item) const;
  static bool is_exist_item_internal(const chat_info_list* in_list, const chat_info* in_item);
  chat_info_ptr get_first_item(chat_enum::type in_type) const;
  chat_info_ptr get_last_item(chat_enum::type in_type) const;
  const chat_info_list* get_list(chat_enum::type in_type) const;
  chat_info_ptr get_item(chat_enum::type in_type, int in_index) const;
  static int get_count(const chat_info_list* in_list) { return in_list ? static_cast<int>(in_list->size()) : 0; }
  const chat_info_list& normal_list() const { return normal_list_; }
  int normal_count() const { return static_cast<int>(normal_list_.size()); }

  bool reset();
  static bool reset_list(chat_info_list* in_list);

 private:
  chat_info_mgr() = default;
  chat_info_list normal_list_;
};

// A sender's place in the maze ranking.
class chat_ranking_info {
 public:
  chat_ranking_info() = default;
  chat_ranking_info(std::string in_uid, int in_rank) : uid_(std::move(in_uid)), rank_(in_rank) {}
  const std::string& uid() const { return uid_; }
  int rank() const { return rank_; }
  void set_rank(int v) { rank_ = v; }
  bool clone(const chat_ranking_info* in_other);

 private:
  std::string uid_;
  int rank_ = -1;
};

// The senders' ranks as the cache server last gave them, by uid. Entries
// never expire; an account reset or deletion empties the cache.
class chat_ranking_info_mgr {
 public:
  static constexpr const char* TAG = "ns_chat.chat_ranking_info_mgr";
  static chat_ranking_info_mgr& instance();

  // A new uid is added; a known one takes the new rank.
  bool add_item(const std::shared_ptr<chat_ranking_info>& in_info);
  std::shared_ptr<chat_ranking_info> get_item(const std::string& in_uid) const;
  // The cached rank; -1 when the uid is not cached.
  int get_rank(const std::string& in_uid) const;
  const std::vector<std::string>& index_list() const { return items_.index_list(); }
  bool reset();
  // Senders the server was asked about and answered with no place in the
  // ranking: their rank is not being worked out, so their names show bare.
  // They are asked again when they send again (a first place may have come).
  void add_unranked(const std::string& in_uid);
  bool is_unranked(const std::string& in_uid) const;

 private:
  chat_ranking_info_mgr() = default;
  data_struct<std::string, std::shared_ptr<chat_ranking_info>> items_;
  std::set<std::string> unranked_;
};

}  // namespace ns_chat
