/*
 * Copies ability stat records and decides, by the mapped skill's buff or by a random draw, whether
 * an ability takes effect now.
 */
#include "game/units/ability/ability_stat_data.h"

#include "game/core/convert/converters.h"
#include "game/core/random/random_source.h"
#include "game/units/skill/skill_mgr.h"

namespace ns_ability {

bool ability_stat_data::clone(const ability_stat_data* in_src) {
  if (!in_src) return false;
  *this = *in_src;
  return true;
}

bool ability_stat_data::is_enable_use(float /*in_ratio*/, bool /*in_need_check_ratio*/) const {
  if (target_type_ == -1) return false;
  const int skill_index = converter_ability_skill_mgr::instance().get_skill_index(index_);
  if (skill_index != -1) {
    const auto* row = ns_skill::skill_mgr::instance().find_data(skill_index);
    if (row && row->buff_index() != -1) return true;
  }
  if (prob_ >= 1.0f) return true;
  // Drawn before prob_ is compared with 0, so a zero probability uses up a draw too. With prob_
  // 0.25, a draw of 0.2 passes and 0.3 fails.
  const float r = game_random::global().range_float(0.0f, 1.0f);
  return prob_ > 0.0f && r <= prob_;
}

}  // namespace ns_ability
