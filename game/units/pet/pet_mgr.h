// The creature manager: the way to the creature tables, the routing of
// record requests to the stores of a battle scene type and side, which kinds
// may be chosen, records for selection lists, joining and leaving the party,
// names and interface models, the creature popups and the creature events.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/lent_vector.h"
#include "game/core/enums/team_enum.h"
#include "game/core/scene_helpers/scroll_obj.h"
#include "game/units/pet/local_data.h"
#include "game/units/pet/pet_enum.h"
#include "game/units/pet/pet_util.h"

namespace engine {
class game_object;
}

namespace ns_unit::pet {

// An event that listeners join (a key back) and leave; raising answers
// whether anyone listened. A listener may leave while it runs.
template <class... A>
class pet_event {
 public:
  using listener = std::function<void(A...)>;
  int join(listener in_fn) {
    if (!in_fn) return -1;
    items_.emplace_back(++key_, std::make_shared<const listener>(std::move(in_fn)));
    return key_;
  }
  bool leave(int in_key) {
    for (auto it = items_.begin(); it != items_.end(); ++it)
      if (it->first == in_key) {
        items_.erase(it);
        return true;
      }
    return false;
  }
  bool has_listener() const { return !items_.empty(); }
  bool raise(A... in_args) const {
    if (items_.empty()) return false;
    // The listeners as they stand: one that leaves while another runs is
    // still called this time (the copy shares its callable).
    engine::lent_vector<std::pair<int, std::shared_ptr<const listener>>> copy;
    copy->assign(items_.begin(), items_.end());
    for (const auto& [key, fn] : *copy) (*fn)(in_args...);
    return true;
  }
  void clear() { items_.clear(); }

 private:
  std::vector<std::pair<int, std::shared_ptr<const listener>>> items_;
  int key_ = 0;
};

// Creature names: the plain name and the name with its level text.
class util_str {
 public:
  static constexpr const char* TAG = "ns_unit.pet.util_str";
  std::string str_name(int in_pet_index) const;
  std::string str_name(const pet_data* in_row) const { return in_row ? in_row->name() : std::string(); }
  // Empty for no row; the bare name below level 1; else "{name} {LV text}".
  std::string str_name_with_lv(const pet_data* in_row, int in_lv) const;
};

// A captured or freed-up creature joins the party in the first empty slot
// of the side's current preset, and its side makes its play data.
class util_add_party_battle {
 public:
  static constexpr const char* TAG = "ns_unit.pet.util_add_party_battle";
  bool add_party(int in_scene_type, const pet_info* in_record) const;
};

// A creature leaves the battle, the party and its store.
class util_remove_battle {
 public:
  static constexpr const char* TAG = "ns_unit.pet.util_remove_battle";
  bool do_remove(int in_scene_type, int in_team, const pet_info* in_record) const;
};

// The team-wide buff refresh, once per scene unless forced.
class util_global_buff : public lib_util_buff::util_buff_abstract {
 public:
  static constexpr const char* TAG = "ns_unit.pet.util_global_buff";
  bool refresh(int in_scene_index, int in_team, bool in_need_dispatch, bool in_is_force, bool in_use_unit_id);
  int get_unit_id() const { return -1; }
};

class pet_mgr {
 public:
  static constexpr const char* TAG = "ns_unit.pet.pet_mgr";
  static constexpr const char* UI_PATH = "prefab/unit/pet/ui/";
  static constexpr const char* KEY_SELECT_STARTING_SUCC = "pet_dispatch_select_starting_succ";
  static constexpr const char* KEY_REBIRTH_SUCC = "pet_dispatch_rebirth_succ";
  static pet_mgr& instance();

  using team_type = ns_team::team_enum::team_type;
  using record_ptr = std::shared_ptr<pet_info>;

