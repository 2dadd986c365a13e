// The utilities the equipment manager owns: texts, ordering, selling,
// making, abilities and the equipment share of a side's global bonuses.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "game/collection/equipment/equipment_info.h"
#include "game/collection/equipment/util_stat_make.h"
#include "game/core/enums/scene_enum.h"
#include "game/core/obj_list.h"
#include "game/core/scene_helpers/scroll_obj.h"
#include "game/core/scene_helpers/sort_filter.h"
#include "game/units/ability/ability_stat_data.h"

namespace ns_equipment {

using info_list = std::vector<std::shared_ptr<equipment_info>>;

class util_str {
 public:
  static constexpr const char* TAG = "ns_equipment.util_str";
  std::string str_name(int in_equipment_index) const;
  std::string str_name(const equipment_data* in_data) const { return in_data ? in_data->name() : std::string(); }
  std::string str_name_with_grade(const std::string& in_name, int in_grade) const;
  std::string str_name_with_reinforcement_lv(const std::string& in_name, int in_lv, bool in_show_lv_0) const;
  std::string str_grade(int in_grade, bool in_use_grade) const;
  std::string str_grade_type(int in_grade, int in_type, bool in_use_grade) const;
  std::string str_equipment(int in_type) const;
  std::string str_reinforcement_lv(int in_lv) const;
  std::string str_count(std::int64_t in_count) const;
  std::string str_transcedence(int in_lv) const;
};

// Orderings of item lists. Each comparison is a three-way answer that is a
// strict weak order: two absent items are equal, and two items equal in
// grade and level fall back to their inventory and equipment indexes, so an
// item is equal only to itself (or to an identical copy).
class util_sort {
 public:
  bool make_list_using_info(info_list* io_list, ns_scene::scene_enum::index in_scene, int in_sort_type,
                            ns_team::team_enum::team_type in_team) const;
  static int compare_using_grade(const equipment_info* a, const equipment_info* b);
  static int compare_using_lv(const equipment_info* a, const equipment_info* b);
  static int compare_using_index(const equipment_info* a, const equipment_info* b);
  static int compare_using_equip(ns_scene::scene_enum::index, ns_team::team_enum::team_type, const equipment_info*,
                                 const equipment_info*) {
    return -1;
  }
  static int compare_using_stat(ns_unit::stat_enum::index, const equipment_info*, const equipment_info*) { return 0; }

 private:
  static bool sort_using(info_list* io_list, int (*in_compare)(const equipment_info*, const equipment_info*));
};

class util_sell {
 public:
  static constexpr const char* TAG = "ns_equipment.util_sell";
  enum class result : int { OK = 0, FAIL_UNKNOWN = 1 };
  // Sells the player's reserved item; true only when it was sold at once
  // (a better item than the one worn asks the player first).
  bool do_sell();
  bool check_better_than_equip(const equipment_info* in_item) const;
  bool do_sell_internal();
  bool set_new_false(equipment_enum::type in_type) const;
  static bool is_stat_better(const ns_unit::stat_data* a, const ns_unit::stat_data* b) {
    return a && (!b || a->value() > b->value());
  }
  bool show_fail_msg(result in_result) const;
  bool set_fail(result in_result) const {
    show_fail_msg(in_result);
    return false;
  }

 private:
  bool show_warning_popup();
  // The warning's confirm: the sale goes on.
  void onSellAfterWarning(const obj_list& in_args);
};

class util_make {
 public:
  static constexpr const char* TAG = "ns_equipment.util_make";
  std::shared_ptr<equipment_info> make_equipment() const { return nullptr; }
  // A new, unstored item of a random kind and grade; null when no row fits
  // or no stat was rolled.
  std::shared_ptr<equipment_info> make_equipment_internal() const;
  equipment_enum::type make_random_type() const;
  equipment_enum::grade make_random_grade() const;
  int make_random_property() const;
  std::shared_ptr<equipment_data> make_random_equipment(equipment_enum::type in_type,
                                                        equipment_enum::grade in_grade) const;
};

class util_ability {
 public:
  static constexpr const char* TAG = "ns_equipment.util_ability";
  // The skill target type of an equipment ability: TEAM_MY 3, ALL 0, NONE -1.
  static int get_target_type(equipment_enum::ability in_ability);
  static float calc_ratio_equip(const equipment_data*, int, int) { return 1.0f; }
  // An item's worn and owned abilities at its level and transcendence: no
  // item makes any in this build.
  static std::unique_ptr<ability_list> make_ability_list_equip(const equipment_data*, int, int,
                                                               ns_team::team_enum::team_type) {
    return nullptr;
  }
  static std::unique_ptr<ability_list> make_ability_list_have(const equipment_data*, int, int,
                                                              ns_team::team_enum::team_type) {
    return nullptr;
  }

 private:
  static std::shared_ptr<ns_ability::ability_stat_data> make_ability_stat_data(equipment_enum::ability, float,
                                                                               ns_team::team_enum::team_type) {
    return nullptr;
  }
};

class util_global_buff : public lib_util_buff::util_buff_abstract {
 public:
  static constexpr const char* TAG = "ns_equipment.util_global_buff";
  // Refreshes the equipment parts of a side's bonuses for a scene once (or
  // again when forced); true when it ran.
  bool refresh(ns_scene::scene_enum::index in_scene, ns_team::team_enum::team_type in_team, bool in_is_dispatch,
               bool in_is_force);
  // The first ability of the list equal to the asked one, or of the same
  // family (hero attack, gold) for the merged lookup.
  static const equipment_enum::ability* get_same_ability(equipment_enum::ability in_ability, const ability_list* in_list);
  static const equipment_enum::ability* get_same_ability_merge(equipment_enum::ability in_ability,
                                                               const ability_list* in_list);
  // The first ability of the list that is one of the given ones.
  static const equipment_enum::ability* get_same_ability_merge_internal(
      std::initializer_list<equipment_enum::ability> in_abilities, const ability_list* in_list);
  // The owned items' abilities gathered into a total and its diagnostic
  // listing: nothing is owned that has any in this build.
  bool make_ability_list_have(const ability_list*, ability_list*) const { return false; }
  void make_ability_list_have_merge(ability_list*) const {}
  bool print_list(int, const ability_list*) const { return false; }
  // The kinds whose worn items were found on the last refresh.
  int last_equip_found() const { return last_equip_found_; }

 private:
  bool refresh_equip(ns_scene::scene_enum::index in_scene, ns_team::team_enum::team_type in_team);
  bool refresh_have(ns_scene::scene_enum::index in_scene, ns_team::team_enum::team_type in_team);
  int last_equip_found_ = 0;
};

}  // namespace ns_equipment
