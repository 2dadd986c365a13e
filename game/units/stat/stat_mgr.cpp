#include "game/units/stat/stat_mgr.h"

#include <cmath>

#include "game/core/lang/lang_mgr.h"

namespace ns_unit {

stat_mgr& stat_mgr::instance() {
  static stat_mgr inst;
  return inst;
}

bool stat_mgr::init() {
  util_stat_ = std::make_unique<util_stat>();
  util_stat_add_ = std::make_unique<util_stat_add>();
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

float stat_mgr::calc_dps(int in_attack, float in_attack_speed) const {
  if (in_attack_speed <= 0.0f) return 0.0f;
  return std::nearbyint(static_cast<float>(in_attack) / in_attack_speed);
}

float stat_mgr::convert_attack_speed(float in_attack_speed) const {
  if (in_attack_speed <= 0.0f) return -1.0f;
  return 100.0f / in_attack_speed;
}

bool stat_mgr::stat_buff_add(std::map<stat_enum::index, float>* in_dict, stat_enum::index in_index,
                             float in_amount) const {
  if (!in_dict || in_index == stat_enum::index::NONE || in_amount == 0.0f) return false;
  (*in_dict)[in_index] += in_amount;
  return true;
}

std::string stat_mgr::str_name(stat_enum::index in_index) const {
  using idx = stat_enum::index;
  const char* key = nullptr;
  switch (in_index) {
    case idx::ATTACK: key = "ATK"; break;
    case idx::DEFENSE: key = "DEF"; break;
    case idx::HP: key = "HP_BRIEF"; break;
    case idx::MP: key = "MP"; break;
    case idx::AGILITY: key = "AGILITY"; break;
    case idx::ATTACK_SPEED: key = "ATK_SPEED"; break;
    case idx::CRITICAL_RATIO: key = "CRITICAL_RATIO"; break;
    case idx::CRITICAL_PROB: key = "CRITICAL_PROB"; break;
    case idx::DPS: key = "DPS"; break;
    default: break;
  }
  return key ? lang_mgr::instance().get_text(key) : std::string();
}

}  // namespace ns_unit
