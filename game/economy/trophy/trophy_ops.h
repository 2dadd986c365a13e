// The trophy operations, one object each: the pick (two fixed trophies
// first, then the tiers one after another), the refund, level-up and
// transcendence, the list orders, and the trophy part of a side's team-wide
// bonuses.
#pragma once

#include <memory>
#include <vector>

#include "game/core/enums/scene_enum.h"
#include "game/core/enums/team_enum.h"
#include "game/core/obj_list.h"
#include "game/core/reward/reward_data.h"
#include "game/core/scene_helpers/scroll_obj.h"
#include "game/core/scene_helpers/sort_filter.h"
#include "game/economy/trophy/trophy_data.h"

namespace ns_trophy {

class trophy_info;
using team_type = ns_team::team_enum::team_type;
using reward_ptr = std::shared_ptr<ns_reward::reward_data>;

class util_pick {
 public:
  static constexpr const char* TAG = "ns_trophy.util_pick";
  enum class result : int { OK = 0, FAIL_UNKNOWN = 1 };

  // A pick, or a pick-again that gives back the last pick and draws anew.
  // False while a pick's animation plays or the content is not open; a
  // refused pick leaves nothing set.
  bool do_pick(bool in_is_again);
  bool do_pick_again() { return do_pick(true); }
  // The continuation of the server's exception check: [is_again].
  void onPick(const obj_list& in_args);
  bool do_pick_internal(bool in_is_again);
  // The trophies the next pick draws from, leaving out in_index_except
  // unless it is the only one left; none when every tier is complete.
  std::unique_ptr<std::vector<int>> make_trophy_list(int in_index_except) const;
  std::unique_ptr<std::vector<int>> make_trophy_list_using_tier(int in_tier, int in_index_except) const;
  // A pick costs nothing.
  reward_ptr calc_cost(int /*in_count*/) const { return nullptr; }
  bool is_pick_enable() const;
  bool did_pick_all() const;
  // Shows the failure and ends the pick request; false.
  bool set_fail(result in_result);
  bool show_fail_msg(result in_result) const;
};

class util_refund {
 public:
  static constexpr const char* TAG = "ns_trophy.util_refund";
  enum class result : int { OK = 0, FAIL_UNKNOWN = 1, FAIL_COST = 2, FAIL_LV_MAX = 3, FAIL_EMPTY = 4 };
  bool do_refund(const trophy_info* in_info);
  // Rubies, growing with the trophies owned (in_count_have, or the player's
  // count when that is 0 or less); none when there are none.
  reward_ptr calc_cost(int in_count_have) const;
  reward_ptr calc_reward(const trophy_info* /*in_info*/) const { return nullptr; }
  bool set_fail(result in_result) const { return show_fail_msg(in_result), false; }
  bool show_fail_msg(result in_result) const;
};

class util_levelup {
 public:
  static constexpr const char* TAG = "ns_trophy.util_levelup";
  static constexpr int GOODS_TYPE = -1;
  enum class result : int { OK = 0, FAIL_UNKNOWN = 1, FAIL_COST = 2, FAIL_LV_MAX = 3, FAIL_EMPTY = 4 };
  bool do_levelup(const trophy_info* /*in_info*/, int /*in_lv_add*/) { return false; }
  reward_ptr calc_cost(int in_trophy_index, int in_lv, int in_lv_add) const;
  reward_ptr calc_cost(const trophy_data* /*in_data*/, int /*in_lv*/, int /*in_lv_add*/) const { return nullptr; }
  int calc_levelup_add_max(const trophy_info* /*in_info*/) const { return 0; }
  bool set_fail(result in_result) const { return show_fail_msg(in_result), false; }
  bool show_fail_msg(result in_result) const;
};

class util_transcedence {
 public:
  static constexpr const char* TAG = "ns_trophy.util_transcedence";
  enum class result : int {
    OK = 0,
    FAIL_UNKNOWN = 1,
    FAIL_SKILL_COUNT = 2,
    FAIL_LV_MAX = 3,
    FAIL_TRANSCEDENCE_MAX = 4
  };
  bool do_transcedence(const trophy_info* /*in_info*/, bool /*in_is_direct*/) { return false; }
  reward_ptr calc_cost(const trophy_info* /*in_info*/) const { return nullptr; }
  bool is_transcedence_enable(const trophy_info* /*in_info*/) const { return false; }
  bool sub_cost(const ns_reward::reward_data* /*in_cost*/) const { return true; }
  bool set_fail(result in_result) const { return show_fail_msg(in_result), false; }
  bool show_fail_msg(result in_result) const;
};

class util_sort {
 public:
  static constexpr const char* TAG = "ns_trophy.util_sort";
  using row_ptr = std::shared_ptr<trophy_data>;
  using row_list = std::vector<row_ptr>;

  // LV: level, then owned, then index; HAVE: owned, then level, then index;
  // any other order leaves the list as it is. None for no list or an empty
  // one.
  row_list* sort(row_list* io_list, ns_sort::sort_enum::type in_sort_type, team_type in_team) const;
  row_list* sort_using_have(row_list* io_list, team_type in_team) const;
  row_list* sort_using_lv(row_list* io_list, team_type in_team) const;
  // Each < 0 when left goes first; a missing entry goes before a present one.
  int sort_have(const trophy_data* in_left, const trophy_data* in_right, team_type in_team) const;
  int sort_lv(const trophy_data* in_left, const trophy_data* in_right, team_type in_team) const;
  int sort_index(const trophy_data* in_left, const trophy_data* in_right) const;
  // The side's level of the trophy; -1 when not owned.
  int get_lv(int in_trophy_index, team_type in_team) const;
  std::unique_ptr<std::vector<int>> make_list(ns_sort::sort_enum::type /*in_sort_type*/) const { return nullptr; }
};

class util_global_buff : public lib_util_buff::util_buff_abstract {
 public:
  static constexpr const char* TAG = "ns_trophy.util_global_buff";
  // Rebuilds the side's trophy part of the team-wide bonuses for a scene,
  // once per scene unless forced.
  bool refresh(ns_scene::scene_enum::index in_scene_index, team_type in_team, bool in_is_force);
  std::unique_ptr<ns_ability::ability_stat_data> calc_ability(const trophy_info* in_info, team_type in_team) const;
};

}  // namespace ns_trophy