  // --- rows and names ---
  // The "data_pet" row at a pet index, or null.
  std::shared_ptr<pet_data> get_data(int in_pet_index) const {
    return local_data::instance().get_data_using_index(in_pet_index);
  }
  // The row's creature type; -1 without a row.
  int get_property(int in_pet_index) const {
    auto row = get_data(in_pet_index);
    return row ? row->property() : -1;
  }
  // The row's name text; empty without a row.
  std::string str_name(int in_pet_index) const { return util_str_->str_name(in_pet_index); }
  std::string str_name(const pet_data* in_row) const { return util_str_->str_name(in_row); }
  std::string str_name_with_lv(const pet_data* in_row, int in_lv) const {
    return util_str_->str_name_with_lv(in_row, in_lv);
  }
  // The interface model path of the row's file name; empty without a row.
  std::string get_ui_path(int in_pet_index, int in_sub_index) const;
  // The interface template folder and the file name, "_{sub}" above 0.
  static std::string get_ui_path(const std::string& in_filename, int in_sub_index);
  // The interface model of a kind under a parent (made visible), at scale
  // offset x 0.8; null for a pet index below 0, a scale offset of 0 or less
  // or no parent.
  engine::game_object* make_unit_ui(int in_pet_index, float in_scale_offset, engine::game_object* in_parent) const;
  static constexpr float scale_default() { return pet_enum::SCALE_DEFAULT; }
  static constexpr float scale_default_ui() { return pet_enum::SCALE_DEFAULT_UI; }
  static constexpr float SCALE_DEFAULT = pet_enum::SCALE_DEFAULT;
  static constexpr float SCALE_DEFAULT_UI = pet_enum::SCALE_DEFAULT_UI;

  // --- records, routed: the maze stores for DUNGEON_MAZE (3), else the
  // general ones ---
  record_ptr add_pet_info(int in_scene_type, team_type in_team, int in_pet_index, bool in_is_special, int in_lv,
                          int in_lv_skill) const;
  record_ptr add_pet_info(int in_scene_type, team_type in_team, const pet_info* in_source,
                          bool in_is_reset_skill_lv) const;
  record_ptr get_pet_info(int in_scene_type, team_type in_team, int in_list_index) const;
  bool remove_pet_info(int in_scene_type, team_type in_team, int in_list_index) const;
  // A record outside any store for a selection list.
  record_ptr make_pet_info(const pet_data* in_row, bool in_is_special, int in_lv, team_type in_team) const;
  // In the maze the player's side may choose only kinds of the starting
  // store; every kind elsewhere and for other sides.
  bool is_unlock(int in_scene_type, team_type in_team, int in_pet_index) const;
  bool is_lock(int in_scene_type, team_type in_team, int in_pet_index) const {
    return !is_unlock(in_scene_type, in_team, in_pet_index);
  }
  bool do_add_party_battle(int in_scene_type, const pet_info* in_record) const {
    return util_add_party_battle_->add_party(in_scene_type, in_record);
  }
  bool do_remove_battle(int in_scene_type, team_type in_team, const pet_info* in_record) const {
    return util_remove_battle_->do_remove(in_scene_type, static_cast<int>(in_team), in_record);
  }

  // --- stats and levels ---
  bool make_stat_base(pet_info* in_record, bool in_is_strong) const {
    return util_stat_base_->make_stat(in_record, in_is_strong);
  }
  int get_exp_need(int in_lv) const { return util_lv_->get_exp_need(in_lv); }
  std::optional<level_data> make_level_data(int in_exp) const { return util_lv_->make_level_data(in_exp); }
  int get_lv(int in_exp) const { return util_lv_->get_lv(in_exp); }
  int lv_max() const { return util_lv_->lv_max(); }
  bool reset_stat(int in_team, int in_pet_index, unit_stat* in_stat, const unit_base_stat_fix* in_stat_base, int in_lv,
                  int in_awakening, bool in_is_boss) const {
    return util_stat_->reset_stat(in_team, in_pet_index, in_stat, in_stat_base, in_lv, in_awakening, in_is_boss);
  }
  bool refresh_stat(int in_pet_index, unit_stat* in_stat, const unit_base_stat_fix* in_stat_base,
                    const ns_ability::ability_container* in_ability_data, int in_scene_type, int in_team,
                    int in_unit_id, bool in_use_global_buff, int in_lv, int in_awakening, bool in_is_boss) const {
    if (!in_stat || !in_ability_data) return false;
    return util_stat_->refresh_stat(in_pet_index, in_stat, in_stat_base, in_ability_data, in_scene_type, in_team,
                                    in_unit_id, in_use_global_buff, in_lv, in_awakening, in_is_boss);
  }

