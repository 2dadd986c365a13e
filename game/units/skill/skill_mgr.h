// The skill manager: the table and level look-ups of the skills and the
// random pick of a skill a creature learns.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "game/core/event/event.h"
#include "game/units/skill/local_data.h"
#include "game/units/skill/skill_info.h"

namespace ns_skill {

// Levels of skill experience over "data_skill_lv".
class util_lv {
 public:
  static constexpr const char* TAG = "ns_skill.util_lv";
  int get_exp_need(int in_lv) const;
  std::optional<level_data> make_level_data(int in_exp) const;
  std::optional<level_data> make_level_data_internal(const skill_data_lv* in_row, const skill_data_lv* in_next,
                                                     int in_exp) const;
  int get_lv(int in_exp) const;
};

class skill_mgr {
 public:
  static constexpr const char* TAG = "ns_skill.skill_mgr";
  static skill_mgr& instance();

  std::shared_ptr<skill_data> get_data(int in_skill_index) const {
    return local_data::instance().get_data_using_skill_index(in_skill_index);
  }
  const skill_data* find_data(int in_skill_index) const { return local_data::instance().find_data(in_skill_index); }
  int get_lv(int in_exp) const { return util_lv_->get_lv(in_exp); }
  std::optional<level_data> make_level_data(int in_exp) const { return util_lv_->make_level_data(in_exp); }
  // The total experience at which that level begins; 0 for a level the
  // table lacks.
  int get_exp_need(int in_lv) const { return util_lv_->get_exp_need(in_lv); }
  // The level of the last row; 0 for an empty table.
  int lv_max() const;

  // A uniformly drawn candidate of that type and grade (see
  // local_data::make_skill_normal_index_list) that none of the held skills
  // has; -1 when none remains.
  // Whether a held skill cannot be used yet at the unit's level: locked for
  // no side, no skill or a negative slot; a unique skill opens at level 3
  // on the player's side and level 4 elsewhere; other skills are open except
  // on the enemy's side, where slot 1 opens at level 2, slot 2 at level 3 and
  // later slots stay locked.
  bool is_skill_lock(skill_info::team_type in_team, const skill_info* in_skill, int in_slot, int in_unit_lv) const;
  bool is_skill_lock_normal(skill_info::team_type in_team, int in_slot, int in_unit_lv) const;

  int get_skill_index_random(int in_property, skill_enum::grade in_grade,
                             const std::vector<std::unique_ptr<skill_info>>* in_except, bool in_is_enable_type_buff,
                             bool in_is_boss) const;

  // --- pictures, texts and the overview ---
  // The icon "skill_NNN" (at least three digits) of the skill-picture atlas;
  // none for a negative index or a sprite the atlas lacks.
  std::shared_ptr<engine::sprite> get_pic(int in_skill_index) const;
  static std::string get_pic_name(int in_skill_index);
  // Opens the skill overview popup with a copy of the skill (the popup
  // fills a frame later and must not see a record that went away); false
  // for none or when the popup is refused.
  bool show_overview(const skill_info* in_skill) const;
  // "Pw {0}" with the grouped number; empty for a negative value.
  std::string str_power(int in_value) const;
  // The localized name; empty without a row.
  std::string str_name(int in_skill_index) const;

  // --- events (raised one frame later; a second request in the wait
  // replaces the first) ---
  // After a skill use of a side; false for side NONE or nobody listening.
  bool dispatch_skill_use_after(skill_info::team_type in_team);
  // A skill's record changed; false for a negative index or nobody listening.
  bool dispatch_refresh(int in_skill_index);
  ns_event::event<skill_info::team_type> event_skill_use_after;
  ns_event::event<int> event_refresh;

 private:
  skill_mgr() : util_lv_(std::make_unique<util_lv>()) {}
  std::unique_ptr<util_lv> util_lv_;
};

}  // namespace ns_skill
