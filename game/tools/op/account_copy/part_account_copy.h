// The account-copy panel: copies the save of a live account onto an account
// of the test server. It asks both servers for the two nicknames, has the
// operator confirm, loads the live save into the game's managers under the
// target's id and sends it to the test server as that account's save.
#pragma once

#include <memory>
#include <string>

#include "game/core/obj_list.h"
#include "game/core/records/save_data_enum.h"
#include "game/net_save/network/data_list.h"
#include "game/net_save/network/network_enum.h"
#include "game/net_save/save_data/save_data_mgr.h"
#include "game/ui/tab/tab.h"

namespace engine::ui {
class input_field;
}

namespace ns_tool_op::account_copy {

class part_account_copy : public part_abstract {
 public:
  static constexpr const char* TAG = "ns_op_tool.account_copy.part_account_copy";
  using fields = lib_network::network_enum::fields;
  // The database index of the copy, on both servers.
  static constexpr int DB_INDEX = 0;

  static constexpr const char* STR_SOURCE_ERROR = "원본 계정을 찾을 수 없습니다.\n라이브 서버의 원본 UID를 확인해 주세요.";
  static constexpr const char* STR_TARGET_ERROR = "대상 계정을 찾을 수 없습니다.\n테스트 서버의 대상 UID를 확인해 주세요.";
  static constexpr const char* STR_COPY_QUESTION = "라이브 계정의 데이터를 테스트 서버 계정에 덮어쓸까요?";
  static constexpr const char* STR_SAVE_ERROR = "테스트 서버에 저장하지 못했습니다!";
  static constexpr const char* STR_COPY_DONE = "계정 복사가 완료되었습니다.";

  engine::ui::input_field* input_uid_from = nullptr;  // set in the scene
  engine::ui::input_field* input_uid_to = nullptr;    // set in the scene

  void init() override {}
  bool add_event() override;
  bool remove_event() override;
  bool refresh(const obj_list& in_obj_list) override;
  const char* tag() const override { return TAG; }

  // The process button: the copy's first step.
  void onProcessClick();
  // The confirmation's answer: loads the source.
  void onAccountCopy(const obj_list& in_obj_list);

  const std::string& nickname_from() const { return nickname_from_; }
  const std::string& nickname_to() const { return nickname_to_; }
  // The confirmation text: the question, a blank line and
  // "{from nickname}({from id})\n->\n{to nickname}({to id})".
  std::string str_confirm() const;
  // The "save_req" fields of a save table: "uid", "update_offline" "0",
  // "db_idx", then in the table's order one field per save type that has a
  // server name and a text.
  static std::shared_ptr<lib_network::data_list> make_save_form(const std::string& in_uid, const std::string& in_db_idx,
                                                               const ns_save_data::save_table& in_table);

 private:
  std::string uid_from() const;
  std::string uid_to() const;
  void on_nickname_from_ans(const std::shared_ptr<const fields>& in_fields);
  void on_nickname_to_ans(const std::shared_ptr<const fields>& in_fields);
  void on_load_ans(const std::shared_ptr<const fields>& in_fields);
  void on_save_str(const obj_list& in_obj_list);
  void on_save_ans(const std::shared_ptr<const fields>& in_fields);
  void on_save_to_server_succ();
  bool send_nickname_get(const std::string& in_uid, bool in_is_live, bool in_is_source);

  std::string nickname_from_;
  std::string nickname_to_;
  // The ids of the copy that was confirmed.
  std::string copy_uid_from_;
  std::string copy_uid_to_;
};

}  // namespace ns_tool_op::account_copy
