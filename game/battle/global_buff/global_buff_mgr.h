// Team-wide buffs: abilities that work on a whole side, or on every pet of
// a side, rather than on their maker alone. Granting features hand their
// ability stat records to the front (global_buff_mgr); the store files each
// record by maker team, battle scene, granting part and target, and copies
// the matching entries into a unit's ability container when the unit's
// abilities are refreshed. Entries are flags (abilities of effect type ETC);
// every ratio the front reports is 0.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/core/data_struct.h"
#include "game/units/ability/ability_container.h"

namespace ns_unit {
class unit;
}

namespace ns_global_buff {

struct global_buff_enum {
  enum class part : int {
    NONE = -1,
    PET_SKILL = 0,
    EQUIPMENT_HAVE = 1,
    EQUIPMENT_EQUIP = 2,
    TROPHY = 3,
    BUFF = 4,
    BUFF_COOLTIME = 5,
    SKIN_COLLECTION = 6,
    END = 7,
  };
  static std::string part_name(int in_part);
};

// Whom an entry works on; every field -1 when unset.
class global_buff_target_data {
 public:
  explicit global_buff_target_data(int in_team_type) : team_type_(in_team_type) {}
  explicit global_buff_target_data(const global_buff_target_data* in_src) {
    if (in_src) *this = *in_src;
  }

  int team_type() const { return team_type_; }
  int unit_type = -1;
  int unit_index = -1;
  int sub_type = -1;

 private:
  int team_type_ = -1;
};

// One target's entry: its own copy of the target and a container.
class global_buff_ability_data {
 public:
  explicit global_buff_ability_data(const global_buff_target_data* in_target);

  bool add(int in_buff_type, int in_maker_team, int in_maker_unit_id, const ns_ability::ability_stat_data* in_data);
  float get_ratio(int in_index) const { return data_ ? data_->get_ratio(in_index, true) : 0.0f; }
  const ns_ability::ability_stat_data* get_ability_data(int in_index) const {
    return data_ ? data_->get_ability_stat_data(in_index) : nullptr;
  }
  float get_ratio_buff_atk() const { return 0.0f; }
  bool reset() { return data_ ? data_->reset() : false; }
  // All four fields equal; an entry without a target matches an all-unset
  // target.
  bool is_same_target(const global_buff_target_data* in_target) const;
  // Whether the entry answers a query of team type, unit type, unit index
  // and sub type.
  bool is_match(int in_team_type, int in_unit_type, int in_unit_index, int in_sub_type) const;

  int team_type() const { return target_data_ ? target_data_->team_type() : -1; }
  int unit_type() const { return target_data_ ? target_data_->unit_type : -1; }
  int unit_index() const { return target_data_ ? target_data_->unit_index : -1; }
  int sub_type() const { return target_data_ ? target_data_->sub_type : -1; }
  ns_ability::ability_container* data() const { return data_.get(); }

 private:
  std::unique_ptr<global_buff_target_data> target_data_;
  std::unique_ptr<ns_ability::ability_container> data_;
};

// The entries of one granting part.
class global_buff_ability {
 public:
  static constexpr const char* TAG = "ns_global_buff.global_buff_ability";
  explicit global_buff_ability(global_buff_enum::part in_type);

  bool add(const ns_ability::ability_stat_data* in_data, int in_scene_index, int in_maker_team,
           int in_maker_unit_id);
  bool reset();
  bool remove_ability(const ns_unit::unit* in_unit);
  bool remove_ability(int in_maker_team, int in_maker_id);
  bool remove_ability(int in_index, int in_maker_team, int in_maker_id);
  // The containers of the matching entries, in entry order; none when the
  // part has no entries.
  std::unique_ptr<std::vector<const ns_ability::ability_container*>> get_data_list(int in_team_type, int in_unit_type,
                                                                                   int in_unit_index,
                                                                                   int in_sub_type) const;
  float get_ratio(int in_index, int in_team_type, int in_unit_type, int in_unit_index, int in_sub_type) const;
  const ns_ability::ability_stat_data* get_ability_stat_data(int in_index, int in_team_type, int in_unit_type,
                                                             int in_unit_index, int in_sub_type) const;
  float get_ratio_buff_atk(int in_team_type) const;

  // The matching rules of an entry, one field each: an entry's -1 matches
  // anything. A team query matches only team entries; a unit entry with an
  // index matches only that index.
  static bool is_proper_team(int in_entry_team_type, int in_team_type) {
    return in_entry_team_type == -1 || in_entry_team_type == in_team_type;
  }
  static bool is_proper_unit(int in_entry_unit_type, int in_entry_unit_index, int in_unit_type, int in_unit_index);
  static bool is_proper_sub_type(int in_entry_sub_type, int in_sub_type) {
    return in_entry_sub_type == -1 || in_entry_sub_type == in_sub_type;
  }
  // The stage-only damage abilities (41, 42) count only in the stage scene.
  static bool is_enable_dungeon(int in_ability_index, int in_scene_index);

  global_buff_enum::part type() const { return type_; }
  int buff_type() const { return buff_type_; }
  int count() const { return static_cast<int>(items_.size()); }

 private:
  std::vector<std::unique_ptr<global_buff_ability_data>> items_;
  global_buff_enum::part type_ = global_buff_enum::part::NONE;
  int buff_type_ = -1;
};

// Finds a team-wide target for a target type and team.
class util_target {
 public:
  static constexpr const char* TAG = "ns_global_buff.util_target";
  std::unique_ptr<global_buff_target_data> make_target_data(int in_target_type, int in_target_team,
                                                            bool in_is_return_null_if_default) const;
};

// The store: team type -> scene index -> part -> the part's entries.
class global_buff_ability_mgr {
 public:
  static constexpr const char* TAG = "ns_global_buff.global_buff_ability_mgr";
  static global_buff_ability_mgr& instance();

