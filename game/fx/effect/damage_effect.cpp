/*
 * Turns the damage events of effect_mgr into number objects and recycles them. damage_effect_list
 * takes an event, works out a world point, pops an item of the wanted kind from its pool or builds
 * one from a template, and keeps it in items_ while it runs. The item counts its own time and
 * raises event_complete, which brings it back to the list. Subscriptions made when an item is
 * built stay on it while it is pooled.
 */
#include "game/fx/effect/damage_effect.h"

#include "engine/core/runtime.h"
#include "game/core/game_info_mgr.h"
#include "game/core/game_mgr.h"
#include "game/core/numbers/util_math.h"
#include "game/core/util_mgr.h"
#include "game/core/seam/seam.h"
#include "game/units/unit/battle_field_questions.h"
#include "game/fx/base/pool_helpers.h"
#include "game/fx/effect/effect_mgr.h"

namespace ns_effect {

// --- number ---------------------------------------------------------------------------

void damage_effect_abstract::init() {
  util_mgr::instance().check_null(TAG, txt_.get(), "txt_");
}

void damage_effect_abstract::on_destroy() {
  // Listeners must hear of the destruction before dispose clears both events; in the other order
  // the list would keep a pointer to a dead item.
  event_destroyed.raise(this);
  dispose();
}

void damage_effect_abstract::dispose() {
  event_complete.clear();
  event_destroyed.clear();
}

// The base stores the unit, makes the object visible and writes the text, but leaves the position
// to damage_effect::show. Without a text object it changes nothing and returns false.
bool damage_effect_abstract::show(int in_unit_id, engine::vec2 /*in_pos*/, const std::string& in_str_value) {
  world_text* t = txt_.get();
  if (!t) return false;
  unit_id_ = in_unit_id;
  util_mgr::instance().set_visible_obj(&owner(), true);
  t->set_text(in_str_value);
  return true;
}

bool damage_effect_abstract::show(engine::vec2 /*in_pos*/, engine::color /*in_color*/, int in_value) {
  world_text* t = txt_.get();
  if (!t) return false;
  util_mgr::instance().set_visible_obj(&owner(), true);
  t->set_text(std::to_string(in_value));
  return true;
}

bool damage_effect_abstract::hide() { return util_mgr::instance().set_visible_obj(&owner(), false); }

bool damage_effect::show(int in_unit_id, engine::vec2 in_pos, const std::string& in_str_value) {
  const bool ok = damage_effect_abstract::show(in_unit_id, in_pos, in_str_value);
  if (ok) reset(in_pos);
  return ok;
}

// A number that ran to its end comes back from the pool with did_complete_ set and time_ at or
// past TOTAL_TIME. Both are cleared here, or update would return at once and the number would
// never end.
bool damage_effect::reset(engine::vec2 in_pos) {
  time_ = 0.0f;
  did_complete_ = false;
  transform().set_local_position({in_pos.x, in_pos.y, 0.0f});
  return true;
}

void damage_effect::update() {
  if (!txt_ || game_info_mgr::instance().is_pause() || did_complete_) return;
  time_ += game_mgr::instance().time_elapsed();
  // With steps of 0.4 the sum goes 0.4, 0.8, 1.2, so the third update ends the number.
  if (time_ >= TOTAL_TIME) set_complete();
}

bool damage_effect::set_complete() {
  if (did_complete_) return false;
  // Set before the event goes out, so a nested or later call returns false and the item is not
  // handed to the pool twice.
  did_complete_ = true;
  dispatch_complete();
  hide();
  return true;
}

// --- list ----------------------------------------------------------------------------------

void damage_effect_list::awake() {
  util_mgr::instance().check_null(TAG, &template_list_, "template_list_");
  pool_ = std::make_unique<ns_pool::pool_abstract>();
  items_.clear();
  // The scene's templates serve only as a source of kind and path, so they are switched off. Empty
  // references are skipped.
  for (auto& t : template_list_)
    if (auto* d = t.get()) d->owner().set_active(false);
}

bool damage_effect_list::add_event() {
  // If the base refuses, no handler is added. Each handler added below needs its counterpart in
  // remove_event.
  if (!SceneObjectCustomCallback::add_event()) return false;
  auto& m = effect_mgr::instance();
  m.add_event_make_damage_string(this, &damage_effect_list::onMake);
  m.add_event_make_damage_string2(this, &damage_effect_list::onMake2);
  m.add_event_reset_damage_string(this, &damage_effect_list::onReset);
  return true;
}

bool damage_effect_list::remove_event() {
  if (!SceneObjectCustomCallback::remove_event()) return false;
  auto& m = effect_mgr::instance();
  m.remove_event_make_damage_string(this, &damage_effect_list::onMake);
  m.remove_event_make_damage_string2(this, &damage_effect_list::onMake2);
  m.remove_event_reset_damage_string(this, &damage_effect_list::onReset);
  return true;
}

void damage_effect_list::dispose() {
  SceneObjectCustomCallback::dispose();
  ns_fx::release_all(this, &damage_effect_list::onItemDestroyed, items_, pool_.get());
}

void damage_effect_list::onMake(int in_from_unit_type, ns_fx::fx_unit* in_unit,
                                effect_enum::damage_effect_type in_type, const std::string& in_str) {
  if (!is_active_and_enabled() || !in_unit) return;
  show_item(in_from_unit_type, in_type, in_unit, in_str);
}

void damage_effect_list::onMake2(int in_from_unit_type, engine::vec3 in_pos, effect_enum::damage_effect_type in_type,
                                 const std::string& in_str) {
  if (!is_active_and_enabled()) return;
  show_item(in_from_unit_type, in_type, in_pos, in_str);
}

void damage_effect_list::onReset() {
  if (!is_active_and_enabled()) return;
  reset();
}

bool damage_effect_list::show_item(int /*in_from_unit_type*/, effect_enum::damage_effect_type in_type,
                                   ns_fx::fx_unit* in_unit, const std::string& in_str_value) {
  if (!game_info_mgr::instance().is_damage_shown() || !in_unit || in_str_value.empty()) return false;
  const engine::vec3 p = in_unit->fx_position();
  const engine::vec2 offset = in_unit->fx_damage_string_pos();
  engine::vec2 point;
  // Both parts must be near zero for the head position to be used. A unit at (2, 1) with height
  // 1.5 gives (2, 3.2), while an offset of (0, 1) gives (2, 2).
  if (float_approximately(offset.x, 0.0f) && float_approximately(offset.y, 0.0f))
    point = {p.x, p.y + in_unit->fx_height() + HEAD_OFFSET};
  else
    point = {p.x + offset.x, p.y + offset.y};
  return show_at(in_type, in_unit->fx_id(), point, in_str_value);
}

bool damage_effect_list::show_item(int /*in_from_unit_type*/, effect_enum::damage_effect_type in_type,
                                   engine::vec3 in_pos, const std::string& in_str_value) {
  if (!game_info_mgr::instance().is_damage_shown() || in_str_value.empty()) return false;
  // There is no unit behind a bare position, so the id is -1, the same value an unused item holds.
  return show_at(in_type, -1, {in_pos.x, in_pos.y}, in_str_value);
}

bool damage_effect_list::show_at(effect_enum::damage_effect_type in_type, int in_unit_id, engine::vec2 in_point,
                                 const std::string& in_str_value) {
  damage_effect_abstract* item = pop_item(in_type);
  if (!item) {
    item = make_item(in_type);
    if (!item) return false;
    // Only a newly built item is subscribed. A pooled one still has both handlers from its first
    // use, and adding them again could run onComplete twice.
    item->event_complete.add(this, &damage_effect_list::onComplete);
    item->event_destroyed.add(this, &damage_effect_list::onItemDestroyed);
  }
  auto& u = util_mgr::instance();
  // The two axes are drawn separately, so numbers raised at one point in the same frame seldom
  // cover each other. An x of 2 ends up between 1.7 and 2.3.
  in_point.x += u.random_value(-RANDOM_RANGE, RANDOM_RANGE);
  in_point.y += u.random_value(-RANDOM_RANGE, RANDOM_RANGE);
  item->show(in_unit_id, in_point, in_str_value);
  items_.push_back(item);
  return true;
}

damage_effect_abstract* damage_effect_list::get_template(effect_enum::damage_effect_type in_type) const {
  if (in_type == effect_enum::damage_effect_type::NONE) return nullptr;
  // The first match wins, so a later template of the same kind is not used.
  for (auto& t : template_list_)
    if (auto* d = t.get(); d && d->type_ == in_type) return d;
  return nullptr;
}

damage_effect_abstract* damage_effect_list::make_item(effect_enum::damage_effect_type in_type) {
  damage_effect_abstract* tpl = get_template(in_type);
  if (!tpl) return nullptr;
  auto* d = ns_fx::instantiate_item<damage_effect_abstract>(rt(), tpl->template_path_, ns_seam::ask<ns_unit::battle_field_questions>().transform_contents());
  // type_ is what is_same_index compares, so the copy must carry the requested kind to be found in
  // the pool later.
  if (d) d->type_ = in_type;
  return d;
}

damage_effect_abstract* damage_effect_list::pop_item(effect_enum::damage_effect_type in_type) {
  if (in_type == effect_enum::damage_effect_type::NONE || !pool_) return nullptr;
  // CRITICAL is looked up as index 1. A null result tells show_at to build a new item.
  return dynamic_cast<damage_effect_abstract*>(pool_->pop(static_cast<int>(in_type)));
}

void damage_effect_list::onComplete(damage_effect_abstract* in_item) { ns_fx::put_back(items_, pool_.get(), in_item); }

void damage_effect_list::onItemDestroyed(damage_effect_abstract* in_item) {
  ns_fx::forget(items_, pool_.get(), in_item);
}

bool damage_effect_list::reset() { return ns_fx::put_back_all(items_, pool_.get()); }

}  // namespace ns_effect
