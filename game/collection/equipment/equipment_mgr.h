// The equipment facade: table lookups, pictures and texts, the events of
// the equipment screens, the level caps, and the utilities it owns.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "game/collection/equipment/equipment_info.h"
#include "game/collection/equipment/equipment_utils.h"
#include "game/core/enums/popup_enum.h"
#include "game/core/enums/scene_enum.h"
#include "game/core/event/event.h"

namespace ns_equipment {

// Single entry point for equipment code: callers reach the table, the events and the helpers
// through instance(), while the work is done in the util_ classes it owns. Screens subscribe to
// the public events and other code raises them through the dispatch methods, which add the index
// checks, listener checks and delays that a bare raise would lack.
class equipment_mgr {
 public:
  static constexpr const char* TAG = "ns_equipmen.equipment_mgr";
  // Identifies the delayed reserved refresh in the delay timer helper; dispatch_reserved_refresh
  // is its user.
  static constexpr const char* DELAY_KEY_RESERVED_REFRESH = "equipment_reserved_refresh";
  using team_type = ns_team::team_enum::team_type;
  static equipment_mgr& instance();

  // Carries the equipment index, the table row's number, and is raised one frame after
  // dispatch_select.
  ns_event::event<int> event_select;
  ns_event::event<int> event_refresh;
  // Carries no index: a listener that needs the reserved item reads it from the store.
  ns_event::event<> event_reserved_refresh;
  ns_event::event<int> event_levelup_succ;
  ns_event::event<int> event_transcedence_succ;
  ns_event::event<int> event_compose_succ;
  ns_event::event<int> event_levelup_refund_succ;
  // Carries the item's index and the list of ability slots, so one event can cover several slots.
  ns_event::event<int, std::vector<int>> event_transcendence_ability_refresh;
  // Carries the index, the slot and its lock state, for one slot at a time.
  ns_event::event<int, int, bool> event_transcendence_ability_lock_refresh;
  // Raised by the sale after the reservation is cleared, so listeners no longer find the sold item
  // there.
  ns_event::event<> event_sell_succ;

  bool dispatch_select(int in_equipment_index);
  bool dispatch_refresh(int in_index, bool in_is_direct);
  bool dispatch_reserved_refresh();
  // Raises at once, in the caller's frame. A negative index stops before the raise and answers
  // false; otherwise the answer is that of raise. The other success events written inline below
  // follow the same pattern.
  bool dispatch_levelup_succ(int in_index) { return in_index >= 0 && event_levelup_succ.raise(in_index); }
  bool dispatch_transcedence_succ(int in_index) { return in_index >= 0 && event_transcedence_succ.raise(in_index); }
  bool dispatch_compose_succ(int in_index, bool in_is_direct);
  bool dispatch_levelup_refund_succ(int in_index) {
    return in_index >= 0 && event_levelup_refund_succ.raise(in_index);
  }
  // The slots are taken by value and moved into the raise, so the caller's own vector is
  // unaffected unless it was moved in.
  bool dispatch_transcendence_ability_refresh(int in_index, std::vector<int> in_slots) {
    return in_index >= 0 && event_transcendence_ability_refresh.raise(in_index, std::move(in_slots));
  }
  bool dispatch_transcendence_ability_lock_refresh(int in_index, int in_slot, bool in_is_lock) {
    return in_index >= 0 && event_transcendence_ability_lock_refresh.raise(in_index, in_slot, in_is_lock);
  }
  bool dispatch_sell_succ() { return event_sell_succ.raise(); }

  // Null for a negative index, which never reaches the table.
  std::shared_ptr<equipment_data> get_data(int in_equipment_index) const;
  // Looks a row up by its kind and its order within that kind, not by its index. Unlike get_data
  // it passes the order on unchecked.
  std::shared_ptr<equipment_data> get_data_using_type(equipment_enum::type in_type, int in_type_order) const {
    return local_data::instance().get_data_using_type(in_type, in_type_order);
  }
  std::shared_ptr<engine::sprite> get_pic(int in_equipment_index) const;
  std::shared_ptr<engine::sprite> get_pic(const equipment_data* in_data) const;
  // The sprite's name for a row ("12" for row 12) and its atlas; the atlas
  // is NONE for a kind without pictures.
  static int get_pic_atlas(equipment_enum::type in_type);
  // Null for a grade below 0 or above ARTIFACT.
  std::shared_ptr<engine::sprite> get_pic_bg(int in_grade) const;

