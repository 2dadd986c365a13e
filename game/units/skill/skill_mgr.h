// The skill manager: the table and level look-ups of the skills and the
// random pick of a skill a creature learns.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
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

  // The index of the first row, in file order, of that type, grade and buff
  // row; -1 when none.
  int find_skill_index(int in_property, skill_enum::grade in_grade, int in_buff_index) const;

  // --- team-wide rules ---------------------------------------------------------
  // Every target type except none, ONE and MYSELF reaches more than one unit.
  bool is_target_type_global(int in_target_type) const;
  // The two team-wide kinds: the own side and the other side.
  bool is_target_type_team(int in_target_type) const;
  // Values an ability cannot work with: true for a cooldown below 1, a ratio
  // or probability of 0 or less, no skill row or no target type; false for
  // a negative index.
  bool check_exception(int in_skill_index, float in_ratio, float in_prob, float in_cooltime,
                       int in_target_type) const;
  // Whether the skill's buff row is a damage-over-time attack; false
  // without the skill row or the buff row.
  bool is_dps_attack(int in_skill_index) const;
  // A skill's ratio is a percentage of its power: true for every skill with
  // a row.
  bool is_percent_ratio(int in_skill_index) const;
  // Skills of the turn battle are one skill, used when chosen, with their
  // own probability, in any state.
  bool is_multi_skill(int /*in_skill_index*/) const { return false; }
  bool is_active_but_passive(int /*in_skill_index*/) const { return false; }
  bool is_prob_independant(int /*in_skill_index*/) const { return true; }
  bool is_skill_use_enable_state(int /*in_property*/) const { return true; }
  // A probability in (0, 1] as a percent text in the colour; empty otherwise.
  std::string str_prob(float in_prob, std::string_view in_color) const;
  // The target text followed by a blank; empty for a target type or team of
  // -1 and for the target types without a text.
  std::string str_target_type(int in_target_type, int in_target_team) const;
  // The default duration times the team's lasting skill-duration ratio, or
  // the default when that ratio is zero; the ratio is written out (0 when
  // zero).
  float calc_duration(float in_default, int in_team, float* out_ratio = nullptr) const;

  // The team-wide buffs sit above the skills: they install the team's
  // lasting ratio of an ability and the unit a team-wide target names (unit
  // type and index). Null functions restore "no ratio" and "no unit".
  using team_ratio_source = std::function<float(int in_ability_index, int in_team)>;
  using target_unit_source = std::function<std::optional<std::pair<int, int>>(int in_target_type, int in_target_team)>;
  static void set_team_rules(team_ratio_source in_ratio, target_unit_source in_target_unit);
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
  // "ABILITY_RANGE" with the range to two decimals; empty for a range of 0
  // or less. The colour is not applied.
  std::string str_range(float in_range, std::string_view in_color = {}) const;
  // The row's description with its values: {0} the ratio (for a skill with
  // a row "SKILL_RATIO" of ratio / 100), {1} the probability, {3} the
  // duration, {4} an empty quote, {5} and {6} nothing, {7} the range; {2}
  // stays. Cooldown, target type, skill attack, brief form and removal do
  // not change the text. Empty for a negative index, no row or no
  // description.
  std::string str_desc(int in_skill_index, float in_ratio, float in_prob, float in_cooltime, float in_duration,
                       float in_range, int in_target_type, float in_skill_attack, std::string_view in_color,
                       bool in_use_brief, bool in_is_remove_enable) const;
  std::string str_desc(const skill_data* in_row, float in_ratio, float in_prob, float in_cooltime, float in_duration,
                       float in_range, int in_target_type, float in_skill_attack, std::string_view in_color,
                       bool in_use_brief, bool in_is_remove_enable) const;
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
  // Listeners join and leave each event.
  template <class C, class M>
  void add_event_skill_use_after(C* in_target, M in_method) {
    event_skill_use_after.add(in_target, in_method);
  }
  template <class C, class M>
  void remove_event_skill_use_after(C* in_target, M in_method) {
    event_skill_use_after.remove(in_target, in_method);
  }
  template <class C, class M>
  void add_event_refresh(C* in_target, M in_method) {
    event_refresh.add(in_target, in_method);
  }
  template <class C, class M>
  void remove_event_refresh(C* in_target, M in_method) {
    event_refresh.remove(in_target, in_method);
  }

 private:
  skill_mgr() : util_lv_(std::make_unique<util_lv>()) {}
  std::unique_ptr<util_lv> util_lv_;
};

}  // namespace ns_skill
