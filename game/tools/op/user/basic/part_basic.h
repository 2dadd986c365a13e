// The user panel's basic data tab: the loaded account's nickname, id, play
// version, ban, account state, join date and play time, one line each.
#pragma once

#include <string>

#include "game/ui/tab/tab.h"

namespace engine::ui {
class text;
}

namespace ns_tool_op::user::basic {

class part_basic : public part_abstract {
 public:
  static constexpr const char* TAG = "ns_op_tool.user.basic.part_basic";
  static constexpr const char* STR_LINE = "--------------";

  engine::ui::text* txt_desc = nullptr;  // set in the scene
  engine::ui::text* txt_help = nullptr;  // set in the scene

  void init() override {}
  bool refresh(const obj_list& in_obj_list) override;
  const char* tag() const override { return TAG; }

  // The data text: the non-empty lines joined by line breaks.
  static std::string str_desc();
  // "reset account" (1), "delete account" (2), "normal" for every other state.
  static std::string str_state_account(int in_state);
  // The line makers the tab does not show: they add nothing.
  static std::string str_team_lv() { return {}; }
  static std::string str_stage_current() { return {}; }
  static std::string str_stage_last() { return {}; }
  static std::string str_hero_lv() { return {}; }
  static std::string str_hero_awakening() { return {}; }
  static std::string str_pick_lv() { return {}; }
};

}  // namespace ns_tool_op::user::basic
