// The packets that create, identify, sign in, rename, reset and delete a
// player account on the game server, and their answers. Every packet goes
// on the main channel except the chat cache removal (cache channel). The
// server knows the account by its id alone: the id is the player's only
// identity there, so it comes from the system's cryptographic generator and
// never appears in full in a log.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ns_network {

using answer_fields = std::vector<std::string>;

// What the account packets ask of the modules above the saved data (the
// achievements answer it); unanswered, nothing counts the change. The chat
// records are cleared through the core's hooks.
class account_progress_questions {
 public:
  virtual ~account_progress_questions() = default;
  // The player's nickname was changed: its achievement grows by one.
  virtual void nickname_changed() {}
};

class util_account {
 public:
  static constexpr const char* TAG = "ns_network.util_account";
  static constexpr const char* UID_OFFLINE_TAG = "t";
  static constexpr int UID_LENGTH = 16;
  static constexpr int REGISTER_TRY_MAX = 30;
  enum class reset_type : int { NONE = 0, RESET = 1, DELETE = 2 };

  // 16 random decimal digits, the first replaced by "t" for an offline id;
  // empty when the system's generator fails.
  static std::string make_uid(bool in_is_offline);
  static bool is_offline_uid(std::string_view in_uid) { return !in_uid.empty() && in_uid[0] == 't'; }

  bool register_account(bool in_need_reset_try_count);
  bool reset();
  bool delete_account();
  bool ban_add(const std::string& in_reason);
  bool ban_end();
  bool chat_remove_redis();
  bool redis_remove_all() { chat_remove_redis(); return true; }
  bool redis_refresh_all() { return true; }
  bool reset_current_reset_type();
  reset_type current_reset_type() const;
  bool is_reset_ing() const;
  int try_count() const { return try_count_; }
  const std::string& uid_new_after_reset() const { return uid_new_after_reset_; }
  int redis_remove_send_count() const { return redis_remove_send_count_; }

  // Answers (public so that tests can feed malformed ones).
  void on_register_ans(const answer_fields& in_fields);
  void on_reset_ans(const answer_fields& in_fields);
  void on_delete_ans(const answer_fields& in_fields);
  void on_chat_remove_redis_ans(const answer_fields& in_fields);
  void on_ban_add_ans(const answer_fields& in_fields);

 private:
  void set_current_reset_type(reset_type in_type);
  void after_redis_removed();
  int try_count_ = 0;
  std::string uid_new_after_reset_;
  int redis_remove_send_count_ = 0;
};

class util_platform {
 public:
  static constexpr const char* TAG = "ns_network.util_platform";
  bool uid_get(const std::string& in_platform_id);
  bool platform_add(int in_platform_type, const std::string& in_platform_id);
  bool platform_update_name(int in_platform_type, const std::string& in_platform_id, const std::string& in_name_new);
  bool platform_login_succ();

  void on_uid_get_ans(const answer_fields& in_fields);
  void on_platform_add_ans(const answer_fields& in_fields);
  void on_platform_update_name_ans(const answer_fields& in_fields);
};

class util_service_terms {
 public:
  static constexpr const char* TAG = "ns_network.util_service_terms";
  bool version_get();
  bool version_set();
  void on_get_ans(const answer_fields& in_fields);
};

class util_login {
 public:
  static constexpr const char* TAG = "ns_network.util_login";
  // No login request exists in this build: nothing is sent.
  bool login() { return true; }
  bool login_count_add();
  bool version_set(const std::string& in_version);
  void on_login_ans(const answer_fields& in_fields);
  void on_login_count_add_ans(const answer_fields& in_fields);
};

class util_register {
 public:
  static constexpr const char* TAG = "util_register.util_login";
  // No register request exists in this build: nothing is sent.
  bool register_user() { return true; }
  void on_register_ans(const answer_fields& in_fields);
};

class util_user_account {
 public:
  static constexpr const char* TAG = "ns_network.util_user_account";
  static constexpr int NICKNAME_CHANGE_COST = 500;
  bool nickname_exist(const std::string& in_nickname);
  bool nickname_set(const std::string& in_nickname);
  bool nickname_change(const std::string& in_nickname);
  bool nickname_get(const std::string& in_uid);
  bool uid_change_confirm(const std::string& in_nickname_client, const std::string& in_nickname_server,
                          const std::string& in_uid_server);

  void on_nickname_exist_ans(const answer_fields& in_fields);
  void on_nickname_set_ans(const answer_fields& in_fields);
  void on_nickname_change_ans(const answer_fields& in_fields);
  void on_nickname_get_ans(const answer_fields& in_fields);
};

// The session's account utilities, one of each.
class account_utils {
 public:
  static account_utils& instance();
  util_account account;
  util_platform platform;
  util_service_terms service_terms;
  util_login login;
  util_register register_;
  util_user_account user_account;
  // Back to the start values (relogin, tests).
  void reset() { *this = account_utils(); }
};

// Names and ids in server answers follow the rules of the game's own: a
// nickname those of a typed one (ns_nickname::check_nickname), an account id
// is its digits. Empty when the value passes, else the reason it does not;
// an answer with a value that does not pass is refused, the reason logged.
std::string check_server_nickname(std::string_view in_nickname);
std::string check_server_uid(std::string_view in_uid);

// The account id shortened for logs: its first four characters.
std::string uid_for_log(std::string_view in_uid);

}  // namespace ns_network