  // --- team-wide buffs ---
  bool refresh_global_buff(bool /*in_need_dispatch*/, bool /*in_need_force*/, bool /*in_use_unit_id*/) const {
    return false;
  }
  bool refresh_global_buff(int in_scene_index, int in_team, bool in_need_dispatch, bool in_need_force,
                           bool in_use_unit_id) {
    return util_global_buff_->refresh(in_scene_index, in_team, in_need_dispatch, in_need_force, in_use_unit_id);
  }

  // --- popups (the popup manager's answer; false when refused) ---
  bool show_select(int in_scene_type) const;
  bool show_change(bool in_is_force) const;
  bool show_dismiss_capture(const record_ptr& in_new_record) const;
  bool show_capture_succ(const record_ptr& in_record) const;
  bool show_replace_starting(const record_ptr& in_new_record) const;
  // Nothing for an enemy's record.
  bool show_overview(const record_ptr& in_record) const;
  bool show_rebirth_select() const;

  // --- events ---
  pet_event<int> event_state_refresh;
  pet_event<int, int, int, int> event_hp_refresh;
  pet_event<int, int, int> event_mp_refresh;
  pet_event<const record_ptr&> event_select;
  pet_event<const record_ptr&> event_change_state_start;
  pet_event<> event_change_action_do;
  pet_event<> event_change_ani_appear;
  pet_event<> event_select_starting_succ;
  pet_event<> event_rebirth_succ;

  bool dispatch_state_refresh(int in_team) const { return event_state_refresh.raise(in_team); }
  bool dispatch_hp_refresh(int in_team, int in_hp, int in_hp_prev, int in_hp_max) const {
    return event_hp_refresh.raise(in_team, in_hp, in_hp_prev, in_hp_max);
  }
  bool dispatch_mp_refresh(int in_team, int in_mp, int in_mp_max) const {
    return event_mp_refresh.raise(in_team, in_mp, in_mp_max);
  }
  bool dispatch_select(const record_ptr& in_record) const {
    return in_record ? event_select.raise(in_record) : false;
  }
  bool dispatch_change_state_start(const record_ptr& in_record) const {
    return in_record ? event_change_state_start.raise(in_record) : false;
  }
  bool dispatch_change_action_do() const { return event_change_action_do.raise(); }
  bool dispatch_change_ani_appear() const { return event_change_ani_appear.raise(); }
  // One frame later, once for every request of a frame; false (nothing
  // scheduled) when nobody listens now.
  bool dispatch_select_starting_succ();
  bool dispatch_rebirth_succ();
  void onDispatchSelectStartingSucc() const { event_select_starting_succ.raise(); }
  void onDispatchRebirthSucc() const { event_rebirth_succ.raise(); }

  // The HUD gauge listeners by key (kept for the callers of the gauges).
  using hp_listener = pet_event<int, int, int, int>::listener;
  using mp_listener = pet_event<int, int, int>::listener;
  int join_hp_refresh(hp_listener in_fn) { return event_hp_refresh.join(std::move(in_fn)); }
  bool leave_hp_refresh(int in_key) { return event_hp_refresh.leave(in_key); }
  int join_mp_refresh(mp_listener in_fn) { return event_mp_refresh.join(std::move(in_fn)); }
  bool leave_mp_refresh(int in_key) { return event_mp_refresh.leave(in_key); }

  const util_stat_base& get_util_stat_base() const { return *util_stat_base_; }
  const util_lv& get_util_lv() const { return *util_lv_; }
  const util_stat& get_util_stat() const { return *util_stat_; }

 private:
  pet_mgr() { init(); }
  void init();

  std::unique_ptr<util_stat_base> util_stat_base_;
  std::unique_ptr<util_lv> util_lv_;
  std::unique_ptr<util_stat> util_stat_;
  std::unique_ptr<util_global_buff> util_global_buff_;
  std::unique_ptr<util_str> util_str_;
  std::unique_ptr<util_add_party_battle> util_add_party_battle_;
  std::unique_ptr<util_remove_battle> util_remove_battle_;
};

}  // namespace ns_unit::pet