  bool add(int in_scene_index, global_buff_enum::part in_part, const ns_ability::ability_stat_data* in_data,
           int in_maker_team, int in_maker_unit_id);
  bool reset(int in_team);
  bool reset_part(int in_team, int in_scene_index, global_buff_enum::part in_part);
  bool remove_ability(int in_team, int in_scene_index, global_buff_enum::part in_part, const ns_unit::unit* in_unit);
  bool remove_ability(int in_team, int in_scene_index, global_buff_enum::part in_part, int in_maker_team,
                      int in_maker_id);
  bool remove_ability(int in_team, int in_scene_index, global_buff_enum::part in_part, int in_index,
                      int in_maker_team, int in_maker_id);
  // Copies the matching entries of the team's store into the container.
  bool refresh_unit(int in_team, int in_scene_index, int in_team_type, int in_unit_type, int in_unit_index,
                    ns_ability::ability_container* in_container,
                    const ns_ability::ability_container::unit_list* in_target_unit_list) const;
  float get_ratio(int in_index, int in_scene_index, int in_team, int in_unit_type, int in_unit_index) const;
  float get_ratio_multiply(int in_index, int in_scene_index, int in_team, int in_unit_type, int in_unit_index,
                           bool in_need_refresh) const;
  const ns_ability::ability_stat_data* get_ability_stat_data(int in_index, int in_team, int in_scene_index,
                                                             int in_team_type, int in_unit_type,
                                                             int in_unit_index) const;
  float get_buff_atk_total(int in_part, int in_scene_index, int in_team, int in_buff_atk_type_attack) const;
  bool print_ratio() const { return false; }
  bool print_ratio_item(int in_index, int in_part, float in_ratio, bool in_is_first) const;

  // The part of a team and scene; null when a level is missing.
  global_buff_ability* find_part(int in_team, int in_scene_index, global_buff_enum::part in_part) const;
  // Rebuilds the store from the battle scenes known now (tests, start-up).
  void rebuild();

 private:
  global_buff_ability_mgr() { rebuild(); }
  using part_dict = data_struct<int, std::shared_ptr<global_buff_ability>>;
  using scene_dict = data_struct<int, std::shared_ptr<part_dict>>;
  using team_dict = data_struct<int, std::shared_ptr<scene_dict>>;
  const part_dict* find_parts(int in_team, int in_scene_index) const;

  std::unique_ptr<team_dict> data_;
};

// The front the granting features call.
class global_buff_mgr {
 public:
  static constexpr const char* TAG = "ns_global_buff.global_buff_mgr";
  using part = global_buff_enum::part;
  static global_buff_mgr& instance();
  bool init();

  bool add(int in_scene_index, part in_part, const ns_ability::ability_stat_data* in_data, int in_maker_team,
           int in_maker_unit_id) const;
  bool add_using_list(int in_scene_index, part in_part,
                      const std::vector<const ns_ability::ability_stat_data*>* in_list, int in_maker_team,
                      int in_maker_unit_id) const;
  bool reset(int in_team) const;
  bool reset_part(int in_team, int in_scene_index, part in_part) const;
  bool remove(int in_scene_index, part in_part, const ns_unit::unit* in_unit) const;
  bool remove(int in_scene_index, part in_part, int in_maker_team, int in_maker_id) const;
  bool remove(int in_scene_index, part in_part, int in_index, int in_maker_team, int in_maker_id) const;
  bool remove_after_unit_dead(const ns_unit::unit*) const { return false; }
  std::unique_ptr<global_buff_target_data> make_target_data(int in_target_type, int in_target_team,
                                                            bool in_is_return_null_if_default) const;
  // The part plus 1; -1 outside 0 to 6.
  static int get_buff_type(part in_part);
  bool refresh_all_force(int) const { return true; }
  bool refresh_all(int in_scene_index, int in_team, bool, bool) const { return in_scene_index != -1 && in_team != -1; }

  float get_team_buff_ratio_bb(int, int, bool, bool) const { return 0.0f; }
  float get_team_buff_ratio_infinity(int, int, bool, bool) const { return 0.0f; }
  float get_team_buff_ratio_infinity(int, int, bool, bool, bool) const { return 0.0f; }
  float get_team_buff_ratio_infinity_multiply_bb(int, int, bool, bool, bool) const { return 0.0f; }
  float get_team_buff_ratio_infinity_multiply(int, int, bool, bool, bool) const { return 0.0f; }
  float get_team_buff_ratio_infinity_multiply(int, int, bool, bool, bool, bool) const { return 0.0f; }
  float get_buff_atk_total(int in_part, int in_scene_index, int in_team, int in_buff_atk_type_attack) const;
  float get_buff_atk_total_for_multiply(int in_part, int in_scene_index, int in_team,
                                        int in_buff_atk_type_attack) const {
    return get_buff_atk_total(in_part, in_scene_index, in_team, in_buff_atk_type_attack);
  }
  bool print_team_buff_ratio(int, int) const { return false; }

  bool need_refresh() const { return need_refresh_; }
  void set_need_refresh(bool v) { need_refresh_ = v; }

  // Every scene index from 0 to 71 that is a battle scene, ascending.
  std::vector<int> dungeon_index_list() const;

 private:
  global_buff_mgr() { init(); }
  std::unique_ptr<util_target> util_target_;
  bool need_refresh_ = false;
};

}  // namespace ns_global_buff
