/*
 * Runs a unit's normal attack from the ready check to the hit requests, and picks which attack
 * object a unit gets. Control passes from attack_ready to the animation; when none plays,
 * attack_start runs at once and tries projectiles before a direct hit. The state goes from READY
 * to DID_ATTACK only when one of the two succeeds. The unit is a plain pointer that dispose
 * clears, so the steps test it again before use.
 */
#include "game/core/scene/scene_questions.h"
#include "game/core/seam/seam.h"
#include "game/units/attack/unit_attack.h"

#include "game/core/convert/converters.h"
#include "game/ui/sound/sound_helper.h"
#include "game/units/attack/attack_questions.h"
#include "game/units/attack/unit_target_data.h"
#include "game/units/unit/unit.h"
#include "game/units/unit/unit_mgr.h"
#include "game/units/unit/unit_model.h"
#include "game/units/unit/util_unit.h"

CM_DECLARE_SEAM(ns_unit::attack_questions)

namespace ns_unit {

namespace {
// The GAME scene's type (scene_enum::type GAME).
}  // namespace

bool unit_attack_normal::attack_ready() {
  if (!unit_ || unit_->is_dead()) return false;
  return attack_ani_start();
}

// True means that the attack was begun, not that it hit: the result of attack_start is ignored,
// and the idle animation and the after-attack step run either way.
bool unit_attack_normal::attack_ani_start() {
  if (!unit_) return false;
  attack_state_ = unit_enum::attack_state::READY;
  const bool is_critical = util_unit::instance().is_critical(unit_);
  // With an attack animation the hit waits for the animation's attack
  // event, which the unit does not turn into a hit.
  auto* model = unit_->model_controller();
  if (model && model->ani_attack(is_critical)) return true;
  // No firing positions are passed, so this path always ends in a direct hit.
  attack_start(is_critical, nullptr);
  unit_->ani_idle(false, true);
  unit_->do_after_attack();
  return true;
}

bool unit_attack_normal::attack_start(bool in_is_critical, const bullet_pos_list* in_bullet_pos_list) {
  if (!unit_ || !unit_->data()) return false;
  return attack_start_internal(in_is_critical, unit_->data()->bullet_info_list(), in_bullet_pos_list);
}

bool unit_attack_normal::attack_start_internal(bool in_is_critical, const bullet_info_list* in_bullet_info_list,
                                               const bullet_pos_list* in_bullet_pos_list) {
  if (!unit_ || !unit_->stat()) return false;
  // With no positions the projectile attempt is skipped. A failed attempt has made no request, so
  // the direct hit below replaces it and never adds a second hit.
  bool done = get_bullet_count(in_bullet_pos_list) > 0 &&
              attack_using_bullet(in_bullet_info_list, in_bullet_pos_list, in_is_critical);
  if (!done && !attack_direct(in_is_critical)) return false;
  attack_state_ = unit_enum::attack_state::DID_ATTACK;
  return true;
}

int unit_attack_normal::get_bullet_count(const bullet_pos_list* in_bullet_pos_list) const {
  return in_bullet_pos_list ? static_cast<int>(in_bullet_pos_list->size()) : 0;
}

// The number of firing positions, not of projectile entries, sets how many requests are made. With
// 3 positions and 2 entries, the shots use entries 0, 1 and 0.
bool unit_attack_normal::attack_using_bullet(const bullet_info_list* in_bullet_info_list,
                                             const bullet_pos_list* in_bullet_pos_list, bool in_is_critical) {
  const int count = get_bullet_count(in_bullet_pos_list);
  if (!in_bullet_info_list || !unit_ || count < 1 || !unit_->data() || !unit_->brain() ||
      !unit_->brain()->ability_container() || !unit_->stat())
    return false;
  for (int i = 0; i < count; ++i) {
    const unit_bullet_info* info = get_bullet_info_exist(i, in_bullet_info_list);
    // A null entry can only come from an empty list, so this return happens on the first pass,
    // before any request.
    if (!info) return false;
    const engine::vec2 p = (*in_bullet_pos_list)[static_cast<std::size_t>(i)];
    // The target is looked up anew for each shot, and the record may be null when there is none.
    util_attack::make_bullet(unit_, make_target_data(), info->bullet_index(), true, 0, false, in_is_critical, 0.0f,
                             0.0f, p.x, p.y, true);
    // Only the first shot sounds, so a volley plays one effect.
    if (i == 0) attack_sound(info->bullet_index());
  }
  return true;
}

bool unit_attack_normal::attack_direct(bool in_is_critical) {
  if (!unit_ || !unit_->data() || !unit_->brain() || !unit_->brain()->ability_container() || !unit_->stat())
    return false;
  attack_sound(-1);
  // Index -1 marks a hit without a projectile, and the zero start coordinates stand for the unit's
  // own position.
  return util_attack::make_bullet(unit_, make_target_data(), -1, true, 0, false, in_is_critical, 0.0f, 0.0f, 0.0f,
                                  0.0f, true);
}

const unit_bullet_info* unit_attack_normal::get_bullet_info_exist(int in_index, const bullet_info_list* in_list) {
  if (in_index < 0 || !in_list || in_list->empty()) return nullptr;
  if (in_index < static_cast<int>(in_list->size())) return &(*in_list)[static_cast<std::size_t>(in_index)];
  return &in_list->front();
}

// The strict lookup: an index past the end gives null here, where get_bullet_info_exist falls back
// to the first entry.
const unit_bullet_info* unit_attack_normal::get_bullet_info(int in_index, const bullet_info_list* in_list) {
  if (in_index < 0 || !in_list || in_index >= static_cast<int>(in_list->size())) return nullptr;
  return &(*in_list)[static_cast<std::size_t>(in_index)];
}

std::shared_ptr<const unit_target_data> unit_attack_normal::make_target_data() const {
  ns_unit::unit* target = unit_mgr::instance().find_target(unit_);
  if (!target) return nullptr;
  return std::make_shared<const unit_target_data>(target);
}

bool unit_attack_normal::attack_sound(int in_bullet_index) const {
  if (!unit_) return false;
  // The hero attack sound of a direct hit plays nothing.
  if (in_bullet_index == -1) return false;
  const int effect = converter_bullet_sound_effect_mgr::instance().get_effect_type(in_bullet_index);
  // -1 means no sound is set for this projectile, so it is ruled out before the cast to an effect
  // type.
  if (effect == -1) return false;
  return ns_sound::sound_helper::instance().play_effect_attack(static_cast<ns_sound::sound_enum::effect_type>(effect));
}

// The result is null outside the GAME scene, so callers must test it. Inside the scene there is
// always an object, even for a null unit, which gets the attack that does nothing.
std::unique_ptr<unit_attack_abstract> util_attack_make::make_unit_attack(ns_unit::unit* in_unit) const {
  if (ns_seam::ask<ns_scene::scene_questions>().current_scene_type() != ns_scene::scene_enum::type::GAME) return nullptr;
  if (in_unit && in_unit->data() && in_unit->team() == 0) return make_unit_attack_common(in_unit);
  return std::make_unique<unit_attack_none>(in_unit);
}

std::unique_ptr<unit_attack_abstract> util_attack_make::make_unit_attack_common(ns_unit::unit* in_unit) const {
  return std::make_unique<unit_attack_normal>(in_unit);
}

}  // namespace ns_unit
