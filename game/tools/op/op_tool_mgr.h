// The operator tool's manager: the state of the loaded account as the server
// sends it, the operator's work flag, and the operator requests. Every
// request goes to "{base}/handler/{packet}.php" on the live or the test
// server (op_tool_setting) through the main channel's queue, one of a name
// at a time; the tool has no login of its own, so the server must authorize
// each request. The last address a request went to is kept and announced, so
// that the screen shows the server really used.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/core/event/event.h"
#include "game/core/obj_list.h"
#include "game/net_save/network/data_list.h"
#include "game/net_save/network/network_enum.h"

namespace engine::ui {
class input_field;
}

namespace ns_tool_op {

class op_tool_mgr {
 public:
  static constexpr const char* TAG = "ns_op_tool.op_tool_mgr";
  using fields = lib_network::network_enum::fields;
  using answer = lib_network::network_enum::callback_with_obj;

  static constexpr const char* PACKET_ENABLE = "enable_req";
  static constexpr const char* PACKET_UID_GET_USING_NICKNAME = "uid_get_using_nickname_req";
  static constexpr const char* PACKET_LOAD = "load_req";
  static constexpr const char* PACKET_NICKNAME_GET = "nickname_get_req";
  static constexpr const char* PACKET_SAVE = "save_req";
  static constexpr const char* PACKET_USER_MAINTENANCE_END = "user_maintenance_end_req";
  static constexpr const char* PACKET_USER_SAVE_DATA_STATE_SET = "user_save_data_state_set_req";

  static constexpr const char* STR_TITLE_ERROR = "ERROR";
  static constexpr const char* STR_TITLE_NOTICE = "NOTICE";
  static constexpr const char* STR_UNLOCK_SUCC = "유저 계정이 잠금이 해제되었어요!";
  static constexpr const char* STR_UNLOCK_FAIL = "유저 계정 잠금 해제에 실패했습니다!";
  static constexpr const char* STR_TITLE_LOAD_ERROR = "error";
  static constexpr const char* STR_USER_INFO_GET_FAIL = "user_info get fail!";
  static constexpr const char* STR_USER_INFO_RETRIEVE_FAIL = "user_info retrieve fail!";
  // The last field of a load answer before its save texts: (server name,
  // save text) pairs from field 9 up to "end".
  static constexpr int LOAD_ANS_SAVE_INDEX = 8;

  // Where a request went: the server, its address and the packet.
  struct target {
    bool is_live = false;
    std::string url;
    std::string packet;
  };

  static op_tool_mgr& instance();

  // --- requests ----------------------------------------------------------------
  // "{0}/handler/{1}.php" with the base address and the packet name.
  static std::string make_url(std::string_view in_base, std::string_view in_packet);
  // The configured base address of the live or the test server; empty when
  // none is set.
  static std::string base_address(bool in_is_live);
  // Queues one request. Refused (nothing sent) for an empty name, a server
  // without an address, or, with in_is_unique, while one of the same name is
  // queued. in_is_direct has no effect: every request takes the main queue.
  bool send_packet(std::string_view in_name, std::shared_ptr<lib_network::data_list> in_fields, answer in_callback,
                   bool in_is_direct, bool in_is_unique, bool in_is_live);
  // Before every load: a refusal (any result but 1) quits the application.
  bool send_enable();
  // Unlocks the current account; refused without a current account id.
  bool send_user_maintenance_end(bool in_need_notice);
  // Marks the current account's saved data on the live or the test server;
  // refused without a current account id. The answer is not read.
  bool send_user_save_data_state_set(bool in_is_live);
  // The last request sent, none before the first.
  const std::optional<target>& last_target() const { return last_target_; }

  // --- loaded account ------------------------------------------------------------
  const std::string& str_version_save() const { return str_version_save_; }
  bool is_newbie() const { return is_newbie_; }
  bool is_ranking_visible() const { return is_ranking_visible_; }
  bool is_ban() const { return is_ban_; }
  int state_account() const { return state_account_; }
  const std::string& str_join_date() const { return str_join_date_; }
  bool is_work_ing() const { return is_work_ing_; }
  bool need_notice_after_maintenance_end() const { return need_notice_after_maintenance_end_; }
  bool is_state_account_normal() const { return state_account_ == 0; }
  bool is_work_enable() const { return is_work_ing_ && is_state_account_normal(); }
  // Stores the flag and announces work_state_refresh.
  void set_is_work_ing(bool in_value);
  // Takes the account fields of a load answer: save version, newbie,
  // ranking visible, banned (1 = true), account state, join date.
  void set_account(std::string in_version, bool in_is_newbie, bool in_is_ranking_visible, bool in_is_ban,
                   int in_state_account, std::string in_join_date);
  // Takes a "load_req" answer into the game: the account fields, then every
  // save text into the game's managers (each record written locally), with
  // out_nickname its nickname. A refused answer shows "user_info get fail!";
  // save texts that do not load clear the loaded state (reset_user_info) and
  // show "user_info retrieve fail!". True when it loaded.
  bool take_load_answer(const std::shared_ptr<const fields>& in_fields, std::string& out_nickname);
  // Clears the loaded state, announces work_state_refresh and puts every
  // registered record back to its defaults.
  bool reset_user_info();
  // Whether the operator's work actions are allowed (never, in this tool).
  bool check_work_enable() const;

  // --- messages ------------------------------------------------------------------
  // The common popup titled "ERROR" / "NOTICE"; refused for an empty text.
  bool show_error(const std::string& in_text);
  bool show_notice(const std::string& in_text);
  // The common popup with any title (the panels use "error"); refused for an
  // empty text. Every message is also reported on the event trace.
  bool show_message(const std::string& in_title, const std::string& in_text);
  // The common confirmation without a title, its button the language's
  // confirm text, closable by the back key; confirming calls in_ok.
  bool show_confirm(const std::string& in_text, std::function<void(const obj_list&)> in_ok);

  // An input's text (empty without one), and that text as a whole number
  // (-1 when it is not one).
  static std::string str_value_new(const engine::ui::input_field* in_input);
  static long long value_new(const engine::ui::input_field* in_input);

  // Back to the start state, the last target forgotten (a fresh tool scene,
  // tests).
  void reset();

  ns_event::event<> work_state_refresh;
  bool dispatch_work_state_refresh() { return work_state_refresh.raise(); }
  // A request went out (last_target changed).
  ns_event::event<> target_refresh;

 private:
  op_tool_mgr() = default;
  // The loaded account's fields and the work flag back to their defaults.
  void clear_account();
  void on_enable_ans(const std::shared_ptr<const fields>& in_fields);
  void on_user_maintenance_end_ans(const std::shared_ptr<const fields>& in_fields);

  std::string str_version_save_;
  bool is_newbie_ = false;
  bool is_ranking_visible_ = false;
  bool is_ban_ = false;
  int state_account_ = -1;
  std::string str_join_date_;
  bool is_work_ing_ = false;
  bool need_notice_after_maintenance_end_ = false;
  std::optional<target> last_target_;
};

}  // namespace ns_tool_op
