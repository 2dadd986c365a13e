/*
 * Gives callers one shared entry point for refreshing unit stats, applying ability bonuses and
 * preparing stat values for display. Refreshing is handed to the util_stat helper that init()
 * creates, and returns false while that helper is null. Ability bonuses go through two separate
 * singletons, and the display methods depend only on their arguments and on the formatting and
 * language singletons.
 */
#include "game/units/stat/stat_mgr.h"

#include <cmath>

#include "game/core/lang/lang_mgr.h"
#include "game/core/numbers/rounding.h"
#include "game/core/text/text_form.h"
#include "game/core/text/util_mgr_format.h"
#include "game/units/ability/util_ability.h"

namespace ns_unit {

stat_mgr& stat_mgr::instance() {
  static stat_mgr inst;
  return inst;
}

bool stat_mgr::init() {
  util_stat_ = std::make_unique<util_stat>();
  util_stat_add_ = std::make_unique<util_stat_add>();
  util_str_ = std::make_unique<util_str>();
  return true;
}

bool stat_mgr::refresh_stat(int in_team, int in_unit_type, unit_stat* in_stat, const unit_base_stat* in_base_stat,
                            const unit_base_stat_fix* in_stat_base, int in_lv, int in_awakening,
                            bool in_is_boss) const {
  if (!util_stat_) return false;
  return util_stat_->refresh_stat(in_team, in_unit_type, in_stat, in_base_stat, in_stat_base, in_lv, in_awakening,
                                  in_is_boss);
}

bool stat_mgr::refresh_stat(int in_team, int in_unit_type, unit_stat* in_stat, const unit_base_stat* in_base_stat,
                            int in_lv, int in_awakening, bool in_is_boss) const {
  if (!util_stat_) return false;
  return util_stat_->refresh_stat(in_team, in_unit_type, in_stat, in_base_stat, in_lv, in_awakening, in_is_boss);
}

// Treats attack speed as the time between attacks, hence the division. Ties round to the even
// number under the default rounding mode: attack 25 at speed 2 is 12.5 and gives 12.
float stat_mgr::calc_dps(int in_attack, float in_attack_speed) const {
  if (in_attack_speed <= 0.0f) return 0.0f;
  return std::nearbyint(static_cast<float>(in_attack) / in_attack_speed);
}

float stat_mgr::convert_attack_speed(float in_attack_speed) const {
  // -1 marks an unusable speed and avoids the division by zero; a valid speed gives a positive
  // figure, for example 0.5 becomes 200.
  if (in_attack_speed <= 0.0f) return -1.0f;
  return 100.0f / in_attack_speed;
}

bool stat_mgr::stat_buff_add(std::map<stat_enum::index, float>* in_dict, stat_enum::index in_index,
                             float in_amount) const {
  // Refusing zero before the lookup matters, since operator[] would otherwise create an entry for
  // a stat without a bonus. The test is exact, so tiny amounts are added.
  if (!in_dict || in_index == stat_enum::index::NONE || in_amount == 0.0f) return false;
  (*in_dict)[in_index] += in_amount;
  return true;
}

bool stat_mgr::buff_using_ability(unit_stat* in_stat, const ns_ability::ability_container* in_container,
                                  int in_scene_index, int in_team, int in_unit_type, int in_unit_index) const {
  if (!in_stat || !in_container) return false;
  // The ratio pass runs before the value pass, and only the latter receives the unit type and
  // index. The true result says that both passes ran, not that a stat changed.
  util_ability_stat_ratio::instance().buff_stat(in_stat, in_container, in_scene_index, in_team);
  util_ability_stat_value::instance().buff_stat(in_stat, in_container, in_scene_index, in_team, in_unit_type,
                                                in_unit_index);
  return true;
}

bool stat_mgr::is_percent_unit(stat_enum::index in_index) const {
  const int i = static_cast<int>(in_index);
  // The range covers ATTACK to AGILITY by their enum numbers, so renumbering those indexes changes
  // the display. Indexes outside it count as percentages, NONE included, except the two named
  // below.
  if (i >= 0 && i <= 6) return false;
  return in_index != stat_enum::index::NORMAL_ATTACK_TYPE && in_index != stat_enum::index::DPS;
}

float stat_mgr::convert_value_for_viewing(stat_enum::index in_index, float in_value,
                                          bool in_is_attack_speed_sec) const {
  const auto& f = util_mgr_format::instance();
  if (is_percent_unit(in_index)) {
    // Attack speed is the one percent stat that can also be shown as seconds, so it is tested
    // before the general percent case.
    if (in_index == stat_enum::index::ATTACK_SPEED && in_is_attack_speed_sec)
      return f.convert_decimal_point(in_value, 2);
    return f.convert_percent(in_value, 2);
  }
  // Whole-number stats round ties to even, so 2.5 is shown as 2.
  return core_round::round_whole(in_value, core_round::midpoint::to_even);
}

std::string stat_mgr::str_percent(float in_value) const {
  return core_text::float_text(util_mgr_format::instance().convert_percent(in_value, 2)) + "%";
}

std::string stat_mgr::str_sec(float in_value) const {
  // The number is printed without rounding here; a caller wanting two decimals rounds it first, as
  // convert_value_for_viewing does for seconds.
  return core_text::float_text(in_value) + lang_mgr::instance().get_text("TIME_SEC_BRIEF");
}

std::string stat_mgr::str_diff_color(stat_enum::index in_index, float in_value, bool in_is_attack_speed_sec) const {
  constexpr const char* GOOD = "#3D3C38";
  constexpr const char* BAD = "#FF7070";
  // A longer attack cooldown in seconds is worse.
  if (in_index == stat_enum::index::ATTACK_SPEED && in_is_attack_speed_sec) return in_value > 0.0f ? BAD : GOOD;
  // A difference of zero is not above zero, so it takes BAD here but GOOD in the cooldown case
  // above.
  return in_value > 0.0f ? GOOD : BAD;
}

std::string stat_mgr::str_buff_name(stat_enum::buff_type in_type) const {
  // Only DEFAULT has a text; the other types give an empty string.
  return in_type == stat_enum::buff_type::DEFAULT ? lang_mgr::instance().get_text("DEFAULT") : std::string();
}

}  // namespace ns_unit
