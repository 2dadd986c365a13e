// Content unlock: which contents a rise of the stage or of the team level
// has just opened (each queued for its announcement, then one event), whether
// a content may be used, and the contents' names, descriptions and icons.
// Nothing of it is saved: what is open follows from the thresholds and the
// player's stage and team level.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "game/core/event/event.h"
#include "game/economy/unlock/contents_unlock_data.h"

namespace ns_contents_unlock {

using unlock_type = contents_unlock_enum::type;
using data_ptr = std::shared_ptr<contents_unlock_data>;

class util_unlock {
 public:
  static constexpr const char* TAG = "ns_contents_unlock.util_unlock";
  // A stage reached in the GAME scene: the rows whose number of stages
  // cleared lies in (stage_prev - 1, stage - 1]. Nothing for stage 1 or less.
  bool check_unlock_using_stage(int in_stage, int in_stage_prev) const;
  // A team level reached in the GAME scene: the team-level rows in
  // (team_lv_prev, team_lv], the ordeal dungeon left out.
  bool check_unlock_using_team_lv(int in_team_lv, int in_team_lv_prev) const;
  std::vector<int> find_unlock_index_using_stage(int in_stage, int in_stage_prev) const;
  std::vector<int> find_unlock_index_using_team_lv(int in_team_lv, int in_team_lv_prev) const;
  // Queues an announcement for each row position, then raises unlock_succ;
  // false for an empty list.
  bool do_process_unlock(const std::vector<int>* in_index_list) const;
};

class util_enable {
 public:
  static constexpr const char* TAG = "ns_contents_unlock.util_enable";
  bool check_use_enable(unlock_type in_type, int in_type_sub, bool in_need_notice) const;
  bool check_use_enable(const contents_unlock_data* in_data, bool in_need_notice) const;
  bool check_use_enable_stage_clear(const contents_unlock_data* /*in_data*/, bool /*in_need_notice*/) const {
    return false;
  }
  bool check_use_enable_team_lv(const contents_unlock_data* /*in_data*/, bool /*in_need_notice*/) const {
    return true;
  }
  // A skill slot says why in a toast; any other content in the common popup.
  bool show_error(unlock_type in_type, const std::string& in_str_name, const std::string& in_str_desc) const;
};

class util_str {
 public:
  static constexpr const char* TAG = "ns_contents_unlock.util_str";
  std::string str_contents_name(unlock_type in_type) const;
  std::string str_contents_desc(unlock_type in_type) const;
  // The level needed and the player's, a blank line, then how far that is.
  std::string str_fail_team_lv(int in_team_lv, int in_team_lv_need) const;
  std::string str_fail_team_lv_1(int in_team_lv, int in_condition_value) const;
  std::string str_fail_team_lv_2(int in_team_lv_need) const;
};

class contents_unlock_mgr {
 public:
  static constexpr const char* TAG = "ns_contents_open.contents_unlock_mgr";
  static contents_unlock_mgr& instance();

  // Raised once after a rise opened one or more contents.
  ns_event::event<> unlock_succ;

  // The row at a file position.
  data_ptr get_data(int in_index) const;
  // The first row in file order of that type and, for a sub type of 0 or
  // more, that sub type; none for NONE.
  data_ptr get_data(unlock_type in_type, int in_type_sub) const;

  bool check_unlock_using_stage(int in_stage, int in_stage_prev) const;
  bool check_unlock_using_team_lv(int in_team_lv, int in_team_lv_prev) const;
  // A team-level row allows the content; a stage row does not, silently; no
  // row says so with the generic error toast when asked. Nothing while the
  // game is in its error state.
  bool check_use_enable(unlock_type in_type, int in_type_sub, bool in_need_notice) const;
  bool check_use_enable(const contents_unlock_data* in_data, bool in_need_notice) const;

  // The content's icon from the interface atlas; none for a type without one.
  std::shared_ptr<engine::sprite> get_pic(unlock_type in_type) const;
  std::string str_contents_name(unlock_type in_type) const;
  std::string str_contents_desc(unlock_type in_type) const;
  std::string str_fail_team_lv(int in_team_lv, int in_team_lv_need) const;

  // The announcement of a queued unlock: opens its popup for the row at
  // that position; false when there is no such row.
  bool show_unlock_popup(int in_index) const;
  bool dispatch_unlock_succ();

  const util_unlock* get_util_unlock() const { return util_unlock_.get(); }
  const util_enable* get_util_enable() const { return util_enable_.get(); }
  const util_str* get_util_str() const { return util_str_.get(); }

 private:
  contents_unlock_mgr() { init(); }
  void init();
  std::unique_ptr<util_enable> util_enable_;
  std::unique_ptr<util_str> util_str_;
  std::unique_ptr<util_unlock> util_unlock_;
};

}  // namespace ns_contents_unlock