  // The text methods forward to util_str and give an empty string if that helper is absent, so a
  // caller cannot tell this case from a value that has no text.
  std::string str_name(int in_equipment_index) const { return util_str_ ? util_str_->str_name(in_equipment_index) : ""; }
  std::string str_name(const equipment_data* in_data) const { return util_str_ ? util_str_->str_name(in_data) : ""; }
  std::string str_name_with_reinforcement_lv(const std::string& in_name, int in_lv, bool in_show_lv_0) const {
    return util_str_ ? util_str_->str_name_with_reinforcement_lv(in_name, in_lv, in_show_lv_0) : "";
  }
  std::string str_grade(int in_grade, bool in_use_grade) const {
    return util_str_ ? util_str_->str_grade(in_grade, in_use_grade) : "";
  }
  std::string str_equipment(int in_type) const { return util_str_ ? util_str_->str_equipment(in_type) : ""; }
  std::string str_reinforcement_lv(int in_lv) const { return util_str_ ? util_str_->str_reinforcement_lv(in_lv) : ""; }
  std::string str_count(std::int64_t in_count) const { return util_str_ ? util_str_->str_count(in_count) : ""; }
  std::string str_transcedence(int in_lv) const { return util_str_ ? util_str_->str_transcedence(in_lv) : ""; }

  // Reorders the caller's list in place. A null list answers false, and so does an empty one when
  // the type has an ordering; a sort type without one leaves the order alone and answers true.
  // Scene and team do not affect the result.
  bool sort_equipment(std::vector<std::shared_ptr<equipment_info>>* io_list, ns_scene::scene_enum::index in_scene,
                      int in_sort_type, team_type in_team) const {
    return util_sort_ && util_sort_->make_list_using_info(io_list, in_scene, in_sort_type, in_team);
  }
  // The caller owns the returned list. make_stat is called on the class, so this works without the
  // util_stat_make_ member.
  std::unique_ptr<stat_list> make_stat_random(equipment_enum::type in_type, equipment_enum::grade in_grade) const {
    return util_stat_make::make_stat(in_type, in_grade);
  }
  // False also when a warning popup took over: the sale may still follow from the popup, so listen
  // to event_sell_succ for a finished sale.
  bool do_sell() { return util_sell_ && util_sell_->do_sell(); }
  // Direct runs the refresh before returning; otherwise it happens one frame later and the caller
  // still sees the old state on return.
  bool refresh_global_buff(ns_scene::scene_enum::index in_scene, team_type in_team, bool in_is_dispatch,
                           bool in_is_force, bool in_is_direct);
  bool refresh_global_buff(bool /*in_is_dispatch*/, bool /*in_is_force*/, bool /*in_is_direct*/) { return false; }
  // Asks the chat for a system message about a newly made row of the
  // announced grades; the chat posts nothing yet, so false.
  bool check_chat_msg_add_make(const equipment_data* in_data) const;
  std::shared_ptr<equipment_info> make_equipment() const { return nullptr; }
  bool show_manage(int in_equipment_index, ns_popup::popup_enum::layer in_layer) const;
  bool set_new_false(const equipment_info* /*in_item*/) const { return true; }
  // Abilities for a worn item, where make_ability_list_have covers an owned one. Both hand
  // ownership of the list to the caller and use static functions, so neither depends on
  // util_ability_.
  std::unique_ptr<ability_list> make_ability_list_equip(const equipment_data* in_data, int in_lv, int in_transcendence,
                                                        team_type in_team) const {
    return util_ability::make_ability_list_equip(in_data, in_lv, in_transcendence, in_team);
  }
  std::unique_ptr<ability_list> make_ability_list_have(const equipment_data* in_data, int in_lv, int in_transcendence,
                                                       team_type in_team) const {
    return util_ability::make_ability_list_have(in_data, in_lv, in_transcendence, in_team);
  }
  // The weapon's attachment on a side's model, by side, row or kind order:
  // no model wears one in this build.
  std::string get_weapon_attachment_name(team_type) const { return {}; }
  std::string get_weapon_attachment_name(int) const { return {}; }
  std::string get_weapon_attachment_name_using_type_order(int) const { return {}; }
  std::string get_grade_color(int) const { return {}; }
  int total_new_count() const { return 0; }
  // The caps come from equipment_formula, so a change there reaches every caller of these two
  // methods.
  int lv_max_base() const { return equipment_formula::lv_max_base(); }
  int lv_max_add_transcedence() const { return equipment_formula::lv_max_add_transcedence(); }

  // The getters lend raw pointers: the manager keeps ownership, and callers must not delete them.
  util_sort* get_util_sort() const { return util_sort_.get(); }
  util_global_buff* get_util_global_buff() const { return util_global_buff_.get(); }
  util_str* get_util_str() const { return util_str_.get(); }
  util_sell* get_util_sell() const { return util_sell_.get(); }
  util_make* get_util_make() const { return util_make_.get(); }
  util_ability* get_util_ability() const { return util_ability_.get(); }

 private:
  // Private, so instance() is the way to get a manager.
  equipment_mgr() { init(); }
  // Replaces every utility, so a second call would leave pointers from the getters dangling.
  void init();

  std::unique_ptr<util_str> util_str_;
  std::unique_ptr<util_global_buff> util_global_buff_;
  std::unique_ptr<util_sort> util_sort_;
  std::unique_ptr<util_ability> util_ability_;
  std::unique_ptr<util_stat_make> util_stat_make_;
  std::unique_ptr<util_make> util_make_;
  std::unique_ptr<util_sell> util_sell_;
};

}  // namespace ns_equipment
