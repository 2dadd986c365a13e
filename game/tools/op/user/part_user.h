// The user panel: looks up one player account on the live server by
// nickname or account id, loads its server save into the game's own
// managers (account id, nickname and database index included) and shows it
// in its data tabs, of which the basic tab is built. The operator's work
// actions (accept, save back) stay off.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/net_save/network/network_enum.h"
#include "game/ui/tab/tab.h"

namespace engine::ui {
class input_field;
}

namespace ns_tool_op::user {

class part_user : public part_abstract {
 public:
  static constexpr const char* TAG = "ns_op_tool.user.part_user";
  using fields = lib_network::network_enum::fields;

  // The data tabs: a tab "item_<word>" under the child "tab" and a panel
  // "part_<word>" for each.
  enum class type : int {
    BASIC = 0, GOODS, HERO, HERO_STATUP, HERO_SKIN, SOLDIER, SOLDIER_REINFORCEMENT, EQUIPMENT, SKILL, TROPHY,
    RELIC, CONSTELLATION, STAGE, DUNGEON, PVP, MISSION, ACHIEVEMENT, QUEST, SHOP, ATTENDANCE, REBIRTH, RECORD,
    SOLDIER_SKIN = 22, END
  };
  // The word of a tab's and a panel's object names.
  static const char* str_word(type in_type);

  static constexpr const char* STR_WORK_ING = "계정 작업중입니다.\n[작업 종료]를 하셔야 다른 계정을 불러올 수 있습니다!";
  static constexpr const char* STR_LOAD_SUCC = "유저 데이터를 가져왔습니다.";
  static constexpr const char* STR_SAVE_SUCC = "저장이 완료되었습니다.";
  static constexpr const char* STR_RESET_CONFIRM = "서버 데이터를 다시 가져올까요?";

  engine::ui::input_field* input_nickname = nullptr;  // set in the scene
  engine::ui::input_field* input_uid = nullptr;       // set in the scene
  engine::game_object* game_obj_btn_accept = nullptr;  // set in the scene

  void init() override;
  void on_destroy() override;
  bool add_event() override;
  bool remove_event() override;
  bool refresh(const obj_list& in_obj_list) override;
  bool reset() override;
  const char* tag() const override { return TAG; }

  // --- buttons ---------------------------------------------------------------------
  void onLoadClick();
  void onLoadUsingUidClick();
  void onAcceptClick();
  void onSave(const obj_list& in_obj_list);
  void onResetClick();
  void onReset(const obj_list& in_obj_list);
  void onResetTempClick() {}
  void on_tab_click(type in_type);

  // --- requests ----------------------------------------------------------------------
  bool send_uid_get(const std::string& in_nickname);
  bool send_save_data_get(const std::string& in_uid, int in_db_index, bool in_need_notice);
  // True (refuse a load) while a work is open on an account in the normal
  // state; with in_is_show_msg it says so.
  bool check_work_ing(bool in_is_show_msg);

  // --- operations nothing calls ------------------------------------------------------------
  bool reset_equipment();
  bool set_fix_type_0() { return false; }
  bool set_fix_type_1() { return false; }
  bool reset_soldier_type_0() { return false; }
  bool reset_soldier() { return false; }
  bool stage_reset() { return false; }
  int find_fix_type(const std::string& in_uid) const;

  const std::string& uid() const { return uid_; }
  int db_index() const { return db_index_; }
  part_base<type>& parts() { return part_base_; }
  std::vector<std::string> uid_list_1;
  std::vector<std::string> uid_list_2;

 private:
  void on_uid_get_ans(const std::shared_ptr<const fields>& in_fields);
  void on_load_ans(const std::shared_ptr<const fields>& in_fields);
  void on_work_state_refresh();
  void on_save_to_server_succ();
  void refresh_btn_accept();

  part_base<type> part_base_;
  std::string uid_;
  int db_index_ = -1;
  bool need_notice_after_load_data_ = false;
};

}  // namespace ns_tool_op::user
