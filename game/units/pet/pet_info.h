// An owned or opposing creature: which kind it is (its row in "data_pet"),
// where it sits in its store, its experience (the level follows from it),
// its individually rolled base stats and size factor, up to four skills, and
// the HP and MP it carried out of its last maze battle.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/units/unit/ability_container.h"
#include "game/units/skill/skill_info.h"
#include "game/core/enums/team_enum.h"
#include "game/core/value_records.h"
#include "game/units/pet/pet_data.h"
#include "game/units/stat/base_stat.h"
#include "game/units/stat/unit_stat.h"

namespace ns_unit::pet {

class pet_info {
 public:
  static constexpr const char* TAG = "ns_unit.pet.pet_info";
  static constexpr int SKILL_MAX = 4;
  using team_type = ns_team::team_enum::team_type;
  using skill_list_type = std::vector<std::unique_ptr<ns_skill::skill_info>>;

  pet_info(int in_pet_index, team_type in_team, bool in_is_special);
  pet_info(int in_list_index, int in_pet_index, team_type in_team, bool in_is_special);
  // A copy of the source for the given side; a null source leaves an empty
  // record.
  pet_info(const pet_info* in_source, team_type in_team);
  // A record as read back from its saved form: nothing is rolled or rebuilt
  // until set_after_load.
  struct saved_fields_tag {};
  pet_info(saved_fields_tag, int in_list_index, int in_pet_index, team_type in_team, bool in_is_special);

  bool init();
  // Rebuilds the display stats and the ability container from the row, and
  // rolls a stat base when it is missing or not valid; false (nothing
  // changed) without a row.
  bool set_after_load();
  bool clone(const pet_info* in_source);
  bool make_stat_base(bool in_is_strong);
  bool clone_stat_base(const unit_base_stat_fix* in_source);
  bool reset_exp(int in_lv);
  void reset_did_refresh_stat() { refresh_stat_scene_type_ = -1; }
  bool refresh_stat(int in_scene_type, bool in_is_force) { return refresh_stat(in_is_force, in_scene_type, 0, false); }
  bool refresh_stat(bool in_is_force, int in_scene_type, int in_unit_id, bool in_use_global_buff);
  bool check_exception() const { return false; }

  bool clone_skill_list(const skill_list_type* in_source, bool in_is_reset_exp);
  bool add_skill_from_data(int in_lv);
  bool add_skill_random_using_property_list(const std::vector<int>* in_types, int in_grade, int in_exp,
                                            bool in_is_boss);
  bool add_skill(int in_skill_index, int in_lv);
  bool add_skill_using_exp(int in_skill_index, int in_exp);
  bool add_skill_internal(std::unique_ptr<ns_skill::skill_info> in_skill);
  ns_skill::skill_info* get_skill(int in_position) const;
  bool is_exist_skill(int in_skill_index) const;
  bool is_exist_skill_type_buff() const;
  bool reset_skill_list();
  bool reset_skill_exp(int in_lv);

  int list_index() const { return list_index_; }
  int pet_index() const { return pet_index_; }
  team_type team() const { return team_; }
  bool is_special() const { return is_special_; }
  int exp() const { return exp_; }
  void set_exp(int v) { exp_ = v; }
  // For reading a saved record: the value as stored.
  void set_awakening_saved(int v) { awakening_ = v; }
  int awakening() const { return awakening_; }
  void set_awakening(int v) {
    if (v >= 0) awakening_ = v;
  }
  float scale_offset() const { return scale_offset_; }
  void set_scale_offset(float v) { scale_offset_ = v; }
  const unit_base_stat_fix* stat_base() const { return stat_base_.get(); }
  unit_base_stat_fix* stat_base() { return stat_base_.get(); }
  // Replaces the stat base (null drops it); for reading a saved record.
  void set_stat_base(std::unique_ptr<unit_base_stat_fix> in_stat_base) { stat_base_ = std::move(in_stat_base); }
  const skill_list_type* skill_list() const { return skill_list_.get(); }
  // Replaces the skill list as read from a saved record (the reader checks
  // the count and duplicates).
  void set_skill_list(std::unique_ptr<skill_list_type> in_list) { skill_list_ = std::move(in_list); }
  unit_stat* stat() const { return stat_.get(); }
  ns_ability::ability_container* ability_data() const { return ability_data_.get(); }
  int hp_backup() const { return hp_backup_; }
  void set_hp_backup(int v) { hp_backup_ = v; }
  int hp_max_backup() const { return hp_max_backup_; }
  void set_hp_max_backup(int v) { hp_max_backup_ = v; }
  int mp_backup() const { return mp_backup_; }
  void set_mp_backup(int v) { mp_backup_ = v; }
  int mp_max_backup() const { return mp_max_backup_; }
  void set_mp_max_backup(int v) { mp_max_backup_ = v; }
  int refresh_stat_scene_type() const { return refresh_stat_scene_type_; }

  std::shared_ptr<pet_data> get_pet_data() const;
  std::string name() const;
  int property() const;
  bool is_boss() const;
  int lv() const;
  std::optional<level_data> get_level_data() const;
  bool is_lv_max() const;
  bool is_awakening_max() const { return false; }
  bool is_awakening_enable() const { return false; }
  int skill_count() const { return skill_list_ ? static_cast<int>(skill_list_->size()) : 0; }
  bool is_skill_have_max() const { return skill_count() >= SKILL_MAX; }
  bool is_stat_backup_exist() const { return hp_max_backup_ > 0 && mp_max_backup_ > 0; }

 private:
  void set_defaults(int in_list_index, int in_pet_index, team_type in_team, bool in_is_special);

  int list_index_ = -1;
  int pet_index_ = -1;
  team_type team_ = team_type::NONE;
  bool is_special_ = false;
  int exp_ = 0;
  int awakening_ = 0;
  int hp_backup_ = 0;
  int hp_max_backup_ = 0;
  int mp_backup_ = 0;
  int mp_max_backup_ = 0;
  float scale_offset_ = 1.0f;
  std::unique_ptr<unit_base_stat_fix> stat_base_;
  std::unique_ptr<skill_list_type> skill_list_;
  std::unique_ptr<unit_stat> stat_;
  std::unique_ptr<ns_ability::ability_container> ability_data_;
  int refresh_stat_scene_type_ = -1;
};

}  // namespace ns_unit::pet
