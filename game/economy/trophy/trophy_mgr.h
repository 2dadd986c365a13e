// The trophy manager: the trophy events, the pick flags and counters,
// pictures and names, and the operations, each handed to its own object
// (trophy_ops.h).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "game/core/enums/popup_enum.h"
#include "game/core/enums/scene_enum.h"
#include "game/core/enums/team_enum.h"
#include "game/core/event/event.h"
#include "game/core/reward/reward_data.h"
#include "game/core/scene_helpers/sort_filter.h"
#include "game/economy/trophy/trophy_data.h"
#include "game/economy/trophy/trophy_info.h"
#include "game/economy/trophy/trophy_ops.h"

namespace ns_trophy {

class trophy_mgr {
 public:
  static constexpr const char* TAG = "ns_trophy.trophy_mgr";
  using team_type = ns_team::team_enum::team_type;
  static trophy_mgr& instance();

  // --- events ------------------------------------------------------------------------
  ns_event::event<int, bool> refresh;  // trophy index, is_add
  ns_event::event<int> pick_complete;
  ns_event::event<int> refund_complete;
  ns_event::event<> pick_ani_complete;
  ns_event::event<int> levelup_succ;
  ns_event::event<int> transcedence_succ;

  // --- state ------------------------------------------------------------------------
  // The trophy of the last pick: the one a pick-again replaces.
  int trophy_index_pick_last() const { return trophy_index_pick_last_; }
  void set_trophy_index_pick_last(int v) { trophy_index_pick_last_ = v; }
  // A pick request is under way; the pick's animation plays. While either is
  // set the back key does nothing; while the animation plays the deferred
  // popups wait.
  bool is_pick_ing() const { return is_pick_ing_; }
  void set_is_pick_ing(bool v) { is_pick_ing_ = v; }
  bool is_pick_ani_ing() const { return is_pick_ani_ing_; }
  // Clearing it (the screen that plays the pick is done) raises
  // pick_ani_complete.
  void set_is_pick_ani_ing(bool v);
  int levelup_multi_trophy_index() const { return levelup_multi_trophy_index_; }
  void set_levelup_multi_trophy_index(int v) { levelup_multi_trophy_index_ = v; }
  bool did_levelup_prev() const { return did_levelup_prev_; }
  void set_did_levelup_prev(bool v) { did_levelup_prev_ = v; }
  float levelup_multi_hide_time() const { return levelup_multi_hide_time_; }
  void set_levelup_multi_hide_time(float v) { levelup_multi_hide_time_ = v; }
  int ad_watch_count_remain() const { return ad_watch_count_remain_; }
  void set_ad_watch_count_remain(int v) { ad_watch_count_remain_ = v; }

  // --- rows, names and pictures -------------------------------------------------------
  std::shared_ptr<trophy_data> get_data(int in_trophy_index) const;
  std::string str_name(int in_trophy_index) const;
  // The trophy's picture, named by its index; none for a negative index.
  std::shared_ptr<engine::sprite> get_pic(int in_trophy_index) const;
  std::shared_ptr<engine::sprite> get_pic(const trophy_data* in_data) const;
  // The frame behind a trophy of that type.
  std::shared_ptr<engine::sprite> get_pic_bg(trophy_enum::type in_type) const;
  // The trophy's ability is the attack bonus of equipment (ability 33).
  bool is_atk_buff_equipment(int in_trophy_index) const;
  std::unique_ptr<ns_ability::ability_stat_data> calc_ability(const trophy_data* in_data, int in_lv) const;

  // --- events, raised -------------------------------------------------------------------
  // Next frame unless direct; requests of one frame arrive once, with the
  // newest arguments.
  bool dispatch_refresh(int in_trophy_index, bool in_is_add, bool in_is_direct);
  bool dispatch_pick_complete(int in_trophy_index);
  bool dispatch_refund_complete(int in_trophy_index);
  bool dispatch_pick_ani_complete();
  bool dispatch_levelup_succ(int in_trophy_index);
  bool dispatch_transcedence_succ(int in_trophy_index);

  // --- operations -------------------------------------------------------------------
  bool do_pick();
  bool do_pick_again();
  std::shared_ptr<ns_reward::reward_data> calc_pick_cost(int in_count) const;
  bool is_pick_enable() const;
  bool did_pick_all() const;
  bool do_refund(const trophy_info* in_info);
  std::shared_ptr<ns_reward::reward_data> calc_refund_cost(int in_count_have) const;
  std::shared_ptr<ns_reward::reward_data> calc_refund_reward(const trophy_info* in_info) const;
  bool do_levelup(const trophy_info* in_info, int in_lv_add);
  std::shared_ptr<ns_reward::reward_data> calc_levelup_cost(int in_trophy_index, int in_lv, int in_lv_add) const;
  std::shared_ptr<ns_reward::reward_data> calc_levelup_cost(const trophy_data* in_data, int in_lv, int in_lv_add) const;
  int calc_levelup_add_max(const trophy_info* in_info) const;
  bool do_transcedence(const trophy_info* in_info, bool in_is_direct);
  std::shared_ptr<ns_reward::reward_data> calc_transcedence_cost(const trophy_info* in_info) const;
  bool is_transcedence_enable(const trophy_info* in_info) const;
  bool refresh_global_buff(ns_scene::scene_enum::index in_scene_index, team_type in_team, bool in_need_force);
  bool refresh_global_buff(bool /*in_is_force*/) const { return false; }
  std::unique_ptr<std::vector<int>> make_sort_list(ns_sort::sort_enum::type in_sort_type) const;
  // Every trophy of the tier is the player's (a tier without trophies counts
  // as complete); false for a tier of 0 or less or an empty table.
  bool is_exist_all(int in_tier) const;
  // How the first two picks go: the two fixed trophies, by name.
  std::string str_help_pick_force() const;

  // No overview, help or reward popup of trophies exists.
  bool show_overview(int /*in_index*/, ns_popup::popup_enum::layer /*in_layer*/) const { return false; }
  bool show_help() const { return false; }
  bool show_reward(int /*in_index*/) const { return false; }

  // The content must be open; with need_notice the player is told why not.
  bool check_contents_open(bool in_need_notice) const;
  // From the formula table; the default when it gives none.
  int ad_watch_count_max() const;
  bool ad_watch_count_reset();
  bool reset_levelup_multi();
  bool check_reset_levelup_multi();

  util_pick* get_util_pick() const { return util_pick_.get(); }
  util_sort* get_util_sort() const { return util_sort_.get(); }
  util_refund* get_util_refund() const { return util_refund_.get(); }
  util_levelup* get_util_levelup() const { return util_levelup_.get(); }
  util_transcedence* get_util_transcedence() const { return util_transcedence_.get(); }
  util_global_buff* get_util_global_buff() const { return util_global_buff_.get(); }

 private:
  trophy_mgr() { init(); }
  void init();

  std::unique_ptr<util_global_buff> util_global_buff_;
  std::unique_ptr<util_levelup> util_levelup_;
  std::unique_ptr<util_sort> util_sort_;
  std::unique_ptr<util_pick> util_pick_;
  std::unique_ptr<util_refund> util_refund_;
  std::unique_ptr<util_transcedence> util_transcedence_;
  int trophy_index_pick_last_ = -1;
  bool is_pick_ing_ = false;
  bool is_pick_ani_ing_ = false;
  int levelup_multi_trophy_index_ = -1;
  bool did_levelup_prev_ = false;
  float levelup_multi_hide_time_ = 0.0f;
  int ad_watch_count_remain_ = 0;
};

}  // namespace ns_trophy
