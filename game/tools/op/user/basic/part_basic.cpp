/*
 * Turns the loaded account's data, held by the game's managers, into one text for the basic tab.
 * refresh rebuilds it from scratch, so the tab shows a newly loaded account only after its next
 * refresh.
 */
#include "game/tools/op/user/basic/part_basic.h"

#include <vector>

#include "engine/ui/text.h"
#include "game/core/game_info_mgr.h"
#include "game/core/time/time_mgr.h"
#include "game/net_save/record/record_info_mgr.h"
#include "game/tools/op/op_tool_mgr.h"

namespace ns_tool_op::user::basic {

std::string part_basic::str_state_account(int in_state) {
  switch (in_state) {
    case 1: return "reset account";
    case 2: return "delete account";
    default: return "normal";
  }
}

std::string part_basic::str_desc() {
  const auto& info = game_info_mgr::instance();
  const auto& op = op_tool_mgr::instance();
  // A negative play time is shown as 0.
  const int play_time = ns_record::record_info_mgr::instance().play_time();
  const std::vector<std::string> lines = {
      "닉네임 " + info.nickname(),
      "UID " + info.uid_seperate(),
      "플레이 버전 " + op.str_version_save(),
      std::string("밴 여부 ") + (op.is_ban() ? "True" : "False"),
      "계정 상태 " + str_state_account(op.state_account()),
      "가입일 " + op.str_join_date(),
      "플레이 시간 " + ns_time::time_mgr::instance().str_time(ns_time::time_enum::type::RECORD, play_time < 0 ? 0 : play_time),
      STR_LINE, str_team_lv(), str_stage_current(), str_stage_last(), STR_LINE, str_hero_lv(), str_hero_awakening(),
      STR_LINE, str_pick_lv(), STR_LINE};
  std::string out;
  // The six line makers that return nothing drop out here: 17 entries become 11 lines, seven of
  // data and four separators.
  for (const std::string& line : lines) {
    if (line.empty()) continue;
    // The break goes before every line but the first, so the text has none at its end.
    out += (out.empty() ? "" : "\n") + line;
  }
  return out;
}

bool part_basic::refresh(const obj_list&) {
  if (txt_desc) txt_desc->set_text(str_desc());
  if (txt_help) txt_help->owner().set_active(false);
  if (is_first_refresh()) set_is_first_refresh(false);
  return true;
}

}  // namespace ns_tool_op::user::basic
